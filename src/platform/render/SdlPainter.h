// Draws the running scene with an SDL renderer, centred in its output.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/DisplayList.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Typesetter.h"

namespace vomple {

class SdlPainter : private Painter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);

  // Draws what changed since the last frame, and gives that area in pixels of the output: nothing
  // when nothing changed. With `exact`, every picture is made at its true size at once, as a
  // screenshot wants, and the whole frame is drawn.
  std::vector<SDL_Rect> DrawFrame(bool exact);
  // The next frame is drawn whole, as when the pixels of the output were lost.
  void Forget() { damage_.Forget(); }
  // Whether the last frame drew a picture at a stand-in's size, which a later one makes sharp,
  // though nothing else changes, or first showed a drawable that was covered, which asks anew for
  // its changes as it is drawn.
  bool IsSettling() const { return textures_.StoodIn() || uncovered_; }
  // The point of the canvas under a pixel of the output.
  Vec2 ToCanvas(Vec2 pixel) const;

 private:
  // Makes the bitmap for a size in pixels.
  using Render = std::function<Bitmap(Pixels)>;

  void Draw(const Sprite& sprite, const Stamp& stamp) override;
  void Write(const std::string& text, const TextStyle& style, Vec2 box) override;
  void Fill(const Rect& area, Color color) override;
  void Line(std::span<const Vec2> points, float width, Color color) override;

  void Queue(PaintOp op);
  void Replay(const std::vector<SDL_Rect>& damage);
  void Run(const PaintOp& op);
  SDL_Texture* Prepare(const PaintOp& op, SDL_Rect& at);
  std::shared_ptr<SDL_Texture> Sampled(const PaintOp& op, const SDL_Rect& area, bool* opaque);
  void ResizeShared();
  void ForgetUnprepared();
  void TellCovered(const std::vector<Drawable*>& watched);
  void Paint(TextureCache::Subject subject, const Stamp& stamp, const Render& render);
  void Copy(const TextureCache::Texture& texture, Vec2 centre, Vec2 size, float turn, Color tint);
  Rect ClipFor(const Stamp& stamp, const Transform& place) const;
  void ClipTo(const Rect& area);
  Vec2 ToPixel(Vec2 canvasPoint) const;
  SDL_Rect ToPixels(const Rect& area) const;

  SDL_Renderer* renderer_;
  bool software_, keepsPixels_;
  TextureCache textures_;
  Typesetter typesetter_;

  Vec2 outputCentre_{0};
  float pixelsPerUnit_ = 1;
  bool exact_ = false;
  SDL_Rect screen_{}, clip_{};
  // This frame's calls, and the last frame's.
  std::vector<PaintOp> ops_;
  // What drew each of them.
  std::vector<Drawable*> owners_;
  bool uncovered_ = false;
  FrameDamage damage_;
  // The item being drawn.
  Shown shown_;
  // Turned pictures made at their place, by the call that they stand for, and where they go.
  struct Prepared {
    PaintOp op;
    std::shared_ptr<SDL_Texture> pixels;
    SDL_Rect at;
  };
  std::unordered_map<std::size_t, Prepared> prepared_;
  SDL_Rect replayClip_{};
  // Pictures drawn at a size that their texture is not made at, by upload and size in pixels. In
  // software, a scaled copy costs several times a plain one, so a picture drawn at one size by
  // several calls is resized once into a texture of that size.
  using SizeKey = std::tuple<std::uint64_t, int, int>;
  struct Scaled {
    std::size_t op;
    SizeKey key;
    TextureCache::Texture source;
    Vec2 centre, size;
  };
  std::vector<Scaled> scaled_;
  std::map<SizeKey, TextureCache::Texture> resized_;
  std::uint64_t resizes_ = 0;
};

}  // namespace vomple
