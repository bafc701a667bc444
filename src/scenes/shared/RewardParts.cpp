/*
 * Builds small display parts out of images, labels and emitters, and leaves the placing of each
 * one to its caller. The parts keep no state and hold no references to one another.
 */
#include "scenes/shared/RewardParts.h"

namespace vomple {

Node Curtain(std::string name, const Nodes& children) {
  return Modal(std::move(name), {Scenery("backgrounds/night")}).Holding(children);
}

Node Rays(float size) {
  const Node rays = Art("effects/rays", size);
  rays.Get<Image>().color = Color::Hex(0xffc93c);
  return rays;
}

Node Twinkles(float size) {
  const Emitter twinkles{.sprite = "effects/twinkle",
                         .count = 7,
                         .life = 1.3f,
                         .loop = true,
                         .size = 56,
                         .speed = 24,
                         .area = Vec2(size)};
  return Node("Twinkles").With<Particles>(twinkles, Color::Hex(0xfff3b0));
}

Node Confetti() {
  // Every burst has 14 pieces in a single colour, so the loop below puts four emitters on one
  // node, 56 pieces in all. Without `loop` they run once.
  const Emitter burst{.sprite = "effects/confetti",
                      .count = 14,
                      .life = 1.8f,
                      .size = 48,
                      .endScale = 0.7f,
                      .speed = 1300,
                      .spread = 110,
                      .gravity = 1500};
  const Node confetti("Confetti");
  for (const std::uint32_t colour : {0xff5a6e, 0xffd84a, 0x5fd068, 0x55b4ff})
    confetti.Add<Particles>(burst, Color::Hex(colour));
  return confetti;
}

Node Goods(Sprite picture, std::string amount, float size) {
  // Lettering grows with the picture but never drops below 38: a size of 100 would give 32 and
  // gets 38, while 240 gives 76.8.
  const float lettering = std::max(38.0f, size * 0.32f);
  return Column({Art(std::move(picture), size),
                 Label(std::move(amount), Ink(lettering)).Size(size, lettering * 1.25f)},
                0);
}

Node NoticeToast(std::string name) { return Toast(std::move(name)).Anchor(kBottom, 0, 130); }

}  // namespace vomple
