// Seeded random numbers that come out the same with every standard library.
#pragma once

#include <cstdint>

namespace vomple {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

  std::uint64_t Bits();
  // From `low` up to but not including `high`; `low` when the range is empty.
  int Range(int low, int high);
  // From `low` to `high`, both included.
  float Between(float low, float high);

 private:
  std::uint64_t state_;
};

struct Random {
  static void Seed(std::uint64_t seed);

  // The stream that the rules draw from.
  static RandomSource& Rules();
  // The stream for particles and shakes, kept apart so that new art never changes a game.
  static RandomSource& Looks();

  static int Range(int low, int high) { return Rules().Range(low, high); }
  static float Between(float low, float high) { return Rules().Between(low, high); }
  // A uniformly drawn element of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
  }
};

}  // namespace vomple
