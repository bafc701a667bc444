#include "specials/StackSpawnPoints.h"

#include "board/Effects.h"
#include "board/LoadLevelData.h"
#include "state/ArrangeTiles.h"

namespace vomple {

using enum ColorType;

void StackHatSpawnPoints::Awake() {
  for (const Ref<GameObject>& point : StackHatsSpawnPoints)
    listOfHats.emplace_back(Instantiate(Templates::Load(prefabs::kHat), point));
}

std::string StackBucketSpawnPoints::BucketPrefab(ColorType colour) {
  constexpr std::array kWords = {"Red", "Blue", "Purple", "Yellow", "Orange", "Green"};
  return std::string("Prefabs/Bucket") + kWords.at(ColourIndex(colour));
}

void StackBucketSpawnPoints::Awake() { InstantiateBuckets(ActivateSpawnPoints(RequiredColors())); }

int StackBucketSpawnPoints::RequiredColors() {
  for (ColorType colour : {RED, BLUE, YELLOW, GREEN, ORANGE, PURPLE})
    if (!Board().currentLevelData.Excludes(colour)) typesOfBuckets.push_back(colour);
  return std::ssize(typesOfBuckets);
}

GameObject& StackBucketSpawnPoints::ActivateSpawnPoints(int count) {
  GameObject& layout = *(count == 6   ? spawnPointsSet6
                         : count == 5 ? spawnPointsSet5
                                      : spawnPointsSet4);
  layout.SetActive(true);
  return layout;
}

void StackBucketSpawnPoints::InstantiateBuckets(const GameObject& layout) {
  for (ColorType colour : typesOfBuckets) {
    GameObject* point = layout.Children().at(listOfBuckets.size());
    listOfBuckets.emplace_back(Instantiate(Templates::Load(BucketPrefab(colour)), point));
  }
}

}  // namespace vomple
