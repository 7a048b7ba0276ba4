#pragma once
// The besieged castle's places on the harness: the party of this stretch (Sid, Loussier, Crack
// and Dyze), scenes built by class name as their callers build them, and the figures a content
// scene acts with.
#include <string>

#include "../region_fixture.hpp"

namespace ril::test {

// Pad codes of "move".
constexpr int kUp = 1, kDown = 2, kRight = 3, kLeft = 4;

class BesiegedCastleTest : public RegionTest {
protected:
    void SetUp() override {
        RegionTest::SetUp();
        party({1, 2, 3, 4}, 300, 300, 60, 60);
    }
    // A fresh store at a story stage, then the class built at an entry as its opener does.
    place::ContentPlace* build(const char* cls, int stage, int entry) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("story_flg", stage);
        flush();
        return open_place(cls, entry, entry);
    }
    static engine::Sprite* member(place::PlaceLayer* p, int slot) { return p->record().pc_sprite(slot - 1); }
    static engine::Vec2 at(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Where the scene opened last stands the party once its fade is over (it read "start_pos").
    engine::Vec2 arrival() {
        g.finish_transition();
        place::PlaceLayer* next = layer();
        return next ? engine::Vec2{static_cast<float>(next->pc_x), static_cast<float>(next->pc_y)} : engine::Vec2{-1, -1};
    }
    // The only scene asked for since the last clear.
    SceneRequest request() const {
        const auto& r = scene_requests();
        return r.size() == 1 ? r[0] : SceneRequest{"(" + std::to_string(r.size()) + " requests)", 0, 0};
    }
};

}  // namespace ril::test
