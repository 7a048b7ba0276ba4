#pragma once
// The travellers' shrine: sixteen small rooms on the first chapter's world maps, paired by warp
// circles, and one room in the second chapter. The room is the factory's number (shrine_no);
// the tile map and "lastmap" follow "area_map", the arrival side follows "area". A new game
// starts here, and four story stages play in rooms 8 and 20 and in the second-chapter room
// (Map10_1.yaml: the rooms, doors, figures, triggers, conversations and chains).
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map10_1cls : place::PlaceRecord {
    // Story figures of the content; null where the stage has none.
    engine::Sprite* figure1 = nullptr;
    engine::Sprite* figure2 = nullptr;
    engine::Sprite* figure3 = nullptr;
    engine::Sprite* figure4 = nullptr;
    // The one person of the room (the lumberjack, or the monster of the ambush).
    Human* hum = nullptr;
    int shrine_no = 0;
};

class Map10_1 : public place::talk::TalkScene<Map10_1, Map10_1cls> {
    using Base = place::talk::TalkScene<Map10_1, Map10_1cls>;

public:
    // The named hooks its content calls (Map10_1.yaml).
    static std::vector<std::string> hook_names();

    bool init();

    int shrine_variant = 0;  // 0 first chapter, 1 second-chapter room, 2 snow
    int warp_step = 0;
    int room_index = 0;
    int story_stage = 0;
    int warp_asked = 0;

    int shrine_no() { return rec().shrine_no; }

    // The warp question's answer (tag 1 yes, 2 no): yes warps without going back to a line.
    void PushSelect(int tag) override;
    void wapu_set();

protected:
    place::PartChoice part_choice(int start_no) override;
    std::string party_picture(int slot, int code, bool at_build) override;
    void make_cast() override;
    bool warp(place::SpellGate gate) override;
    place::talk::MarkPictures mark_pictures() const override { return place::talk::MarkPictures::AlwaysBang; }
};

// The live build's record (null while no Map10_1 lives).
extern Map10_1cls*& m10_1;

}  // namespace ril
