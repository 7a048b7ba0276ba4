#pragma once
// The process-wide random source: uniform 32-bit values. The system source on a device; a seeded
// or scripted one in tests and replays, so runs repeat exactly.
#include <cstdint>
#include <deque>
#include <memory>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t next_u32() = 0;
};

// Deterministic generator (splitmix64) for replays and tests.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint32_t next_u32() override;

private:
    std::uint64_t state_;
};

// Hands out the queued values in order, then falls back to a seeded generator.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> values, std::uint64_t seed = 1)
        : values_(std::move(values)), fallback_(seed) {}
    void push(std::uint32_t v) { values_.push_back(v); }
    std::size_t left() const { return values_.size(); }
    std::uint32_t next_u32() override;

private:
    std::deque<std::uint32_t> values_;
    SeededRandom fallback_;
};

// Operating-system entropy.
std::unique_ptr<RandomSource> make_system_random();

// The game's random source (uniform 32-bit, like arc4random).
std::uint32_t random_u32();
void set_random_source(std::unique_ptr<RandomSource> src);

}  // namespace engine
