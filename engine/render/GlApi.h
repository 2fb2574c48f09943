#pragma once
// The OpenGL entry points the renderer uses, from the platform's loader: libepoxy for desktop OpenGL 3.3
// core, emscripten's OpenGL ES 3.0 headers (WebGL 2) in the browser. The renderer calls only what both
// have, so every file includes this header instead of a loader of its own. Engine-internal: game code
// draws through renderers, materials and the UI.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
