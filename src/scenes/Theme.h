// The game's look as ready-made parts, from which every screen is put together. Sizes are in canvas
// units. Each part is a `Node`, so it can be placed, resized and wired in the same expression:
//
//   Popup("Pause", "Paused", Column({
//       Label("Take a breath.").Into(pause.message),
//       TextButton("Resume", "Continue", Bind(pause, &Pause::Continue)),
//   }));
#pragma once

#include "platform/render/Particles.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace vomple {

// Sorting orders of the canvases. The board's sprites and effects lie between the first two.
inline constexpr int kBackgroundOrder = -100, kHudOrder = 100, kPanelOrder = 200,
                     kSystemOrder = 300;

inline constexpr Color kInk = Color::Hex(0x5b3416), kGold = Color::Hex(0xffd84a);
inline constexpr Color kNight = Color::Hex(0x2a2058), kDim = Color::Hex(0x120c2c, 170);

// Dark words on parchment, white outlined words on anything else, and gold display lettering.
constexpr TextStyle Ink(float size = 44, Align align = Align::Centre) {
  return {.size = size, .color = kInk, .align = align};
}
constexpr TextStyle Bright(float size = 44, Align align = Align::Centre) {
  return {.size = size, .outline = kNight, .align = align};
}
constexpr TextStyle Fancy(float size = 80) {
  return {.size = size, .color = kGold, .outline = kInk, .font = Font::Title};
}

// A player's name: one line, cut short with an ellipsis rather than shrunk out of sight.
constexpr TextStyle NameStyle(TextStyle style) {
  style.shorten = true;
  return style;
}

// Green goes on, red closes.
enum class Hue { Green, Red, Blue, Gold, Purple };
// The nine-slice grounds.
enum class Skin { Panel, Inset, Card, GoldCard, Plate, Bar, Bubble, Field, Highlight, Tab, TabOn };

// The width of a popup's content when it is as wide as the narrowest view allows.
inline constexpr float kPopupWidth = 800;

Node CanvasLayer(std::string name, int order, const Nodes& children = {});
// An empty node that fills its parent.
Node Layer(std::string name, const Nodes& children = {});
Node Row(const Nodes& children = {}, float gap = 24);
Node Column(const Nodes& children = {}, float gap = 28);
Node Grid(int perRow, const Nodes& children = {}, float gap = 24);
Node Space(float width, float height);
// `content` in a clipped window of that size.
Node Scroller(float width, float height, Node content,
              ScrollView::Direction direction = ScrollView::Direction::Vertical);

// One line of `kPopupWidth`; give it a `Size` for more lines or less room.
Node Label(std::string text, TextStyle style = Ink());
// A picture at the size it was drawn, or fitted into a square.
Node Art(Sprite sprite);
Node Art(Sprite sprite, float size);
// A picture that covers its parent.
Node Scenery(Sprite sprite);
Node Box(Skin skin, float width, float height, const Nodes& children = {});
// A box that hugs its content.
Node Framed(Skin skin, Node content, float margin = 28);
// The red banner. Its `Text` is the title.
Node Ribbon(std::string title);
// A red disc with a count. Its `Text` is the count.
Node Badge(std::string text);
// An icon and a number on a dark plate. Its `Text` is the number.
Node Counter(Sprite icon, std::string text, float width = 280);
// A trough with a `Slider`, whose `fill` is the bar.
Node ProgressBar(float width, float height = 48);
// `hint` shows while the field is empty and not being typed in.
Node TextField(std::string name, float width, std::string hint = "");

// Gives any node a `Button` that clicks and runs `action`. The driver presses it by `name`.
Node Pressable(std::string name, Node look, Action action);
// 460 by 136 unless resized. Its `Text` is the label.
Node TextButton(std::string name, std::string label, Action action, Hue hue = Hue::Green);
// The same with a picture before the label, such as a coin before a price.
Node IconTextButton(std::string name, Sprite icon, std::string label, Action action,
                    Hue hue = Hue::Green);
Node RoundButton(std::string name, Sprite icon, Action action, Hue hue = Hue::Blue,
                 float size = 128);
// An invisible button over its whole parent.
Node Overlay(std::string name, Action action, const Nodes& children = {});

// Dims and shields the whole view. It is on screen at local position (0, 0), so it can be slid in
// and out as well as shown and hidden.
Node Modal(std::string name, const Nodes& children = {});
// A parchment panel that hugs `content`, under a ribbon. Its child "Title" holds the title. With
// `close` it has a red button called `closeName` in its corner.
Node Sheet(std::string title, Node content, Action close = {}, std::string closeName = "Close");
// A `Sheet` on a `Modal`.
Node Popup(std::string name, std::string title, Node content, Action close = {},
           std::string closeName = "Close");
// A hidden one-line notice that takes no presses. Its `Text` is the message.
Node Toast(std::string name);

// Clips for `.With<Animator>(...)`.
Clip PopIn();
Clip Breathe(float scale = 1.05f, Seconds length = 1.4f);
Clip Spin(Seconds length);

Action Show(Node node);
Action Hide(Node node);
// Runs the actions in order.
Action All(std::vector<Action> actions);

}  // namespace vomple
