/*
 * Turns a seed and a size into the bytes of a PNG. The seed's hash starts a random source, Compose
 * draws a list of ovals from it, Paint lays them over the pixels one by one, and EncodePng packs
 * the result. Later ovals cover earlier ones, so the order of the list is the depth of the
 * picture. The order of the random draws matters as much: adding or moving one changes the faces
 * of existing seeds.
 */
#include "platform/services/local/Portrait.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/device/Crypto.h"
#include "platform/device/Random.h"
#include "platform/scene/Math.h"

namespace vomple {
namespace {

using Rgb = std::uint32_t;

constexpr std::array<Rgb, 6> kGrounds = {0x8fd3f4, 0xffd98a, 0xc9b2f5,
                                         0xa6e3a1, 0xffb3c1, 0x8ee3d8};
constexpr std::array<Rgb, 5> kSkins = {0xffe0c2, 0xf5c79e, 0xdfa570, 0xb97a4b, 0x8d5a36};
constexpr std::array<Rgb, 6> kHairs = {0x3a2a24, 0x6e4123, 0xe9b949, 0xc8502a, 0x6b4fb3, 0xe8e4ee};
constexpr std::array<Rgb, 5> kShirts = {0xd93a4a, 0x2f7fd6, 0x7b46c4, 0x2fa35a, 0xf08a24};
constexpr Rgb kDark = 0x35223a, kLight = 0xffffff, kBlush = 0xf08c86, kMouth = 0x9c2f3f;

// In hundredths of the picture, from its top left. Only what lies below `cutAbove` is painted.
struct Oval {
  Rgb colour;
  Vec2 centre, radius;
  float cutAbove = 0;
};
using Ovals = std::vector<Oval>;

// Mirrors about the middle, x = 50: an eye at 40 gets its twin at 60.
void AddPair(Ovals& ovals, Oval left) {
  ovals.push_back(left);
  left.centre.x = 100 - left.centre.x;
  ovals.push_back(left);
}

void AddBackHair(Ovals& ovals, Rgb hair, int style) {
  if (style == 0) ovals.push_back({hair, {50, 54}, {35, 38}});
  if (style == 1) AddPair(ovals, {hair, {24, 23}, {12, 12}});
  if (style == 2) ovals.push_back({hair, {50, 14}, {12, 10}});
  ovals.push_back({hair, {50, 42}, {30, 27}});
}

// From the back to the front.
Ovals Compose(RandomSource& random) {
  const auto pick = [&](std::span<const Rgb> from) {
    // Range has to leave out its upper bound, or the index could equal the size. So the hair style
    // below is 0 to 3, and 3 adds nothing to the plain hair.
    return from[random.Range(0, static_cast<int>(from.size()))];
  };
  const Rgb skin = pick(kSkins), hair = pick(kHairs);
  Ovals ovals = {{pick(kGrounds), {50, 50}, {100, 100}}};
  AddBackHair(ovals, hair, random.Range(0, 4));
  ovals.push_back({pick(kShirts), {50, 104}, {34, 25}});
  ovals.push_back({skin, {50, 77}, {8, 10}});
  AddPair(ovals, {skin, {25, 54}, {5, 6}});
  ovals.push_back({skin, {50, 51}, {25, 26}});

  const float parting = random.Between(-8, 8);
  // The outer edges stay at 25 and 75 while the parting moves. At 8, the left lock spans 25 to 63
  // and the right one 57 to 75, so they still overlap by 6.
  ovals.push_back({hair, {40 + parting / 2, 30}, {15 + parting / 2, 10}});
  ovals.push_back({hair, {62 + parting / 2, 30}, {13 - parting / 2, 10}});

  AddPair(ovals, {kBlush, {34, 61}, {4.5, 2.8}});
  AddPair(ovals, {kDark, {40, 52}, {3.2, 4.2}});
  // Not an AddPair: both glints sit one unit right of their eye's centre, as if lit from one side.
  for (float x : {41.0f, 61.0f}) ovals.push_back({kLight, {x, 50.5}, {1.2, 1.3}});
  // The braces make the two draws run from left to right, which keeps a seed's face the same with
  // every compiler.
  ovals.push_back({kMouth, {50, 63}, {random.Between(5, 8), random.Between(4, 7)}, 63});
  return ovals;
}

void Paint(std::vector<Color>& pixels, int size, const Oval& oval) {
  const Color paint = Color::Hex(oval.colour);
  const float pixelsPerUnit = size / 100.0f;
  for (int index = 0; index < size * size; ++index) {
    const Vec2 point = (Vec2(index % size, index / size) + 0.5f) / pixelsPerUnit;
    // Roughly how far the point lies inside the oval, negative outside. With `cutAbove` at 0 the
    // second term gives full cover in every row, so it shapes only cut ovals.
    const float depth = std::min(
        (1 - Length((point - oval.centre) / oval.radius)) * std::min(oval.radius.x, oval.radius.y),
        point.y - oval.cutAbove + 1);
    // Softens the edge over one pixel: a centre right on the edge is half covered, one half a
    // pixel further in fully.
    const float cover = std::clamp(depth * pixelsPerUnit + 0.5f, 0.0f, 1.0f);
    for (auto channel : {&Color::r, &Color::g, &Color::b})
      pixels[index].*channel += std::lround(cover * (paint.*channel - pixels[index].*channel));
  }
}

std::string EncodePng(std::vector<Color>& pixels, int size) {
  // The surface borrows the pixels, so they must outlive it, and Color must be four bytes in the
  // order red, green, blue, alpha.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size, size, 32, size * sizeof(Color),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string png(pixels.size() * sizeof(Color) + 4096, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  // The position after saving is the PNG's length; the rest of the buffer was only room to write
  // in.
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

}  // namespace

std::string DrawPortrait(std::string_view seed, int size) {
  // Sixteen hexadecimal digits are 64 bits, the most that stoull can hold here without throwing.
  RandomSource random(std::stoull(Crypto::Sha256Hex(seed).substr(0, 16), nullptr, 16));
  std::vector<Color> pixels(size * size);
  for (const Oval& oval : Compose(random)) Paint(pixels, size, oval);
  return EncodePng(pixels, size);
}

}  // namespace vomple
