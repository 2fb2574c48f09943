// The loading screen in a running loop: shown and hidden with the scene flow's calls (also before it
// exists), one for the whole run, its pictures cross-fading one into another while shown, and never
// swapping with a single picture.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LoadingScreen.h"

namespace GameCoreTest {
namespace {

using Game::LoadingScreen;

// Steps a headless application frame by frame and watches LoadingScreen react to its static Show
// and Hide calls. Make builds the screen by hand, with a back and a front image, and activates it
// last. The shown state and the single instance belong to the class and not to a test, so each
// test has to leave them clean.
class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::AppOptions options;
    options.headless = true;
    options.startScene = "samples/Empty";
    application_ = std::make_unique<Engine::Application>(options);
    ASSERT_TRUE(application_->Startup());
    application_->Step();
  }
  void TearDown() override {
    // Show works without any screen, so its state would outlast the application and leave the next
    // test's screen shown.
    LoadingScreen::Hide();
    application_.reset();
  }
  LoadingScreen* Make(std::vector<std::string> screens) {
    Engine::GameObject* object = Engine::GameObject::Create("LoadingScreen");
    // Inactive while it is put together, so that the screen wakes only when its pictures, views
    // and timings are set.
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>();
    auto* screen = object->AddComponent<LoadingScreen>();
    screen->m_screens = std::move(screens);
    // Goes through the addresses of the two fields, so each gets an image on a child object of its
    // own.
    for (auto* image : {&screen->m_viewPortBack, &screen->m_viewPortFront}) {
      Engine::GameObject* child = Engine::GameObject::Create("View", &object->transform());
      child->AddComponent<Engine::UI::RectTransform>();
      *image = child->AddComponent<Engine::UI::Image>();
    }
    screen->m_swapDelay = 0.5f;
    screen->m_fadeSpeed = 8.0f;
    object->SetActive(true);
    return screen;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) application_->Step();
  }
  std::unique_ptr<Engine::Application> application_;
};

TEST_F(LoadingScreenTest, ItFollowsShowAndHideAndOnlyTheFirstOneStays) {
  LoadingScreen::Show();  // the root shows it before the screen's object wakes
  LoadingScreen* screen = Make({"a.svg", "b.svg"});
  EXPECT_EQ(LoadingScreen::singleton(), screen);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  const Engine::Ref<LoadingScreen> copy = Make({"a.svg"});  // a Ref, not a pointer: the copy goes
  // The copy's removal takes effect within a frame, so the Ref is checked only after one.
  Frames(1);
  EXPECT_EQ(LoadingScreen::singleton(), screen);
  EXPECT_FALSE(static_cast<bool>(copy)) << "the later copy removed itself";
  LoadingScreen::Hide();
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_FALSE(LoadingScreen::visible());
  LoadingScreen::Show();
  EXPECT_TRUE(screen->gameObject().activeSelf());
}

TEST_F(LoadingScreenTest, PicturesCrossFadeIntoAnotherAndASinglePictureStays) {
  LoadingScreen::Show();
  LoadingScreen* screen = Make({"a.svg", "b.svg", "c.svg"});
  // Starts with the picture shown first, so a second entry proves a swap.
  std::set<int> fronts{screen->currentFront()};
  int previous = screen->currentFront();
  float lowestAlpha = 1.0f;
  for (int frame = 0; frame < 240; ++frame) {
    Frames(1);
    // Catches the front nearly transparent at some frame, which tells a fade from an abrupt
    // change.
    lowestAlpha = std::min(lowestAlpha, screen->m_viewPortFront->color().a);
    // The back stays opaque, so the fading front uncovers another picture and not what lies behind
    // the screen.
    EXPECT_EQ(screen->m_viewPortBack->color().a, 1.0f);
    if (screen->currentFront() != previous) {
      EXPECT_EQ(screen->m_viewPortFront->color().a, 1.0f) << "the front is opaque again with the new picture";
      previous = screen->currentFront();
    }
    fronts.insert(screen->currentFront());
  }
  EXPECT_GE(fronts.size(), 2u) << "4 s of 0.5 s waits and quick fades swap several times";
  EXPECT_LT(lowestAlpha, 0.1f);
  // Only the first screen stays, so this one must be gone, a frame later, before the next is made.
  Engine::Destroy(&screen->gameObject());
  Frames(1);

  LoadingScreen* single = Make({"a.svg"});
  // At 60 frames a second this is 2 s, four times the swap delay, so a wrong swap would have had
  // time to show.
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    EXPECT_EQ(single->currentFront(), 0);
    EXPECT_EQ(single->m_viewPortFront->color().a, 1.0f);
  }
}

}  // namespace
}  // namespace GameCoreTest
