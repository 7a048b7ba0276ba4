/*
 * Wires a TalkCore to plain members, so a test can drive a talk by hand and read its counters
 * directly. The core works on the fixture's ints through TalkRefs, draws on TalkNodes, and asks
 * FakeTalkHost for conversations and answers, which the test puts into maps beforehand. A tap goes
 * from the game through the layer's listener to touch_began, while the timer feeds kaiwaupdate.
 * What the core asks of the scene ends up in the host's logs and counts.
 */
#pragma once
// Conversations on the headless harness: a scene with one layer carrying the talk nodes, the
// typewriter timer and the swallowing tap listener of a place scene, and a host that records
// what the talk asks of the scene.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/Chests.hpp"
#include "game/scenes/place/talk/TalkCore.hpp"
#include "harness/harness.hpp"

namespace ril::test {

using namespace ril::place;
using namespace ril::place::talk;

struct TalkOpened {
    std::string cls;
    int entry;
    float fade;
};

class FakeTalkHost : public TalkHost {
public:
    Point target{320, 600};
    int x = 320, y = 600, dir = 9, start = 0, part_no = 1;
    // Indexed by the numeric value of Overlay, which has to stay below 7; the first two start out
    // shown.
    bool shown[7] = {true, true, false, false, false, false, false};
    std::map<int, Conversation> talks;
    std::map<int, std::map<int, int>> answers;  // kaiwa_no -> tag -> line
    std::vector<TalkOpened> opened;
    int battles = 0, walk_stops = 0, gathers = 0;
    std::vector<std::string> shops;
    std::vector<int> chests_opened;

    Point leader_target() const override { return target; }
    int leader_x() const override { return x; }
    int leader_y() const override { return y; }
    int leader_dir() const override { return dir; }
    int start_no() const override { return start; }
    int current_part() const override { return part_no; }
    void show(Overlay o, bool v) override { shown[static_cast<int>(o)] = v; }
    void stop_walk_timer() override { ++walk_stops; }
    void open_scene(const std::string& c, int e, float f) override { opened.push_back({c, e, f}); }
    void open_battle(float) override { ++battles; }
    // Null for a number the test has not filled in. The pointer stays good while other talks are
    // added, as std::map does not move its elements.
    const Conversation* conversation(int no) override {
        auto it = talks.find(no);
        return it == talks.end() ? nullptr : &it->second;
    }
    int answer(int no, int tag) override { return answers[no][tag]; }
    void shop_select(const std::string& g, int kind, int stock) override {
        shops.push_back(g + "/" + std::to_string(kind) + "/" + std::to_string(stock));
    }
    void chest_opened(const Chest& c) override { chests_opened.push_back(c.no); }
    void gather_party() override { ++gathers; }
    bool overlay(Overlay o) const { return shown[static_cast<int>(o)]; }
};

class TalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the schedule call below, which reads this key for the timer's
        // interval.
        set_float("kaiwa", 0.01f);
        set_int("msize", 26);
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->add_child(layer);
        TalkNodesLayout layout;
        layout.yes_no = true;
        layout.cover = true;
        nodes.build(layer, {320, 600}, layout, [this](int tag) { talk.PushSelect(tag); }, [this] { talk.VoiceSelect(); });
        engine::TouchListener l;
        l.swallow = true;
        l.began = [this](const engine::Touch&) { return talk.touch_began(); };
        layer->add_touch_listener(l);
        layer->schedule("kaiwa", [this](float dt) { talk.kaiwaupdate(dt); }, get_float("kaiwa"));
        g.run(scene);
    }

    // Opens `no` as an OK press in front of it would.
    void open(int no, int max) {
        // The core sees these through its TalkRefs, so both are set before mes_posset starts the
        // talk.
        kaiwa_no = no;
        kaiwa_max = max;
        talk.mes_posset();
    }
    // Taps twice: the first shows the line whole, the second goes on.
    void next() {
        g.tap(320, 300);
        g.advance();
        g.tap(320, 300);
        g.advance();
    }
    std::string label() const { return nodes.mes_label->text(); }
    bool window_shown() const { return nodes.mes_window->visible() && nodes.mes_label->visible(); }

    harness::Game g;
    engine::Layer* layer = nullptr;
    int kaiwa_no = 0, kaiwa_cnt = 0, kaiwa_max = 0, mes_x = 0, mes_y = 0, mes_cnt = 0, mes_len = 0;
    TalkNodes nodes;
    FakeTalkHost host;
    // Declared last because it takes the counters, nodes and host above: they are constructed
    // before it and destroyed after it.
    TalkCore talk{TalkRefs{kaiwa_no, kaiwa_cnt, kaiwa_max, mes_x, mes_y, mes_cnt, mes_len}, nodes, host};
};

}  // namespace ril::test
