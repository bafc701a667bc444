/*
 * Compares the paint calls of one frame with those of the frame before and gives the rectangles of
 * the screen that must be drawn again. `Measure` comes first on each call, since the comparison
 * reads the reach, cover and hash it works out. `Compare` then keeps the new calls as `last_`,
 * marks damage on a grid of square cells and joins the marked cells into rectangles. `Hidden` asks
 * about the calls that `Compare` kept last, so it comes after it.
 */
#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace vomple {
namespace {

// Smooth scaling and turning reach into the pixel beside the edge.
constexpr int kBleed = 1;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  return (hash ^ value) * 0x100000001b3ULL;
}

std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

SDL_Rect Bounds(float left, float top, float right, float bottom) {
  const int x = static_cast<int>(std::floor(left)) - kBleed;
  const int y = static_cast<int>(std::floor(top)) - kBleed;
  return {x, y, static_cast<int>(std::ceil(right)) + kBleed - x,
          static_cast<int>(std::ceil(bottom)) + kBleed - y};
}

SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect overlap{};
  return SDL_IntersectRect(&a, &b, &overlap) ? overlap : SDL_Rect{};
}

// The positions in the longest run of `sequence` that rises, in order.
std::vector<bool> LongestRise(const std::vector<int>& sequence) {
  // `tails[k]` is the position that ends a rising run of k + 1 with the smallest value, and
  // `before` links each position to the one ahead of it in its run. In 0, 2, 3, 1 the last value
  // takes the place of 2 in `tails`, yet the links from 3 still lead back through 2 to 0.
  std::vector<int> tails, before(sequence.size(), -1);
  for (int i = 0; i < int(sequence.size()); ++i) {
    const auto place =
        std::ranges::lower_bound(tails, sequence[i], {}, [&](int at) { return sequence[at]; });
    if (place != tails.begin()) before[i] = *std::prev(place);
    if (place == tails.end())
      tails.push_back(i);
    else
      *place = i;
  }
  std::vector<bool> in(sequence.size(), false);
  for (int at = tails.empty() ? -1 : tails.back(); at >= 0; at = before[at]) in[at] = true;
  return in;
}

}  // namespace

// A call with another `texture` but the same values here, `upload` among them, counts as
// unchanged.
bool PaintOp::operator==(const PaintOp& other) const {
  const auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) { return SDL_RectEquals(&a, &b); };
  return kind == other.kind && sameRect(clip, other.clip) && upload == other.upload &&
         target.x == other.target.x && target.y == other.target.y && target.w == other.target.w &&
         target.h == other.target.h && turn == other.turn && flip == other.flip &&
         scaling == other.scaling && color == other.color && blend == other.blend &&
         prepared == other.prepared && triangles.size() == other.triangles.size() &&
         (triangles.empty() || std::memcmp(triangles.data(), other.triangles.data(),
                                           triangles.size() * sizeof(SDL_Vertex)) == 0);
}

std::size_t PaintOp::Hash() const {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const std::uint64_t value :
       {std::uint64_t(kind), std::uint64_t(clip.x), std::uint64_t(clip.y), std::uint64_t(clip.w),
        std::uint64_t(clip.h), upload, Bits(target.x), Bits(target.y), Bits(target.w),
        Bits(target.h), std::bit_cast<std::uint64_t>(turn), std::uint64_t(flip),
        std::uint64_t(std::bit_cast<std::uint32_t>(color)), std::uint64_t(blend), triangles.size(),
        std::uint64_t(prepared)})
    hash = Mixed(hash, value);
  // Only positions go in; other differences between vertices are left to `==`, which `Compare`
  // asks after the hash.
  for (const SDL_Vertex& vertex : triangles)
    hash = Mixed(Mixed(hash, Bits(vertex.position.x)), Bits(vertex.position.y));
  return hash;
}

