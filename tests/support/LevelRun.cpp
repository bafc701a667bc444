/*
 * Plays levels as a signed-in guest, with fixed waits for the intro and for each turn. With a
 * sketch, Open first writes it as the file of the requested level and then loads the board scene;
 * without one, the game's own levels are used. Start and Tap follow on from there, and Stored and
 * Reported read what reached the cloud and analytics.
 */
#include "support/LevelRun.h"

#include "platform/device/Files.h"
#include "platform/scene/Scenes.h"
#include "state/Globals.h"
#include "state/SceneNames.h"

namespace vomple {
namespace {

Json LevelFile(const LevelSketch& sketch, int level) {
  const std::map<char, std::string> kNames = {{'R', "RED"},    {'B', "BLUE"},
                                              {'Y', "YELLOW"}, {'G', "GREEN"},
                                              {'S', "STONE"},  {'C', "HORIZONTAL_CANNON"}};
  // The width comes from the first row, so there must be one, and the others must match it.
  Json file = {{"levelNo", level},
               {"width", sketch.rows[0].size()},
               {"height", sketch.rows.size()},
               {"moves", sketch.moves},
               {"tutorial", 2},
               {"excludedTiles", {"PURPLE", "ORANGE"}},
               {"glassList", Json::array()}};
  for (const std::string& row : sketch.rows)
    for (char cell : row) file["tilesDataList"].push_back({{"colorType", kNames.at(cell)}});
  for (const auto& [kind, target] : sketch.goals.items())
    file["objectivesList"].push_back({{"colorType", kind}, {"targetNumber", target}});
  // Comes last so that the sketch's own keys win: more = {{"moves", 5}} replaces the 20 written
  // above.
  file.update(sketch.more);
  return file;
}

}  // namespace

LevelRun::LevelRun() : userId_(SignInAsGuest(*this)) {}

// The order of bases and members matters: the folder exists before the run is given its path, and
// the run is up before the sign-in plays through it.
LevelRun::LevelRun(LevelSketch sketch)
    : GameRun({.levels = *this / ""}), sketch_(std::move(sketch)), userId_(SignInAsGuest(*this)) {}

void LevelRun::Give(const Json& record) {
  // dump() keeps the quotes around text values, so the command receives JSON.
  for (const auto& [key, value] : record.items()) Do("set " + key + " " + value.dump());
}

void LevelRun::Open(int level) {
  // The file must be in place before the scene loads, since the board is built from it.
  if (sketch_)
    Files::WriteAtomically(*this / (std::to_string(level) + ".json"),
                           LevelFile(*sketch_, level).dump());
  Globals::userDetails.LevelsUnlocked = level;
  Scenes::Load(kBoardScene);
  Wait(0.6f);
  // A loading picture shows only for some levels and delays the intro.
  if (Find("LoadingScreen")) Wait(2.5f);
}

void LevelRun::Start() {
  Press("Start");
  Wait(2.5f);
}

void LevelRun::Play(int level) {
  Open(level);
  Start();
}

void LevelRun::Tap(int row, int column) {
  Do("tap " + std::to_string(row) + " " + std::to_string(column));
  Wait(2.5f);
}

int LevelRun::CountOnBoard(const std::string& kind) {
  const Json cells = Board()["cells"];
  int count = 0;
  for (const Json& row : cells) count += std::count(row.begin(), row.end(), Json(kind));
  return count;
}

Json LevelRun::Stored(const std::string& key) {
  // Lets a save that is still pending go out before the cloud is read.
  Wait(0.2f);
  return CloudAt(*this, "User/" + userId_ + "/" + key);
}

// Gives an empty list when no event has that name.
std::vector<Json> LevelRun::Reported(const std::string& event) {
  const Json sent = Do("events")["analytics"];
  std::vector<Json> parameters;
  for (const Json& each : sent)
    if (each["name"] == event) parameters.push_back(each["parameters"]);
  return parameters;
}

}  // namespace vomple
