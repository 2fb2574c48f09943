// Shared vertex stage of the sprite shaders. The #version line is added by the engine.
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;

uniform mat4 u_ViewProjection;
uniform vec2 u_ScreenSize;
uniform int KW_PIXELSNAP_ON;
uniform vec4 _MainTex_ST;

// The main texture's coordinates already through its scale and offset: a fragment stage that samples an
// interpolated input untouched takes the software rasterizer's fast path (several times cheaper per pixel).
out vec2 v_uv;
out vec2 v_spriteUv;  // the quad's own coordinates, for secondary textures
out vec4 v_color;

void main() {
  vec4 position = u_ViewProjection * vec4(a_position, 0.0, 1.0);
  if (KW_PIXELSNAP_ON == 1) {
    // Snap vertices to whole pixels so pixel art stays crisp at any camera position.
    vec2 halfScreen = u_ScreenSize * 0.5;
    position.xy = floor(position.xy / position.w * halfScreen + 0.5) / halfScreen * position.w;
  }
  gl_Position = position;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_spriteUv = a_uv;
  v_color = a_color;
}
