#include "platform/device/Window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/device/Log.h"
#include "platform/device/SdlOwned.h"
#include "platform/render/SdlPainter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace vomple {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr Stopwatch::duration kFrame =
    std::chrono::nanoseconds(1'000'000'000 / Time::kStepsPerSecond);
// After a longer stall the game does not try to catch up.
constexpr int kMostStepsInAFrame = 6;
// A still screen sleeps at most this long, so that the steps that fell due meanwhile, which it
// runs on waking, stay few enough to keep input prompt.
constexpr std::int64_t kLongestSleep = Time::kStepsPerSecond;
constexpr float kShareOfDisplay = 0.9f;

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without a display SDL falls back on a driver that shows nothing; that must be asked for.
    const auto unseen = [](std::string_view name) {
      return name == "offscreen" || name == "dummy";
    };
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER");
    const bool desktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!(chosen || desktop) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
        (unseen(SDL_GetCurrentVideoDriver()) && !chosen))
      throw std::runtime_error("there is no display to open a window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0)
    size *= std::min(1.0f, display.h * kShareOfDisplay / size.y);
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          int(size.x), int(size.y),
                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

bool HasGraphicsCard() {
  std::error_code error;
  for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error))
    if (node.path().filename().string().starts_with("renderD")) return true;
  return false;
}

// Mesa draws in software when it finds no card, with many threads and much memory, and no faster
// than SDL's own software renderer, which draws only what changed.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!std::string_view(info.name).starts_with("opengl")) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  if (!name) return false;
  Log::Debug("Drawing with {}", name);
  const std::string_view card(name);
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"},
                             [&](std::string_view soft) { return card.find(soft) != card.npos; });
}

// A card draws where there is one; otherwise SDL's software renderer draws into the window's own
// pixels, without loading Mesa at all. `SDL_RENDER_DRIVER` chooses otherwise.
SDL_Renderer* OpenRenderer(SDL_Window* window) {
  const char* chosen = SDL_getenv("SDL_RENDER_DRIVER");
  if (chosen && std::string_view(chosen) != "software")
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!chosen && HasGraphicsCard()) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer && !DrawsInSoftware(renderer)) return renderer;
    if (renderer) SDL_DestroyRenderer(renderer);
  }
  // Otherwise SDL would give the window's pixels to a renderer of the card's kind.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

struct Window::Parts {
  Parts(const std::string& title, Vec2 size)
      : window(Own(OpenWindow(title, size), SDL_DestroyWindow)),
        renderer(Own(OpenRenderer(window.get()), SDL_DestroyRenderer)),
        painter(renderer.get()) {
    SDL_RendererInfo info;
    onSurface =
        SDL_GetRendererInfo(renderer.get(), &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE;
  }

  Vec2 Size() const;
  Vec2 ToCanvas(int x, int y) const;
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindow(const SDL_WindowEvent& event, Engine& engine);
  void SetMinimised(bool now, Engine& engine);
  void Present(const std::vector<SDL_Rect>& damage);
  void Await(Stopwatch::time_point until);

  Video video;
  SdlOwned<SDL_Window> window;
  SdlOwned<SDL_Renderer> renderer;
  SdlPainter painter;
  // A software renderer draws into the window's surface, which is shown a part at a time.
  bool onSurface = false;
  bool closed = false, minimised = false;
  // The event that ended a sleep, which waits until the steps that fell due have run.
  std::optional<SDL_Event> woke;
  Frames frames;
};

Vec2 Window::Parts::Size() const {
  Pixels size;
  SDL_GetWindowSize(window.get(), &size.x, &size.y);
  return size;
}

// Pointer events are in points, of which a high-DPI display has fewer than pixels.
Vec2 Window::Parts::ToCanvas(int x, int y) const {
  Pixels output;
  SDL_GetRendererOutputSize(renderer.get(), &output.x, &output.y);
  return painter.ToCanvas(Vec2(x, y) * Vec2(output) / Size());
}

// SDL reports the first finger as the mouse, so touch needs no path of its own.
void Window::Parts::Handle(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input;
  switch (event.type) {
    case SDL_QUIT:
      closed = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window, engine);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.Press(ToCanvas(event.button.x, event.button.y));
      if (event.button.button == SDL_BUTTON_RIGHT) input.PressSecondary();
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.Release(ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.Move(ToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Wheel(event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_TEXTINPUT:
      input.Type(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.Backspace();
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        input.Enter();
      break;
  }
}

void Window::Parts::HandleWindow(const SDL_WindowEvent& event, Engine& engine) {
  // The window's pixels may be lost, or shown anew from a surface that holds none yet.
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
      event.event == SDL_WINDOWEVENT_SHOWN || event.event == SDL_WINDOWEVENT_RESTORED)
    painter.Forget();
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) engine.Resize(Size());
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true, engine);
  if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
    SetMinimised(false, engine);
}

void Window::Parts::SetMinimised(bool now, Engine& engine) {
  if (std::exchange(minimised, now) != now) engine.Pause(now);
}

Window::Window(const std::string& title, const Sprite& icon, Vec2 size)
    : parts_(std::make_unique<Parts>(title, size)) {
  SDL_SetWindowMinimumSize(parts_->window.get(), 216, 384);
  Bitmap bitmap = icon.Render(Vec2(128));
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Row(0), 128, 128, 32, 128 * 4,
                                                              SDL_PIXELFORMAT_ARGB8888),
                           SDL_FreeSurface);
  SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

