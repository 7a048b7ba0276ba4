#pragma once
// World maps seven to ten on the headless harness: open a class through the registry, stand the
// party somewhere, hold a direction, read what the scene asked for.
#include <gtest/gtest.h>

#include <string>

#include "game/core/Keys.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"

namespace ril::test {

class FieldsB : public ::testing::Test {
protected:
    void SetUp() override {
        place::register_place_scenes();
        install_scene_opener();
        clear_scene_requests();
        set_float("pcmove", 0.135f);
        set_float("amove", 0.115f);
        set_float("kaiwa", 0.01f);
        set_int("msize", 26);
        set_int("member", 2);
        set_int("member1", 1);
        set_int("member2", 2);
        flush();
    }
    void TearDown() override {
        set_scene_opener(nullptr);
        clear_scene_requests();
    }
    // Builds `cls` as its callers do: "start_pos" first, then the factory.
    place::PlaceLayer* open(const std::string& cls, int start_pos, int entry = 0) {
        set_int("start_pos", start_pos);
        flush();
        SceneFactory f = scene_factory(cls);
        if (!f) return nullptr;
        g.run(f(entry), true);
        clear_scene_requests();
        return layer();
    }
    place::PlaceLayer* layer() const {
        if (!g.scene() || g.scene()->children().empty()) return nullptr;
        return dynamic_cast<place::PlaceLayer*>(g.scene()->children()[0]);
    }
    // Puts the whole party on (x, y) at once.
    void stand(place::PlaceLayer* l, int x, int y) {
        for (int s = 0; s < 4; ++s)
            l->record().pc_sprite(s)->set_position(static_cast<float>(x), static_cast<float>(y));
        l->pc_x = x;
        l->pc_y = y;
    }
    void hold(int move) {
        set_int("move", move);
        flush();
    }
    // Advances until a scene is asked for, at most `seconds`.
    bool until_request(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && scene_requests().empty(); ++f) g.advance();
        return !scene_requests().empty();
    }
    // Taps until the open conversation closes or `limit` taps were made.
    int tap_through(int limit) {
        int taps = 0;
        place::PlaceLayer* l = layer();
        while (l && l->kaiwa_cnt != 0 && taps < limit) {
            g.tap(320, 300);
            g.advance();
            ++taps;
        }
        return taps;
    }
    harness::Game g;
};

}  // namespace ril::test