void PaintOp::Measure() {
  switch (kind) {
    case Kind::Copy: {
      const float turned = static_cast<float>(turn * M_PI / 180);
      const float cosine = std::abs(std::cos(turned)), sine = std::abs(std::sin(turned));
      // The box around the picture turned about its middle: 100 by 20 at 90 degrees reaches 10 to
      // each side and 50 up and down.
      const float halfWidth = (target.w * cosine + target.h * sine) / 2;
      const float halfHeight = (target.w * sine + target.h * cosine) / 2;
      const float x = target.x + target.w / 2, y = target.y + target.h / 2;
      reach = Bounds(x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
      int width = 0, height = 0;
      SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
      // A picture copied pixel for pixel can be drawn again in parts. One that is scaled, turned,
      // flipped or between pixels is marked to be redrawn in full once damage touches it, unless
      // it is `prepared`.
      whole = prepared ? false
                       : turn != 0 || flip != SDL_FLIP_NONE || target.w != float(width) ||
                             target.h != float(height) || target.x != std::floor(target.x) ||
                             target.y != std::floor(target.y);
      cover = {};
      // An opaque pixel copied at full strength replaces what lay under it, blended or not.
      if (turn != 0 || flip != SDL_FLIP_NONE || color.a != 255 || SDL_RectEmpty(&opaque) ||
          (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND) || width <= 0 ||
          height <= 0)
        break;
      {
        const float across = target.w / float(width), down = target.h / float(height);
        const float left = target.x + float(opaque.x) * across,
                    top = target.y + float(opaque.y) * down;
        const float right = left + float(opaque.w) * across, bottom = top + float(opaque.h) * down;
        // Scaled, a pixel near the edge samples up to a pixel of the picture beyond it.
        const float inX = whole ? std::ceil(across) + kBleed : 0,
                    inY = whole ? std::ceil(down) + kBleed : 0;
        // Rounds inwards, so that no pixel covered only in part counts as covered. An opaque
        // picture 100 wide, drawn 250 wide from 0, has an inset of ceil(2.5) + 1 = 4 and covers 4
        // to 246. A small area may shrink to nothing, hence the 0.
        const int x = int(std::ceil(left + inX)), y = int(std::ceil(top + inY));
        cover = {x, y, std::max(0, int(std::floor(right - inX)) - x),
                 std::max(0, int(std::floor(bottom - inY)) - y)};
      }
      break;
    }
    case Kind::Fill:
      reach = {int(target.x), int(target.y), int(target.w), int(target.h)};
      cover = blend == SDL_BLENDMODE_NONE ? reach : SDL_Rect{};
      break;
    case Kind::Triangles: {
      float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
      for (const SDL_Vertex& vertex : triangles) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
      }
      reach = triangles.empty() ? SDL_Rect{} : Bounds(left, top, right, bottom);
      whole = true;
      break;
    }
  }
  reach = Overlap(reach, clip);
  cover = Overlap(cover, clip);
  hash = Hash();
}

