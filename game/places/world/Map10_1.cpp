// The shrine's rooms: which map and music a build shows, where the party arrives, the door, the
// warp circle and its question, the people timers and the story triggers.
#include "game/places/world/Map10_1.hpp"

#include "engine/log.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map10_1cls*& m10_1 = Map10_1::live_record();

const ShrineRoom shrine_rooms[16] = {
    {"map10_1_1_1.tmx", "map10_1_1_2.tmx", "Field1", 10, nullptr, 0, 3, 15},
    {"map10_1_2_1.tmx", "map10_1_2_2.tmx", "Field2", 10, nullptr, 0, 1, 15},
    {"map10_1_2_3.tmx", "map10_1_2_4.tmx", "Field2", 11, nullptr, 0, 7, 24},
    {"map10_1_3_1.tmx", "map10_1_3_2.tmx", "Field3", 10, nullptr, 0, 5, 24},
    {"map10_1_3_3.tmx", "map10_1_3_4.tmx", "Field3", 11, nullptr, 0, 11, 38},
    {"map10_1_4_1.tmx", "map10_1_4_2.tmx", "Field4", 10, nullptr, 0, 9, 38},
    {"map10_1_4_3.tmx", "map10_1_4_4.tmx", "Field4", 11, nullptr, 0, 15, 49},
    {"map10_1_5_1.tmx", "map10_1_5_2.tmx", "Field5", 10, nullptr, 0, 13, 49},
    {"map10_1_5_3.tmx", "map10_1_5_4.tmx", "Field5", 11, nullptr, 0, 19, 50},
    {"map10_1_6_1.tmx", "map10_1_6_2.tmx", "Field6", 20, nullptr, 0, 17, 50},
    {"map10_1_6_3.tmx", "map10_1_6_4.tmx", "Field6", 21, nullptr, 0, 23, 63},
    {"map10_1_7_1.tmx", "map10_1_7_2.tmx", "Field7", 10, nullptr, 0, 21, 63},
    {"map10_1_7_3.tmx", "map10_1_7_4.tmx", "Field7", 11, nullptr, 0, 27, 69},
    {"map10_1_8_1.tmx", "map10_1_8_2.tmx", "Field8", 10, nullptr, 0, 25, 69},
    // No map numbered 8_3 exists: both numbers of this pair show 8_4.
    {"map10_1_8_4.tmx", "map10_1_8_4.tmx", "Field8", 11, "Field12", 11, 31, 76},
    {"map10_1_9_1.tmx", "map10_1_9_2.tmx", "Field9", 10, "Field11", 10, 29, 76},
};

const ShrineRoom* shrine_room(int number) { return number >= 0 && number <= 31 ? &shrine_rooms[number / 2] : nullptr; }

namespace {
constexpr int kCircleX = 697, kCircleY = 1080;
constexpr int kWarpArrivalY = 945, kFootArrivalY = 810;
constexpr int kDoorY = 720;
constexpr int kFigureZ = 3;

bool at(Point p, int x, int y) { return p.x == static_cast<float>(x) && p.y == static_cast<float>(y); }
}  // namespace

const PlaceDef& Map10_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map10_1";
        d.map_id = 300;
        // A shrine walks with the battle step and rolls no encounters; the money display is
        // hidden on every tick, as in a dungeon.
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Warp;
        d.music = "bgm_f6.mp3";
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        d.yes_no = true;
        d.fade_overlay = true;
        // "area" 0: on foot at the door side, facing up; otherwise by warp, facing down.
        d.spawns = {{0, {kCircleX, kFootArrivalY}, 9}, {1, {kCircleX, kWarpArrivalY}, 1}};
        d.spawn_default = d.spawns[0];
        // One view for every entry: it centres the arrival on foot.
        d.offset_default = {-377, -242};
        // The door: the party leaves once the leader stands on the door line or below. Parts are
        // the room pairs (1-16), map variants the chapter (2: the second-chapter room).
        for (int k = 0; k < 16; ++k) {
            const ShrineRoom& r = shrine_rooms[k];
            Area door = Area::outside(-kNoLimit, kNoLimit, kDoorY + 1, kNoLimit);
            if (r.exit2) d.exits.push_back(exit_to({door}, r.exit2, r.exit2_entry, {}, k + 1, 2));
            d.exits.push_back(exit_to({door}, r.exit, r.exit_entry, {}, k + 1));
        }
        return d;
    }();
    return d;
}

