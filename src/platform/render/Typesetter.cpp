/*
 * Lays text out in the units of a box, then draws it into a bitmap in pixels. Render asks Fit for
 * line breaks and a type size, converts that size to pixels, draws line by line and lays an
 * outline underneath if the style has one. Fit tries ever smaller sizes through Wrap, or hands the
 * text to Shorten, which keeps it on one line. Measuring and drawing both split text through Runs,
 * so a character is measured in the font that draws it. Open fonts and measured widths stay cached
 * between calls.
 */
#include "platform/render/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/device/Files.h"
#include "platform/ui/Utf8.h"

namespace vomple {
namespace {

// Open looks fonts up by the address of these strings, so callers must pass the constants
// themselves, not equal text from elsewhere.
constexpr const char* kBodyFont = "fonts/Comfortaa-Bold.ttf";
constexpr const char* kTitleFont = "fonts/lobster.otf";
constexpr const char* kFallbackFont = "fonts/DejaVuSans-Bold.ttf";

// Text is measured at one size, so that it breaks in the same places in every window.
constexpr int kMeasuringSize = 64;
// In font sizes.
constexpr float kLineHeight = 1.22f, kBaselineBelowMiddle = 0.35f, kOutline = 0.085f;
// In pixels. A thinner one does not part small white words from a pale ground.
constexpr float kThinnestOutline = 1.6f;
constexpr float kSmallestSize = 10;
// A shortened line shrinks no further than this share of its size, which stays easy to read.
constexpr float kLeastShortenedShare = 0.8f;
// In font sizes: the caret's width, and the room kept for it after the text.
constexpr float kCaretWidth = 0.07f, kCaretRoom = 0.15f;
constexpr const char* kEllipsis = "\u2026";
constexpr std::size_t kMostOpenFonts = 16, kMostWidths = 2000;

// The page's shapes, grown by `radius` and dropped a little, in one colour.
Bitmap Outline(const Bitmap& page, float radius, Color color) {
  // The page's alpha is stamped once for each offset within the radius. Only the inked area is
  // walked, which keeps the cost down when little of the page is covered.
  const Pixels size = page.Size();
  const Bitmap::Area ink = page.Visible();
  const int reach = static_cast<int>(std::ceil(radius));
  const int drop = static_cast<int>(std::lround(radius * 0.35f));
  const std::uint32_t rgb = color.r << 16 | color.g << 8 | color.b;

  Bitmap outline(size);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // The half pixel softens the rim. With radius 1.6, the offset (2, 0) gets a cover of 0.1 and
      // (2, 2) gets none.
      const float cover = std::clamp(radius + 0.5f - Length(Vec2(dx, dy)), 0.0f, 1.0f);
      // Alpha plus one lets the later shift by 8 stand for a division: at alpha 255 and full cover
      // the weight is 256, which leaves the page's alpha unchanged.
      const auto weight = static_cast<std::uint32_t>(cover * (color.a + 1));
      if (weight == 0) continue;
      const Pixels shift(dx, dy + drop);
      // Source columns and rows are clipped so that the shifted target stays inside the outline
      // bitmap.
      const int left = std::max(ink.corner.x, -shift.x);
      const int right = std::min(ink.corner.x + ink.size.x, size.x - shift.x);
      const int bottom = std::min(ink.corner.y + ink.size.y, size.y - shift.y);
      for (int y = std::max(ink.corner.y, -shift.y); y < bottom; ++y) {
        const std::uint32_t* from = page.Row(y);
        std::uint32_t* to = outline.Row(y + shift.y);
        // Overlapping stamps keep the strongest alpha instead of adding up. Comparing whole pixels
        // works because alpha is the top byte and the colour below it is the same everywhere.
        for (int x = left; x < right; ++x)
          to[x + shift.x] = std::max(to[x + shift.x], ((from[x] >> 24) * weight >> 8) << 24 | rgb);
      }
    }
  }
  return outline;
}

}  // namespace

