/*
 * Picks the packaged level file by the player's `LevelsUnlocked` and passes its text through
 * parsing to the building of the board. An unreadable file and a faulty one end in the same
 * handler, which returns the game to the menu state.
 */
#include "state/LoadJsonData.h"

#include "board/LoadLevelData.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"
#include "screens/GameManager.h"
#include "state/ArrangeTiles.h"
#include "state/CreateTiles.h"
#include "state/Globals.h"

namespace vomple {

void LoadJsonData::Start() {
  const Files::Path file =
      Files::Packaged(fmt::format("JsonLevelData/{}.json", Globals::userDetails.LevelsUnlocked));
  try {
    const std::optional<std::string> json = Files::Read(file);
    if (!json) throw BrokenLevel("it cannot be read");
    SetJson(*json);
  } catch (const BrokenLevel& fault) {
    Log::Warn("The level file {} is refused: {}", file.string(), fault.what());
    refused_ = true;
    Globals::gameState = GameState::Menu;
    Board().GameplayUI->SetActive(false);
    GameManager::instance->SetInfo("Something went wrong!");
  }
}

void LoadJsonData::SetJson(const std::string& json) {
  // `Parse` throws before the assignment, so a refused level leaves the previous
  // `currentLevelData` in place.
  Board().currentLevelData = LevelData::Parse(json);
  Hub().createTiles->InitializeData();
  Board().LoadGame();
}

}  // namespace vomple
