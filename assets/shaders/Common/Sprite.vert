// Shared vertex stage of the sprite shaders. The #version line is added by the engine.
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;

uniform mat4 u_ViewProjection;
uniform vec2 u_ScreenSize;
uniform int KW_PIXELSNAP_ON;

out vec2 v_uv;
out vec4 v_color;

void main() {
  vec4 position = u_ViewProjection * vec4(a_position, 0.0, 1.0);
  if (KW_PIXELSNAP_ON == 1) {
    // Snap vertices to whole pixels so pixel art stays crisp at any camera position.
    vec2 halfScreen = u_ScreenSize * 0.5;
    position.xy = floor(position.xy / position.w * halfScreen + 0.5) / halfScreen * position.w;
  }
  gl_Position = position;
  v_uv = a_uv;
  v_color = a_color;
}
