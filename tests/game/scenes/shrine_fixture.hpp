#pragma once
// The warp shrine on the headless harness: rooms entered as their openers enter them, the pad
// pressed a step at a time, conversations tapped through with the time their chains take.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/core/Keys.hpp"
#include "game/places/world/Map10_1.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"
#include "harness/talk_rows.hpp"

namespace ril::test {

class ShrineTest : public ::testing::Test {
protected:
    void SetUp() override {
        place::register_place_scenes();
        install_scene_opener();
        clear_scene_requests();
        set_float("pcmove", 0.135f);
        set_float("amove", 0.115f);
        set_float("kaiwa", 0.01f);
        set_float("npcmove", 0.5f);
        set_int("msize", 26);
        set_int("member", 1);
        for (int i = 1; i <= 4; ++i) set_int(keys::member(i), i);
        flush();
    }
    void TearDown() override {
        set_scene_opener(nullptr);
        clear_scene_requests();
    }

    // Enters room `room` as a world map's door (area 0) or the warp (area 1) would.
    Map10_1* enter(int room, int story, int area = 0, int start_pos = 0) {
        set_int("story_flg", story);
        set_int("area", area);
        set_int("area_map", room);
        set_int("start_pos", start_pos);
        flush();
        g.run(Map10_1::createScene(room), true);
        return shrine();
    }
    static Map10_1* shrine() { return m10_1 ? static_cast<Map10_1*>(m10_1->field_layer) : nullptr; }
    static engine::Vec2 leader() { return m10_1->pc_sprite1->position(); }

    // One step on the pad (1 up, 2 down, 3 right, 4 left), held until the leader has moved or
    // turned, then released and the camera's arrival let through.
    void step(int move) {
        engine::Vec2 from = leader();
        set_int("move", move);
        flush();
        for (int i = 0; i < 12 && leader() == from; ++i) g.advance();
        set_int("move", 0);
        flush();
        g.advance(10);
    }
    void steps(int move, int n) {
        for (int i = 0; i < n; ++i) step(move);
    }

    // Taps until line `line` of the open conversation shows whole, letting held lines and
    // chains run (taps do nothing while "animestop" holds the screen).
    void talk_to(int line, double max_seconds = 60) {
        Map10_1* s = shrine();
        for (int frames = 0; frames < max_seconds * 60 && s->kaiwa_cnt < line; ++frames) {
            if (get_int("animestop") == 1 || s->mes_cnt < s->mes_len) {
                g.advance();
                continue;
            }
            g.tap(100, 1000);
            g.advance();
        }
        for (int i = 0; i < 600 && (get_int("animestop") == 1 || s->mes_cnt < s->mes_len); ++i) g.advance();
    }
    // Taps on to row `id` of the open conversation, as talk_to does.
    ::testing::AssertionResult talk_to(std::string_view id, double max_seconds = 60) {
        return read_to_row(shrine(), id, [&](int line) -> place::PlaceLayer* { return talk_to(line, max_seconds), shrine(); });
    }
    // Taps on to the last line a player reads of the open conversation.
    ::testing::AssertionResult talk_to_last(double max_seconds = 60) {
        Map10_1* s = shrine();
        const int line = last_line(s);
        if (line == 0) return ::testing::AssertionFailure() << "no talk open";
        talk_to(line, max_seconds);
        if (on_last_line(s)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the last line not reached: at line " << s->kaiwa_cnt;
    }
    std::string text() const { return m10_1->mes_label->text(); }
    bool window_shown() const { return m10_1->mes_window->visible() && m10_1->mes_label->visible(); }
    bool played_containing(const std::string& part) const {
        for (const auto& e : g.audio())
            if (e.name.find(part) != std::string::npos) return true;
        return false;
    }
    SceneRequest last_request() const {
        return scene_requests().empty() ? SceneRequest{} : scene_requests().back();
    }

    harness::Game g;
};

}  // namespace ril::test
