/*
 * Turns the scene's drawables into SDL calls in two stages. DrawFrame first lets each drawable on
 * the display list call Draw, Write, Fill and Line, which place, tint and clip their work and
 * queue it as a PaintOp, with nothing drawn yet. The queue is then compared with the last frame's,
 * and Replay runs only the calls that touch the damage. ResizeShared rewrites some queued copies,
 * so it has to run before that comparison. `shown_` and `clip_` carry the current drawable's pose
 * and clip into the calls it makes, and `ops_` and `owners_` grow in step, one entry for each
 * call.
 */
#include "platform/render/SdlPainter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/common.hpp>
#include <unordered_set>

#include "platform/device/Log.h"
#include "platform/scene/Camera.h"

namespace vomple {
namespace {

constexpr Color kSurround = Color::Hex(0x181238);
// Textures may hold this many screenfuls of pixels.
constexpr long kScreensOfTextures = 5;
constexpr float kLongestTexture = 4096;
// Resizing a picture ourselves costs about as much as SDL's scaled copies of it, this many times.
constexpr int kUsesToResize = 4;

// Rounded up, so that pictures laid edge to edge leave no gap.
Pixels WholePixels(Vec2 size) {
  // The 0.05 forgives small rounding errors: 100.04 gives 100, but 100.2 gives 101. The lower
  // bound leaves even the thinnest picture one pixel.
  return Pixels(glm::clamp(glm::ceil(size - 0.05f), 1.0f, kLongestTexture));
}

// Exact halves go down: 10.5 gives 10, and 10.6 gives 11. Clips and plain copies both round this
// way, so their edges agree.
Vec2 Snapped(Vec2 pixel) { return glm::floor(pixel + 0.49f); }

Bitmap RenderSliced(const Sprite& sprite, const Stamp& stamp, Pixels pixels) {
  // In a box too small for two borders, the borders shrink as a whole.
  const float shrink = std::min(1.0f, std::min(stamp.size.x, stamp.size.y) / (2 * stamp.border));
  // A box of 100 by 40 with a border of 40 has a shrink of 0.5; drawn 200 pixels wide, its scale
  // is 1, and two borders of 40 pixels just fill its height of 80. The border must be above 0, as
  // it is divided by.
  const float scale = pixels.x / stamp.size.x * shrink;
  return sprite.Render(Vec2(WholePixels(sprite.Size() * scale)))
      .Sliced(pixels, static_cast<int>(stamp.border * scale));
}

// The picture of `op`, turned and mirrored as it says, sampled smoothly into the pixels of `area`.
// Colours are weighed by their opacity, so that clear pixels leave no dark rim.
void TurnedInto(const std::uint32_t* source, int stride, Pixels size, const PaintOp& op,
                const SDL_Rect& area, std::uint32_t* into, int intoStride) {
  const double angle = op.turn * M_PI / 180;
  const auto cosine = static_cast<float>(std::cos(angle)),
             sine = static_cast<float>(std::sin(angle));
  const Vec2 centre(op.target.x + op.target.w / 2, op.target.y + op.target.h / 2);
  const Vec2 perPixel = Vec2(size) / Vec2(op.target.w, op.target.h);
  const bool mirrorX = op.flip & SDL_FLIP_HORIZONTAL, mirrorY = op.flip & SDL_FLIP_VERTICAL;
  const auto at = [&](int x, int y) -> std::uint32_t {
    // Beyond its edges the picture counts as clear, which softens the rim of a turned picture.
    return x < 0 || y < 0 || x >= size.x || y >= size.y ? 0 : source[std::size_t(y) * stride + x];
  };
  // Where the middle of a pixel of `area` falls in the picture; it moves evenly along rows and
  // columns.
  const auto texelOf = [&](float x, float y) {
    const Vec2 offset = Vec2(area.x + x + 0.5f, area.y + y + 0.5f) - centre;
    // Back from the screen into the unturned picture.
    Vec2 local(offset.x * cosine + offset.y * sine, -offset.x * sine + offset.y * cosine);
    if (mirrorX) local.x = -local.x;
    if (mirrorY) local.y = -local.y;
    // The middle of a source pixel lies at a half, so taking 0.5 off makes whole numbers fall on
    // middles, and the four pixels to blend are the number rounded down and the next one, each
    // way.
    return (local + Vec2(op.target.w, op.target.h) * 0.5f) * perPixel - 0.5f;
  };
  const Vec2 origin = texelOf(0, 0), across = texelOf(1, 0) - origin, down = texelOf(0, 1) - origin;
  // In fixed point, with 16 bits below the point, and weights in 8 bits a side.
  constexpr float kOne = 1 << 16;
  const glm::ivec2 step(glm::round(across * kOne));
  for (int y = 0; y < area.h; ++y) {
    std::uint32_t* row = into + std::ptrdiff_t(y) * intoStride;
    // Each row starts afresh from the unrounded numbers, so the rounding of `step` adds up only
    // along one row: at most 1/32 of a source pixel after 4096 steps.
    glm::ivec2 texel(glm::round((origin + down * float(y)) * kOne));
    for (int x = 0; x < area.w; ++x, texel += step) {
      // The shift rounds down below zero too: -0.25 gives -1, with a remainder of 0.75.
      const int u = texel.x >> 16, v = texel.y >> 16;
      // -1 is let through because its neighbour at 0 is still in the picture, and the last column
      // likewise blends with the clear one beyond it.
      if (u < -1 || v < -1 || u >= size.x || v >= size.y) {
        row[x] = 0;
        continue;
      }
      // Away from the edges all four neighbours exist and are read straight from memory; only the
      // rim pays for the checks in `at`.
      const bool inside = u >= 0 && v >= 0 && u + 1 < size.x && v + 1 < size.y;
      const std::uint32_t* top = source + std::ptrdiff_t(v) * stride + u;
      const std::uint32_t corners[4] = {inside ? top[0] : at(u, v), inside ? top[1] : at(u + 1, v),
                                        inside ? top[stride] : at(u, v + 1),
                                        inside ? top[stride + 1] : at(u + 1, v + 1)};
      // The top byte is the opacity: ANDed together it is 0xff only when all four are opaque, and
      // ORed, as below, it is 0 only when all four are clear.
      const std::uint32_t alphas = corners[0] & corners[1] & corners[2] & corners[3];
      if ((corners[0] | corners[1] | corners[2] | corners[3]) >> 24 == 0) {
        row[x] = 0;
        continue;
      }
      const std::uint32_t partX = texel.x >> 8 & 0xff, partY = texel.y >> 8 & 0xff;
      // The four weights add up to 65536, so a shift by 16 divides by their sum.
      const std::uint32_t weights[4] = {(256 - partX) * (256 - partY), partX * (256 - partY),
                                        (256 - partX) * partY, partX * partY};
      if (alphas >> 24 == 0xff) {
        // All four are opaque, as most of a picture is: a plain blend of the colours.
        std::uint32_t sum[3] = {0x8000, 0x8000, 0x8000};
        for (int corner = 0; corner < 4; ++corner) {
          const std::uint32_t pixel = corners[corner], weight = weights[corner];
          sum[0] += weight * (pixel >> 16 & 0xff);
          sum[1] += weight * (pixel >> 8 & 0xff);
          sum[2] += weight * (pixel & 0xff);
        }
        row[x] = 0xff000000u | (sum[0] >> 16) << 16 | (sum[1] >> 16) << 8 | sum[2] >> 16;
        continue;
      }
      std::uint64_t sum[4] = {0, 0, 0, 0};
      for (int corner = 0; corner < 4; ++corner) {
        const std::uint32_t pixel = corners[corner];
        // Halfway between an opaque red pixel and a clear one, both weights are 32768. The red is
        // counted only with the first, so it stays 255 while the opacity becomes 128.
        const std::uint64_t weight = std::uint64_t{weights[corner]} * (pixel >> 24);
        sum[0] += weight;
        sum[1] += weight * (pixel >> 16 & 0xff);
        sum[2] += weight * (pixel >> 8 & 0xff);
        sum[3] += weight * (pixel & 0xff);
      }
      // So little opacity would round to 0 anyway, and leaving here keeps the division below from
      // meeting a zero.
      if (sum[0] < 0x8000) {
        row[x] = 0;
        continue;
      }
      const float share = 1.0f / float(sum[0]);
      const auto channel = [&](std::uint64_t value) {
        return std::uint32_t(std::min(255.0f, float(value) * share + 0.5f));
      };
      row[x] = std::uint32_t(std::min<std::uint64_t>(255, (sum[0] + 0x8000) >> 16)) << 24 |
               channel(sum[1]) << 16 | channel(sum[2]) << 8 | channel(sum[3]);
    }
  }
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
  SDL_RendererInfo info;
  // A renderer that cannot be asked is treated like a graphics card, which costs full redraws but
  // relies on nothing being kept.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE;
  // A software renderer draws into a surface that keeps its pixels; a card's back buffer does not.
  keepsPixels_ = software_;
}

std::vector<SDL_Rect> SdlPainter::DrawFrame(bool exact) {
  Pixels output;
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  const Vec2 canvas = Camera::Main().canvasSize;
  outputCentre_ = Vec2(output) * 0.5f;
  // The canvas is fitted whole: one of 1080 by 1920 on an output of 1080 by 2400 gets a scale of
  // 1, with 240 pixels left over above and below, where the surround shows.
  pixelsPerUnit_ = std::min(output.x / canvas.x, output.y / canvas.y);
  exact_ = exact;

  screen_ = {0, 0, output.x, output.y};
  clip_ = screen_;
  // Cleared so that the surround is not counted as something that the previous frame's last
  // drawable drew.
  shown_ = {};
  Queue({.kind = PaintOp::Kind::Fill,
         .target = {0, 0, float(output.x), float(output.y)},
         .color = kSurround});
  std::vector<Drawable*> watched;
  for (const Shown& shown : DisplayList()) {
    // Noted before the tests below, so that a drawable that is skipped as clear or clipped away is
    // still told that it is covered.
    if (shown.drawable->watchesCover) watched.push_back(shown.drawable);
    if (shown.opacity <= 0 || shown.clip.Empty()) continue;
    shown_ = shown;
    Shielded([&] { shown.drawable->Draw(*this); });
  }
  textures_.EndFrame(kScreensOfTextures * output.x * output.y);
  ResizeShared();

  if (exact) damage_.Forget();
  // The exchange empties the queue for the next frame; from here on the calls are read back
  // through `damage_.Ops()`.
  std::vector<SDL_Rect> damage = damage_.Compare(std::exchange(ops_, {}), screen_);
  // Has to follow the comparison, since `Hidden` answers for the frame compared last.
  TellCovered(watched);
  // Where the pixels are not kept from one frame to the next, any change redraws them all.
  if (!keepsPixels_ && !damage.empty()) damage = {screen_};
  Replay(damage);
  // Comes after Replay, which may have prepared new pictures for this frame's calls.
  ForgetUnprepared();
  return damage;
}

void SdlPainter::Replay(const std::vector<SDL_Rect>& damage) {
  SDL_Rect clip;
  const auto draw = [&](const PaintOp& op, const SDL_Rect& within) {
    if (!SDL_IntersectRect(&op.clip, &within, &clip)) return;
    replayClip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip);
    Run(op);
  };
  for (const PaintOp& op : damage_.Ops()) {
    if (SDL_RectEmpty(&op.reach)) continue;
    const auto touched = [&](const SDL_Rect& rect) {
      return SDL_HasIntersection(&op.reach, &rect);
    };
    // Drawn once with its full clip, however many of the damaged rectangles it touches.
    if (op.whole) {
      if (std::ranges::any_of(damage, touched)) draw(op, op.clip);
      continue;
    }
    // The rectangles do not overlap, so a see-through call is blended no more than once into any
    // pixel.
    for (const SDL_Rect& rect : damage)
      if (touched(rect)) draw(op, rect);
  }
}

void SdlPainter::Run(const PaintOp& op) {
  switch (op.kind) {
    case PaintOp::Kind::Copy: {
      SDL_Texture* pixels = op.texture.get();
      // When no picture can be prepared, the call falls through to SDL's own turning below.
      if (op.prepared) {
        SDL_Rect at;
        if (SDL_Texture* made = Prepare(op, at)) {
          SDL_SetTextureColorMod(made, op.color.r, op.color.g, op.color.b);
          SDL_SetTextureAlphaMod(made, op.color.a);
          SDL_SetTextureBlendMode(made, op.blend);
          SDL_RenderCopy(renderer_, made, nullptr, &at);
          break;
        }
      }
      // These settings belong to the texture, which several calls may share, so each call sets
      // them anew.
      SDL_SetTextureColorMod(pixels, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(pixels, op.color.a);
      SDL_SetTextureBlendMode(pixels, op.blend);
      SDL_SetTextureScaleMode(pixels, op.scaling);
      if (op.turn == 0 && op.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, pixels, nullptr, &op.target);
      else
        SDL_RenderCopyExF(renderer_, pixels, nullptr, &op.target, op.turn, nullptr, op.flip);
      break;
    }
    case PaintOp::Kind::Fill: {
      // `reach` is already in whole pixels and inside the clip.
      const SDL_Rect target = op.reach;
      SDL_SetRenderDrawBlendMode(renderer_, op.blend);
      SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderFillRect(renderer_, &target);
      break;
    }
    case PaintOp::Kind::Triangles:
      SDL_SetRenderDrawBlendMode(renderer_, op.blend);
      SDL_RenderGeometry(renderer_, nullptr, op.triangles.data(), int(op.triangles.size()), nullptr,
                         0);
      break;
  }
}

// Turns and mirrors the picture as the call would, once, into a picture the size of all that it
// reaches: SDL's software renderer turns in several passes over the picture, which costs more
// than sampling it once here, even for a picture that turns in every frame.
SDL_Texture* SdlPainter::Prepare(const PaintOp& op, SDL_Rect& at) {
  const auto found = prepared_.find(op.hash);
  // The hash only finds a candidate; the full comparison keeps two calls with the same hash from
  // sharing a picture.
  if (found != prepared_.end() && found->second.op == op) {
    at = found->second.at;
    return found->second.pixels.get();
  }
  PaintOp unclipped = op;
  // This clip runs from -1048576 to 1048576 each way, so `reach` comes out as the whole turned
  // picture and not just the part now on the screen.
  unclipped.clip = {-(1 << 20), -(1 << 20), 1 << 21, 1 << 21};
  unclipped.Measure();
  at = unclipped.reach;
  const std::shared_ptr<SDL_Texture> made = Sampled(op, at, nullptr);
  if (!made) return nullptr;
  prepared_.insert_or_assign(op.hash, Prepared{op, made, at});
  return made.get();
}

// The picture of `op` sampled into a texture of the pixels of `area`.
std::shared_ptr<SDL_Texture> SdlPainter::Sampled(const PaintOp& op, const SDL_Rect& area,
                                                 bool* opaque) {
  // A software renderer's texture holds its pixels in memory, where they can be read.
  int width = 0, height = 0, pitch = 0;
  void* source = nullptr;
  SDL_QueryTexture(op.texture.get(), nullptr, nullptr, &width, &height);
  // Only a software renderer gets here: Copy sets `prepared` and fills `scaled_` for no other.
  if (SDL_LockTexture(op.texture.get(), nullptr, &source, &pitch) != 0) return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, area.w, area.h);
  void* into = nullptr;
  int intoPitch = 0;
  // Straight into the new texture's pixels, with no picture in between.
  if (made && SDL_LockTexture(made, nullptr, &into, &intoPitch) == 0) {
    auto* pixels = static_cast<std::uint32_t*>(into);
    TurnedInto(static_cast<const std::uint32_t*>(source), pitch / 4, {width, height}, op, area,
               pixels, intoPitch / 4);
    // Set only when the pixels were really made, so the caller gives it a value beforehand. A
    // single pixel that is not fully opaque settles it.
    if (opaque) {
      *opaque = true;
      for (int y = 0; y < area.h && *opaque; ++y)
        *opaque = std::all_of(pixels + std::ptrdiff_t(y) * (intoPitch / 4),
                              pixels + std::ptrdiff_t(y) * (intoPitch / 4) + area.w,
                              [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    }
    SDL_UnlockTexture(made);
  }
  SDL_UnlockTexture(op.texture.get());
  // Still null when the new texture could not be created or locked. The source is unlocked by now
  // in either case.
  if (!into) {
    if (made) SDL_DestroyTexture(made);
    return nullptr;
  }
  return {made, SDL_DestroyTexture};
}

// Swaps scaled copies for plain ones from resized textures, where one serves several calls: made
// when enough calls draw a picture at one size in a frame, and kept while any call still does.
void SdlPainter::ResizeShared() {
  std::map<SizeKey, int> uses;
  for (const Scaled& scaled : scaled_) ++uses[scaled.key];
  std::set<SizeKey> seen;
  for (const Scaled& scaled : scaled_) {
    seen.insert(scaled.key);
    auto found = resized_.find(scaled.key);
    if (found == resized_.end()) {
      // The count matters only for making a texture. Once made, it serves even a single copy in
      // later frames, and copies below the count stay as they were queued.
      if (uses[scaled.key] < kUsesToResize) continue;
      const auto [_, width, height] = scaled.key;
      const Vec2 scale = Vec2(width, height) / Vec2(scaled.source.size);
      const Vec2 corner(scaled.source.visible.corner), visible(scaled.source.visible.size);
      // The box is rounded outwards to hold every pixel that the visible part touches: with a
      // scale of 0.33, a part from 10 to 60 lands on 3.3 to 19.8 and gets the pixels from 3 to 20.
      const Pixels low(glm::floor(corner * scale)),
          high(glm::min(Vec2(width, height), glm::ceil((corner + visible) * scale)));
      const SDL_Rect area{low.x, low.y, std::max(1, high.x - low.x), std::max(1, high.y - low.y)};
      // Neither turned nor mirrored, so Sampled only scales. The target keeps its fractions,
      // placed as in the whole resized picture.
      PaintOp from{.texture = scaled.source.pixels,
                   .target = {corner.x * scale.x, corner.y * scale.y, visible.x * scale.x,
                              visible.y * scale.y}};
      bool opaque = false;
      std::shared_ptr<SDL_Texture> made = Sampled(from, area, &opaque);
      if (!made) continue;
      TextureCache::Texture texture{.pixels = std::move(made),
                                    .size = {width, height},
                                    .visible = {low, {area.w, area.h}},
                                    .opaque = opaque,
                                    .lastUsed = 0,
                                    // Apart from the cache's own uploads.
                                    .upload = ++resizes_ | std::uint64_t{1} << 63};
      found = resized_.emplace(scaled.key, std::move(texture)).first;
    }
    const TextureCache::Texture& texture = found->second;
    // `scaled.op` is a place in the queue, so nothing may be taken out of `ops_` or put in front
    // of it before this runs.
    PaintOp& op = ops_[scaled.op];
    const Vec2 topLeft = Snapped(scaled.centre - scaled.size * 0.5f) + Vec2(texture.visible.corner);
    op.texture = texture.pixels;
    op.upload = texture.upload;
    op.target = {topLeft.x, topLeft.y, float(texture.visible.size.x),
                 float(texture.visible.size.y)};
    if (texture.opaque && op.color.a == 255) op.blend = SDL_BLENDMODE_NONE;
    // The target and texture are new, so the reach and hash that Queue worked out no longer fit
    // the call.
    op.Measure();
  }
  // One frame in which no scaled copy asks for a size is enough to drop its texture.
  std::erase_if(resized_, [&](const auto& entry) { return !seen.contains(entry.first); });
  scaled_.clear();
}

// A watched drawable is covered when none of what it drew shows, or when it drew nothing.
void SdlPainter::TellCovered(const std::vector<Drawable*>& watched) {
  // Taken before the early return, so that the list is emptied in every frame, as `ops_` is.
  const std::vector<Drawable*> owners = std::exchange(owners_, {});
  uncovered_ = false;
  if (watched.empty()) return;
  std::vector<bool> asked(owners.size());
  for (std::size_t i = 0; i < owners.size(); ++i) asked[i] = owners[i] && owners[i]->watchesCover;
  const std::vector<bool> hidden = damage_.Hidden(asked);
  std::unordered_set<const Drawable*> seen;
  for (std::size_t i = 0; i < owners.size(); ++i)
    if (asked[i] && !hidden[i]) seen.insert(owners[i]);
  for (Drawable* drawable : watched) {
    const bool covered = !seen.contains(drawable);
    // Tells of a drawable that has come back into view. While covered it may have asked for no
    // further step, as Puppet does.
    uncovered_ |= drawable->covered && !covered;
    drawable->covered = covered;
  }
}

// Keeps only what the last frame drew.
void SdlPainter::ForgetUnprepared() {
  if (prepared_.empty()) return;
  // Gathered from all of the frame's calls, not just the replayed ones, so a turned picture that
  // stands still keeps its copy.
  std::unordered_set<std::size_t> wanted;
  for (const PaintOp& op : damage_.Ops())
    if (op.prepared) wanted.insert(op.hash);
  std::erase_if(prepared_, [&](const auto& entry) { return !wanted.contains(entry.first); });
}

void SdlPainter::Queue(PaintOp op) {
  op.clip = clip_;
  op.Measure();
  // A call with nothing inside the clip is dropped, so a caller cannot count on the queue having
  // grown.
  if (SDL_RectEmpty(&op.reach)) return;
  ops_.push_back(std::move(op));
  owners_.push_back(shown_.drawable);
}

// The canvas has its origin in the middle and y up; pixels start at the top left with y down. On
// an output of 800 by 600 at 2 pixels a unit, (10, 20) becomes (420, 260).
Vec2 SdlPainter::ToPixel(Vec2 canvasPoint) const {
  return outputCentre_ + canvasPoint * Vec2(pixelsPerUnit_, -pixelsPerUnit_);
}

Vec2 SdlPainter::ToCanvas(Vec2 pixel) const {
  return (pixel - outputCentre_) / Vec2(pixelsPerUnit_, -pixelsPerUnit_);
}

// Each edge is rounded by itself and the size taken from the difference, so areas that share an
// edge meet with no gap or overlap.
SDL_Rect SdlPainter::ToPixels(const Rect& area) const {
  const Pixels topLeft(Snapped(ToPixel({area.low.x, area.high.y})));
  const Pixels bottomRight(Snapped(ToPixel({area.high.x, area.low.y})));
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void SdlPainter::ClipTo(const Rect& area) {
  const SDL_Rect clip = ToPixels(area);
  // Replaces the last clip and does not narrow it. Must come before Queue, which copies `clip_`
  // into the call; an empty one makes Queue drop it.
  if (!SDL_IntersectRect(&clip, &screen_, &clip_)) clip_ = {};
}

void SdlPainter::Draw(const Sprite& sprite, const Stamp& stamp) {
  if (!sprite) return;
  // How much of a nine-slice its border takes up depends on the size in units, so that size is
  // part of its key; a plain picture leaves it at 0. Paint fills in the first of the three
  // numbers.
  const Pixels slicing = stamp.border > 0 ? Pixels(stamp.size) : Pixels(0);
  Paint({sprite.Id(), {0, slicing.x, slicing.y}}, stamp, [&](Pixels pixels) {
    return stamp.border > 0 ? RenderSliced(sprite, stamp, pixels) : sprite.Render(Vec2(pixels));
  });
}

void SdlPainter::Write(const std::string& text, const TextStyle& style, Vec2 box) {
  if (text.empty() && !style.caret) return;
  // Packs the style into one number: the size from bit 6 up, the caret in bit 5, shortening in bit
  // 4, the font from bit 2 and the alignment below. Centred body text of size 44 gives 44 * 64 + 1
  // = 2817.
  const int manner = static_cast<int>(style.size) << 6 | int(style.caret) << 5 |
                     int(style.shorten) << 4 | int(style.font) << 2 | int(style.align);
  const TextureCache::Subject subject{
      .looks = {0, int(box.x), int(box.y), manner, std::bit_cast<int>(style.color),
                std::bit_cast<int>(style.outline)},
      .text = text};
  // The stamp is larger than the box by the overhang on every side, while the text is still laid
  // out for the box itself.
  const Stamp stamp{.size = box + 2 * style.size * Typesetter::kOverhang,
                    .tint = {.a = style.color.a}};
  Paint(subject, stamp,
        [&](Pixels pixels) { return typesetter_.Render(text, style, box, pixels); });
}

Rect SdlPainter::ClipFor(const Stamp& stamp, const Transform& place) const {
  Rect clip = shown_.clip;
  // The window is centred on the object and not on the stamp's place, so a picture can slide
  // behind it.
  if (stamp.window)
    clip = clip.Within(
        Rect::Around(shown_.posed.position, *stamp.window * glm::abs(shown_.posed.scale)));
  // A quarter of a picture 200 wide at x = 0 ends at (0.25 - 0.5) * 200 = -50, so the part from
  // -100 to -50 shows.
  if (stamp.fill < 1)
    clip.high.x = std::min(clip.high.x,
                           place.position.x + (stamp.fill - 0.5f) * stamp.size.x * place.scale.x);
  return clip;
}

void SdlPainter::Paint(TextureCache::Subject subject, const Stamp& stamp, const Render& render) {
  const Transform place = shown_.posed * stamp.place;
  const Color tint = stamp.tint.Faded(shown_.opacity);
  const Vec2 extent = glm::abs(stamp.size * place.scale);
  const Rect clip = ClipFor(stamp, place);
  // A turned picture gets a square with its diagonal as the side, which holds it at any angle: 30
  // by 40 needs 50 by 50. The tests below can then skip what cannot be seen before a texture is
  // asked for.
  const Rect reach =
      Rect::Around(place.position, place.rotation == 0 ? extent : Vec2(Length(extent)));
  if (tint.a == 0 || std::min(extent.x, extent.y) * pixelsPerUnit_ < 0.5f) return;
  if (const SDL_Rect seen = ToPixels(reach.Within(clip)); SDL_RectEmpty(&seen)) return;

  // Something that rests at a right angle is turned once, in its texture, and not in every frame.
  const float quarters = shown_.resting.rotation / 90;
  const bool squarely = quarters == std::round(quarters) && place.scale.x > 0 && place.scale.y > 0;
  // The mask brings any number of quarters into 0 to 3: a turn of -90 degrees is -1 quarter and
  // becomes 3. Mirrored pictures are left out and turn when copied.
  const int quarterTurns = squarely ? static_cast<int>(quarters) & 3 : 0;
  const auto turned = [&](auto size) {
    return quarterTurns % 2 ? decltype(size)(size.y, size.x) : size;
  };

  // Sized by the resting scale and not the posed one, so a picture that pulses keeps one texture
  // and is only scaled as it is copied.
  const Pixels pixels = WholePixels(stamp.size * glm::abs(shown_.resting.scale) * pixelsPerUnit_);
  subject.looks[0] = quarterTurns << 1 | shown_.greyed;
  const auto& texture = textures_.Get(subject, turned(pixels), exact_, [&] {
    Bitmap bitmap = render(pixels);
    for (int turn = 0; turn < quarterTurns; ++turn) bitmap = bitmap.Turned();
    if (shown_.greyed) bitmap.Grey();
    return bitmap;
  });
  if (!texture.pixels) return;

  ClipTo(clip);
  // The texture holds the quarter turns already, so only the rest is passed on: something that
  // rests at 90 degrees and is posed at 95 is copied with a turn of 5.
  Copy(texture, ToPixel(place.position), turned(stamp.size * place.scale) * pixelsPerUnit_,
       std::remainder(place.rotation - 90.0f * quarterTurns, 360.0f), tint);
}

// A negative side of `size` mirrors the picture.
void SdlPainter::Copy(const TextureCache::Texture& texture, Vec2 centre, Vec2 size, float turn,
                      Color tint) {
  const bool plain = turn == 0 && size.x > 0 && size.y > 0;
  PaintOp op{
      .kind = PaintOp::Kind::Copy,
      .texture = texture.pixels,
      .upload = texture.upload,
      .opaque = {texture.cover.corner.x, texture.cover.corner.y, texture.cover.size.x,
                 texture.cover.size.y},
      .color = tint,
      .blend = plain && texture.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
  };
  // In software, smooth scaling takes extra passes; turning takes those anyway.
  op.scaling = software_ && plain && !exact_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;

  const Vec2 corner(texture.visible.corner), visible(texture.visible.size), whole(texture.size);
  // The texture has just the size needed, so it goes pixel for pixel onto whole pixels, with no
  // scaling.
  if (plain && WholePixels(size) == texture.size) {
    const Vec2 topLeft = Snapped(centre - size * 0.5f) + corner;
    op.target = {topLeft.x, topLeft.y, visible.x, visible.y};
  } else {
    const Vec2 scale = size / whole, extent = glm::abs(visible * scale);
    // Only the visible part is copied, and its middle may lie away from the whole picture's. With
    // 40 visible pixels from 10 on in a picture of 100, it is 10 + (40 - 100) / 2 = -20 from the
    // centre, and that offset is scaled and turned too.
    const Vec2 middle = centre + Rotated((corner + (visible - whole) * 0.5f) * scale, -turn);
    op.target = {middle.x - extent.x / 2, middle.y - extent.y / 2, extent.x, extent.y};
    // SDL turns clockwise and the scene the other way. Its target needs positive sides, so
    // mirroring goes into the flip.
    op.turn = -turn;
    op.flip = SDL_RendererFlip((size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                               (size.y < 0 ? SDL_FLIP_VERTICAL : 0));
    op.prepared = software_ && (op.turn != 0 || op.flip != SDL_FLIP_NONE);
    if (software_ && !exact_ && op.turn == 0 && op.flip == SDL_FLIP_NONE) {
      const Pixels pixels = WholePixels(size);
      // The call will land at this place in the queue, where ResizeShared finds it again.
      scaled_.push_back({ops_.size(), {texture.upload, pixels.x, pixels.y}, texture, centre, size});
    }
  }
  const std::size_t queued = ops_.size();
  Queue(std::move(op));
  // If Queue dropped the call, the note made above would point at whichever call comes next, so it
  // is taken back.
  if (ops_.size() == queued && !scaled_.empty() && scaled_.back().op == queued) scaled_.pop_back();
}

void SdlPainter::Fill(const Rect& area, Color color) {
  color = color.Faded(shown_.opacity);
  // The centre follows the object's whole pose, but the sides take only its scale, so a fill stays
  // upright.
  const Rect placed =
      Rect::Around(shown_.posed.Apply(area.Centre()), glm::abs(area.Size() * shown_.posed.scale));
  const SDL_Rect target = ToPixels(placed.Within(shown_.clip));
  if (color.a == 0 || SDL_RectEmpty(&target)) return;
  ClipTo(shown_.clip);
  Queue({.kind = PaintOp::Kind::Fill,
         .target = {float(target.x), float(target.y), float(target.w), float(target.h)},
         .color = color,
         .blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
}

void SdlPainter::Line(std::span<const Vec2> points, float width, Color color) {
  color = color.Faded(shown_.opacity);
  const float halfWidth = width * std::abs(shown_.posed.scale.x) * pixelsPerUnit_ / 2;
  std::vector<SDL_Vertex> triangles;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = ToPixel(shown_.posed.Apply(points[i - 1]));
    const Vec2 to = ToPixel(shown_.posed.Apply(points[i]));
    // Two equal points give no direction, and the length below would be a division by zero.
    if (from == to) continue;
    // At a right angle to the segment and half the width long: from (0, 0) to (30, 40) with a half
    // width of 5 it is (-4, 3). The two triangles made from it share a diagonal and fill the
    // segment's rectangle.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (halfWidth / Length(to - from));
    for (const Vec2 at : {from + side, from - side, to + side, to + side, from - side, to - side})
      triangles.push_back({{at.x, at.y}, {color.r, color.g, color.b, color.a}, {}});
  }
  if (triangles.empty()) return;
  ClipTo(shown_.clip);
  Queue({.kind = PaintOp::Kind::Triangles,
         .color = color,
         .blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
         .triangles = std::move(triangles)});
}

}  // namespace vomple
