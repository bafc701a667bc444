// Oysters and doors. A hit opens one, and it closes again unless the next move hits it too.
#pragma once

#include <algorithm>
#include <vector>

#include "board/Tile.h"

namespace vomple {

class HingedTile : public Tile {
 public:
  // The values of `oysterCount` and `doorCount`.
  static constexpr int kClosed = 1, kOpen = 0, kReused = -1;
};

class OysterTile : public HingedTile {
 public:
  // 1 opens the oyster; anything else removes it.
  void DestroyOyster(int count);
  void CloseME();
  // The refill is turning this piece into a plain one.
  void ChangeTile();

  int oysterCount = kClosed;
};

class DoorWithDiamond : public HingedTile {
 public:
  // 1 opens the door; anything else removes it.
  void DestroyDoor(int count);
  void CloseME();
  // The refill is turning this piece into a plain one.
  void ChangeTile();

  int doorCount = kClosed;
};

template <class Hinged>
void CloseUnlessJustOpened(const std::vector<Ref<Hinged>>& onBoard,
                           const std::vector<Ref<Hinged>>& justOpened) {
  for (Hinged* piece : onBoard)
    if (std::ranges::find(justOpened, piece, &Ref<Hinged>::get) == justOpened.end())
      piece->CloseME();
}

}  // namespace vomple
