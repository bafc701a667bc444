#include "scenes/shared/RewardParts.h"

#include "screens/Notice.h"

namespace vomple {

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
  const float lettering = std::max(34.0f, size * 0.28f);
  return Space(size, size * 1.15f)
      .Holding({Art(std::move(picture), size).Anchor(kTop, 0, -size / 2),
                Label(std::move(amount), Bright(lettering))
                    .Size(size * 1.1f, lettering * 1.4f)
                    .Anchor(kBottom, 0, lettering / 2)});
}

Node NoticeToast(std::string name) {
  return Toast(std::move(name)).Anchor(kBottom, 0, 130).With<Notice>();
}

}  // namespace vomple
