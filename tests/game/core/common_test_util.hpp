#pragma once
// Fresh in-memory store and a scripted random source for each service test.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"

namespace ril::test {

class CommonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_store(engine::make_memory_store());
        engine::set_random_source(std::make_unique<engine::SeededRandom>(7));
    }
    void TearDown() override { engine::set_store(engine::make_memory_store()); }
    void script_random(std::deque<std::uint32_t> v) {
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::move(v)));
    }
    // Gives character `chara` a bag of the listed item ids.
    void bag(int chara, std::initializer_list<int> items) {
        int i = 0;
        for (int id : items) set_int(keys::pc_item(chara, ++i), id);
        set_int(keys::pc_item_cnt(chara), i);
    }
    void party(std::initializer_list<int> ids) {
        int s = 0;
        for (int id : ids) set_int(keys::member(++s), id);
        set_int("member", s);
    }
    Common c;
};

}  // namespace ril::test
