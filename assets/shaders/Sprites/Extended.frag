// Extended sprite: one tile of the main texture (through _MainTex_ST), optionally combined with a
// secondary texture by a Porter-Duff operator.
// Operands: A is the main texture sample times the sprite's colour; B is the secondary texture sample
// (at the sprite's uv through _SecondaryTex_ST) times _SecondaryColor. Both premultiplied.
//   0 BOverA   B + A(1 - aB)       4 BInA         B aA
//   1 AOverB   A + B(1 - aA)       5 BOutA        B (1 - aA)
//   2 AInB     A aB                6 Additive     A + B (clamped)
//   3 AOutB    A (1 - aB)          7 AdditiveInA  rgb: A + B aA, alpha: aA
in vec2 v_uv;
in vec2 v_spriteUv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform sampler2D _SecondaryTex;
uniform vec4 _SecondaryTex_ST;
uniform vec4 _SecondaryColor;
uniform int _FusionMode;
uniform int KW_SECONDARY_TEXTURE;

out vec4 fragColor;

vec4 premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 fuse(vec4 a, vec4 b, int mode) {
  if (mode == 1) return a + b * (1.0 - a.a);
  if (mode == 2) return a * b.a;
  if (mode == 3) return a * (1.0 - b.a);
  if (mode == 4) return b * a.a;
  if (mode == 5) return b * (1.0 - a.a);
  if (mode == 6) return min(a + b, vec4(1.0));
  if (mode == 7) return vec4(min(a.rgb + b.rgb * a.a, vec3(1.0)), a.a);
  return b + a * (1.0 - b.a);
}

void main() {
  vec4 a = premultiply(texture(_MainTex, v_uv) * v_color);
  if (KW_SECONDARY_TEXTURE != 1) {
    fragColor = a;
    return;
  }
  vec4 b = premultiply(texture(_SecondaryTex, v_spriteUv * _SecondaryTex_ST.xy + _SecondaryTex_ST.zw) * _SecondaryColor);
  fragColor = fuse(a, b, _FusionMode);
}
