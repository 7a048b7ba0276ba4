#pragma once
// A scripted battle run on the headless harness with a one-member party.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/Battle2.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"

namespace ril::test {

class Battle2Test : public ::testing::Test {
protected:
    void SetUp() override {
        set_scene_opener(nullptr);
        clear_scene_requests();
    }
    void TearDown() override {
        set_scene_opener(nullptr);
        clear_scene_requests();
    }

    // The party: character 1 alone. Values the tests change are arguments.
    void party(int story, int at = 20, int sp = 5, int now_hp = 30, int max_hp = 200) {
        auto& s = g.store();
        s.set_int("story_flg", story);
        s.set_int("member", 1);
        s.set_int("member1", 1);
        s.set_string("pcname1", "シド");
        s.set_int("lv1", 3);
        s.set_int("now_hp1", now_hp);
        s.set_int("max_hp1", max_hp);
        s.set_int("now_mp1", 5);
        s.set_int("max_mp1", 10);
        s.set_int("at1", at);
        s.set_int("df1", 7);
        s.set_int("sp1", sp);
        s.set_float("at_wait", 0.8f);
        s.set_int("msize", 26);
        s.set_string("item1", "きずぐすり");
        s.set_string("item102", "ひのきのぼう");
        s.set_string("item202", "ぬののふく");
        s.set_string("item_data1", "HPを回復する");
        s.set_string("item_data102", "木の棒");
    }

    void open() { g.run(Battle2::createScene(), true); }
    Battle2& b() { return *bc2.layer; }

    // A touch on a spot where no button lies, then one frame.
    void touch() {
        g.tap(620, 20);
        g.advance(1);
    }
    void touches(int n) {
        for (int i = 0; i < n; ++i) touch();
    }
    void press(engine::Node* n) {
        ASSERT_TRUE(n);
        g.tap(harness::Game::centre(n));
        g.advance(1);
    }
    bool tap(const std::string& picture) {
        bool hit = g.tap_picture(picture);
        g.advance(1);
        return hit;
    }
    std::string message() const { return bc2.mes_label ? bc2.mes_label->text() : std::string(); }

    // Touches and lets time pass until the turn is over; every message shown on the way.
    std::vector<std::string> run_turn() {
        std::vector<std::string> seen;
        for (int i = 0; i < 200 && b().phase == 100; ++i) {
            if (seen.empty() || seen.back() != message()) seen.push_back(message());
            g.tap(620, 20);
            g.advance_seconds(0.25);
        }
        EXPECT_NE(b().phase, 100) << "turn did not end";
        return seen;
    }

    harness::Game g;
};

inline bool contains(const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
        if (x.find(s) != std::string::npos) return true;
    return false;
}

}  // namespace ril::test
