/*
 * Turns the tuning table into text and back, one line for each level, so that what Write puts out
 * Read can take in again.
 */
#include "levels/Tuning.h"

#include <fmt/core.h>

#include <sstream>

#include "platform/device/Files.h"

namespace vomple {

Tuning::Table Tuning::Read(const std::filesystem::path& file) {
  Table table;
  std::istringstream lines(Files::Read(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with("//")) continue;
    int level = 0;
    Tuning tuning;
    // Text after the third number is ignored, but a line of only spaces throws.
    if (!(std::istringstream(line) >> level >> tuning.moves >> tuning.winningSeed))
      throw std::runtime_error(fmt::format("{}: cannot read '{}'", file.string(), line));
    // If a level appears twice, the later line wins.
    table[level] = tuning;
  }
  return table;
}

void Tuning::Write(const std::filesystem::path& file, const Table& table) {
  // The leading slashes make Read skip this line.
  std::string text =
      "// Level, moves, and a seed on which the bot wins. Written by `zelvory-levels tune`.\n";
  for (const auto& [level, tuning] : table)
    text += fmt::format("{:3} {:2} {}\n", level, tuning.moves, tuning.winningSeed);
  Files::WriteAtomically(file, text);
}

}  // namespace vomple
