// Draws the running scene with an SDL renderer, centred in its output.
#pragma once

#include "platform/render/DisplayList.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Typesetter.h"

namespace vomple {

class SdlPainter : private Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  // With `exact`, every picture is made at its true size at once, as a screenshot wants.
  void DrawFrame(bool exact);
  // The point of the canvas under a pixel of the output.
  Vec2 ToCanvas(Vec2 pixel) const;

 private:
  // Makes the bitmap for a size in pixels.
  using Render = std::function<Bitmap(Pixels)>;

  void Draw(const Sprite& sprite, const Stamp& stamp) override;
  void Write(const std::string& text, const TextStyle& style, Vec2 box) override;
  void Fill(const Rect& area, Color color) override;
  void Line(std::span<const Vec2> points, float width, Color color) override;

  void Paint(TextureCache::Subject subject, const Stamp& stamp, const Render& render);
  void Copy(const TextureCache::Texture& texture, Vec2 centre, Vec2 size, float turn, Color tint);
  Rect ClipFor(const Stamp& stamp, const Transform& place) const;
  void ClipTo(const Rect& area);
  Vec2 ToPixel(Vec2 canvasPoint) const;
  SDL_Rect ToPixels(const Rect& area) const;

  SDL_Renderer* renderer_;
  bool software_;
  TextureCache textures_;
  Typesetter typesetter_;

  Vec2 outputCentre_{0};
  float pixelsPerUnit_ = 1;
  bool exact_ = false;
  SDL_Rect clip_{};
  // The item being drawn.
  Shown shown_;
};

}  // namespace vomple
