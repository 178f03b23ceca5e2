#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// Uniform draws in [0, 1) from one seeded generator; tests may queue exact values.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
  // The next queued value if any, else a fresh draw.
  double next();
  void queue(double value) { queued_.push_back(value); }
  void reseed(std::uint64_t seed) {
    generator_.seed(seed);
    queued_.clear();
  }

 private:
  std::mt19937_64 generator_;
  std::deque<double> queued_;
};

}  // namespace engine
