// The phase of the board scene. Taps act only in `InGame`.
#pragma once

#include <array>
#include <string_view>

namespace vomple {

enum class GameState {
  Menu,          // the level intro waits, or the level has finished
  InGame,        // the player's turn
  GameComplete,  // a panel, an effect or the level's end holds the board
  Pause,         // the pause panel is up, or the bonus play runs
};

constexpr std::string_view NameOf(GameState state) {
  constexpr std::array kNames = {"Menu", "InGame", "GameComplete", "Pause"};
  return kNames[static_cast<int>(state)];
}

}  // namespace vomple
