/*
 * Fills a stacked hat or a stacked bucket with its parts as soon as its container wakes. Hats
 * simply go one to a spawn point. Buckets depend on the level: its colours are listed first, their
 * number picks the layout, and then each colour's bucket is made on its own point.
 */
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
  // Indexed by `ColourIndex`, so the words must keep its order, which need not be the order in
  // `RequiredColors`. An index past the end throws.
  constexpr std::array kWords = {"Red", "Blue", "Purple", "Yellow", "Orange", "Green"};
  return std::string("Prefabs/Bucket") + kWords.at(ColourIndex(colour));
}

void StackBucketSpawnPoints::Awake() {
  // Must run first, since it fills `typesOfBuckets`, which the next two calls read.
  const int count = RequiredColors();
  ActivateSpawnPoints();
  InstantiateBuckets(count);
}

// A level that excludes only red and green lists blue, yellow, orange and purple and returns 4, so
// the layout for four is shown.
int StackBucketSpawnPoints::RequiredColors() {
  for (ColorType colour : {RED, BLUE, YELLOW, GREEN, ORANGE, PURPLE})
    if (!Board().currentLevelData.Excludes(colour)) typesOfBuckets.push_back(colour);
  return std::ssize(typesOfBuckets);
}

void StackBucketSpawnPoints::ActivateSpawnPoints() {
  spawnPointsSet4->SetActive(typesOfBuckets.size() == 4);
  spawnPointsSet5->SetActive(typesOfBuckets.size() == 5);
  spawnPointsSet6->SetActive(typesOfBuckets.size() == 6);
}

// A level with a stacked bucket and fewer than four colours is refused when it is loaded.
void StackBucketSpawnPoints::InstantiateBuckets(int count) {
  const std::vector<Ref<GameObject>>& points = count == 6   ? StackBucketsSpawnPoints6
                                               : count == 5 ? StackBucketsSpawnPoints5
                                                            : StackBucketsSpawnPoints4;
  for (int bucket = 0; bucket < count; ++bucket)
    listOfBuckets.emplace_back(
        Instantiate(Templates::Load(BucketPrefab(typesOfBuckets[bucket])), points.at(bucket)));
}

}  // namespace vomple
