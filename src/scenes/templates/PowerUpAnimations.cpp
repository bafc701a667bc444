// What shows on the board when a power-up fires. Lengths are in scene units.
#include "platform/render/SpriteRenderer.h"
#include "scenes/Theme.h"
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

// Made one unit below the tile that it strikes.
Node Sword() {
  const Clip slash{
      .length = 0.6f,
      .offset = {{0.9f, 0.9f}, {-0.1f, 0}, {-0.5f, -0.3f}, {-0.55f, -0.3f}, {-0.55f, -0.3f}},
      .turn = {-20, 60, 100, 105, 105},
      .opacity = {1, 1, 1, 1, 0}};
  return Node("SwordPowerUp",
              {
                  Actor("effects/sword", slash).At(0, 1),
                  Spray({.sprite = "effects/spark", .count = 16, .size = 0.55f, .speed = 4}, kGold)
                      .At(0, 1),
              });
}

// Made near the middle of the row, half a unit below it.
Node Kick() {
  const Clip sweep{.length = 1,
                   .offset = {{-6, 0}, {-2, 0}, {3, 0}, {8, 0}, {13, 0}},
                   .turn = {-20, 0, 12, 16, 16}};
  return Node("LegPowerUp", {
                                Actor("effects/boot", sweep).At(0, 0.7f),
                                Spray({.sprite = "effects/puff",
                                       .count = 20,
                                       .life = 1,
                                       .size = 0.9f,
                                       .speed = 1,
                                       .area = {8, 0.4f}},
                                      kWhite)
                                    .At(0.8f, 0.5f),
                            });
}

// Made at the foot of the column.
Node Beanstalk() {
  const Clip grow{.length = 0.8f,
                  .offset = {{0, -5}, {0, -1.5f}, {0, 0}, {0, 0}, {0, 0}},
                  .scale = {{0.6f, 0.1f}, {0.9f, 0.72f}, {1, 1}, {1, 1}, {1, 1}},
                  .opacity = {1, 1, 1, 1, 0}};
  return Node("TreePowerUp", {
                                 Actor("effects/beanstalk", grow).At(0, 5.6f),
                                 Spray({.sprite = "effects/leaf",
                                        .count = 22,
                                        .life = 0.8f,
                                        .size = 0.5f,
                                        .speed = 2.5f,
                                        .area = {0.5f, 9}},
                                       kWhite)
                                     .At(0, 5),
                             });
}

Node Slippers() {
  const Clip dance{
      .length = 2,
      .offset =
          {{0, 0}, {-1.6f, 0.8f}, {0, 0}, {1.6f, 0.8f}, {0, 0}, {-0.8f, 0.5f}, {0, 0}, {0, 0}},
      .scale = {Vec2(0.2f), Vec2(1.5f), Vec2(1.5f), Vec2(1.5f), Vec2(1.5f), Vec2(1.5f), Vec2(1.5f),
                Vec2(2.6f)},
      .turn = {0, 18, 0, -18, 0, 12, 0, 0},
      .opacity = {0, 1, 1, 1, 1, 1, 1, 0}};
  return Node("SandalPowerUp", {
                                   Spray({.sprite = "effects/twinkle",
                                          .count = 30,
                                          .life = 1,
                                          .loop = true,
                                          .size = 0.7f,
                                          .speed = 5,
                                          .area = {3, 3}},
                                         Color::Hex(0xcfeeff)),
                                   Actor("effects/slipper", dance),
                               });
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
