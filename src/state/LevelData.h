// A level as its file describes it. A level that `Parse` returns can be built and played.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "state/Cell.h"
#include "state/ColorType.h"

namespace vomple {

struct TileData {
  std::string colorType;  // a tile name, as `TileName` reads it
  std::string SubColorType;
};

struct ObjectiveData {
  std::string colorType;  // the goal key
  int targetNumber = 0;

  ColorType Kind() const { return ParseColorType(colorType).value(); }
};

struct BrokenLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct LevelData {
  static constexpr int kLongestSide = 32;

  // Throws a `BrokenLevel` that says what is wrong.
  static LevelData Parse(const std::string& json);

  // The cell's number in `tilesDataList`, `glassList` and `cageList`.
  int IndexOf(Cell cell) const { return cell.row * width + cell.column; }
  bool Excludes(ColorType colour) const;

  int levelNo = 0;  // which tutorial the level runs
  int width = 0, height = 0;
  int moves = 0;
  int tutorial = 0;  // 0 shuffles the board at the start, 1 shows the tutorial
  std::vector<TileData> tilesDataList;
  std::vector<ObjectiveData> objectivesList;
  std::vector<std::string> excludedTiles;  // colours that the refill never produces
  std::vector<int> glassList, cageList;
  std::vector<int> excludedTilesFromCreatingBombs;  // counted from 1

  // The moves have run out once, after which nothing scores.
  bool OutOfMovesUsed = false;
};

}  // namespace vomple
