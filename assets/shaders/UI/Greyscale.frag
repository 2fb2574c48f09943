// Greyscale image (locked items): _EffectAmount 0 leaves the colours, 1 makes them fully grey.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform float _EffectAmount;

out vec4 fragColor;

void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  color.rgb = mix(color.rgb, vec3(grey), clamp(_EffectAmount, 0.0, 1.0));
  fragColor = vec4(color.rgb * color.a, color.a);
}
