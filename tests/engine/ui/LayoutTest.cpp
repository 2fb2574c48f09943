/*
 * Lays out boxes, groups and texts on a test canvas and compares the results with numbers worked
 * out by hand. A test sets anchors, sizes or layout components, calls Layout(), and reads the
 * boxes back in screen pixels with the origin at the bottom left. Nothing moves until Layout()
 * runs, so a changed setting needs another call before its effect on a box can be checked. Fill
 * tests go one step further and measure the mesh built from the laid-out box.
 */
#include <gmock/gmock.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

void ExpectBox(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
  EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
  EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

struct ScreenCase {
  const char* name;
  glm::vec2 screen;
  float expectedScale;  // reference 1280 x 720, blended half way
};

// A HUD with a top-right corner button, a bottom stretch bar and a centred panel, on several screens.
TEST_F(UiFixture, AnchorsAndPivotsFollowTheScreen) {
  const ScreenCase cases[] = {
      {"landscape phone", {2340, 1080}, std::sqrt(2340.0f / 1280.0f * 1080.0f / 720.0f)},
      {"portrait phone", {1080, 2340}, std::sqrt(1080.0f / 1280.0f * 2340.0f / 720.0f)},
      {"4:3 tablet", {2048, 1536}, std::sqrt(2048.0f / 1280.0f * 1536.0f / 720.0f)},
      {"ultrawide", {3440, 1440}, std::sqrt(3440.0f / 1280.0f * 1440.0f / 720.0f)},
  };
  canvas->setScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  // At 0.5 the scale is the geometric mean of the width and height ratios, so turning a screen
  // does not change it: 2340 × 1080 and 1080 × 2340 both give about 1.656.
  canvas->setMatchWidthOrHeight(0.5f);
  RectTransform* corner = Box("Corner", {1, 1}, {-10, -10}, {80, 40});
  // With the pivot in the same corner as the anchor, the position is the gap to the screen edges.
  // The box reaches from 90 to 10 units off the right edge and from 50 to 10 below the top, times
  // the scale.
  corner->setPivot({1, 1});
  RectTransform* bar = Box("Bar", {0, 0}, {0, 0}, {0, 0});
  bar->setAnchors({0, 0}, {1, 0});
  bar->setPivot({0.5f, 0});
  // The anchors span the whole bottom edge, so the offsets are margins: 20 from each side, with
  // the bar reaching from 10 to 60 above the bottom.
  bar->setOffsetMin({20, 10});
  bar->setOffsetMax({-20, 60});
  RectTransform* panel = Box("Panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiSystem::Get().SetScreen(c.screen);
    Layout();
    const float s = canvas->scaleFactor();
    ASSERT_NEAR(s, c.expectedScale, 1e-4f);
    const glm::vec2 w = c.screen;
    ExpectBox(ScreenBox(*corner), {{w.x - 90 * s, w.y - 50 * s}, {w.x - 10 * s, w.y - 10 * s}});
    ExpectBox(ScreenBox(*bar), {{20 * s, 10 * s}, {w.x - 20 * s, 60 * s}});
    ExpectBox(ScreenBox(*panel), {w * 0.5f - glm::vec2(200, 150) * s, w * 0.5f + glm::vec2(200, 150) * s});
  }
}

TEST_F(UiFixture, ScaleMatchesWidthHeightOrBlendAndTheUserScale) {
  canvas->setScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  canvas->setMatchWidthOrHeight(0.0f);
  // This screen is twice as wide as the reference and just as high, so the ratios are 2 and 1.
  // Matching the width gives 2, the height 1, and half way √2. The user scale then multiplies the
  // result.
  EXPECT_FLOAT_EQ(canvas->ComputeScaleFactor({2560, 720}, 1.0f), 2.0f);
  canvas->setMatchWidthOrHeight(1.0f);
  EXPECT_FLOAT_EQ(canvas->ComputeScaleFactor({2560, 720}, 1.0f), 1.0f);
  canvas->setMatchWidthOrHeight(0.5f);
  EXPECT_NEAR(canvas->ComputeScaleFactor({2560, 720}, 1.0f), std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(canvas->ComputeScaleFactor({2560, 720}, 1.5f), 1.5f * std::sqrt(2.0f), 1e-5f);
  canvas->setScaleMode(CanvasScaleMode::ConstantPixelSize);
  // In this mode the screen size plays no part and only the user scale is left.
  EXPECT_FLOAT_EQ(canvas->ComputeScaleFactor({2560, 720}, 1.25f), 1.25f);
  // A screen laid out for the whole reference screen shrinks with the user scale but never grows past it;
  // a fixed range ignores it.
  canvas->setScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  // The user scale is clamped into this range before it multiplies: 2.0 becomes 1 and 0.5 stays. A
  // range from 1 to 1 fixes it at 1.
  canvas->setUserScaleRange(0.0f, 1.0f);
  EXPECT_NEAR(canvas->ComputeScaleFactor({2560, 720}, 2.0f), std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(canvas->ComputeScaleFactor({2560, 720}, 0.5f), 0.5f * std::sqrt(2.0f), 1e-5f);
  canvas->setUserScaleRange(1.0f, 1.0f);
  EXPECT_NEAR(canvas->ComputeScaleFactor({2560, 720}, 0.5f), std::sqrt(2.0f), 1e-5f);
  UiSystem::Get().setUserScale(10.0f);  // a wild setting stays usable
  EXPECT_FLOAT_EQ(UiSystem::Get().screen().userScale, 2.0f);
}

TEST_F(UiFixture, SafeAreaInsetsAnchoredBoxesUnlessTheCanvasIgnoresIt) {
  // The second box is given as its lowest and highest corner: 132 pixels are cut off left and
  // right and 40 at the top. The box therefore hangs from (132, 1040) and not from the screen
  // corner (0, 1080).
  UiSystem::Get().SetScreen({2340, 1080}, {{132, 0}, {2340 - 132, 1080 - 40}});
  RectTransform* topLeft = Box("TopLeft", {0, 1}, {0, 0}, {100, 100});
  topLeft->setPivot({0, 1});
  Layout();
  ExpectBox(ScreenBox(*topLeft), {{132, 940}, {232, 1040}});
  canvas->setIgnoreSafeArea(true);
  Layout();
  ExpectBox(ScreenBox(*topLeft), {{0, 980}, {100, 1080}});
}

TEST_F(UiFixture, RotationAndScaleTurnAboutThePivot) {
  RectTransform* box = Box("Box", {0, 0}, {100, 100}, {40, 20});
  box->transform().setLocalRotation(90.0f);
  box->transform().setLocalScale({2, 1});
  Layout();
  glm::vec2 corners[4];
  box->GetCanvasCorners(corners);
  // Width 40 scaled to 80 then turned upright: 80 tall, 20 wide, about (100, 100).
  EXPECT_NEAR(corners[0].x, 110, 1e-3f);
  EXPECT_NEAR(corners[0].y, 60, 1e-3f);
  EXPECT_NEAR(corners[2].x, 90, 1e-3f);
  EXPECT_NEAR(corners[2].y, 140, 1e-3f);
  EXPECT_TRUE(box->ContainsScreenPoint({105, 135}));
  // (125, 100) would be inside the wide box before the turn, which reached from 60 to 140, so hit
  // testing must use the turned shape.
  EXPECT_FALSE(box->ContainsScreenPoint({125, 100}));
}

TEST_F(UiFixture, AnImpossibleBoxClampsToZero) {
  RectTransform* squeezed = Box("Squeezed", {0, 0}, {0, 0}, {0, 0});
  squeezed->setAnchors({0, 0}, {1, 1});
  squeezed->setOffsetMin({700, 10});
  squeezed->setOffsetMax({-700, -10});  // wider margins than the screen
  Layout();
  // The second pass checks that the clamped size holds when the layout is repeated. Only the width
  // collapses: the margins of 10 leave the height at 700.
  Layout();
  EXPECT_EQ(squeezed->rect().size().x, 0.0f);
  EXPECT_EQ(squeezed->rect().size().y, 700.0f);
}

TEST_F(UiFixture, FillAmountsCoverTheirShareOfTheBox) {
  struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float expectedShare;
  };
  const FillCase cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, 0.25f},  {FillMethod::Horizontal, 1, 0.6f, 0.6f},
      {FillMethod::Vertical, 0, 0.0f, 0.0f},      {FillMethod::Vertical, 1, 1.0f, 1.0f},
      {FillMethod::Radial360, 2, 0.25f, 0.25f},   {FillMethod::Radial360, 0, 0.5f, 0.5f},
      {FillMethod::Radial360, 3, 0.125f, 0.125f}, {FillMethod::Radial360, 1, 1.0f, 1.0f},
      {FillMethod::Radial360, 0, 1.5f, 1.0f},  // clamped
  };
  UI::Image* image = Target("Fill", {200, 200}, {100, 100});
  image->setType(ImageType::Filled);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.method) << " origin " << c.origin << " " << c.amount);
    image->setFillMethod(c.method);
    image->setFillOrigin(c.origin);
    image->setFillAmount(c.amount);
    Layout();
    // Each case gets its own mesh, so the measured area belongs to that case alone.
    UiMesh mesh;
    image->BuildMesh(mesh);
    EXPECT_NEAR(mesh.Area(), c.expectedShare * 100.0f * 100.0f, 1.0f);
  }
}

