// What tells the four power-ups apart, as one table.
#pragma once

#include <span>
#include <string_view>

#include "specials/MyPowerUps.h"
#include "state/UserDetails.h"

namespace vomple {

class UpdateSingleData;

struct PowerUpKind {
  MyPowerUps id;
  const char* boosterName;
  const char* buttonName;
  // What its add button asks the bar for.
  const char* itemName;
  int firstLevel;
  int UserDetails::*count;
  void (UpdateSingleData::*update)(int);
  const char* title;
  const char* description;
};

// In the order of the bar.
std::span<const PowerUpKind> PowerUpKinds();
// Null for `None`, and for an unknown name.
const PowerUpKind* FindPowerUp(MyPowerUps id);
const PowerUpKind* FindPowerUp(std::string_view boosterName);

}  // namespace vomple
