// What bursts, flies and spins on the board. Lengths are those of the unscaled board, on which a
// cell is 1.28 wide. Particles are few, small and never turned, since they may be drawn in
// software.
#include "board/CannonTween.h"
#include "board/Effects.h"
#include "board/LavelGoals.h"
#include "platform/render/LightningBolt.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/board/BoardParts.h"
#include "specials/SpineAnimationManager.h"

namespace vomple {
namespace {

// The root of an effect that has no parent on the board.
Node Loose(std::string name, const Nodes& children = {}) {
  // The scale is applied once, at the root, so everything beneath can be given in lengths of the
  // unscaled board.
  return Node(std::move(name), children).Scale(BoardEffectScale());
}

Node Lasting(Seconds length, Node effect) {
  // This clip moves nothing and serves as a timer that destroys the root, children included. It
  // occupies the root's `Animator`, so an effect that also has to move or fade does so on a child,
  // as `Whirl` does.
  return effect.With<Animator>(
      Clip{.length = length, .onEnd = Bind(*effect, &GameObject::Destroy)});
}

Node Picture(Sprite sprite, Color tint = kWhite, int order = kEffectOrder) {
  const Node picture("Picture");
  picture.Add<SpriteRenderer>(std::move(sprite), order).color = tint;
  return picture;
}

Node Spray(Emitter emitter, Color color = kWhite) {
  return Node("Spray").With<Particles>(std::move(emitter), color, kEffectOrder);
}

Node Shockwave(float size, Seconds length, Color tint = kWhite) {
  // The ring grows from a quarter of its size to the whole: a size of 11 starts at 2.75. It ends
  // fully transparent, so a root that outlives it shows no leftover.
  return Picture("effects/ring", tint)
      .With<Animator>(
          Clip{.length = length, .scale = {Vec2(size / 4), Vec2(size)}, .opacity = {1, 0.8f, 0}});
}

Node CannonBall() {
  const Node ball = Loose("CannonBomb1");
  // The tween sits on the root and is handed the child's picture, so the two can be moved and
  // changed apart.
  return ball.Holding(
      {Picture("effects/cannon-ball").Scale(1.4f).Into(ball.Add<CannonTween>().image)});
}

Node Funnel(float scale) {
  // The spin comes from swapping three pictures and not from turning the node.
  const Clip spinning{.length = 0.24f,
                      .loop = true,
                      .frames = {"effects/tornado-1", "effects/tornado-2", "effects/tornado-3"}};
  return Picture("effects/tornado-1").Scale(scale).With<Animator>(spinning);
}

Node Leaves(bool steady) {
  // A steady spray keeps shedding leaves for as long as its node lives; otherwise the seven leaves
  // fly once.
  return Spray({.sprite = "effects/leaf", .count = 7, .loop = steady, .size = 0.5f, .speed = 4.5f});
}

// Stands on the cell below the one that was tapped.
Node Tornado() {
  // The lift of 1.3 is about one cell of 1.28, which brings the funnel up onto the tapped cell.
  // The swaying is done by this child, so the root keeps the position it was given.
  const Node sway = Node("Sway", {Funnel(1.2f), Leaves(true)}).At(0, 1.3f);
  return Loose(
      "Tornado",
      {sway.With<Animator>(Clip{.length = 1.5f,
                                .offset = {{0, 0}, {-0.7f, 0}, {0.7f, 0.1f}, {-0.4f, 0}, {0, 1}},
                                .opacity = {0.6f, 1, 1, 1, 1, 1, 0}})});
}

// A tornado that fired by itself.
Node Whirl() {
  const Node fading("Fading", {Funnel(0.9f)});
  // The leaves stand beside the fading node and not in it, so they don't fade with the funnel. The
  // fade and the root's timer both last 0.6 seconds and must change together.
  return Lasting(
      0.6f, Loose("Whirl", {fading.With<Animator>(Clip{.length = 0.6f, .opacity = {1, 1, 1, 0}}),
                            Leaves(false)}));
}

Node LightningBall() {
  // Both the sparkles and the breathing glow are without an end, so the ball stays until its user
  // removes it.
  return Loose("Lightning ball",
               {Spray({.sprite = "effects/twinkle", .count = 10, .loop = true, .size = 0.7f}),
                Picture("effects/glow", Color::Hex(0xcfeaff, 190))
                    .Scale(2.6f)
                    .With<Animator>(Breathe(1.3f, 0.4f))});
}

Node Bolt(float width) {
  const Node bolt("Bolt");
  bolt.Add<LightningBolt>(kEffectOrder).width = width;
  return bolt;
}

Node Combination() {
  const Emitter stars{.sprite = "effects/twinkle", .count = 14, .size = 0.8f, .speed = 10};
  // The ring is gone after 0.4 seconds and the root after 0.7, which leaves the stars some time on
  // their own.
  return Lasting(0.7f, Loose("Combination", {Shockwave(11, 0.4f, kGold), Spray(stars, kGold)}));
}

Node TornadoCannon() {
  const Node swirl = Loose("TornadoCannon").Size(3.2f, 3.2f);
  // The right side of an assignment runs first, so the puppet is already on the node when the
  // manager is added.
  swirl.Add<SpineAnimationManager>().skeletonGraphic =
      swirl.Add<Puppet>("swirl", "effects", kEffectOrder);
  return Lasting(0.6f, swirl);
}

Node SpecialMade() {
  const Emitter stars{.sprite = "effects/twinkle", .count = 6, .life = 0.5f, .size = 0.6f};
  // The root lives exactly as long as the stars do. A longer `life` for them needs a longer time
  // here, or they are cut off.
  return Lasting(0.5f, Loose("SpecialMade", {Shockwave(3.6f, 0.35f), Spray(stars, kGold)}));
}

// A child of the counted cell. Its picture is the only one that crosses the HUD.
Node GoalFlight() {
  // There is no `Loose` here, since the flight takes its scale from the cell it hangs on.
  const Node flight("LevelGoalsForTween");
  // The picture of a 2x2 piece is fitted into one cell too.
  const Node picture = Node("Picture").Size(kCellSize, kCellSize);
  picture.Add<Image>().sortingOrder = kFlightOrder;
  return flight.Holding({picture.Into(flight.Add<LavelGoals>().GoalImage)});
}

Node AppleBreaking() {
  return Loose("AppleBreaking", {Spray({.sprite = "effects/apple-bit",
                                        .count = 6,
                                        .life = 0.5f,
                                        .size = 0.6f,
                                        .endScale = 0.8f,
                                        .speed = 4,
                                        .gravity = 12})});
}

Node PetalBurst() {
  // Weak gravity and a slow start let the petals drift for 1.6 seconds, where the apple's bits
  // drop quickly.
  return Loose("Petal_Burst", {Spray({.sprite = "effects/petal",
                                      .count = 10,
                                      .life = 1.6f,
                                      .size = 0.5f,
                                      .endScale = 0.7f,
                                      .speed = 1.8f,
                                      .gravity = 1.6f},
                                     Color::Hex(0xff8fc4))});
}

// Takes the jewel's place while it gives up a gem.
Node Jewel() {
  // It is drawn at the order of the stacks and not of the effects, because it stands in for a
  // piece.
  const Node jewel = Picture("pieces/jewel", kWhite, kStackOrder);
  // Nothing moves until "Start" is triggered. The squash begins and ends at scale 1, so the jewel
  // can be triggered again without changing size.
  jewel.Add<Animator>().OnTrigger(
      "Start",
      {.length = 0.5f, .scale = {Vec2(1), {1.2f, 0.85f}, {0.92f, 1.15f}, Vec2(1.03f), Vec2(1)}});
  return jewel.Holding({Spray({.sprite = "effects/twinkle", .count = 5, .life = 0.5f})});
}

}  // namespace

Node PieceBurst() {
  const Emitter shards{.sprite = "effects/shard",
                       .count = 6,
                       .life = 0.55f,
                       .size = 0.55f,
                       .endScale = 0.45f,
                       .speed = 5,
                       .spread = 250,
                       .area = Vec2(0.6f),
                       .gravity = 18};
  // This one is not among the registered templates and has no `Loose` root, so it has to bring its
  // own scale.
  return Spray(shards).Scale(BoardEffectScale());
}

void RegisterBoardEffects() {
  Templates::Register(prefabs::kCannonBall, CannonBall);
  Templates::Register(prefabs::kTornado, Tornado);
  Templates::Register(prefabs::kWhirl, Whirl);
  Templates::Register(prefabs::kLightningBall, LightningBall);
  // The two bolts differ in width alone. A template takes no arguments, hence the lambdas.
  Templates::Register(prefabs::kBolt, [] { return Bolt(0.06f); });
  Templates::Register(prefabs::kQuickBolt, [] { return Bolt(0.08f); });
  Templates::Register(prefabs::kCombination, Combination);
  Templates::Register(prefabs::kTornadoCannon, TornadoCannon);
  Templates::Register(prefabs::kSpecialMade, SpecialMade);
  Templates::Register(prefabs::kGoalFlight, GoalFlight);
  Templates::Register(prefabs::kAppleBreaking, AppleBreaking);
  Templates::Register(prefabs::kPetalBurst, PetalBurst);
  Templates::Register(prefabs::kJewel, Jewel);
}

}  // namespace vomple
