// zelvory-bench [FIGURE]: prints how fast and how small the game is, drawn in software at 540x960.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "bench/Figures.h"

namespace {

using namespace vomple;

constexpr struct {
  std::string_view name;
  void (*measure)();
} kFigures[] = {{"start", MeasureStart},           {"scenes", MeasureSceneChanges},
                {"frames", MeasureBusyFrames},     {"memory", MeasureMemory},
                {"headless", MeasureHeadlessPlay}, {"saves", MeasureSaves}};

int Attempt(void (*measure)()) {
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

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_RENDER_DRIVER", "software", false);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", false);
  setenv("SDL_RENDER_VSYNC", "0", false);
  setenv("SDL_AUDIODRIVER", "dummy", false);
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", false);

  const std::string_view wanted = argc > 1 ? argv[1] : "";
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
  std::fputs("usage: zelvory-bench [start|scenes|frames|memory|headless|saves|cloud]\n", stderr);
  return 2;
}