TalkRules Map10_1::talk_rules() { return {}; }

PartChoice Map10_1::part_choice(int) {
    room_index = get_int("area_map");
    story_stage = get_int("story_flg");
    shrine_variant = story_stage > 127 ? 2 : (story_stage >= 85 && story_stage <= 124 ? 1 : 0);

    PartChoice c;
    const ShrineRoom* room = shrine_room(shrine_no());
    c.part = room ? shrine_no() / 2 + 1 : 0;  // 0: a number without a door or circle
    c.map_no = shrine_variant + 1;
    if (shrine_variant == 1) {
        c.tmx = "map10_2.tmx";
    } else {
        const ShrineRoom& shown = shrine_room(room_index) ? *shrine_room(room_index) : shrine_rooms[0];
        c.tmx = shrine_variant == 2 ? shown.snow_tmx : shown.tmx;
    }
    engine::log("area_map %d", room_index);
    // The return from the first ambush battle is silent until the talk picks its music.
    bool ambush_return = story_stage == 38 && get_int("event_battle") == 0 && get_int("map10flg") == 1 &&
                         shrine_no() == 8;
    c.music = ambush_return ? "0" : "bgm_f6.mp3";
    c.spawn_entry = get_int("area") != 0 ? 1 : 0;
    c.map_id = 300 + room_index;
    return c;
}

std::string Map10_1::party_picture(int slot, int code, bool) {
    if (slot == 3 && story_stage >= 41 && story_stage <= 48) return key("pc10_%d.png", code);
    return key("pc%d_%d.png", get_int(key("member%d", slot)), code);
}

bool Map10_1::warp(SpellGate) { return common.story_flg_check() ? common.rapido2() : common.rapido(); }

bool Map10_1::init() {
    // The room is the factory's entry ("area" and "area_map" written by the caller).
    rec().shrine_no = factory_entry;
    if (!Base::init()) return false;
    Map10_1cls& r = rec();
    r.overlay->set_position(787, 1125);
    make_hooks();
    make_chains();
    event_cnt = trigger_fired = once_done = warp_ready = warp_asked = 0;
    return true;
}

void Map10_1::make_cast() {
    if (get_int("story_flg") != 122) return;
    Map10_1cls& r = rec();
    r.hum = Human::create("npc18.png", 1);
    r.hum->setPosition({787, 900});
    r.hum->addParent(this, "FRONT1");
    add_child(r.hum);
}

// ---- sprites and timers ----

void Map10_1::set_leader_visible(bool v) { rec().pc_sprite1->set_visible(v); }

void Map10_1::place_figure(engine::Sprite*& slot, const std::string& picture, int x, int y, bool shown) {
    if (!slot) {
        slot = engine::Sprite::create(picture);
        add_child(slot, kFigureZ);
    } else {
        slot->set_texture(picture);
    }
    slot->set_position(static_cast<float>(x), static_cast<float>(y));
    slot->set_visible(shown);
}

namespace {
const char* people_timer(int which) {
    static const char* const names[] = {"npcmoveupdate", "npcmoveupdate2", "npcmoveupdate3", "npcmoveupdate4"};
    return names[which - 1];
}
}  // namespace

void Map10_1::start_people_timer(int which) {
    float every = ril::npcmove();
    switch (which) {
        case 1: schedule(people_timer(1), [this](float dt) { npcmoveupdate(dt); }, every); break;
        case 2: schedule(people_timer(2), [this](float dt) { npcmoveupdate2(dt); }, every); break;
        case 3: schedule(people_timer(3), [this](float dt) { npcmoveupdate3(dt); }, every); break;
        default: schedule(people_timer(4), [this](float dt) { npcmoveupdate4(dt); }, every); break;
    }
}

