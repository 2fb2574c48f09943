// Blurred image (popup backgrounds): a 3x3 Gaussian of taps spaced _Size texels apart.
in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform float _Size;

out vec4 fragColor;

void main() {
  vec2 step = _Size / vec2(textureSize(_MainTex, 0));
  vec4 sum = vec4(0.0);
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      float weight = (x == 0 ? 2.0 : 1.0) * (y == 0 ? 2.0 : 1.0);
      vec4 tap = texture(_MainTex, v_uv + vec2(float(x), float(y)) * step);
      sum += vec4(tap.rgb * tap.a, tap.a) * weight;  // average premultiplied, so clear texels add no colour
    }
  }
  fragColor = sum / 16.0 * v_color.a * vec4(v_color.rgb, 1.0);
}
