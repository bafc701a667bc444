/*
 * Sends presses, drags and typed text through the engine and checks how widgets, text layout and
 * picture decoding respond. The fixture puts one canvas under the root; widget tests add to the
 * scene, send input and step the engine before they look. Clicks gather in one shared string,
 * while presses that get past the widgets raise a piece's own counter. The typesetter and picture
 * tests call those classes directly, without a step.
 */
#include "platform/render/Typesetter.h"
#include "platform/scene/Collider.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "support/Stage.h"

namespace vomple {
namespace {

struct Piece : Component {
  void OnMouseDown() override { ++taps; }
  int taps = 0;
};

struct UiTest : Stage {
  UiTest() { Root().Holding({canvas}); }

  // Each click appends the name, so the string keeps both order and number: b and then a reads
  // "ba".
  Node NewButton(const std::string& name) {
    return Node(name).Size(200, 200).With<Button>([this, name] { clicks += name; });
  }
  // The list must not be empty. The engine steps only after the release, so the whole gesture
  // falls into one step.
  void Gesture(std::vector<Vec2> points) {
    engine.input.Press(points.front());
    for (const Vec2 point : points) engine.input.Move(point);
    engine.input.Release(points.back());
    Steps(1);
  }

  Node canvas = Node("Canvas").With<Canvas>(100);
  std::string clicks;
};

TEST_F(UiTest, TheTopmostWidgetTakesAPressAndPanelsShieldTheBoard) {
  Piece& piece = GameObject::Create("piece").Add<Piece>();
  piece.gameObject().Add<Collider>(Vec2(8));
  // Both buttons are 200 wide, so this one spans x from 0 to 200 and the first from -100 to 100. A
  // press at 50 hits both and goes to the later sibling.
  const Node over = NewButton("b").At(100, 0);
  const Node panel = Node("panel").With<Backdrop>(kWhite).At(0, 6000);
  canvas.Holding({NewButton("a"), over, panel});

  Gesture({{50, 0}});
  Gesture({{-50, 0}});
  Gesture({{-50, 0}, {-300, 0}});
  // A disabled button still takes the press at 50 and does not pass it to the one beneath.
  over.Get<Button>().SetInteractable(false);
  Gesture({{50, 0}});
  EXPECT_EQ(clicks, "ba");
  EXPECT_EQ(piece.taps, 0);

  Gesture({{0, 300}});
  EXPECT_EQ(piece.taps, 1);
  panel.At(0, 0);
  Gesture({{0, 300}});
  Gesture({{-50, 0}});
  EXPECT_EQ(piece.taps, 1);
  EXPECT_EQ(clicks, "ba");
}

TEST_F(UiTest, ADragScrollsInsteadOfClickingAndClippedButtonsTakeNothing) {
  const Node list = Node("list", {NewButton("a"), NewButton("b"), NewButton("c")})
                        .With<Stack>(Stack::kOneColumn, 0);
  canvas.Holding({Node("window").Size(200, 200).With<ScrollView>().Holding({list})});

  // The second button lies here, but the window ends at -100, so it must not answer.
  Gesture({{0, -200}});
  // The column is 600 high in a window of 200, so a drag of 990 runs past the 400 there is to
  // scroll and the value stops at 1.
  Gesture({{0, -90}, {0, 900}});
  EXPECT_EQ(clicks, "");
  EXPECT_EQ(canvas.Get<ScrollView>().Value(), 1);
  Gesture({{0, 0}});
  EXPECT_EQ(clicks, "c");
}

TEST_F(UiTest, AnchorsFollowTheViewWhichStaysPortrait) {
  const Node corner = Node("corner").Anchor(kTopRight, -10, -10);
  canvas.Holding({corner});
  // A window of 540 by 960 gives a canvas of 1080 by 1920, so the corner sits at 540 - 10 and 960
  // - 10. The narrow window is held to a half height of 1200, the wide one to a half width of 720.
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {530, 950}}, {{100, 900}, {530, 1190}}, {{1920, 1080}, {710, 950}}};
  for (const auto& [window, expected] : cases) {
    engine.Resize(window);
    EXPECT_LT(Length(engine.camera.ToCanvas(corner->Position()) - expected), 0.1f) << window.x;
  }
}

