// A level as it is drawn by hand in levels/designs/. levels/README.md describes the notation.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

struct BadDesign : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Design {
  struct Goal {
    ColorType key;
    int target = 0;  // 0 stands for all that are drawn
  };

  // The designs of one file. Throws a `BadDesign` that names the line it cannot read.
  static std::vector<Design> Parse(std::string_view text);
  // The designs of every file in the folder, by level number.
  static std::vector<Design> ReadAll(const std::filesystem::path& folder);

  int Height() const { return static_cast<int>(rows.size()); }
  int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  std::vector<Cell> Cells() const { return CellsOf(Height(), Width()); }
  // The symbol drawn there; everything around the board is a hole.
  char At(Cell cell) const;

  int number = 0;
  std::string title;
  std::vector<ColorType> palette;
  std::vector<Goal> goals;
  bool tutorial = false;
  bool gentle = false;
  // The symbols that lie under glass and in cages.
  std::string glazed = "~", caged = "x";
  std::vector<std::string> rows;
};

}  // namespace vomple
