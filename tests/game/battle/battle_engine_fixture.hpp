#pragma once
// Drives the turn engine without a screen: the timed parts of the view are queued and then run
// to completion, so a test sees every message a player would see, in order.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/battle/engine/BattleEngine.hpp"
#include "game/battle/engine/InstantView.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::battle::test {

// Also records what a test looks at: the fade times, the message tick, the faded-out enemies.
struct QueueView final : InstantView {
    std::vector<float> fade_seconds;
    bool auto_mes_on = false;
    float auto_mes_interval = 0;
    float effect_interval = 0;
    std::vector<int> faded_out;

    void fade_in_message(float s, std::function<void()> then) override {
        fade_seconds.push_back(s);
        InstantView::fade_in_message(s, std::move(then));
    }
    void start_auto_mes(float i) override {
        auto_mes_on = true;
        auto_mes_interval = i;
    }
    void stop_auto_mes() override { auto_mes_on = false; }
    void set_effect_interval(float i) override { effect_interval = i; }
    void enemy_fade_out(int s) override { faded_out.push_back(s); }

    // Runs everything that waits on time until the battle waits for a touch.
    void settle() {
        if (!InstantView::settle()) FAIL() << "the battle never settled";
    }
};

class BattleEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::set_store(engine::make_memory_store());
        engine::set_random_source(std::make_unique<engine::SeededRandom>(11));
        Common_data::newgame_dataset();
        clear_scene_requests();
        view.engine = &e;
    }
    void TearDown() override { engine::set_store(engine::make_memory_store()); }

    void script(std::deque<std::uint32_t> v) {
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::move(v)));
    }
    // A random battle on the first world map (its plain ground only holds enemy 1).
    void world_battle() {
        set_int("lastmap", 400);
        set_int("encount", 0);
        set_int("topography", 0);
        set_int("battle_flg", 1);
        flush();
    }
    void party(std::initializer_list<int> ids) {
        int s = 0;
        for (int id : ids) set_int(keys::member(++s), id);
        set_int("member", s);
    }
    void lineup(int e5, int e6, int e7, int count, int g1 = 0, int g2 = 0, int g3 = 0) {
        set_int("takara_battle", 1);  // the formation step keeps a stored line-up
        set_int("eno5", e5), set_int("eno6", e6), set_int("eno7", e7);
        set_int("egr1", g1), set_int("egr2", g2), set_int("egr3", g3);
        set_int("enemy_cnt", count);
        flush();
    }
    void start() {
        e.init();
        record();
    }
    void record() {
        if (e.b.mes != last_) {
            last_ = e.b.mes;
            if (!last_.empty()) messages.push_back(last_);
        }
    }
    void touch() {
        e.touch_began();
        view.settle();
        record();
    }
    template <class F>
    void act(F f) {
        f();
        view.settle();
        record();
    }
    // Touches until a scene is asked for (or the guard runs out).
    void touch_until_return(int guard = 200) {
        while (scene_requests().empty() && guard-- > 0) touch();
    }
    void command_all(int kind) {
        act([&] { e.PushMenu(1); });
        for (int s = 1; s < e.b.pc_max; ++s) {
            if (e.b.ktype[static_cast<size_t>(s)] != 0) continue;
            act([&] { e.PushPc(s); });
            if (kind == 4)
                act([&] { e.PushComa4(); });
            else {
                act([&] { e.PushComa1(); });
                if (e.b.phase == 20) act([&] { e.PushEnemy(first_enemy()); });
            }
        }
    }
    int first_enemy() const {
        for (int s = 5; s <= 7; ++s)
            if (e.b.e_hp[static_cast<size_t>(s)] > 0) return s;
        return 5;
    }

    QueueView view;
    BattleEngine e{&view};
    std::vector<std::string> messages;

private:
    std::string last_;
};

}  // namespace ril::battle::test
