#pragma once
// A fresh memory store and a scripted random source for each rules test.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/core/Keys.hpp"

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_store(engine::make_memory_store());
        script({});
    }
    // Queues the values the random source hands out next.
    void script(std::deque<std::uint32_t> values) {
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::move(values)));
    }
    static int I(const std::string& k) { return ril::get_int(k); }
    static void S(const std::string& k, int v) { ril::set_int(k, v); }
};