Typesetter::Typesetter() {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Typesetter::~Typesetter() {
  // The fonts must be closed while the library is still up. Left to the member's own destruction,
  // they would be closed after TTF_Quit.
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* Typesetter::Open(const char* file, int size) {
  if (const auto open = fonts_.find({file, size}); open != fonts_.end()) return open->second.get();
  TTF_Font* font = TTF_OpenFont(Files::Packaged(file).c_str(), size);
  if (!font) throw std::runtime_error(TTF_GetError());
  // Hinting would bend glyph widths to the pixel grid of each size, and widths measured at one
  // size could no longer be scaled to another.
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  // From here the map owns the font and closes it. The pointer handed out is good until fonts_ is
  // cleared.
  fonts_.try_emplace({file, size}, font, TTF_CloseFont);
  return font;
}

// Splits the text into the longest stretches that share a font. One character missing from the
// middle of a word gives three runs; empty text gives none.
std::vector<Typesetter::Run> Typesetter::Runs(const std::string& text, Font font, int size) {
  TTF_Font* wanted = Open(font == Font::Title ? kTitleFont : kBodyFont, size);
  std::vector<Run> runs;
  for (const std::string_view character : Utf8::Characters(text)) {
    const bool provided = TTF_GlyphIsProvided32(wanted, Utf8::CodePoint(character));
    // The fallback is taken without asking whether it has the glyph either.
    TTF_Font* chosen = provided ? wanted : Open(kFallbackFont, size);
    if (runs.empty() || runs.back().font != chosen) runs.push_back({"", chosen});
    runs.back().text += character;
  }
  return runs;
}

float Typesetter::Width(const std::string& text, Font font) {
  // The entry is made first and the widths of the runs are added into it. A text 160 pixels wide
  // at the measuring size is stored as 2.5, which is 100 units at size 40.
  const auto [known, isNew] = widths_.try_emplace({font, text}, 0.0f);
  if (!isNew) return known->second;
  for (const Run& run : Runs(text, font, kMeasuringSize)) {
    int width = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &width, nullptr);
    known->second += static_cast<float>(width) / kMeasuringSize;
  }
  return known->second;
}

// Fills lines greedily, one paragraph per newline. Empty text gives no lines at all, while an
// empty paragraph between others keeps its blank line.
Typesetter::Layout Typesetter::Wrap(const std::string& text, Font font, float size, float width) {
  Layout layout{.size = size};
  float used = 0;
  const auto append = [&](const std::string& gap, const std::string& piece) {
    const float needed = Width(piece, font) * size, spacing = Width(gap, font) * size;
    // The first piece of a line is taken even if it is too wide, so a box narrower than one
    // character still gets one on each line.
    const bool fits = used == 0 || used + spacing + needed <= width;
    if (fits)
      layout.lines.back() += gap + piece;
    else
      layout.lines.push_back(piece);
    // A piece that opens a new line leaves its gap behind, so wrapped lines do not start with the
    // space that parted the words.
    used = fits ? used + spacing + needed : needed;
  };

  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    layout.lines.emplace_back();
    used = 0;
    std::istringstream words(paragraph);
    std::string gap;
    // Repeated spaces yield empty words, each of which still adds its gap, so they survive within
    // a line.
    for (std::string word; std::getline(words, word, ' '); gap = " ") {
      if (Width(word, font) * size <= width) {
        append(gap, word);
        continue;
      }
      // A word wider than the box goes in character by character, starting on the current line if
      // there is room. The gap goes before the first character only.
      layout.brokeWord = true;
      for (const std::string_view character : Utf8::Characters(word))
        append(std::exchange(gap, ""), std::string(character));
    }
  }
  return layout;
}

Typesetter::Layout Typesetter::Shorten(const std::string& text, const TextStyle& style, Vec2 box) {
  std::string line = text;
  std::ranges::replace(line, '\n', ' ');
  const float room = box.x - (style.caret ? kCaretRoom * style.size : 0);
  // At size 40 the limit is 32, and the steps run 40, 38, 36.1, 34.3, 32.6; the next would pass
  // the limit. A box lower than the limit sets a smaller size at once, which is not shrunk
  // further.
  const float least = std::max(kSmallestSize, style.size * kLeastShortenedShare);
  float size = std::min(style.size, box.y);
  while (size * 0.95f >= least && Width(line, style.font) * size > room) size *= 0.95f;
  if (Width(line, style.font) * size <= room) return {{line}, size};

  // Whole characters go from the end, or from the start when the caret marks the end.
  std::vector<std::string_view> characters = Utf8::Characters(line);
  // Joins what is left, trims spaces so that none stands beside the ellipsis, and puts the
  // ellipsis on the side that was cut. If only spaces are left, the ellipsis stands alone.
  const auto kept = [&] {
    std::string joined;
    for (const std::string_view character : characters) joined += character;
    const std::size_t first = joined.find_first_not_of(' ');
    if (first == std::string::npos) return std::string(kEllipsis);
    const std::size_t last = joined.find_last_not_of(' ');
    joined = joined.substr(first, last + 1 - first);
    return style.caret ? kEllipsis + joined : joined + kEllipsis;
  };
  while (!characters.empty() && Width(kept(), style.font) * size > room)
    characters.erase(style.caret ? characters.begin() : characters.end() - 1);
  // The ellipsis is returned even when it is itself wider than the room.
  return {{kept()}, size};
}

