/*
 * Draws numbers from two separate streams, which `Seed` restarts together from one seed and its
 * bitwise complement, so that draws from one never shift the other.
 */
#include "platform/device/Random.h"

namespace vomple {
namespace {

RandomSource rules, looks;

}  // namespace

// SplitMix64: any seed is a good one, neighbouring seeds included.
std::uint64_t RandomSource::Bits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomSource::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since `high - low` can exceed an int. For 3 and 7 the span is 4, and bits of 10
  // give 3 + 2 = 5.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

float RandomSource::Between(float low, float high) {
  constexpr float kLargest = (1 << 24) - 1;
  // The top 24 bits fit a float exactly, so the fraction runs from 0 to 1 inclusive.
  return low + (high - low) * (static_cast<float>(Bits() >> 40) / kLargest);
}

void Random::Seed(std::uint64_t seed) {
  rules = RandomSource(seed);
  looks = RandomSource(~seed);
}

RandomSource& Random::Rules() { return rules; }
RandomSource& Random::Looks() { return looks; }

}  // namespace vomple
