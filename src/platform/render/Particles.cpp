/*
 * Draws each particle from the time since the start and from random numbers seeded by its number
 * and generation, so that no particle's state is kept between frames.
 */
#include "platform/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Random.h"
#include "platform/scene/Time.h"

namespace vomple {

Particles::Particles(Emitter emitter, Color color, int order)
    : startColor(color), emitter_(std::move(emitter)) {
  sortingOrder = order;
}

void Particles::OnEnable() {
  began_ = Time::Now();
  seed_ = Random::Looks().Bits();
}

void Particles::Draw(Painter& painter) const {
  const Emitter& e = emitter_;
  const double lives = (Time::Now() - began_) / e.life;
  // A stream asks for a new step in every draw; a burst stops asking once its one life is over.
  if (e.loop || lives < 1) Time::ChangesIn(0);
  for (int i = 0; i < e.count; ++i) {
    // In a stream the particles are born one after another, and again when they die.
    const double age = e.loop ? lives - static_cast<double>(i) / e.count : lives;
    // A stream starts gradually: with 8 particles, number 4 begins at age -0.5 and waits half a
    // life to be born.
    if (age < 0 || (!e.loop && age >= 1)) continue;
    const auto generation = static_cast<std::uint64_t>(age);
    const auto progress = static_cast<float>(age - generation);
    const Seconds time = progress * e.life;

    // The same seed in every frame of one life gives the same numbers, so the path holds together.
    // The order of the draws below is part of that path.
    RandomSource dice(seed_ + generation * e.count + i);
    const float heading = e.direction + dice.Between(-0.5f, 0.5f) * e.spread;
    const Vec2 velocity = Rotated({e.speed * dice.Between(0.4f, 1), 0}, heading);
    const Vec2 birthplace = e.area * Vec2{dice.Between(-0.5f, 0.5f), dice.Between(-0.5f, 0.5f)};
    const float scale = dice.Between(0.7f, 1) * std::lerp(1.0f, e.endScale, progress);
    const Transform place{birthplace + velocity * time - Vec2(0, e.gravity * time * time / 2),
                          Vec2(scale), e.spin * dice.Between(-1, 1) * time};
    painter.Draw(
        e.sprite,
        {.place = place, .size = Vec2(e.size), .tint = startColor.Faded((1 - progress) * 3)});
  }
}

}  // namespace vomple
