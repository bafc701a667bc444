// The hats and buckets on their stands. A container lies on the top left cell of its stand.
#include "board/Effects.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/board/BoardParts.h"
#include "specials/StackSpawnPoints.h"
#include "state/Kinds.h"

namespace vomple {
namespace {

constexpr float kItemSpacing = 0.72f;

// Half a cell to the right and down from the middle of the top left cell is the corner it shares
// with its neighbours, the middle of a stand two cells wide and high.
Node Container(const char* name) { return Node(name).At(kCellSize / 2, -kCellSize / 2); }

using Points = std::vector<Ref<GameObject>>;

// `count` points side by side, which are also added to `list`.
Nodes Shelf(int count, float y, Points& list) {
  Nodes points;
  for (int point = 0; point < count; ++point)
    points.push_back(Node("Point").At((point - (count - 1) / 2.0f) * kItemSpacing, y).Into(list));
  return points;
}

Node StackItem(const std::string& name, const std::string& picture, float scale) {
  const Node item = Node(name).Scale(scale).With<SpriteRenderer>(picture, kStackOrder);
  // The swing starts and ends at 0, so an item rests upright between loops.
  item.Add<Animator>().WhileFlag("triggerAnimation",
                                 {.length = 0.7f, .turn = {0, 14, -11, 7, -4, 0}});
  return item;
}

Node HatContainer() {
  const Node container = Container("ParentHatContainer");
  auto& holder = container.Add<StackHatSpawnPoints>();
  // The list fills from the top row down and from left to right, nine points in all. Its order is
  // the order of the places.
  for (float y : {0.76f, -0.01f, -0.77f})
    container.Holding(Shelf(3, y, holder.StackHatsSpawnPoints));
  return container;
}

Node BucketLayout(int upper, int lower, Points& list) {
  // The upper row goes into the list before the lower one.
  const Node layout("Layout", Shelf(upper, 0.46f, list));
  return layout.Holding(Shelf(lower, -0.64f, list)).Hidden();
}

Node BucketContainer() {
  const Node container = Container("ParentBucketContainer");
  auto& holder = container.Add<StackBucketSpawnPoints>();
  // All three layouts are built at once and start hidden. The number of a set is its count of
  // points, such as 2 + 3 for set 5.
  return container.Holding({
      BucketLayout(2, 2, holder.StackBucketsSpawnPoints4).Into(holder.spawnPointsSet4),
      BucketLayout(2, 3, holder.StackBucketsSpawnPoints5).Into(holder.spawnPointsSet5),
      BucketLayout(3, 3, holder.StackBucketsSpawnPoints6).Into(holder.spawnPointsSet6),
  });
}

}  // namespace

void RegisterStackTemplates() {
  Templates::Register(prefabs::kHatContainer, HatContainer);
  Templates::Register(prefabs::kBucketContainer, BucketContainer);
  Templates::Register(prefabs::kHat, [] { return StackItem("Hat", "pieces/hat", 0.56f); });
  for (ColorType colour : kinds::kColoursInOrder)
    Templates::Register(StackBucketSpawnPoints::BucketPrefab(colour), [colour] {
      // The colour is captured by value because this runs long after the loop has ended.
      return StackItem("Bucket", std::string("pieces/bucket-") + ColourWord(colour), 0.62f);
    });
}

}  // namespace vomple