TEST_F(UiFixture, HorizontalFillFromTheRightKeepsTheRightEdge) {
  UI::Image* image = Target("Fill", {200, 200}, {100, 50});
  image->setType(ImageType::Filled);
  image->setFillMethod(FillMethod::Horizontal);
  image->setFillOrigin(1);
  image->setFillAmount(0.3f);
  Layout();
  UiMesh mesh;
  image->BuildMesh(mesh);
  ASSERT_EQ(mesh.size(), 1u);
  // The box runs from 150 to 250, so 30% from the right starts at 220. The texture is cut at u =
  // 0.7 along with it, which keeps the picture from being squeezed into the smaller quad.
  EXPECT_NEAR(mesh.quads()[0].corners[0].position.x, 220.0f, 1e-3f);
  EXPECT_NEAR(mesh.quads()[0].corners[2].position.x, 250.0f, 1e-3f);
  EXPECT_NEAR(mesh.quads()[0].corners[0].uv.x, 0.7f, 1e-4f);
}

TEST_F(UiFixture, RowAndColumnUsePaddingSpacingAndAlignment) {
  RectTransform* row = Box("Row", {0, 0}, {200, 100}, {400, 200});  // spans 0..400 x 0..200 of the canvas
  row->setPivot({0, 0});
  row->setAnchoredPosition({0, 0});
  auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom, as the inner box of 10..380 by 40..170 shows.
  h->setPadding({10, 20, 30, 40});
  h->setSpacing(5);
  h->setChildAlignment(TextAnchor::MiddleCenter);
  RectTransform* a = Box("A", {0.5f, 0.5f}, {0, 0}, {50, 20}, &row->gameObject());
  RectTransform* b = Box("B", {0.5f, 0.5f}, {0, 0}, {100, 60}, &row->gameObject());
  // An inactive child takes no room and adds no gap. If it counted, its 999 units would push the
  // others far away.
  Box("Hidden", {0.5f, 0.5f}, {0, 0}, {999, 999}, &row->gameObject())->gameObject().SetActive(false);
  Layout();
  // Inner box 10..380 x 40..170; the block is 155 x 60, centred.
  const float left = 10 + (370 - 155) * 0.5f;
  ExpectBox(ScreenBox(*a), {{left, 105 - 10}, {left + 50, 105 + 10}});
  ExpectBox(ScreenBox(*b), {{left + 55, 75}, {left + 155, 135}});

  // The row has to be off before the column takes over, since both would place the same children.
  row->gameObject().GetComponent<HorizontalLayoutGroup>()->setEnabled(false);
  auto* v = row->gameObject().AddComponent<VerticalLayoutGroup>();
  v->setPadding({10, 20, 30, 40});
  v->setSpacing(5);
  v->setChildControl(true, false);  // full inner width
  Layout();
  // Both children get the full 370 width but keep their heights. They stack from the inner top at
  // 170: 20 for the first, a gap of 5, then 60 for the second.
  ExpectBox(ScreenBox(*a), {{10, 150}, {380, 170}});
  ExpectBox(ScreenBox(*b), {{10, 85}, {380, 145}});
  EXPECT_EQ(v->preferredSize(),
            glm::vec2(370 + 30, 20 + 5 + 60 + 70));  // the children now have the controlled width
}

