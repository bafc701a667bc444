// Turns text into pixels: wrapped to a box, shrunk until it fits, and outlined. Characters that a
// font lacks come from the fallback font.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"

namespace vomple {

class Typesetter {
 public:
  // Glyphs and outlines may reach this far, in font sizes, beyond the box.
  static constexpr float kOverhang = 0.3f;

  Typesetter();
  Typesetter(const Typesetter&) = delete;
  ~Typesetter();

  struct Layout {
    std::vector<std::string> lines;
    float size;
    bool brokeWord = false;
  };

  // A bitmap of `pixels` that covers `box` and its overhang.
  Bitmap Render(const std::string& text, const TextStyle& style, Vec2 box, Pixels pixels);
  // The lines, and the size of type, with which the text fills the box.
  Layout Fit(const std::string& text, const TextStyle& style, Vec2 box);

 private:
  struct Run {
    std::string text;
    TTF_Font* font;
  };

  TTF_Font* Open(const char* file, int size);
  std::vector<Run> Runs(const std::string& text, Font font, int size);
  // In font sizes.
  float Width(const std::string& text, Font font);
  Layout Wrap(const std::string& text, Font font, float size, float width);
  Layout Shorten(const std::string& text, const TextStyle& style, Vec2 box);
  void DrawLine(Bitmap& page, const std::string& line, const TextStyle& style, int size,
                Vec2 middleLeft, float width, bool caret);
  void DrawCaret(Bitmap& page, const TextStyle& style, int size, Vec2 middle);

  std::map<std::pair<const char*, int>, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> fonts_;
  std::map<std::pair<Font, std::string>, float> widths_;
};

}  // namespace vomple
