// A piece on the board. It takes the player's tap, decides what the tap sets off, and knows its
// neighbours of the same kind.
#pragma once

#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "state/Cell.h"
#include "state/ColorType.h"
#include "state/PieceMarks.h"

namespace vomple {

class Tile : public Component {
 public:
  enum class AlreadyAdded { ADDED, NOTADDED };
  enum class Iterated { ITERATED, NOTITERATED };

  // Sorting orders: at rest, and while moving over other pieces.
  static constexpr int kRestingOrder = 2, kRaisedOrder = 3;

  // A piece always bears the name of the cell it stands in.
  static std::string NameFor(Cell cell);

  // A tap by the player or a tutorial. It is ignored unless the board is in play and at rest.
  void MouseDown();
  // Plays the tap. `checker` is false when a special fires by itself, which combines with nothing
  // and costs no move. On a locked board either kind of tap only settles it.
  void ClickFunctionality(bool checker);

  void SetMatchingTiles();
  void ResetMatchingTilesList() { matchingTiles.clear(); }
  void AddMatchingTile(Tile& tile) { matchingTiles.emplace_back(tile); }

  // False in an emptied cell.
  bool OnBoard() const { return gameObject().ActiveSelf(); }
  const Sprite& TileImage() const { return imageComponent->sprite; }
  void SetTileImage(Sprite picture) { imageComponent->sprite = std::move(picture); }
  // Changes the picture with a little jolt.
  void ShowStage(Sprite picture);
  // Stops the landing bounce.
  void RemoveAnimator();
  // Whether the pointer can tap this piece.
  void SetTappable(bool tappable);
  // Counts the piece against the goals and empties its cell.
  void Remove();

  Ref<SpriteRenderer> imageComponent;
  Cell cooridnate;
  ColorType Type = ColorType::EMPTY;
  ColorType SubType = ColorType::EMPTY;      // a crystal ball's colour; a cannon's kind in the file
  ColorType subTileType = ColorType::EMPTY;  // which figure a `DWARF` is
  ColorType subSpecialScoreTile = ColorType::EMPTY;  // the goal of a 2x2 collectible
  Marker subSpecialTile = Marker::NONE;
  SpecialBomb specialBomb = SpecialBomb::NONE;
  std::vector<Ref<Tile>> matchingTiles;

  int mirrorCount = 1;     // 0 once cracked
  int magicBeanCount = 1;  // 0 once it has taken `magicBeanColorType`
  ColorType magicBeanColorType = ColorType::EMPTY;

  int refills = 0;  // how often the refill has brought this piece back as a new one

  bool IsRemoved = false;                     // in the tapped group
  bool specialTileDestruction = false;        // taken by a blast, so it strikes no neighbour
  bool alreadyCalculated = false;             // counted against the goals in this turn
  bool jewelScoreCalculations = false;        // a jewel that has only just lowered its goal
  bool alreadyCheckedForSpecialTile = false;  // a special that is queued for the chain
  AlreadyAdded tileState = AlreadyAdded::NOTADDED;
  Iterated tileIterated = Iterated::NOTITERATED;

 private:
  void OnAttach() override { imageComponent = gameObject().Get<SpriteRenderer>(); }
  void OnMouseDown() override { MouseDown(); }

  bool RefusedUnderPowerUp() const;
  void TileFunctionality(bool checker);
  void DetectCombinations();
  void CombineWith(Tile& neighbour);
  void FirePowerUp();
  void FireSword();
  void FireSingleSpecial(bool checker);
  void AimLinePowerUp();
  void OnTileClicked();
  void SetRemovedTileGameList();
  void AddTileInList(Tile& neighbour);
  bool AtBottom() const;
  void Collect();
};

}  // namespace vomple