TEST_F(UiFixture, GridFillsRowsFromTheTopLeftAndFitsColumnsToTheWidth) {
  RectTransform* grid = Box("Grid", {0, 0}, {0, 0}, {320, 400});
  grid->setPivot({0, 0});
  auto* layout = grid->gameObject().AddComponent<GridLayoutGroup>();
  layout->setPadding({10, 10, 10, 10});
  layout->setCellSize({100, 50});
  layout->setSpacing({5, 8});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(Box("Cell" + std::to_string(i), {0, 0}, {0, 0}, {1, 1}, &grid->gameObject()));
  Layout();
  EXPECT_EQ(layout->ColumnCount(5, 320), 2);  // 300 inner: a third column needs 310
  // Three columns need 3 × 100 + 2 × 5 = 310 units, which is exactly what 330 leaves inside the
  // padding. The gap after the last column is not counted.
  EXPECT_EQ(layout->ColumnCount(5, 330), 3);
  ExpectBox(ScreenBox(*cells[0]), {{10, 340}, {110, 390}});
  ExpectBox(ScreenBox(*cells[1]), {{115, 340}, {215, 390}});
  // Cell 4 is in the third row of two columns, so its top is 390 - 2 × (50 + 8) = 274. The cell
  // size replaces the children's own size of 1 × 1.
  ExpectBox(ScreenBox(*cells[4]), {{10, 224}, {110, 274}});
  layout->setConstraint(GridConstraint::FixedRowCount, 1);
  // One fixed row puts all five cells side by side, however narrow the grid is.
  EXPECT_EQ(layout->ColumnCount(5, 320), 5);
}

