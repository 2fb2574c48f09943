// Plain sprite: texture times vertex colour, written premultiplied.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

out vec4 fragColor;

void main() {
  vec4 color = texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw) * v_color;
  fragColor = vec4(color.rgb * color.a, color.a);
}
