// zelvory-bench [FIGURE]: prints how fast and how small the game is, drawn in software at 540x960,
// and, where Xvfb is installed, in the real window.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/Figures.h"

namespace {

using namespace vomple;

constexpr struct {
  std::string_view name;
  void (*measure)();
} kFigures[] = {{"start", MeasureStart},           {"scenes", MeasureSceneChanges},
                {"frames", MeasureBusyFrames},     {"memory", MeasureMemory},
                {"headless", MeasureHeadlessPlay}, {"saves", MeasureSaves},
                {"window", MeasureRealWindow}};

int Attempt(const std::function<void()>& measure) {
  try {
    measure();
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zelvory-bench: %s\n", error.what());
    return 1;
  }
}

int AttemptInOwnProcess(void (*measure)()) {
  const pid_t child = fork();
  if (child == 0) std::exit(Attempt(measure));
  int status = 1;
  waitpid(child, &status, 0);
  return status != 0;
}

// The parts of the real window's figures, which run in the game's own environment.
int RunWindowPart(std::string_view part, int argc, char** argv) {
  const std::string screen = argc > 2 ? argv[2] : "", renderer = argc > 3 ? argv[3] : "";
  if (part == "window-rest") return Attempt([&] { MeasureWindowAtRest(screen, renderer); });
  if (part == "window-memory") return Attempt([] { MeasureWindowMemory(); });
  if (part == "window-frames") return Attempt([] { MeasureWindowFrames(); });
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view wanted = argc > 1 ? argv[1] : "";
  if (wanted.starts_with("window-")) return RunWindowPart(wanted, argc, argv);

  const bool shown = getenv("DISPLAY") || getenv("WAYLAND_DISPLAY");
  for (const auto& [name, value] : {std::pair{"SDL_RENDER_DRIVER", "software"},
                                    {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                                    {"SDL_RENDER_VSYNC", "0"},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"SDL_VIDEODRIVER", shown ? "" : "dummy"}}) {
    if (*value == 0 || getenv(name)) continue;
    setenv(name, value, false);
    headlessSettings.emplace_back(name);
  }

  if (wanted == "first-frame") return Attempt(ShowFirstFrame);
  // Not among the figures of a plain run: it needs PostgreSQL, and runs for a minute or two.
  if (wanted == "cloud") return Attempt(MeasureCloud);
  if (wanted.empty()) {
    int failed = 0;
    for (const auto& figure : kFigures) failed |= AttemptInOwnProcess(figure.measure);
    return failed;
  }
  for (const auto& figure : kFigures)
    if (figure.name == wanted) return Attempt(figure.measure);
  std::fputs("usage: zelvory-bench [start|scenes|frames|memory|headless|saves|window|cloud]\n",
             stderr);
  return 2;
}
