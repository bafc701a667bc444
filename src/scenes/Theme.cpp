/*
 * Makes the nodes that the scenes are composed of, from bare layers and stacks up to buttons,
 * sheets and popups. Larger pieces are built from smaller ones: a popup is a modal around a sheet,
 * and a sheet is a skinned box with padding, a ribbon and perhaps a close button. The functions
 * return the node, so callers can go on to resize, place, hide or link it. The small clips and
 * actions at the end serve the same scenes.
 */
#include "scenes/Theme.h"

#include <array>

#include "platform/ui/Backdrop.h"
#include "screens/ButtonScript.h"

namespace vomple {
namespace {

// Indexed by `Hue`, as are the outline tones below, so both must keep its order. The words are
// also the endings of the button picture names.
constexpr std::array kHues = {"green", "red", "blue", "gold", "purple"};
// A label's outline is the dark tone of its button.
constexpr std::uint32_t kHueLines[] = {0x1e5a16, 0x7d1022, 0x123c86, 0x80490e, 0x521a7c};

struct Slice {
  const char* picture;
  float border;
};
// In the order of `Skin`.
constexpr Slice kSkins[] = {
    {"ui/panel", 120},    {"ui/inset", 40}, {"ui/card", 48},   {"ui/card-gold", 48},
    {"ui/plate", 44},     {"ui/bar", 80},   {"ui/bubble", 64}, {"ui/field", 40},
    {"ui/highlight", 40}, {"ui/tab", 48},   {"ui/tab-on", 48},
};

Node Sliced(const std::string& picture, float border) {
  return Node("Box").With<Image>(picture, Image::Fit::Stretch, border);
}

// The skin's number is the index into the table, so a new skin needs its entry at the same
// position.
Node Ground(Skin skin) {
  const Slice& slice = kSkins[static_cast<int>(skin)];
  return Sliced(slice.picture, slice.border);
}

Node ButtonGround(Hue hue) {
  return Sliced(std::string("ui/button-") + kHues[static_cast<int>(hue)], 64).Size(460, 136);
}

// `leftMargin` keeps room for an icon and moves the label by half of it, which leaves the right
// margin as it was.
Node ButtonLabel(std::string label, Hue hue, float leftMargin) {
  constexpr float kMargin = 30;
  const TextStyle style{.size = 54, .outline = Color::Hex(kHueLines[static_cast<int>(hue)])};
  const Node node = Label(std::move(label), style).Stretch().At(leftMargin / 2, 6);
  // On stretched sides the size is relative to the parent. On a button 460 wide with a left margin
  // of 84, the label is 316 wide, 114 from the left edge and 30 from the right.
  node->SetSize({-2 * kMargin - leftMargin, -44});
  return node;
}

}  // namespace

Node CanvasLayer(std::string name, int order, const Nodes& children) {
  return Node(std::move(name), children).With<Canvas>(order);
}

Node Layer(std::string name, const Nodes& children) {
  return Node(std::move(name), children).Stretch();
}

Node Row(const Nodes& children, float gap) {
  return Node("Row", children).With<Stack>(Stack::kOneRow, gap);
}

Node Column(const Nodes& children, float gap) {
  return Node("Column", children).With<Stack>(Stack::kOneColumn, gap);
}

Node Grid(int perRow, const Nodes& children, float gap) {
  return Node("Grid", children).With<Stack>(perRow, gap);
}

Node Space(float width, float height) { return Node("Space").Size(width, height); }

Node Scroller(float width, float height, Node content, ScrollView::Direction direction) {
  return Node("Scroller").Size(width, height).With<ScrollView>(direction).Holding({content});
}

// The box is 1.4 times as tall as the letters, so size 50 gives 70. Its width is that of a popup
// until the caller sets another.
Node Label(std::string text, TextStyle style) {
  return Node("Label").Size(kPopupWidth, style.size * 1.4f).With<Text>(std::move(text), style);
}

Node Art(Sprite sprite) {
  return Node("Art").Size(sprite.Size().x, sprite.Size().y).With<Image>(sprite);
}

// Replaces the picture's own size with a square box.
Node Art(Sprite sprite, float size) { return Art(std::move(sprite)).Size(size, size); }

Node Scenery(Sprite sprite) {
  return Layer("Scenery").With<Image>(std::move(sprite), Image::Fit::Cover);
}

Node Box(Skin skin, float width, float height, const Nodes& children) {
  return Ground(skin).Size(width, height).Holding(children);
}

// The box gets its size from the content, as `Padding` hugs the first child; hence no width or
// height is asked for.
Node Framed(Skin skin, Node content, float margin) {
  return Ground(skin).Holding({content}).With<Padding>(margin, margin, margin);
}

Node Ribbon(std::string title) {
  const TextStyle style{.size = 76,
                        .color = Color::Hex(0xfff6d8),
                        .outline = Color::Hex(0x7d1022),
                        .font = Font::Title};
  return Art("ui/ribbon").Holding({Label(std::move(title), style).Size(520, 90).At(0, 10)});
}

Node Badge(std::string text) {
  return Art("ui/badge").Holding({Label(std::move(text), Bright(36)).Stretch(9)});
}

// The icon overhangs the left end, and the label keeps clear of it: at a width of 300 the icon
// ends at 76 and the label runs from 80 to 276.
Node Counter(Sprite icon, std::string text, float width) {
  return Box(Skin::Plate, width, 84,
             {Art(std::move(icon), 104).Anchor(kLeft, 24, 0),
              Label(std::move(text), Bright()).Size(width - 104, 60).At(28, 0)});
}

Node ProgressBar(float width, float height) {
  const Node bar = Node("ProgressBar").Size(width, height);
  Slider& slider = bar.Add<Slider>();
  // The fill is inset by an eighth of the height, so a bar 40 tall shows 5 units of trough around
  // it.
  const Node fill = Sliced("ui/fill", 17).Stretch(height / 8).Into(slider.fill);
  const Node trough = Sliced("ui/track", 22).Stretch();
  bar.Holding({trough, fill});
  // Must follow the line that links `fill`, because `SetValue` writes through that reference.
  slider.SetValue(0);
  return bar;
}

// The typed text and the hint have the same box and style apart from the colour, so the hint
// stands exactly where typing will appear.
Node TextField(std::string name, float width, std::string hint) {
  const Node box = Box(Skin::Field, width, 104).Named(std::move(name));
  InputField& field = box.Add<InputField>();
  const TextStyle typed = NameStyle(Ink());
  TextStyle faint = typed;
  faint.color = kInk.Faded(0.45f);
  // The highlight reaches 12 units beyond the field on each side and stays hidden until the field
  // has the keyboard.
  return box.Holding({Label("", typed).Size(width - 56, 76).Into(field.label),
                      Label(std::move(hint), faint).Size(width - 56, 76).Into(field.hint),
                      Ground(Skin::Highlight).Stretch(-12).Hidden().Into(field.focusLook)});
}

// Turns the given node itself into the button, so the name and the action belong to the whole look
// and not to a wrapper around it.
Node Pressable(std::string name, Node look, Action action) {
  // The click sound is tied in here, so whatever is built through `Pressable` has it without the
  // caller's help.
  Button& button = look.Add<Button>(Bind(look.Add<ButtonScript>(), &ButtonScript::OnClickSound));
  button.AddListener(std::move(action));
  return look.Named(std::move(name));
}

Node TextButton(std::string name, std::string label, Action action, Hue hue) {
  return Pressable(std::move(name),
                   ButtonGround(hue).Holding({ButtonLabel(std::move(label), hue, 0)}),
                   std::move(action));
}

Node IconTextButton(std::string name, Sprite icon, std::string label, Action action, Hue hue) {
  // The icon is centred 72 from the left edge and ends at 110; the margin of 84 starts the label
  // at 114.
  const Node look = ButtonGround(hue).Holding(
      {Art(std::move(icon), 76).Anchor(kLeft, 72, 6), ButtonLabel(std::move(label), hue, 84)});
  return Pressable(std::move(name), look, std::move(action));
}

Node RoundButton(std::string name, Sprite icon, Action action, Hue hue, float size) {
  // The icon's size and lift follow the button's size: at 100 the icon is 58 wide and sits 3 above
  // the centre.
  const Node look = Art(std::string("ui/round-") + kHues[static_cast<int>(hue)], size)
                        .Holding({Art(std::move(icon), size * 0.58f).At(0, size * 0.03f)});
  return Pressable(std::move(name), look, std::move(action));
}

// Adds its `Button` directly and not through `Pressable`, so no click sound is attached here.
Node Overlay(std::string name, Action action, const Nodes& children) {
  const Node overlay = Layer(std::move(name), children);
  overlay.Add<Button>(std::move(action)).reacts = false;
  return overlay;
}

Node Modal(std::string name, const Nodes& children) {
  return Layer(std::move(name), children).With<Backdrop>(kDim);
}

Node Sheet(std::string title, Node content, Action close, std::string closeName) {
  // The content has to be the first child, since that is the one `Padding` measures. The ribbon
  // and the close button come later and overhang the sheet without making it grow.
  const Node sheet = Ground(Skin::Panel).Named("Sheet").Holding({content});
  // Content of 800 by 600 gives a sheet of 944 by 820, with the larger margin at the top.
  sheet.With<Padding>(72, 136, 84)
      .Holding({Ribbon(std::move(title)).Named("Title").Anchor(kTop, 0, -20)});
  // An empty action means a sheet without a close button.
  if (close)
    sheet.Holding({RoundButton(std::move(closeName), "icons/close", std::move(close), Hue::Red, 116)
                       .Anchor(kTopRight, -36, -44)});
  return sheet;
}

// The animator is on the sheet and not on the modal, so the dimmed backdrop does not scale with
// it. The popup is returned unhidden; callers that want it closed at first hide it themselves.
Node Popup(std::string name, std::string title, Node content, Action close, std::string closeName) {
  return Modal(std::move(name),
               {Sheet(std::move(title), content, std::move(close), std::move(closeName))
                    .With<Animator>(PopIn())});
}

// Unlike a popup it starts hidden, and its label is empty until someone sets the text.
Node Toast(std::string name) {
  return Box(Skin::Plate, 920, 150, {Label("", Bright(48)).Stretch(24)})
      .Named(std::move(name))
      .With<Animator>(PopIn())
      .Hidden();
}

// Grows past full size to 1.04 before it settles at 1.
Clip PopIn() { return {.length = 0.24f, .scale = {Vec2(0.8f), Vec2(1.04f), Vec2(1)}}; }

// Begins and ends at scale 1, so the loop repeats without a jump.
Clip Breathe(float scale, Seconds length) {
  return {.length = length, .loop = true, .scale = {Vec2(1), Vec2(scale), Vec2(1)}};
}

// A full turn ends where it began, which hides the seam of the loop.
Clip Spin(Seconds length) { return {.length = length, .loop = true, .turn = {0, -360}}; }

// Only makes the action; the node changes when the action runs.
Action Show(Node node) { return Bind(*node, &GameObject::SetActive, true); }

Action Hide(Node node) { return Bind(*node, &GameObject::SetActive, false); }

// The returned action owns the list and runs it in the given order.
Action All(std::vector<Action> actions) {
  return [actions = std::move(actions)] {
    for (const Action& action : actions) action();
  };
}

}  // namespace vomple
