// The power-up that is armed for the next tap. The names also end the paths of the animation
// templates, and are what the analytics are told.
#pragma once

#include <array>
#include <string>

namespace vomple {

enum class MyPowerUps {
  None,
  SandalPowerUp,  // the glass slippers
  TreePowerUp,    // the beanstalk
  SwordPowerUp,
  LegPowerUp,  // the giant kick
};

inline std::string NameOf(MyPowerUps powerUp) {
  constexpr std::array kNames = {"None", "SandalPowerUp", "TreePowerUp", "SwordPowerUp",
                                 "LegPowerUp"};
  return kNames[static_cast<int>(powerUp)];
}

}  // namespace vomple
