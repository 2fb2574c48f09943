// Plain sprite: texture times vertex colour, written premultiplied.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  fragColor = vec4(color.rgb * color.a, color.a);
}
