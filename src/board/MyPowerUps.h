// The power-up that is armed for the next tap.
#pragma once

#include <array>
#include <string_view>

namespace vomple {

enum class MyPowerUps {
  None,
  SandalPowerUp,  // glass slippers
  TreePowerUp,    // beanstalk
  SwordPowerUp,
  LegPowerUp,  // giant kick
};

constexpr std::string_view NameOf(MyPowerUps powerUp) {
  constexpr std::array kNames = {"None", "SandalPowerUp", "TreePowerUp", "SwordPowerUp",
                                 "LegPowerUp"};
  return kNames[static_cast<int>(powerUp)];
}

}  // namespace vomple
