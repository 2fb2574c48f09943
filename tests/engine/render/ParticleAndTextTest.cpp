/*
 * Draws particles, text and a missing sprite through the shared render fixture, and checks their
 * state as well as the pixels. Particle tests step time by hand with Simulate, so emission and
 * lifetimes follow exact times. Text and sprite tests build one object, draw a frame and look at
 * it.
 */
#include "RenderTestSupport.h"
#include "engine/core/Random.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

using Engine::Color;

class ParticleAndTextTest : public RenderTest::RenderFixture {
 protected:
  // Set up while stopped, so the caller must call Play after any changes of its own. The rate is
  // zero, so particles come only from the bursts at 0 s and 0.25 s.
  Engine::ParticleSystem& AddSparks() {
    auto* object = Engine::GameObject::Create("Sparks");
    auto* sparks = object->AddComponent<Engine::ParticleSystem>();
    sparks->Stop(true);
    sparks->m_looping = false;
    sparks->m_duration = 0.5f;
    sparks->m_emissionRate = 0.0f;
    sparks->m_bursts = {{0.0f, 30}, {0.25f, 10}};
    sparks->m_startLifetime = {0.6f, 1.0f};
    sparks->m_startSpeed = {2.0f, 4.0f};
    sparks->m_startSize = {0.3f, 0.5f};
    sparks->m_startColor = Color{1.0f, 0.8f, 0.2f, 1.0f};
    sparks->m_endColor = Color{1.0f, 0.1f, 0.0f, 0.0f};
    sparks->m_gravity = {0.0f, -6.0f};
    return *sparks;
  }
};

TEST_F(ParticleAndTextTest, BurstsGravityAndLifetimesAtAFixedSeed) {
  AddCamera(Color{0.1f, 0.1f, 0.2f, 1.0f});
  // Seeded before Play, because Play already emits the first burst and the golden image needs the
  // same random values on each run.
  Engine::Random::InitState(42);
  auto& sparks = AddSparks();
  sparks.Play();
  EXPECT_EQ(sparks.particleCount(), 30u);
  for (int frame = 0; frame < 18; ++frame) sparks.Simulate(1.0f / 60.0f);  // 0.3 s: the second burst is out
  // No particle can have died yet, as the shortest lifetime is 0.6 s.
  EXPECT_EQ(sparks.particleCount(), 40u);
  const Engine::WorldRect box = sparks.bounds();
  EXPECT_LT(box.min.y, -0.3f);  // gravity pulled some down
  RenderTest::ExpectMatchesGolden(Draw(), "particles", 12);
  for (int frame = 0; frame < 30; ++frame) sparks.Simulate(1.0f / 60.0f);  // 0.8 s
  // The 0.5 s duration is over, but the second burst is only 0.55 s old, so its ten particles are
  // still alive.
  EXPECT_FALSE(sparks.isPlaying());
  EXPECT_GT(sparks.particleCount(), 0u);  // emission stopped, live ones finish
  // Brings the time to 1.8 s, past 1.25 s, when the last possible particle ends.
  sparks.Simulate(1.0f);
  EXPECT_EQ(sparks.particleCount(), 0u);
  EXPECT_FALSE(sparks.isAlive());
}

TEST_F(ParticleAndTextTest, StopActionDestroysTheObjectAfterTheLastParticle) {
  auto& sparks = AddSparks();
  sparks.m_stopAction = Engine::ParticleStopAction::Destroy;
  sparks.m_maxParticles = 5;
  sparks.Play();
  EXPECT_EQ(sparks.particleCount(), 5u);  // the burst is capped
  sparks.Simulate(0.4f);
  // At 0.4 s the duration is still running and the particles are alive, so the stop action must
  // wait.
  EXPECT_FALSE(sparks.gameObject().destroyRequested());
  sparks.Simulate(2.0f);
  EXPECT_TRUE(sparks.gameObject().destroyRequested());
}

TEST_F(ParticleAndTextTest, TextIsDrawnFromAGlyphAtlasCachedPerSize) {
  AddCamera(Color::Black());
  Engine::FontLibrary& fonts = worldRenderer->fonts();
  Engine::Font* small = fonts.Get(12);
  ASSERT_NE(small, nullptr) << fonts.file();
  // The same size has to return the same font object, not merely an equal one.
  EXPECT_EQ(fonts.Get(12), small);
  EXPECT_NE(fonts.Get(24), small);
  EXPECT_GT(small->Measure("Hello"), small->Measure("Hi"));
  // The width of a text with several lines is that of its widest line.
  EXPECT_FLOAT_EQ(small->Measure("ab\nabcd"), small->Measure("abcd"));
  // Sequences of one, two and three bytes decode to one character each, and the invalid byte 0xFF
  // becomes the replacement character.
  EXPECT_EQ(Engine::Font::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xFF"), std::u32string(U"a\u00E9\u20AC\uFFFD"));

  auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::TextMesh>();
  label->setText("Quill");
  label->setFontSize(32);
  label->setPixelsPerUnit(16.0f);  // 2 world units per line: 16 screen pixels
  label->transform().setPosition({0, -0.5f});
  const Engine::Image frame = Draw();
  int lit = 0;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) lit += frame.at(x, y)[0] > 128 ? 1 : 0;
  EXPECT_GT(lit, 100);  // the glyphs cover a good part of the middle
  EXPECT_LT(lit, 64 * 64 / 3);
  const Engine::WorldRect box = label->bounds();
  EXPECT_LT(box.min.x, -0.5f);
  EXPECT_GT(box.max.x, 0.5f);
  RenderTest::ExpectMatchesGolden(frame, "text", 24);
}

TEST_F(ParticleAndTextTest, MissingSpriteFileDrawsAMagentaPlaceholder) {
  AddCamera(Color::Black());
  auto sprite = Engine::Sprite::Find("sprites/does_not_exist.png");
  // A missing file still gives a usable sprite, so callers need no null check for it.
  ASSERT_TRUE(sprite);
  EXPECT_TRUE(sprite->isPlaceholder());
  EXPECT_EQ(Engine::Sprite::Find("sprites/does_not_exist.png"), sprite);  // cached: logged once
  auto* object = Engine::GameObject::Create("Missing");
  object->AddComponent<Engine::SpriteRenderer>()->setSprite(sprite);
  RenderTest::ExpectPixel(Draw(), 32, 32, 0xFF00FF);
}

}  // namespace
