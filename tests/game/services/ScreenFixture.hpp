#pragma once
// Screens of the menu, shop and church driven through the harness: a party written to the store,
// the overlay run in its own scene, taps on the centres of real nodes.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "engine/net.hpp"
#include "engine/random.hpp"
#include "engine/settings.hpp"
#include "game/core/Keys.hpp"
#include "harness/harness.hpp"

namespace ril::test {

class ScreenTest : public ::testing::Test {
protected:
    // A member: name, level, HP and MP now and at their maxima (the bases equal the maxima).
    void hero(int c, int lv = 10, int hp = 100, int mp = 30) {
        set_string(keys::pcname(c), "P" + std::to_string(c));
        set_int(keys::lv(c), lv);
        set_int(keys::now_hp(c), hp);
        set_int(keys::max_hp(c), std::max(hp, 100));
        set_int(keys::old_hp(c), std::max(hp, 100));
        set_int(keys::now_mp(c), mp);
        set_int(keys::max_mp(c), std::max(mp, 30));
        set_int(keys::old_mp(c), std::max(mp, 30));
    }
    // Party slots in order; every member gets a record unless it has one.
    void party(std::vector<int> chars) {
        set_int("member", static_cast<int>(chars.size()));
        for (size_t i = 0; i < chars.size(); ++i) {
            set_int(keys::member(static_cast<int>(i + 1)), chars[i]);
            if (!st().has(keys::lv(chars[i]))) hero(chars[i]);
        }
        set_int("max_item", 15);
        set_int("english", 1);
        set_int("msize", 26);
        flush();
    }
    void bag(int c, std::vector<int> ids) {
        for (size_t i = 0; i < ids.size(); ++i) {
            set_int(keys::pc_item(c, static_cast<int>(i + 1)), ids[i]);
            set_string(keys::item(ids[i]), "I" + std::to_string(ids[i]));
        }
        set_int(keys::pc_item_cnt(c), static_cast<int>(ids.size()));
        flush();
    }
    void rolls(std::deque<std::uint32_t> v) {
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::move(v)));
    }
    // A tap on the centre of a shown node, then one frame.
    void tap(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(harness::Game::shown(n)) << g.dump();
        g.tap(harness::Game::centre(n));
        g.advance(1);
    }
    // A tap where no button lies.
    void tap_anywhere() {
        g.tap(620, 1125);
        g.advance(1);
    }
    // Lets pending HTTP answers arrive (the transfer runs in real time on the worker); a request
    // still pending after 10 s fails the test rather than letting it go on as if answered.
    void settle_http() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (engine::net_pending() > 0 && std::chrono::steady_clock::now() < until) {
            g.advance(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(engine::net_pending(), 0) << "an HTTP request got no answer in 10 s";
        g.advance(1);
    }
    static std::string text(engine::Node* n) { return n ? n->text() : std::string("<null>"); }
    static bool shown(engine::Node* n) { return harness::Game::shown(n); }

    harness::Game g;
};

}  // namespace ril::test
