// What shows on the board when a power-up fires. A cell is 1.28 of these lengths wide.
#include "platform/render/SpriteRenderer.h"
#include "scenes/Theme.h"
#include "scenes/board/BoardStage.h"
#include "scenes/templates/AroundTheBoardTemplates.h"
#include "specials/MyPowerUps.h"

namespace vomple {
namespace {

constexpr int kAboveTheBoard = 60;

Node Actor(const char* picture, Clip clip) {
  return Node("Actor")
      .With<SpriteRenderer>(picture, kAboveTheBoard)
      .With<Animator>(std::move(clip));
}

Node Spray(Emitter emitter, Color colour) {
  return Node("Spray").With<Particles>(std::move(emitter), colour, kAboveTheBoard + 1);
}

// The template, with its parts at the scale of the pieces and `lift` scene units above where it is
// made, which puts them on the middle of a cell.
Node Staged(MyPowerUps powerUp, float lift, const Nodes& parts) {
  return Node(NameOf(powerUp), {Node("Stage", parts).At(0, lift).Scale(BoardEffectScale())});
}

Node Sword() {
  // The piece goes with the tap, so the blade comes down at once and then lingers.
  const Vec2 struck(0.3f, 0.1f), big(1.4f);
  const Clip slash{.length = 0.7f,
                   .offset = {{1.6f, 1.3f}, struck, struck, struck, struck, struck, struck},
                   .scale = {big, Vec2(1.6f), big, big, big, big, big},
                   .turn = {10, 135, 120, 124, 124, 124, 124},
                   .opacity = {1, 1, 1, 1, 1, 1, 0}};
  const Emitter sparks{.sprite = "effects/spark", .count = 16, .size = 0.6f, .speed = 4};
  return Staged(MyPowerUps::SwordPowerUp, 1, {Actor("effects/sword", slash), Spray(sparks, kGold)});
}

// Made near the middle of the row.
Node Kick() {
  const Clip sweep{.length = 1.1f,
                   .offset = {{-9, 0}, {-4, 0}, {1, 0}, {6, 0}, {12, 0}},
                   .turn = {-20, 0, 12, 16, 16}};
  const Emitter dust{
      .sprite = "effects/puff", .count = 20, .life = 1, .size = 1, .speed = 1, .area = {9, 0.4f}};
  return Staged(MyPowerUps::LegPowerUp, 0.5f,
                {Actor("effects/boot", sweep).At(0, 0.3f), Spray(dust, kWhite).At(-1.5f, 0)});
}

// Made at the foot of the column.
Node Beanstalk() {
  const Clip grow{.length = 0.8f,
                  .offset = {{0, -5.2f}, {0, -1.6f}, {0, 0}, {0, 0}, {0, 0}},
                  .scale = {{0.6f, 0.1f}, {0.9f, 0.72f}, {1, 1}, {1, 1}, {1, 1}},
                  .opacity = {1, 1, 1, 1, 0}};
  const Emitter leaves{.sprite = "effects/leaf",
                       .count = 22,
                       .life = 0.8f,
                       .size = 0.6f,
                       .speed = 2.5f,
                       .area = {0.5f, 10}};
  return Staged(MyPowerUps::TreePowerUp, 0.5f,
                {Actor("effects/beanstalk", grow).At(0, 5.1f), Spray(leaves, kWhite).At(0, 5)});
}

Node Slippers() {
  const Vec2 big(1.7f);
  const Clip dance{.length = 2,
                   .offset = {{0, 0}, {-2, 1}, {0, 0}, {2, 1}, {0, 0}, {-1, 0.6f}, {0, 0}, {0, 0}},
                   .scale = {Vec2(0.2f), big, big, big, big, big, big, Vec2(3)},
                   .turn = {0, 18, 0, -18, 0, 12, 0, 0},
                   .opacity = {0, 1, 1, 1, 1, 1, 1, 0}};
  const Emitter glitter{.sprite = "effects/twinkle",
                        .count = 30,
                        .life = 1,
                        .loop = true,
                        .size = 0.9f,
                        .speed = 6,
                        .area = {3, 3}};
  return Staged(MyPowerUps::SandalPowerUp, 0,
                {Spray(glitter, kWhite), Actor("effects/slipper", dance)});
}

}  // namespace

void RegisterPowerUpAnimations() {
  const std::string folder = "Prefabs/PowerUpAnimation/";
  Templates::Register(folder + NameOf(MyPowerUps::SwordPowerUp), Sword);
  Templates::Register(folder + NameOf(MyPowerUps::LegPowerUp), Kick);
  Templates::Register(folder + NameOf(MyPowerUps::TreePowerUp), Beanstalk);
  Templates::Register(folder + NameOf(MyPowerUps::SandalPowerUp), Slippers);
}

}  // namespace vomple
