/*
 * Runs an SdlPainter on a software renderer whose target is a surface in memory, from which Save
 * writes a picture and Colours reads the pixels.
 */
#include "platform/render/OffscreenView.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/device/SdlOwned.h"
#include "platform/render/SdlPainter.h"

namespace vomple {

struct OffscreenView::Parts {
  explicit Parts(Pixels size)
      : surface(Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888),
                    SDL_FreeSurface)),
        renderer(Own(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer)),
        painter(renderer.get()) {}

  // The order matters: each member is built from the one above it, and destruction runs backwards,
  // so the renderer goes before the surface that it draws on.
  SdlOwned<SDL_Surface> surface;
  SdlOwned<SDL_Renderer> renderer;
  SdlPainter painter;
};

OffscreenView::OffscreenView(Vec2 size) : parts_(std::make_unique<Parts>(Pixels(size))) {}
OffscreenView::~OffscreenView() = default;

void OffscreenView::Save(const std::filesystem::path& file) {
  parts_->painter.DrawFrame(true);
  // SDL may hold calls back in a batch; the surface is complete only once they are flushed.
  SDL_RenderFlush(parts_->renderer.get());
  if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0)
    throw std::runtime_error("cannot write " + file.string());
}

std::vector<Bitmap::Area> OffscreenView::Draw() {
  std::vector<Bitmap::Area> areas;
  for (const SDL_Rect& rect : parts_->painter.DrawFrame(false))
    areas.push_back({{rect.x, rect.y}, {rect.w, rect.h}});
  SDL_RenderFlush(parts_->renderer.get());
  return areas;
}

std::vector<std::uint32_t> OffscreenView::Colours() const {
  const SDL_Surface& surface = *parts_->surface;
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < surface.h; ++y) {
    // The pitch counts bytes and may include padding, so rows are found by it and not by the
    // width.
    const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
    for (int x = 0; x < surface.w; ++x) pixels.push_back(row[x] & 0xffffff);
  }
  return pixels;
}

}  // namespace vomple