Window::~Window() = default;

void Window::Run(Engine& engine, double seconds) {
  engine.Resize(parts_->Size());
  DrawFrame();
  const auto start = Stopwatch::now();
  const auto end = start + std::chrono::duration_cast<Stopwatch::duration>(
                               std::chrono::duration<double>(std::isfinite(seconds) ? seconds : 0));
  const auto over = [&] {
    return parts_->closed ||
           std::chrono::duration<double>(Stopwatch::now() - start).count() >= seconds;
  };
  // `due` is when the next step falls due, and `woken` when the window meant to wake.
  auto due = start;
  for (auto woken = start; !over();) {
    SDL_Event event;
    while (parts_->minimised && !parts_->closed && SDL_WaitEvent(&event)) {
      parts_->Handle(event, engine);
      due = woken = Stopwatch::now();
    }
    // The steps that fell due while it slept come before the input that woke it.
    const auto now = Stopwatch::now();
    if (now - woken > kFrame * kMostStepsInAFrame) due += now - woken - kFrame * kMostStepsInAFrame;
    for (; due <= now; due += kFrame) engine.Step();
    if (const auto woke = std::exchange(parts_->woke, std::nullopt)) parts_->Handle(*woke, engine);
    while (SDL_PollEvent(&event)) parts_->Handle(event, engine);
    if (parts_->minimised) continue;

    // Half a frame of slack keeps one step to each frame when the display's beat is not quite ours.
    for (; due <= now + kFrame / 2; due += kFrame) engine.Step();
    DrawFrame();
    const std::int64_t idle =
        parts_->painter.IsSettling() ? 0 : std::min(engine.StepsUntilDue(), kLongestSleep) - 1;
    woken = due + kFrame * idle - kFrame / 4;
    parts_->Await(std::isfinite(seconds) ? std::min(woken, end) : woken);
  }
  // A run that ends in a sleep still runs the steps that fell due in it, so that the game's clock
  // keeps pace with the time that the run took.
  if (!parts_->closed && !parts_->minimised)
    for (; due < end; due += kFrame) engine.Step();
}

// Sleeps until then, or until an event comes, which it keeps for the loop.
void Window::Parts::Await(Stopwatch::time_point until) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Stopwatch::now());
  if (SDL_Event event; left.count() > 0 && SDL_WaitEventTimeout(&event, int(left.count())))
    woke = event;
}

void Window::Parts::Present(const std::vector<SDL_Rect>& damage) {
  if (damage.empty()) return;
  if (!onSurface) {
    SDL_RenderPresent(renderer.get());
    return;
  }
  SDL_RenderFlush(renderer.get());
  SDL_UpdateWindowSurfaceRects(window.get(), damage.data(), int(damage.size()));
}

int Window::DrawFrame() {
  const std::vector<SDL_Rect> damage = parts_->painter.DrawFrame(false);
  parts_->Present(damage);
  ++parts_->frames.drawn;
  parts_->frames.shown += !damage.empty();
  int area = 0;
  for (const SDL_Rect& rect : damage) area += rect.w * rect.h;
  return area;
}

Window::Frames Window::FramesSoFar() const { return parts_->frames; }

void Window::SetSize(Engine& engine, Vec2 wanted) {
  const Pixels size(wanted);
  SDL_SetWindowSize(parts_->window.get(), size.x, size.y);
  // The display answers in its own time, and the events of the change come after it.
  const auto deadline = Stopwatch::now() + std::chrono::seconds(5);
  for (auto quiet = Stopwatch::now(); Stopwatch::now() < deadline;) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 20)) {
      parts_->Handle(event, engine);
      quiet = Stopwatch::now();
    } else if (Pixels(parts_->Size()) == size && Stopwatch::now() - quiet > kFrame * 12) {
      return;
    }
  }
}

std::vector<std::uint32_t> Window::Colours() const {
  Pixels size;
  SDL_GetRendererOutputSize(parts_->renderer.get(), &size.x, &size.y);
  std::vector<std::uint32_t> pixels(std::size_t(size.x) * std::size_t(size.y));
  SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                       size.x * 4);
  for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
  return pixels;
}

DateTime Window::Now() const { return std::chrono::system_clock::now(); }

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

bool Window::OpenUrl(const std::string& url) {
  // The system's handler would open a local file as readily as a page.
  for (const char* scheme : {"http://", "https://", "mailto:", "sms:"})
    if (url.starts_with(scheme)) return SDL_OpenURL(url.c_str()) == 0;
  return false;
}

}  // namespace vomple