Typesetter::Layout Typesetter::Fit(const std::string& text, const TextStyle& style, Vec2 box) {
  if (style.shorten) return Shorten(text, style, box);
  for (float size = style.size;; size *= 0.95f) {
    Layout layout = Wrap(text, style.font, size, box.x);
    // The first line counts as one size and each further one as a line height: three lines at size
    // 40 are 137.6 high.
    const float height = size * (1 + kLineHeight * (std::ssize(layout.lines) - 1));
    // A word is broken only when keeping it whole would halve the type.
    const bool whole = !layout.brokeWord || size < style.size / 2;
    // The smallest size ends the search even if the text still overflows. A last step from just
    // above 10 may land slightly below it.
    if ((whole && height <= box.y) || size <= kSmallestSize) return layout;
  }
}

void Typesetter::DrawLine(Bitmap& page, const std::string& line, const TextStyle& style, int size,
                          Vec2 middleLeft, float width, bool caret) {
  const SDL_Color color{style.color.r, style.color.g, style.color.b, 255};
  // All runs are rendered before any is placed, because alignment needs the width of the whole
  // line.
  std::vector<std::pair<Bitmap, int>> pieces;
  float spare = width;
  for (const Run& run : Runs(line, style.font, size)) {
    // A glyph taller than the font's ascent pushes the whole rendering down.
    int ascent = TTF_FontAscent(run.font);
    for (const std::string_view character : Utf8::Characters(run.text)) {
      int top = 0;
      TTF_GlyphMetrics32(run.font, Utf8::CodePoint(character), nullptr, nullptr, nullptr, &top,
                         nullptr);
      ascent = std::max(ascent, top);
    }
    pieces.emplace_back(Bitmap::Take(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), color)),
                        ascent);
    spare -= pieces.back().first.Size().x;
  }
  if (caret) spare -= size * kCaretRoom;
  // The share of the spare width that goes before the text. When the line is too wide, spare is
  // negative and centred text spills equally on both sides.
  const float share = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
  Pixels pen(std::lround(middleLeft.x + spare * share),
             std::lround(middleLeft.y + size * kBaselineBelowMiddle));
  for (const auto& [piece, ascent] : pieces) {
    // Lifting each piece by its own ascent puts runs of different fonts on one baseline.
    page.Overlay(piece, pen - Pixels(0, ascent));
    pen.x += piece.Size().x;
  }
  // At size 100 the room is 15 pixels and the caret's middle lies 9 past the text, so a caret 7
  // wide stays within the room.
  if (caret) DrawCaret(page, style, size, {pen.x + size * kCaretRoom * 0.6f, middleLeft.y});
}

void Typesetter::DrawCaret(Bitmap& page, const TextStyle& style, int size, Vec2 middle) {
  const Pixels extent(std::max(2L, std::lround(size * kCaretWidth)), std::lround(size * 1.1f));
  const Pixels corner = Pixels(middle) - extent / 2;
  const std::uint32_t ink = 0xffu << 24 | style.color.r << 16 | style.color.g << 8 | style.color.b;
  for (int y = std::max(0, corner.y); y < std::min(page.Size().y, corner.y + extent.y); ++y)
    for (int x = std::max(0, corner.x); x < std::min(page.Size().x, corner.x + extent.x); ++x)
      page.Row(y)[x] = ink;
}

Bitmap Typesetter::Render(const std::string& text, const TextStyle& style, Vec2 box,
                          Pixels pixels) {
  // Clearing happens only here, before any run holds a font pointer. A single call may therefore
  // go past the limits.
  if (fonts_.size() > kMostOpenFonts) fonts_.clear();
  if (widths_.size() > kMostWidths) widths_.clear();

  const float overhang = style.size * kOverhang;
  // Pixels per box unit. A box 400 wide with type of 40 has 12 of overhang on each side, so 848
  // pixels give a scale of 2.
  const float scale = pixels.x / (box.x + 2 * overhang);
  const Layout layout = Fit(text, style, box);
  // Rounds down unless the next whole size is within 0.2: 23.9 becomes 24 and 23.7 becomes 23.
  // Rounding to the nearest could make the type clearly wider than the fitted layout.
  const int size = std::max(1, static_cast<int>(layout.size * scale + 0.2f));
  const float lineHeight = layout.size * scale * kLineHeight;

  Bitmap page(pixels);
  float middle = (pixels.y - lineHeight * (std::ssize(layout.lines) - 1)) / 2;
  for (const std::string& line : layout.lines) {
    DrawLine(page, line, style, size, {overhang * scale, middle}, box.x * scale,
             style.caret && &line == &layout.lines.back());
    middle += lineHeight;
  }
  if (style.outline.a == 0) return page;

  // Type of 40 pixels gets a radius of 3.4, while type of 12 would get 1.02 and is raised to 1.6.
  Bitmap outlined = Outline(page, std::max(kThinnestOutline, size * kOutline), style.outline);
  outlined.Overlay(page, {0, 0});
  return outlined;
}

}  // namespace vomple
