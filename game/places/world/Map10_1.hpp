#pragma once
// The travellers' shrine: sixteen small rooms on the first chapter's world maps, paired by warp
// circles, and one room in the second chapter. The room is the factory's number (shrine_no);
// the tile map and "lastmap" follow "area_map", the arrival side follows "area". A new game
// starts here, and four story stages play in rooms 8 and 20 and in the second-chapter room.
#include <string>

#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map10_1cls : place::PlaceRecord {
    // Story figures made by the triggers; null until made.
    engine::Sprite* figure1 = nullptr;
    engine::Sprite* figure2 = nullptr;
    engine::Sprite* figure3 = nullptr;
    engine::Sprite* figure4 = nullptr;
    // The one person of the room (the lumberjack, or the monster of the ambush). The pattern's
    // numbered people stay empty: nobody here is frozen by the menu.
    Human* hum = nullptr;
    int shrine_no = 0;
};

// One room pair of the shrine.
struct ShrineRoom {
    const char* tmx;
    const char* snow_tmx;
    const char* exit;   // world map the door opens
    int exit_entry;
    const char* exit2;  // second-chapter target (nullptr: same as exit)
    int exit2_entry;
    int partner;        // number the warp opens
    int opens;          // the circle works once "story_flg" is above this
};

// Rows by pair (number / 2).
extern const ShrineRoom shrine_rooms[16];
// The row of a room number, or null outside 0-31.
const ShrineRoom* shrine_room(int number);

class Map10_1 : public place::talk::TalkScene<Map10_1, Map10_1cls> {
    using Base = place::talk::TalkScene<Map10_1, Map10_1cls>;

public:
    static const place::PlaceDef& data();
    static place::talk::TalkRules talk_rules();
    // The named hooks its conversations call (Map10_1.yaml).
    static std::vector<std::string> hook_names();

    bool init();

    // Layer members of the shrine.
    int figure_dir1 = 0, figure_dir2 = 0, figure_dir3 = 0, figure_dir4 = 0;
    int warp_ready = 0;
    int trigger_fired = 0;
    int once_done = 0;
    int shrine_variant = 0;  // 0 first chapter, 1 second-chapter room, 2 snow
    int warp_step = 0;
    int room_index = 0;
    int story_stage = 0;
    int warp_asked = 0;

    int shrine_no() { return rec().shrine_no; }

    // The warp question's answer (tag 1 yes, 2 no): yes warps without going back to a line.
    void PushSelect(int tag) override;
    void wapu_set();

    // People timers: walk frames of the story figures.
    void npcmoveupdate(float dt) override;
    void npcmoveupdate2(float dt);
    void npcmoveupdate3(float dt);
    void npcmoveupdate4(float dt);

    // Story chains, one step per call.
    void event_set();
    void event_set2();
    void event_set3();
    void event_set4();

protected:
    place::PartChoice part_choice(int start_no) override;
    std::string party_picture(int slot, int code, bool at_build) override;
    bool story_triggers() override;
    void make_cast() override;
    bool warp(place::SpellGate gate) override;
    place::talk::MarkPictures mark_pictures() const override { return place::talk::MarkPictures::AlwaysBang; }

private:
    // The story triggers that open a conversation share this ending.
    void open_story_talk(const std::string& name, int no, bool lead_in);
    void start_people_timer(int which);
    void stop_people_timer(int which);
    // Chain helpers: a line that waits for an action, and its return with the line's speaker.
    void hide_window();
    void resume_line(const place::talk::Speaker& ja, const place::talk::Speaker& en);
    void resume_line(const place::talk::Speaker& who) { resume_line(who, who); }
    void place_figure(engine::Sprite*& slot, const std::string& picture, int x, int y, bool shown);
    void move_figure(engine::Sprite* s, float seconds, int x, int y, std::function<void()> then);
    void cover(bool in, float seconds, std::function<void()> then);
    void set_leader_visible(bool v);
    void make_hooks();
    void make_chains();

    place::talk::Chain chain3_, chain4_, chain5_, chain6_, chain7_, chain9_;
};

// The live build's record (null while no Map10_1 lives).
extern Map10_1cls*& m10_1;

}  // namespace ril
