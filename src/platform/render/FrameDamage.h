// What a frame draws, kept as the renderer's own calls, so that it can be compared with the frame
// before: a pixel that no changed call touches is the same in both and need not be drawn again.
// The frame keeps its pixels between calls, so only the damaged area is drawn and presented.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Math.h"

namespace vomple {

// One call to the renderer.
struct PaintOp {
  enum class Kind : std::uint8_t { Copy, Fill, Triangles };

  Kind kind = Kind::Fill;
  SDL_Rect clip{};
  // The pixels that it may touch, inside the clip.
  SDL_Rect reach{};
  // A scaled, turned or mirrored picture lands a little differently when only part of it is
  // drawn, so it is drawn whole or not at all.
  bool whole = false;
  // A turned or mirrored picture that is made once at its place, in a picture of its own, and
  // copied from there: any part of it may then be drawn alone.
  bool prepared = false;

  // The pixels that it paints wholly opaque, whatever lay beneath: what it hides.
  SDL_Rect cover{};

  // A copy's picture, and which upload of it.
  std::shared_ptr<SDL_Texture> texture;
  std::uint64_t upload = 0;
  // The part of a copy's picture, in its own pixels, that is wholly opaque.
  SDL_Rect opaque{};
  SDL_FRect target{};
  double turn = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_ScaleMode scaling = SDL_ScaleModeNearest;
  // The tint of a copy, the colour of a fill or of triangles.
  Color color;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> triangles;

  bool operator==(const PaintOp& other) const;
  std::size_t Hash() const;
  std::size_t hash = 0;

  // Sets `reach`, `whole`, `cover` and `hash` from the rest.
  void Measure();
};

class FrameDamage {
 public:
  // The side of the squares that the damage is counted in, in pixels.
  static constexpr int kCell = 16;

  // Compares a frame's calls with the last frame's, and keeps them. Gives the damaged area, as
  // rectangles that do not overlap; all of `screen` when the last frame is forgotten or was drawn
  // at another size. A change hidden in both frames by the same opaque call over it damages
  // nothing.
  std::vector<SDL_Rect> Compare(std::vector<PaintOp> ops, SDL_Rect screen);
  // The next comparison damages the whole screen.
  void Forget() { last_.clear(); }
  const std::vector<PaintOp>& Ops() const { return last_; }
  // For each call of the last frame compared that is asked about, whether opaque calls drawn after
  // it hide all that it reaches.
  std::vector<bool> Hidden(const std::vector<bool>& asked) const;

 private:
  // A change of a call at these places in the new and the last frame, or -1 where it is not.
  struct Change {
    SDL_Rect reach;
    int now, before;
  };
  // A call that hides what lies under it, at its places in both frames.
  struct Cover {
    SDL_Rect area;
    int now, before;
  };
  static std::vector<SDL_Rect> Uncovered(const Change& change, const std::vector<Cover>& covers);
  void Mark(const SDL_Rect& area);
  bool Touches(const SDL_Rect& area) const;
  std::vector<SDL_Rect> Rectangles() const;

  std::vector<PaintOp> last_;
  SDL_Rect screen_{};
  int columns_ = 0, rows_ = 0;
  std::vector<bool> damaged_;
};

}  // namespace vomple