void Map10_1::stop_people_timer(int which) { unschedule(people_timer(which)); }

void Map10_1::npcmoveupdate(float) {
    Map10_1cls& r = rec();
    figure_dir1 = common.moveReturn2(figure_dir1);
    if (r.figure1) r.figure1->set_texture(key(story_stage == 38 ? "pc5_%d.png" : "pc4_%d.png", figure_dir1));
}

void Map10_1::npcmoveupdate2(float) {
    Map10_1cls& r = rec();
    int* dirs[4] = {&figure_dir1, &figure_dir2, &figure_dir3, &figure_dir4};
    engine::Sprite* figs[4] = {r.figure1, r.figure2, r.figure3, r.figure4};
    for (int i = 0; i < 4; ++i) {
        *dirs[i] = common.moveReturn2(*dirs[i]);
        if (figs[i]) figs[i]->set_texture(key("pc%d_%d.png", i + 1, *dirs[i]));
    }
}

void Map10_1::npcmoveupdate3(float) {
    Map10_1cls& r = rec();
    figure_dir1 = common.moveReturn2(figure_dir1);
    if (r.figure1) r.figure1->set_texture(key("pc6_%d.png", figure_dir1));
    figure_dir3 = common.moveReturn3(figure_dir3);
    if (r.figure3) r.figure3->set_texture(key("npc29_%d.png", figure_dir3));
}

void Map10_1::npcmoveupdate4(float) {
    Map10_1cls& r = rec();
    figure_dir1 = common.moveReturn2(figure_dir1);
    if (r.figure1) r.figure1->set_texture(key("pc2_%d.png", figure_dir1));
}

// ---- story triggers and the warp circle ----

void Map10_1::open_story_talk(const std::string& name, int no, bool lead_in) {
    trigger_fired = 1;
    set_int("eventstop", 1);
    flush();
    setViewPointCenter();
    kaiwa_cnt = 1;
    open_talk(name, no, lead_in ? 1.0 : -1.0);
}

