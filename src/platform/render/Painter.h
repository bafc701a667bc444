// What a drawable draws with. Positions and sizes are in the units of the object being drawn.
#pragma once

#include <span>
#include <string>

#include "platform/render/Sprite.h"

namespace vomple {

struct Stamp {
  // The picture is prepared once for `size`; a scale that keeps changing belongs in `place`.
  Transform place;
  Vec2 size{0};
  Color tint;
  // Above 0 the picture is a nine-slice whose border, in pixels of the drawing, keeps its shape.
  float border = 0;
  // The share of the picture, from the left, that shows.
  float fill = 1;
  // When set, only the part inside a box of this size around the object shows.
  std::optional<Vec2> window;
};

enum class Font { Body, Title };
enum class Align { Left, Centre, Right };

struct TextStyle {
  float size = 44;
  Color color;
  Color outline = kClear;
  Font font = Font::Body;
  Align align = Align::Centre;
  // One line that shrinks only a little and is then cut short with an ellipsis, as names are.
  bool shorten = false;
  // A caret after the text, as where typing goes. A shortened line then keeps its end.
  bool caret = false;
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void Draw(const Sprite& sprite, const Stamp& stamp) = 0;
  // Plain UTF-8 text, wrapped to the box and shrunk until it fits.
  virtual void Write(const std::string& text, const TextStyle& style, Vec2 box) = 0;
  virtual void Fill(const Rect& area, Color color) = 0;
  virtual void Line(std::span<const Vec2> points, float width, Color color) = 0;
};

}  // namespace vomple