std::vector<SDL_Rect> FrameDamage::Compare(std::vector<PaintOp> ops, SDL_Rect screen) {
  const bool fresh = last_.empty() || !SDL_RectEquals(&screen, &screen_);
  screen_ = screen;
  columns_ = (screen.w + kCell - 1) / kCell;
  rows_ = (screen.h + kCell - 1) / kCell;
  damaged_.assign(std::size_t(columns_) * rows_, fresh);
  // From here `last_` holds the new frame and `last` the old one. The swap comes before the early
  // return, so that the next frame finds something to compare with.
  std::vector<PaintOp> last = std::exchange(last_, std::move(ops));
  if (fresh) return Rectangles();

  // Each call is matched with an equal one of the last frame. Those left over, on either side,
  // damage their area, and so do matched ones whose order among the others changed.
  std::vector<std::pair<std::size_t, int>> earlier;
  earlier.reserve(last.size());
  // Sorted by hash and then by position, so that the search below tries the earliest of several
  // equal calls first.
  for (int i = 0; i < int(last.size()); ++i) earlier.emplace_back(last[i].hash, i);
  std::ranges::sort(earlier);
  std::vector<bool> kept(last.size(), false);
  std::vector<int> matched, positions;
  std::vector<Change> changes;
  const auto free = [&](int candidate, const PaintOp& op) {
    // Each old call matches once, so a second equal call in the new frame counts as new. Equal
    // hashes do not prove equal calls, hence the full comparison.
    return !kept[candidate] && last[candidate].hash == op.hash && last[candidate] == op;
  };
  for (int i = 0; i < int(last_.size()); ++i) {
    const PaintOp& op = last_[i];
    // Mostly a call stands where it stood.
    int match = i < int(last.size()) && free(i, op) ? i : -1;
    const auto [from, to] =
        std::ranges::equal_range(earlier, op.hash, {}, &std::pair<std::size_t, int>::first);
    for (auto candidate = from; match < 0 && candidate != to; ++candidate)
      if (free(candidate->second, op)) match = candidate->second;
    if (match < 0) {
      // -1 stands for a frame without the call; it lies below each cover there, so only the other
      // frame decides.
      changes.push_back({op.reach, i, -1});
      continue;
    }
    kept[match] = true;
    matched.push_back(match);
    positions.push_back(i);
  }
  for (int i = 0; i < int(last.size()); ++i)
    if (!kept[i]) changes.push_back({last[i].reach, -1, i});
  // What stays and keeps its order among the rest is the same in both frames, and what it covers
  // looks the same in both, whatever changed beneath it.
  const std::vector<bool> inOrder = LongestRise(matched);
  // For old calls A, B, C and new ones A, C, B, `matched` is 0, 2, 1 and the rise found is 0, 1: C
  // counts as moved, and only its reach can be damaged.
  std::vector<Cover> covers;
  for (std::size_t i = 0; i < matched.size(); ++i) {
    const PaintOp& op = last_[positions[i]];
    if (!inOrder[i])
      changes.push_back({op.reach, positions[i], matched[i]});
    else if (!SDL_RectEmpty(&op.cover))
      covers.push_back({op.cover, positions[i], matched[i]});
  }
  for (const Change& change : changes)
    for (const SDL_Rect& piece : Uncovered(change, covers)) Mark(piece);

  // A call that is drawn whole widens the damage to all of itself, which may reach another.
  std::vector<bool> widened(last_.size(), false);
  // Goes round until nothing grows, since a widened call can touch one already passed. Each call
  // widens at most once, so this ends.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < last_.size(); ++i)
      if (last_[i].whole && !widened[i] && Touches(last_[i].reach)) {
        widened[i] = grew = true;
        Mark(last_[i].reach);
      }
  }
  return Rectangles();
}

// What of a change no cover above it, in both frames, hides.
std::vector<SDL_Rect> FrameDamage::Uncovered(const Change& change,
                                             const std::vector<Cover>& covers) {
  // Past this many pieces, the rest counts as seen.
  constexpr std::size_t kMostPieces = 64;
  std::vector<SDL_Rect> pieces{change.reach}, left;
  for (const Cover& cover : covers) {
    // Stopping early leaves pieces that a later cover might hide, which costs some drawing but
    // misses no change.
    if (pieces.empty() || pieces.size() > kMostPieces) break;
    if (change.now >= cover.now || change.before >= cover.before) continue;
    left.clear();
    for (const SDL_Rect& piece : pieces) {
      const SDL_Rect hidden = Overlap(piece, cover.area);
      if (SDL_RectEmpty(&hidden)) {
        left.push_back(piece);
        continue;
      }
      // What lies above, below, left and right of the hidden part.
      const int right = piece.x + piece.w, bottom = piece.y + piece.h;
      const int hiddenRight = hidden.x + hidden.w, hiddenBottom = hidden.y + hidden.h;
      // The four parts do not overlap. Hiding 40 by 50 at (20, 30) in a piece of 100 by 100 from
      // (0, 0) leaves 100 by 30, 100 by 20, 20 by 50 and 40 by 50.
      for (const SDL_Rect& part : {SDL_Rect{piece.x, piece.y, piece.w, hidden.y - piece.y},
                                   SDL_Rect{piece.x, hiddenBottom, piece.w, bottom - hiddenBottom},
                                   SDL_Rect{piece.x, hidden.y, hidden.x - piece.x, hidden.h},
                                   SDL_Rect{hiddenRight, hidden.y, right - hiddenRight, hidden.h}})
        if (!SDL_RectEmpty(&part)) left.push_back(part);
    }
    std::swap(pieces, left);
  }
  return pieces;
}