bool Map10_1::story_triggers() {
    Map10_1cls& r = rec();
    const Point leader = pc_pos[0];
    const int room = shrine_no();

    // The opening of a new game: the second character steps off the circle and out.
    if (story_stage == 0) {
        set_leader_visible(false);
        pc_pos[0] = {static_cast<float>(kCircleX), static_cast<float>(kCircleY)};
        place_figure(r.figure1, "pc2_1.png", kCircleX, kCircleY, false);
        r.figure1->set_z(0);
        set_int("eventstop", 1);
        flush();
        setViewPointCenter();
        figure_dir1 = 1;
        engine::log("kokokita");
        start_people_timer(4);
        open_talk("opening", 9, -1);
        return true;
    }
    // Figures of the stage, once per build; the tick goes on.
    if (story_stage == 38 && room == 8 && once_done == 0) {
        once_done = 1;
        if (PlaceCore::start_no != 2) {
            r.hum = Human::create("npc19.png", 1);
            r.hum->setPosition({static_cast<float>(kCircleX), static_cast<float>(kCircleY)});
            r.hum->addParent(this, "FRONT1");
            add_child(r.hum);
            r.hum->setVis(false);
        }
        if (PlaceCore::start_no > 0) {
            place_figure(r.figure1, "pc5_9.png", kCircleX, 675, false);
            figure_dir1 = 9;
        }
    } else if (story_stage == 51 && room == 20 && once_done == 0) {
        once_done = 1;
        place_figure(r.figure1, "pc4_1.png", kCircleX, 990, true);
        figure_dir1 = 1;
    } else if (story_stage == 63 && room == 20 && once_done == 0 && get_int("map39flg") == 1) {
        once_done = 1;
        place_figure(r.figure1, "pc1_9.png", 652, 900, true);
        place_figure(r.figure2, "pc2_9.png", 697, 900, true);
        place_figure(r.figure3, "pc3_9.png", 742, 900, true);
        figure_dir1 = figure_dir2 = figure_dir3 = 9;
        place_figure(r.figure4, "pc4_13.png", 517, 990, true);
        figure_dir4 = 13;
        for (int s = 0; s < 4; ++s) r.pc_sprite(s)->set_visible(false);
    }
    // The second-chapter room: the prince on the circle meets the girl who takes him across.
    if (story_stage == 122 && at(leader, kCircleX, kCircleY)) {
        set_int("eventstop", 1);
        flush();
        place_figure(r.figure3, "npc29_5.png", kCircleX, kDoorY, false);
        figure_dir3 = 5;
        place_figure(r.figure1, "pc6_9.png", kCircleX, kCircleY, true);
        figure_dir1 = 9;
        set_leader_visible(false);
        start_people_timer(3);
        open_talk("crossing", 7, -1);
        return true;
    }
    // The warp circle asks once per build.
    warp_ready = 0;
    const ShrineRoom* row = shrine_room(room);
    if (warp_asked == 0 && row && at(leader, kCircleX, kCircleY) && story_stage > row->opens) warp_ready = 1;
    if (warp_ready == 1) {
        set_int("eventstop", 1);
        flush();
        setViewPointCenter();
        open_talk("warp", 1, -1);
        return true;
    }
    if (story_stage == 38 && PlaceCore::start_no == 1 && room == 8) {
        r.pc_sprite1->set_texture("pc1_9.png");
        if (r.hum) r.hum->setVis(true);
        start_people_timer(1);
        open_story_talk("stranger", 3, false);
        return true;
    }
    if (story_stage == 38 && PlaceCore::start_no == 2 && room == 8) {
        r.pc_sprite1->set_texture("pc1_13.png");
        if (r.figure1) {
            r.figure1->set_position(742, 945);
            r.figure1->set_visible(true);
        }
        figure_dir1 = 5;
        start_people_timer(1);
        open_story_talk("crowley_joins", 4, false);
        return true;
    }
    if (story_stage == 38 && room == 8 && leader.y >= kWarpArrivalY) {
        if (r.hum) r.hum->setVis(true);
        open_story_talk("ambush", 2, false);
        return true;
    }
    if (story_stage == 51 && room == 20 && leader.y >= 855) {
        start_people_timer(1);
        open_story_talk("dyze_waits", 5, false);
        return true;
    }
    if (story_stage == 63 && room == 20 && get_int("map39flg") == 1) {
        start_people_timer(2);
        open_story_talk("gathering", 6, true);
        return true;
    }
    return false;
}

// ---- the warp ----

void Map10_1::PushSelect(int tag) {
    Map10_1cls& r = rec();
    if (tag == 1) {
        common.se_select("se_hokora.mp3");
        for (int s = 0; s < 4; ++s) r.pc_sprite(s)->set_visible(false);
        r.mes_label->set_visible(false);
        r.mes_window->set_visible(false);
        r.yes_no_menu->set_visible(false);
        warp_step = 19;
        after(r.overlay, engine::fade_out(0.1), [this] { wapu_set(); });
        return;
    }
    common.se_select("battle_return.mp3");
    kaiwa_cnt = 3;
    r.yes_no_menu->set_visible(false);
    set_int("animestop", 0);
    flush();
    talk.kaiwa_set();
}

void Map10_1::wapu_set() {
    ++warp_step;
    if (warp_step < 20) {
        engine::TextureCache::instance().remove_unused();
        after(rec().overlay, engine::fade_out(0.1), [this] { wapu_set(); });
        return;
    }
    const ShrineRoom* row = shrine_room(shrine_no());
    if (!row) return;
    stop_walk_timer();
    set_int("area", 1);
    flush();
    set_int("area_map", row->partner);
    flush();
    open_scene("Map10_1", row->partner, 3.0f);
}

}  // namespace ril
