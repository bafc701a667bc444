/*
 * Turns the text of a level file into a `LevelData`, or throws a `BrokenLevel` that describes the
 * first fault met. `Parse` copies the fields through the `Read` overloads, which check the JSON
 * type of each value, and then `Check` judges the level as a whole. The size is judged before the
 * tiles, because the tile checks build a grid from it.
 */
#include "state/LevelData.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/device/Json.h"
#include "state/Kinds.h"
#include "state/TileName.h"

namespace vomple {
namespace {

constexpr int kFewestBucketColours = 4;

// Kinds that exist only as four numbered parts.
constexpr KindSet kBigKinds =
    kinds::kBigCollectibles | kinds::kBigParts |
    KindSet{ColorType::STACKED_HAT, ColorType::STACKED_BUCKET, ColorType::GIANTGOLDENELEPHANT};

// The arguments are evaluated even when `holds` is true, so a check that dereferences something
// needs an earlier `Require` of its own to prove that it exists.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) throw BrokenLevel(fmt::format(fault, std::forward<Args>(args)...));
}

// Declared ahead of the list template, which would not find them otherwise: argument-dependent
// lookup does not search an unnamed namespace.
void Read(const Json& value, std::string_view key, TileData& tile);
void Read(const Json& value, std::string_view key, ObjectiveData& objective);

void Read(const Json& value, std::string_view key, int& number) {
  // The range is tested as a double before the conversion, since `get<int>` would narrow a larger
  // number silently. 2147483647 passes; 2147483648 and -2147483648 are refused.
  Require(
      value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(),
      "{} must be a whole number", key);
  number = value.get<int>();
}

void Read(const Json& value, std::string_view key, std::string& text) {
  Require(value.is_string(), "{} must be a text", key);
  text = value.get<std::string>();
}

// Appends to the list, choosing the overload for an item by the element type. Faults in an item
// are reported under the key of the list.
template <class T>
void Read(const Json& value, std::string_view key, std::vector<T>& list) {
  Require(value.is_array(), "{} must be a list", key);
  for (const Json& item : value) Read(item, key, list.emplace_back());
}

// False when the key is absent, which leaves the field as it is.
template <class T>
bool ReadField(const Json& object, const char* key, T& field) {
  const auto value = object.find(key);
  // An explicit null counts as absent, so for a required key it is reported as missing.
  if (value == object.end() || value->is_null()) return false;
  Read(*value, key, field);
  return true;
}

template <class T>
void ReadRequired(const Json& object, const char* key, T& field) {
  Require(ReadField(object, key, field), "{} is missing", key);
}

void Read(const Json& value, std::string_view key, TileData& tile) {
  Require(value.is_object(), "{} must hold objects", key);
  ReadField(value, "colorType", tile.colorType);
  ReadField(value, "SubColorType", tile.SubColorType);
}

void Read(const Json& value, std::string_view key, ObjectiveData& objective) {
  Require(value.is_object(), "{} must hold objects", key);
  ReadField(value, "colorType", objective.colorType);
  ReadField(value, "targetNumber", objective.targetNumber);
}

void CheckGoals(const LevelData& level) {
  std::set<std::string> seen;
  for (const ObjectiveData& objective : level.objectivesList) {
    const std::string& name = objective.colorType;
    // This lets `ObjectiveData::Kind` take the parsed value without a check of its own.
    Require(ParseColorType(name).has_value(), "\"{}\" is no goal", name);
    Require(seen.insert(name).second, "the goal {} is repeated", name);
  }
}

// Whether the three other parts of the cell's 2x2 piece stand where they belong.
bool SquareIsWhole(const Matrix<TileName>& names, Cell cell) {
  const TileName& name = names[cell];
  const int index = name.part - 1;
  int part = 0;
  return std::ranges::all_of(cell.Moved(-(index / 2), -(index % 2)).Square(), [&](Cell other) {
    return names.Contains(other) && names[other].kind == name.kind && names[other].part == ++part;
  });
}

void CheckTiles(const LevelData& level, int colours) {
  const std::vector<Cell> cells = CellsOf(level.height, level.width);
  // A longer list passes, and its surplus entries are not looked at here.
  Require(level.tilesDataList.size() >= cells.size(), "tilesDataList is too short");

  Matrix<TileName> names(level.height, level.width);
  for (Cell cell : cells) {
    const std::string& text = level.tilesDataList[level.IndexOf(cell)].colorType;
    const std::optional<TileName> name = TileName::Parse(text);
    Require(name.has_value(), "\"{}\" is no tile name", text);
    Require(!kinds::kNoRole.contains(name->kind), "\"{}\" has no place on a board", text);
    names[cell] = *name;
  }
  // A second pass, because a square also looks at cells to the right and below, whose names must
  // be parsed by then. Every part checks its own square; checking from part 1 alone would let a
  // stray part 2 through.
  for (Cell cell : cells) {
    const TileName& name = names[cell];
    Require(name.part > 0 ? SquareIsWhole(names, cell) : !kBigKinds.contains(name.kind),
            "the 2x2 piece in row {}, column {} is not whole", cell.row, cell.column);
    Require(name.kind != ColorType::STACKED_BUCKET || colours >= kFewestBucketColours,
            "a stacked bucket needs at least four colours");
  }
}

void Check(const LevelData& level) {
  // A width or height that the file leaves out is still 0 and is refused here.
  for (int side : {level.width, level.height})
    Require(side >= 1 && side <= LevelData::kLongestSide, "width and height must be 1 to {}",
            LevelData::kLongestSide);
  // Counts the plain colours that remain. An excluded name that matches none of them does not
  // change the count.
  const int colours = std::ranges::count_if(
      kinds::kColoursInOrder, [&](ColorType colour) { return !level.Excludes(colour); });
  Require(colours > 0, "every colour is excluded");
  CheckGoals(level);
  CheckTiles(level, colours);
}

}  // namespace

LevelData LevelData::Parse(const std::string& json) {
  // Without exceptions, malformed text yields a discarded value, which is no object. It thus ends
  // as a `BrokenLevel`, the type that `LoadJsonData::Start` catches, and not as a parser error.
  const Json file = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  Require(file.is_object(), "it is not a JSON object");

  LevelData level;
  ReadField(file, "levelNo", level.levelNo);
  ReadField(file, "width", level.width);
  ReadField(file, "height", level.height);
  ReadField(file, "moves", level.moves);
  ReadField(file, "tutorial", level.tutorial);
  ReadRequired(file, "tilesDataList", level.tilesDataList);
  ReadRequired(file, "objectivesList", level.objectivesList);
  ReadRequired(file, "excludedTiles", level.excludedTiles);
  ReadRequired(file, "glassList", level.glassList);
  ReadField(file, "cageList", level.cageList);
  ReadField(file, "excludedTilesFromCreatingBombs", level.excludedTilesFromCreatingBombs);
  Check(level);
  return level;
}

bool LevelData::Excludes(ColorType colour) const {
  return std::ranges::find(excludedTiles, NameOf(colour)) != excludedTiles.end();
}

}  // namespace vomple
