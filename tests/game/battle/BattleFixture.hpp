/*
 * Sets up battle-rules tests so that chance and screen calls are under the test's control. SetUp
 * installs an empty memory store and an empty scripted random source and ties the recording hooks
 * to the battle state. A test then fills the state with field, queues its draws with script, calls
 * a rule, and reads the result from the state and the recorded calls. The queue must match the
 * order in which the rule draws.
 */
#pragma once
// A fresh memory store and a scripted random source for every battle-rules test.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/battle/rules/BattleState.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle::test {

// Records what the rules asked of the screen.
struct RecordingHooks : BattleHooks {
    std::vector<std::string> calls;
    void mes_wait() override { calls.push_back("mes_wait"); }
    void battle_end_check() override { calls.push_back("end_check"); }
    void se(const std::string& n) override { calls.push_back("se " + n); }
    void member_down(int s) override { calls.push_back("down " + std::to_string(s)); }
    void member_revived(int s) override { calls.push_back("revived " + std::to_string(s)); }
    void enemy_fade_out(int s) override { calls.push_back("fade " + std::to_string(s)); }
    void enemy_hide(int s) override { calls.push_back("hide " + std::to_string(s)); }
    // Compares whole entries, slot number included, so "down 1" does not match "down 10".
    bool has(const std::string& c) const {
        for (const auto& x : calls)
            if (x == c) return true;
        return false;
    }
};

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_store(engine::make_memory_store());
        auto r = std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>{});
        // The plain pointer is taken before the source is moved away, so tests can go on feeding
        // it. The engine owns the object.
        rng = r.get();
        engine::set_random_source(std::move(r));
        b.hooks = &hooks;
    }
    // Replaces the scripted source, so rng must not be used after this.
    void TearDown() override { engine::set_random_source(std::make_unique<engine::SeededRandom>(7)); }
    void script(std::initializer_list<std::uint32_t> v) {
        for (auto x : v) rng->push(x);
    }
    // A party of `members` members (characters 1..n) and enemies in slots 5.. with 100 HP.
    void field(int members, int enemies) {
        // One past the last member's slot: three members fill slots 1 to 3 and give 4.
        b.pc_max = members + 1;
        for (int s = 1; s <= members; ++s) {
            b.pc_no[s] = s;
            b.now_hp[s] = b.max_hp[s] = 100;
            b.now_mp[s] = b.max_mp[s] = 50;
            b.name[s] = "P" + std::to_string(s);
        }
        b.enemy_cnt = enemies;
        // Three enemies fill slots 5 to 7. Names of both sides share one array, so more than four
        // members would run into the enemies' slots.
        for (int s = 5; s < 5 + enemies; ++s) {
            b.enemy_no[s] = 1;
            b.e_hp[s] = b.e_max_hp[s] = 100;
            b.name[s] = "E" + std::to_string(s);
        }
    }

    engine::ScriptedRandom* rng = nullptr;
    RecordingHooks hooks;
    BattleState b;
};

}  // namespace ril::battle::test
