// Has the bot play levels in the real game, many at a time. Only one game can run in a process, so
// the workers are processes. One that crashes is replaced, and costs only the play it was on.
#pragma once

#include <filesystem>
#include <vector>

namespace vomple {

struct Playout {
  enum class End { Crashed, Faulted, Stuck, Lost, Won };

  bool Won() const { return end == End::Won; }
  // The game did something that it never should.
  bool Failed() const { return end < End::Lost; }
  const char* Verdict() const;

  int level = 0, seed = 0;
  End end = End::Crashed;
  int movesLeft = 0;
};

// Plays each one's level from `levelFolder` on its seed and fills in how it ended. Progress goes to
// standard error.
void PlayAll(std::vector<Playout>& playouts, const std::filesystem::path& levelFolder, int workers);

}  // namespace vomple
