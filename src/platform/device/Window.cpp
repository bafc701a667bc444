#include "platform/device/Window.h"

#include <thread>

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

}  // namespace

struct Window::Parts {
  Parts(const std::string& title, Vec2 size)
      : window(Own(OpenWindow(title, size), SDL_DestroyWindow)),
        renderer(Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                     SDL_DestroyRenderer)),
        painter(renderer.get()) {}

  Vec2 Size() const;
  Vec2 ToCanvas(int x, int y) const;
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindow(const SDL_WindowEvent& event, Engine& engine);
  void SetMinimised(bool now, Engine& engine);

  Video video;
  SdlOwned<SDL_Window> window;
  SdlOwned<SDL_Renderer> renderer;
  SdlPainter painter;
  bool closed = false, minimised = false;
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

void Window::Run(Engine& engine) {
  engine.Resize(parts_->Size());
  DrawFrame();
  for (auto due = Stopwatch::now(); !parts_->closed;) {
    SDL_Event event;
    while (parts_->minimised && !parts_->closed && SDL_WaitEvent(&event)) {
      parts_->Handle(event, engine);
      due = Stopwatch::now();
    }
    while (SDL_PollEvent(&event)) parts_->Handle(event, engine);
    if (parts_->minimised) continue;

    // Half a frame of slack keeps one step to each frame when the display's beat is not quite ours.
    const auto now = Stopwatch::now();
    due = std::max(due, now - kFrame * kMostStepsInAFrame);
    for (; due <= now + kFrame / 2; due += kFrame) engine.Step();
    DrawFrame();
    std::this_thread::sleep_until(due - kFrame / 4);
  }
}

void Window::DrawFrame() {
  parts_->painter.DrawFrame(false);
  SDL_RenderPresent(parts_->renderer.get());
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