std::vector<bool> FrameDamage::Hidden(const std::vector<bool>& asked) const {
  std::vector<Cover> covers;
  // With one frame to judge, covers get 0 and the asked call -1 as their place before, so that
  // half of the test passes and the order in `last_` alone decides.
  for (int i = 0; i < int(last_.size()); ++i)
    if (!SDL_RectEmpty(&last_[i].cover)) covers.push_back({last_[i].cover, i, 0});
  std::vector<bool> hidden(last_.size(), false);
  // No pieces left means fully covered. An empty reach never loses its one piece and so does not
  // count as hidden.
  for (std::size_t i = 0; i < last_.size() && i < asked.size(); ++i)
    hidden[i] = asked[i] && Uncovered({last_[i].reach, int(i), -1}, covers).empty();
  return hidden;
}

void FrameDamage::Mark(const SDL_Rect& area) {
  const SDL_Rect inside = Overlap(area, screen_);
  if (SDL_RectEmpty(&inside)) return;
  // The last pixel, not the edge past it, picks the last cell, so an area that ends on a cell's
  // border leaves the next cell alone.
  for (int row = inside.y / kCell; row <= (inside.y + inside.h - 1) / kCell; ++row)
    for (int column = inside.x / kCell; column <= (inside.x + inside.w - 1) / kCell; ++column)
      damaged_[std::size_t(row) * columns_ + column] = true;
}

bool FrameDamage::Touches(const SDL_Rect& area) const {
  const SDL_Rect inside = Overlap(area, screen_);
  if (SDL_RectEmpty(&inside)) return false;
  for (int row = inside.y / kCell; row <= (inside.y + inside.h - 1) / kCell; ++row)
    for (int column = inside.x / kCell; column <= (inside.x + inside.w - 1) / kCell; ++column)
      if (damaged_[std::size_t(row) * columns_ + column]) return true;
  return false;
}

// Runs of damaged squares in each row, and runs that span the same columns in rows one below
// another are one rectangle.
std::vector<SDL_Rect> FrameDamage::Rectangles() const {
  // `open` holds the rectangles that reach the row above, and `done` those that ended. Both count
  // in cells until the end.
  std::vector<SDL_Rect> done, open;
  for (int row = 0; row < rows_; ++row) {
    std::vector<SDL_Rect> runs;
    for (int column = 0; column < columns_;) {
      if (!damaged_[std::size_t(row) * columns_ + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns_ && damaged_[std::size_t(row) * columns_ + column]) ++column;
      runs.push_back({first, row, column - first, 1});
    }
    for (SDL_Rect& run : runs) {
      const auto above = std::ranges::find_if(
          open, [&](const SDL_Rect& rect) { return rect.x == run.x && rect.w == run.w; });
      if (above != open.end()) run = {above->x, above->y, above->w, above->h + 1};
    }
    // A run that carried a rectangle on took over its corner, so a rectangle whose corner no run
    // has ends here.
    for (const SDL_Rect& rect : open)
      if (std::ranges::none_of(
              runs, [&](const SDL_Rect& run) { return run.y == rect.y && run.x == rect.x; }))
        done.push_back(rect);
    open = std::move(runs);
  }
  done.insert(done.end(), open.begin(), open.end());
  // Many pieces cost a call for each piece of each picture; where they fill most of the box
  // around them, that box is drawn instead.
  SDL_Rect box{};
  long area = 0;
  for (const SDL_Rect& rect : done) {
    SDL_UnionRect(&box, &rect, &box);
    area += long{rect.w} * rect.h;
  }
  // Two cells in a row with one between them fill 2 of 3 and become one box; with three between
  // them they fill 2 of 5 and stay apart.
  if (done.size() > 1 && long{box.w} * box.h <= 2 * area) done = {box};
  // The grid is rounded up to full cells, so the last ones may stick out past the screen.
  for (SDL_Rect& rect : done)
    rect = Overlap(
        {screen_.x + rect.x * kCell, screen_.y + rect.y * kCell, rect.w * kCell, rect.h * kCell},
        screen_);
  return done;
}

}  // namespace vomple
