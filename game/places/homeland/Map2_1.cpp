#include "game/places/homeland/Map2_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/GoldLayer.hpp"

namespace ril {

using namespace place;

namespace {
constexpr int kThrone = 2;
constexpr const char* kPeopleTick = "figures";
constexpr float kTutorialFade = 3.0f;
}  // namespace

std::vector<std::string> Map2_1::hook_names() {
    return {"rest", "gather_party", "rested",
            "king_rubies", "hero_refreshed", "woodcutter_turns", "tutorial_battle"};
}

Map2_1::Map2_1() {
    // The barracks inn is free.
    register_hook("rest", [this] { common.yado(0); });
    register_hook("gather_party", [this] { gather_party(); });
    // Only the night after the report moves the story on.
    register_hook("rested", [] {
        if (get_int(stored::story_flg) == 5) set_int(stored::story_flg, 6);
    });
    // The king's rubies are for a first journey only.
    register_hook("king_rubies", [this] {
        if (plus_flg != 0) return;
        set_int(stored::ruby, get_int(stored::ruby) + 2);
        GoldLayer::Set_Ruby();
    });
    register_hook("hero_refreshed", [] {
        set_int("now_hp1", get_int("max_hp1"));
        set_int("now_mp1", get_int("max_mp1"));
    });
    // The scripted tutorial fight comes back to entry 9.
    register_hook("tutorial_battle", [this] {
        stop_walk_timer();
        open_scene("Battle2", 0, kTutorialFade);
    });
    // The woodcutter turns to the hero as he volunteers.
    register_hook("woodcutter_turns", [this] {
        auto& hum = rec().hum;
        if (hum.size() > 6 && hum[6]) {
            hum[6]->stopAnime();
            hum[6]->ranAnime("FRONT6");
        }
    });
}

bool Map2_1::init() {
    plus_flg = get_int(stored::newgameplus);
    if (!TalkScene::init()) return false;
    return true;
}

void Map2_1::start_figure_timer(bool on) {
    if (on)
        schedule(kPeopleTick, [this](float dt) { npcmoveupdate(dt); }, get_float(stored::npcmove));
    else
        unschedule(kPeopleTick);
}

void Map2_1::npcmoveupdate(float) {
    step_figures();
    if (part != kThrone) return;
    pc_dir = common.moveReturn2(pc_dir);
    rec().pc_sprite1->set_texture(key("pc1_%d.png", pc_dir));
}

RIL_PLACE_SHELL(Map2_1)

}  // namespace ril
