/*
 * Supplies 32-bit random numbers through one process-wide source, which starts as the system
 * device and can be replaced while callers keep using random_u32.
 */
#include "engine/random.hpp"

#include <random>

namespace engine {

// state_ just steps by a constant and the mixing scrambles it, so equal states give equal
// sequences. The upper 32 bits are returned.
std::uint32_t SeededRandom::next_u32() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// Hands out the queued values in order, then draws from fallback_.
std::uint32_t ScriptedRandom::next_u32() {
    if (values_.empty()) return fallback_.next_u32();
    std::uint32_t v = values_.front();
    values_.pop_front();
    return v;
}

namespace {
class SystemRandom final : public RandomSource {
public:
    std::uint32_t next_u32() override { return dev_(); }

private:
    std::random_device dev_;
};

std::unique_ptr<RandomSource>& source() {
    static std::unique_ptr<RandomSource> s = make_system_random();
    return s;
}
}  // namespace

std::unique_ptr<RandomSource> make_system_random() { return std::make_unique<SystemRandom>(); }

std::uint32_t random_u32() { return source()->next_u32(); }

void set_random_source(std::unique_ptr<RandomSource> src) { source() = std::move(src); }

}  // namespace engine
