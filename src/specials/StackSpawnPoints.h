// The containers that set out a stacked hat's hats and a stacked bucket's buckets when they are
// made.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "state/ColorType.h"

namespace vomple {

class StackHatSpawnPoints : public Component {
 public:
  std::vector<Ref<GameObject>> StackHatsSpawnPoints;
  std::vector<Ref<GameObject>> listOfHats;

 private:
  void Awake() override;
};

class StackBucketSpawnPoints : public Component {
 public:
  static std::string BucketPrefab(ColorType colour);

  // The layouts for four, five and six buckets, and the points of each.
  Ref<GameObject> spawnPointsSet4, spawnPointsSet5, spawnPointsSet6;
  std::vector<Ref<GameObject>> StackBucketsSpawnPoints4, StackBucketsSpawnPoints5,
      StackBucketsSpawnPoints6;
  // One bucket for each colour that the level uses, in the same order in both lists.
  std::vector<ColorType> typesOfBuckets;
  std::vector<Ref<GameObject>> listOfBuckets;

 private:
  void Awake() override;
  int RequiredColors();
  void ActivateSpawnPoints();
  void InstantiateBuckets(int count);
};

}  // namespace vomple
