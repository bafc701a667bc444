// What tells the four power-ups apart, as one table.
#pragma once

#include <array>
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

// Where that power-up stands on the bar, from 0. Throws for `None`.
int PlaceOf(MyPowerUps id);

// Of four things, the one that belongs to that power-up.
template <class T>
T& Choose(MyPowerUps id, T& sword, T& kick, T& beanstalk, T& slippers) {
  return *std::array{&sword, &kick, &beanstalk, &slippers}[PlaceOf(id)];
}

}  // namespace vomple
