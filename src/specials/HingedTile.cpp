/*
 * Opens, shuts and retires oysters and doors through one template, so both kinds go through the
 * same steps. Each public method builds a short-lived `Hinge` of references to the piece, its
 * counter, its stage pictures and two hub lists, then runs one step on it. `Hit` fills the
 * just-opened list, by which `CloseUnlessJustOpened` spares the pieces hit in this move.
 */
#include "specials/HingedTile.h"

#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"
#include "state/SpriteLoader.h"

namespace vomple {
namespace {

// An oyster or a door, with the state, pictures and lists of its kind.
template <class Hinged>
struct Hinge {
  Hinged& piece;
  int& state;
  const std::vector<Sprite>& stages;
  std::vector<Ref<Hinged>>& onBoard;
  std::vector<Ref<Hinged>>& justOpened;

  void Hit(int count) const {
    if (count == 1) {
      justOpened.emplace_back(piece);
      piece.ShowStage(stages.at(1));
      state = HingedTile::kOpen;
    } else {
      Unlist();
      piece.Remove();
    }
  }
  void Close() const {
    // Only an open piece may shut. One that the refill has reused holds -1, and would otherwise
    // get the closed picture over its plain one.
    if (state != HingedTile::kOpen) return;
    piece.ShowStage(stages.at(0));
    state = HingedTile::kClosed;
  }
  void Retire() const {
    Unlist();
    state = HingedTile::kReused;
  }
  void Unlist() const {
    // Compares addresses, so only the entry for this very piece goes.
    std::erase_if(onBoard, [this](const Ref<Hinged>& other) { return other.get() == &piece; });
  }
};

Hinge<OysterTile> HingeOf(OysterTile& oyster) {
  return {oyster, oyster.oysterCount, Board().spreiteLoader->oyster, Hub().oysterTiles,
          Hub().DestroyOysterTiles};
}

Hinge<DoorWithDiamond> HingeOf(DoorWithDiamond& door) {
  return {door, door.doorCount, Board().spreiteLoader->doorWithDiamond, Hub().doorWithDiamondTiles,
          Hub().DestroyDoorWithDiamondTiles};
}

}  // namespace

void OysterTile::DestroyOyster(int count) { HingeOf(*this).Hit(count); }
void OysterTile::CloseME() { HingeOf(*this).Close(); }
void OysterTile::ChangeTile() { HingeOf(*this).Retire(); }

void DoorWithDiamond::DestroyDoor(int count) { HingeOf(*this).Hit(count); }
void DoorWithDiamond::CloseME() { HingeOf(*this).Close(); }
void DoorWithDiamond::ChangeTile() { HingeOf(*this).Retire(); }

}  // namespace vomple
