// What the bot's plays have settled for each level, as kept in levels/tuning.txt.
#pragma once

#include <filesystem>
#include <map>

namespace vomple {

struct Tuning {
  using Table = std::map<int, Tuning>;  // by level number

  static constexpr int kFewestMoves = 15, kMostMoves = 40;

  // Empty when there is no such file.
  static Table Read(const std::filesystem::path& file);
  static void Write(const std::filesystem::path& file, const Table& table);

  int moves = 30;
  // A seed on which the bot wins with those moves; 0 while none is known.
  int winningSeed = 0;
};

}  // namespace vomple
