/*
 * Keeps the fixed data of each power-up in one table and finds rows by id, by booster name or by
 * place. The table lives as long as the program, so the pointers and the span handed out stay
 * valid.
 */
#include "specials/PowerUpKind.h"

#include <stdexcept>

#include "online/UpdateSingleData.h"

namespace vomple {
namespace {

// The order of the rows matters: `PlaceOf` returns a row's index, and both `Choose` and the
// handlers in `PowerUps::Use` are picked by it. A row moved here must be moved there too.
constexpr PowerUpKind kKinds[] = {
    {MyPowerUps::SwordPowerUp, "Sword", "Sword", "Sword", 10, &UserDetails::powerUpSword,
     &UpdateSingleData::UpdateSword, "Sword", "Tap any item to remove it"},
    {MyPowerUps::LegPowerUp, "GiantKick", "Kick", "GiantKick", 13, &UserDetails::powerUpGiantKick,
     &UpdateSingleData::UpdateKick, "Giant Kick", "Tap any item to remove everything in that row"},
    {MyPowerUps::TreePowerUp, "BeanStalk", "BeanStalk", "BeanStalk", 17,
     &UserDetails::powerUpBeanStalk, &UpdateSingleData::UpdateBeanStalk, "Beanstalk",
     "Tap any item to remove everything in that column"},
    {MyPowerUps::SandalPowerUp, "Slippers", "Slippers", "GlassSlipper", 20,
     &UserDetails::powerUpSlippers, &UpdateSingleData::UpdateSlippers, "Glass Slippers",
     "Shuffles all items"},
};

}  // namespace

std::span<const PowerUpKind> PowerUpKinds() { return kKinds; }

const PowerUpKind* FindPowerUp(MyPowerUps id) {
  for (const PowerUpKind& kind : kKinds)
    if (kind.id == id) return &kind;
  return nullptr;
}

// Goes by the first of the three names in a row, so "GiantKick" is found but "Kick", a button
// name, gives null.
const PowerUpKind* FindPowerUp(std::string_view boosterName) {
  for (const PowerUpKind& kind : kKinds)
    if (kind.boosterName == boosterName) return &kind;
  return nullptr;
}

int PlaceOf(MyPowerUps id) {
  const PowerUpKind* kind = FindPowerUp(id);
  if (!kind) throw std::invalid_argument("no power-up has been named");
  // The distance from the table's start, not the enum's value: `LegPowerUp` is 4 in the enum but
  // stands at place 1.
  return static_cast<int>(kind - kKinds);
}

}  // namespace vomple
