/*
 * Runs the game from command line to exit code, turning a std::exception thrown after parsing into
 * a one-line complaint and code 1.
 */
#include <cstdio>

#include "app/Application.h"
#include "platform/audio/SdlSpeaker.h"
#include "platform/device/Window.h"
#include "platform/render/Sprite.h"

int main(int argc, char** argv) {
  using namespace vomple;
  int exitCode = 0;
  const auto options = Options::Parse(Options::Program::Game, argc, argv, exitCode);
  if (!options) return exitCode;

  try {
    // First, so that a complaint comes alone and no window flashes up before it.
    Application::OpenProfile(*options);
    Window window("Zelvory Vomple", "ui/icon", options->size);
    SdlSpeaker speaker;
    // Declared last, so destroyed first, while the window and speaker it was given still exist.
    Application application(*options, window, speaker);
    window.Run(application.engine());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zelvory-vomple: %s\n", error.what());
    return 1;
  }
}
