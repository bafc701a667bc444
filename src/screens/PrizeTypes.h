// The kinds of prize that the chests and the wheel give, and their tables.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace vomple {

class UpdateSingleData;

enum class PrizeTypes {
  BeanStalk,
  GiantKick,
  GlassSlippers,
  Tornado,
  Cannon,
  CrystalBall,
  Sword,
  Star,
  Coins,
  Lives,
  NONE,
};

std::string NameOf(PrizeTypes kind);
Sprite PictureOf(PrizeTypes kind);
// Adds the prize to the player's record and saves it. `Star` and `NONE` grant nothing.
void GrantPrize(UpdateSingleData& updateData, PrizeTypes kind, int count);

// One of the tables of assets/data/prizes.json, as parallel lists.
struct PrizeTable {
  static PrizeTable Load(const std::string& name);
  int Size() const { return static_cast<int>(ElementNames.size()); }

  std::vector<PrizeTypes> ElementNames;
  std::vector<int> ElementCounts;
  std::vector<Sprite> ElementSprites;
};

}  // namespace vomple
