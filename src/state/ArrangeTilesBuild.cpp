// Builds the goal items and the board from the level's description.
#include <fmt/core.h>

#include "board/LavelGoals.h"
#include "board/LevelScoreManager.h"
#include "board/LoadLevelData.h"
#include "platform/device/Random.h"
#include "screens/GamePlayUISetUp.h"
#include "specials/BigBlocker.h"
#include "state/ArrangeTiles.h"
#include "state/Borders.h"
#include "state/Globals.h"
#include "state/SetCanvasScaling.h"
#include "state/SpriteLoader.h"
#include "state/TileName.h"

namespace vomple {

using enum ColorType;

namespace {

// SetGameBoard waits this long before it hides the goal panel and builds the board.
constexpr Seconds kLayoutDelay = 0.5f;

// clang-format off
constexpr KindSet kGoalsWithIcons =
    kinds::kPlainColours | kinds::kFigures | kinds::kCollectibles | kinds::kBigCollectibles |
    KindSet{APPLE, STONE, CLOCK, JEWEL, MIRROR, ICE, GOLDENELEPHANT, STONEWITHVINE, GLASS,
            COLOREDCLOCK, COLOREDSTONE, STACKED_HAT, STACKED_BUCKET, MAGICBEAN, OYSTER,
            GIANTGOLDENELEPHANT, SPINNING_WHEEL, MAGIC_STONE, MAGICWAND, FLOWER, DOORWITHDIAMOND,
            TREE, BOOKSHELVE};
// clang-format on

// The goal of a 2x2 collectible, by a word in its tile name.
constexpr std::pair<const char*, ColorType> kScoreNames[] = {
    {"DWARF", BIGDWARF},      {"MOUSE", BIGMOUSE},           {"TEACUP", BIGTEACUP},
    {"TEAPOT", BIGTEAPOT},    {"FAIRY", BIGFAIRY},           {"CATERPILLAR", BIGCATERPILLAR},
    {"RABBIT", BIGRABBIT},    {"BAGOFMONEY", BIGBAGOFMONEY}, {"BIGMERMAID", BIGMERMAID},
    {"BIGPIRATE", BIGPIRATE}, {"BIGWOLF", BIGWOLF},          {"BIGGENIE", BIGGENIE},
};

// Searches the raw tile name for each word in table order and returns the first hit. The match is
// by substring, so a plain "MOUSE" also yields BIGMOUSE. A name with none of the words gives
// EMPTY.
ColorType ScoreName(const TileData& data) {
  for (const auto& [word, goal] : kScoreNames)
    if (data.colorType.find(word) != std::string::npos) return goal;
  return EMPTY;
}

// The text must equal a marker's name exactly; anything else, including an empty text, gives NONE.
Marker MarkerNamed(const std::string& text) {
  for (Marker marker : {Marker::StackedHat, Marker::StackedBucket, Marker::GoldenElephant})
    if (text == NameOf(marker)) return marker;
  return Marker::NONE;
}

// Part 0 is a piece of one cell and keeps its kind. Parts 1 to 4 are the quarters of a 2x2 piece:
// the top left one stands as BIGDWARF, or as STACKED_BUCKET for a bucket, and the other three as
// BIGDWARFTRANSPARENTCHILD.
ColorType CellKind(const TileName& name) {
  if (name.part == 0) return name.kind;
  if (name.part > 1) return BIGDWARFTRANSPARENTCHILD;
  return name.kind == STACKED_BUCKET ? STACKED_BUCKET : BIGDWARF;
}

}  // namespace

// A name that does not parse and a kind without an icon both give EMPTY, so the caller cannot tell
// them apart.
ColorType ArrangeTiles::GetColorByString(std::string_view nameOfGoal) {
  const ColorType kind = ParseColorType(nameOfGoal).value_or(EMPTY);
  return kGoalsWithIcons.contains(kind) ? kind : EMPTY;
}

void ArrangeTiles::Awake() {
  GameplayUI->SetActive(true);
  FindObjectOfType<GamePlayUISetUp>()->Initialize();
}

void ArrangeTiles::LoadGame() {
  objectivesList = currentLevelData.objectivesList;
  columnCoun = currentLevelData.width;
  rowCount = currentLevelData.height;
  Globals::levelGoalScore = 0;
  GamePlayUISetUp::instance->LevelIntro();
  GoalPopUpPanel->SetActive(true);
  // The routine begins with a wait, so the goal items below are made before any tile. It reads
  // columnCoun and rowCount, which must be set by now.
  StartRoutine(SetGameBoard());
  for (const ObjectiveData& objective : objectivesList) MakeGoalItem(objective);
  Hub().scoreManager->GoalScore();
  currentLevelData.OutOfMovesUsed = false;
  Hub().clickable = true;
}

// The item and GoalsForLevel get the same kind and target, which keeps the display and the count
// in step. The icon's kind is looked up separately and can be EMPTY.
void ArrangeTiles::MakeGoalItem(const ObjectiveData& objective) {
  LavelGoals& item = *Instantiate(levelGoalsPrefab, GoalParentObject).Get<LavelGoals>();
  item.colorType = objective.Kind();
  item.SetGoalValue(objective.targetNumber);
  item.GoalNameValue(GetColorByString(objective.colorType));
  item.Initialize(objective.colorType);
  goalObjTransforms.emplace_back(item);
  GoalsForLevel.Add(objective.Kind(), objective.targetNumber);
}

Routine ArrangeTiles::SetGameBoard() {
  co_await Wait(kLayoutDelay);
  GameplayUI->SetActive(true);
  GoalPopUpPanel->SetActive(false);
  SetGridLayout();
  // The cells come before the borders, which use the block size and the cell states that MakeCell
  // sets.
  for (Cell cell : cells_) MakeCell(cell);
  Hub().createOysterList();
  Hub().createDoorWithDiamondList();
  Hub().borders->TilesBackGround();
  MakeOverlays(currentLevelData.glassList, glassTile, glassTileMatrix);
  MakeOverlays(currentLevelData.cageList, cageTilePrefab, cageTileMatrix);
  // Cell{} is the top left cell, so the spawn point lies at row -1, column 0.
  tilesSpawnPoint->localPosition = PlaceOf(Cell{}.Above());
  Hub().canvasScaling->ScaleTiles({columnCoun, rowCount}, *parentContainer, 1);
  SetMatchingTilesCorespondingEveryTile();
  if (currentLevelData.tutorial == 0) Hub().REshuffleNow(true);
}

// Replaces every matrix with a fresh one of the level's size. The reading order of cells_ matters
// too: MeasureBlock relies on the top left cell being built first.
void ArrangeTiles::SetGridLayout() {
  TouchC = currentLevelData.moves;
  ShowMoves();
  cells_ = CellsOf(rowCount, columnCoun);
  tileGrid = {rowCount, columnCoun};
  gameStateMatrix = {rowCount, columnCoun};
  glassTileMatrix = appleTileMatrix = cageTileMatrix = {rowCount, columnCoun};
}

void ArrangeTiles::MakeCell(Cell cell) {
  GameObject& slot =
      GameObject::Create(fmt::format("Slot_{}_{}", cell.row, cell.column), gridContainer);
  slot.localPosition = PlaceOf(cell);

  const TileData& data = currentLevelData.tilesDataList[currentLevelData.IndexOf(cell)];
  // value() throws if the name does not parse, so no tile is made from an unreadable name.
  TileName tileName = TileName::Parse(data.colorType).value();
  // The colour is drawn before the kind and the prefab are chosen, so that both follow the same
  // draw.
  if (tileName.random) tileName.kind = Random::Pick(kinds::kColoursInOrder);
  const ColorType kind = CellKind(tileName);

  // The prefab goes by the named kind, because CellKind has already turned most quarters of big
  // pieces into the shared BIGDWARF kinds.
  GameObject& piece = Instantiate(GetTilePrefab(tileName.kind), &slot);
  piece.name = Tile::NameFor(cell);
  Tile& tile = *piece.Get<Tile>();
  tile.cooridnate = cell;
  tileGrid[cell] = tile;
  SetKind(cell, kind, spreiteLoader->GetSprite(data, tileName.part, kind));
  tile.subSpecialTile = MarkerNamed(data.SubColorType);
  tile.subSpecialScoreTile = ScoreName(data);
  if (kinds::kFigures.contains(kind)) {
    tile.Type = DWARF;
    tile.subTileType = kind;
  }
  // Runs after SetKind and the figure step, since it reads the tile's picture and its Type.
  MeasureBlock(tile);

  if (tileName.startsEmpty) {
    gameStateMatrix[cell] = EMPTY;
    piece.SetActive(false);
  }
  SetUpBigBlocker(cell, tileName);
  SetUpSpecial(cell);
}

const Template& ArrangeTiles::GetTilePrefab(ColorType kind) const {
  const auto own = elementPrefabs.find(kind);
  return own == elementPrefabs.end() ? tilePrefab : own->second;
}

// Each call overwrites the block size, so the last tile built decides it. A tornado takes the top
// left tile's size instead: if that was 100 wide and the tornado is 130, blockWidth becomes 100.
void ArrangeTiles::MeasureBlock(const Tile& tile) {
  Vec2 size = tile.imageComponent->Bounds();
  if (tile.cooridnate == Cell{}) firstPieceSize_ = size;
  // A tornado's picture may overhang its cell.
  if (tile.Type == TORNADO) size = firstPieceSize_;
  blockWidth = size.x;
  blockHeight = size.y;
}

// The blocker's marker replaces the one MakeCell took from SubColorType. Part 1 maps to index 0,
// Parent, and part 4 to index 3, BottomRight; at() throws for any other part.
void ArrangeTiles::SetUpBigBlocker(Cell cell, const TileName& tileName) {
  constexpr std::array kQuarters = {Quarter::Parent, Quarter::TopRight, Quarter::BottomLeft,
                                    Quarter::BottomRight};
  const Marker blocker = tileName.Blocker();
  if (blocker == Marker::NONE) return;
  TileAt(cell).subSpecialTile = blocker;
  const Quarter quarter = kQuarters.at(tileName.part - 1);
  if (auto* elephant = GetGiantGoldenElephant(cell)) elephant->SetUp(quarter);
  if (auto* hat = GetStackHat(cell)) hat->SetUp(quarter);
  if (auto* bucket = GetStackedBucket(cell)) bucket->SetUp(quarter);
}

// Folds the named specials into a general Type, with the detail in SubType: CRYSTALBOMBRED becomes
// CRYSTALBOMB with SubType RED, and HORIZONTAL_CANNON stays as the SubType of a SPECIALBOMBCANNON.
void ArrangeTiles::SetUpSpecial(Cell cell) {
  Tile& tile = TileAt(cell);
  const auto named = [name = NameOf(tile.Type)](const char* word) {
    return name.find(word) != name.npos;
  };
  // Tested before "CANNON", because VERTICAL_CANNON contains both words and would otherwise miss
  // its specialBomb setting.
  if (named("VERTICAL")) {
    tile.specialBomb = SpecialBomb::VERTICAL;
    gameStateMatrix[cell] = tile.Type = tile.SubType = SPECIALBOMBCANNON;
  } else if (named("CANNON")) {
    tile.SubType = tile.Type;
    gameStateMatrix[cell] = tile.Type = SPECIALBOMBCANNON;
  } else if (named("CRYSTAL")) {
    // ColourOf needs the old Type, so this must precede the next line.
    tile.SubType = ColourOf(tile.Type);
    gameStateMatrix[cell] = tile.Type = CRYSTALBOMB;
  }
}

// An index listed twice still makes one overlay, and an index that matches no cell is ignored.
// Cells not listed keep their empty entry.
void ArrangeTiles::MakeOverlays(const std::vector<int>& indices, const Template& look,
                                Matrix<Ref<GameObject>>& matrix) {
  for (Cell cell : cells_)
    if (std::ranges::count(indices, currentLevelData.IndexOf(cell)) > 0)
      matrix[cell] = MakeOverlay(look, *glassTileContainer, cell, cell);
}

}  // namespace vomple