TEST_F(UiFixture, ContentSizeFitterGrowsAListToItsRows) {
  RectTransform* list = Box("List", {0.5f, 1}, {0, 0}, {300, 10});
  // With the pivot on the top edge the list grows downwards as rows are added.
  list->setPivot({0.5f, 1});
  auto* column = list->gameObject().AddComponent<VerticalLayoutGroup>();
  column->setSpacing(4);
  list->gameObject().AddComponent<ContentSizeFitter>()->setFit(FitMode::Unconstrained,
                                                               FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) Box("Row" + std::to_string(i), {0, 0}, {0, 0}, {300, 40}, &list->gameObject());
  Layout();
  EXPECT_FLOAT_EQ(list->rect().size().y, 3 * 40 + 2 * 4);
}

TEST_F(UiFixture, LongTextWrapsShrinksOrIsCutButStaysInItsBox) {
  RectTransform* box = Box("Label", {0, 0}, {100, 100}, {80, 60});
  auto* text = box->gameObject().AddComponent<Text>();
  text->setFontSize(20);  // fixed metrics: 10 wide, 24 tall per letter
  text->setText("aaaa bbbb cccc dddd");
  Layout();
  // Eight letters fit in 80 units, and "aaaa bbbb" has nine with its space, so each word takes a
  // line. Two lines are 48 high and a third would need 72 of the 60 available.
  ASSERT_EQ(text->layout().lines().size(), 2u);  // a third line would pass the bottom
  EXPECT_EQ(text->layout().lines()[0].glyphs, U"aaaa");
  EXPECT_EQ(text->layout().lines()[1].glyphs, U"bbbb");

  text->setBestFit(true, 6, 40);
  Layout();
  // All four words do not fit at size 20, so the best fit has to go below it although up to 40 is
  // allowed.
  EXPECT_LT(text->layout().size(), 20.0f);
  EXPECT_LE(text->layout().blockSize().x, 80.0f);
  EXPECT_LE(text->layout().blockSize().y, 60.0f);
  EXPECT_EQ(TextLayout::EncodeUtf8(text->layout().lines()[0].glyphs).substr(0, 4), "aaaa");

  text->setBestFit(false, 6, 40);
  text->setWrap(false);
  Layout();
  ASSERT_EQ(text->layout().lines().size(), 1u);
  // Without wrapping the 19 letters would be 190 wide, so the single line is cut to the box.
  EXPECT_LE(text->layout().lines()[0].width, 80.0f);
}

TEST_F(UiFixture, OnlyChangedTextsLayOutAgain) {
  auto* still = Box("Still", {0, 0}, {100, 100}, {200, 40})->gameObject().AddComponent<Text>();
  auto* counter = Box("Counter", {0, 0}, {100, 300}, {200, 40})->gameObject().AddComponent<Text>();
  still->setText("Score");
  counter->setText("0");
  Layout();
  // Clears the count after the first layout, in which both texts are new. From then on the five
  // new counter values are the only reasons to lay out again.
  UiSystem::Get().ResetStats();
  for (int frame = 1; frame <= 5; ++frame) {
    counter->setText(std::to_string(frame));
    Layout();
  }
  EXPECT_EQ(UiSystem::Get().stats().textRelayouts, 5);
}

TEST(TextLayoutTest, BadUtf8BecomesReplacementCharacters) {
  // Each bad byte gives one replacement character: 0xFF cannot occur in UTF-8, and 0xE2 0x82 is a
  // three-byte sequence that breaks off, which makes two more.
  EXPECT_EQ(TextLayout::DecodeUtf8("a\xC3\xA9\xFF\xE2\x82"), std::u32string(U"a\u00E9\uFFFD\uFFFD\uFFFD"));
  // Covers the two-, three- and four-byte forms in turn.
  EXPECT_EQ(TextLayout::EncodeUtf8(U"\u00E9\u20AC\U0001F600"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace UiTest