TEST_F(UiTest, BackspaceTakesAWholeCharacter) {
  InputField& field = GameObject::Create("field").Add<InputField>();
  field.Focus();
  // The last character takes four bytes in UTF-8, so removing a single byte would leave a broken
  // string.
  engine.input.Type("Zoë🙂");
  engine.input.Backspace();
  Steps(1);
  EXPECT_EQ(field.Value(), "Zoë");
}

TEST_F(UiTest, AnyTextStaysInsideItsBox) {
  // The bitmap is the 200 by 60 box with this margin on each side, so ink may run from 12 to 212
  // across, give or take 2.
  constexpr int kOverhang = 12;
  const std::string texts[] = {"Short", std::string(50, 'W'), "∞ 🙂 <b>Привет</b>",
                               "A sentence that is far too long for one line of this small box",
                               "\xff\x80 broken"};
  Typesetter typesetter;
  for (const std::string& text : texts) {
    const auto ink = typesetter.Render(text, {.size = 40}, {200, 60}, {224, 84}).Visible();
    EXPECT_GT(ink.size.x, 0) << text;
    EXPECT_GE(ink.corner.x, kOverhang - 2) << text;
    EXPECT_LE(ink.corner.x + ink.size.x, 200 + kOverhang + 2) << text;
    EXPECT_LE(ink.size.y, 64) << text;
  }
}

TEST_F(UiTest, AHintGivesWayToTypingAndACaretShowsWhereTypingGoes) {
  const Node box("field", {Node("label").With<Text>(), Node("hint").With<Text>("Your name")});
  Root().Holding({box});
  InputField& field = box.Add<InputField>();
  field.label = box->Children()[0]->Get<Text>();
  field.hint = box->Children()[1]->Get<Text>();
  Steps(1);
  EXPECT_TRUE(field.hint->gameObject().ActiveSelf());
  EXPECT_FALSE(field.label->style.caret);

  field.Focus();
  Steps(1);
  EXPECT_FALSE(field.hint->gameObject().ActiveSelf()) << "The hint stays while typing.";
  EXPECT_TRUE(field.label->style.caret);
  engine.input.Type("Mira");
  Steps(1);
  EXPECT_EQ(field.Value(), "Mira");
  EXPECT_EQ(field.label->text, "Mira");

  // The field holds a name by now, so losing the caret must not bring the hint back.
  field.SetInteractable(false);
  Steps(1);
  EXPECT_FALSE(field.label->style.caret);
  EXPECT_FALSE(field.hint->gameObject().ActiveSelf()) << "The hint shows over a name.";
}

TEST_F(UiTest, ANameStaysLegibleOnOneLineAndIsCutShortWithAnEllipsis) {
  // With a caret the front is cut instead of the end, so that the place of typing stays in view.
  const struct {
    std::string name, begins, ends;
    bool caret = false;
  } cases[] = {
      {"Mira", "Mira", "Mira"},
      {"Cassandra of Essex and the Western Isles", "Cassandra", "…"},
      {"Wolfeschlegelsteinhausenbergerdorff", "Wolfe", "…"},
      {"Two\nlines", "Two lines", "Two lines"},
      {"Wolfeschlegelsteinhausenbergerdorff", "…", "dorff", true},
      {"", "", "", true},
  };
  Typesetter typesetter;
  for (const auto& [name, begins, ends, caret] : cases) {
    const TextStyle style{.size = 40, .shorten = true, .caret = caret};
    const Typesetter::Layout layout = typesetter.Fit(name, style, {300, 60});
    ASSERT_EQ(layout.lines.size(), 1u) << name;
    const std::string& line = layout.lines.front();
    EXPECT_TRUE(line.starts_with(begins) && line.ends_with(ends)) << name << " gave " << line;
    EXPECT_GE(layout.size, 32) << name;
  }
}

TEST_F(UiTest, PicturesSurvivePngAndRubbishIsRefused) {
  const std::string png = Sprite("avatars/fox").ToPng();
  EXPECT_EQ(Sprite::Decode(png).value().Size(), Vec2(200));
  EXPECT_FALSE(Sprite::Decode(png.substr(0, 100)));
  EXPECT_FALSE(Sprite::Decode("<svg/>"));
  EXPECT_FALSE(Sprite::Decode(Bitmap({5000, 1}).ToPng()));

  EXPECT_FALSE(Sprite("no/such/picture"));
  // Asking for a missing picture counts as a fault, and this one is meant.
  expectedFaults = 1;
}

}  // namespace
}  // namespace vomple
