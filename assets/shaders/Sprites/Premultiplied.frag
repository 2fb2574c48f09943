// A texture that already holds premultiplied colour (a layer baked by SpriteBaker), times the vertex colour.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
  vec4 color = texture(_MainTex, v_uv);
  fragColor = color * vec4(v_color.rgb * v_color.a, v_color.a);
}
