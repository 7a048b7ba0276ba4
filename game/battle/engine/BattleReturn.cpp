#include "game/battle/engine/BattleEngine.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "game/battle/engine/EngineParts.hpp"
#include "game/core/Continue.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/StoryReturn.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::battle {

using namespace parts;

namespace {

struct Opening {
    const char* cls;
    int entry;
    float fade;
};

void open(const Opening& r) {
    flush();
    open_scene(r.cls, r.entry, r.fade);
}

}  // namespace

// ------------------------------------------------------------------------------------------
// Returns

void BattleEngine::Death_Retuen() {
    if (b.return_flg) return;
    b.return_flg = true;
    bool second = common_.story_flg_check() == 1;
    // The chapter's hero stands up again with the maximum the battle read for slot 1; when slot 1
    // held someone else (or no known character), with the hero's own stored maximum.
    const int hero = second ? 6 : 1;
    const bool hero_read = b.pc_max > 1 && b.pc_no[1] == hero;
    set_int(keys::now_hp(hero), hero_read ? b.max_hp[1] : get_int(keys::max_hp(hero)));
    set_int(keys::now_mp(hero), hero_read ? b.max_mp[1] : get_int(keys::max_mp(hero)));
    const char* purse = active_purse_key();
    set_int(purse, std::max(get_int(purse), 0) / 2);
    for (int s = 2; s < b.pc_max; ++s) {
        auto i = static_cast<size_t>(s);
        if (b.pc_no[i] == 0) continue;
        set_int(keys::now_hp(b.pc_no[i]), 0);
        set_int(keys::now_mp(b.pc_no[i]), b.now_mp[i]);
    }
    set_int(stored::eventstop, 0);
    set_int(stored::animestop, 0);
    set_int(stored::battle_flg, 0);
    flush();
    if (get_int(stored::event_battle) == 1) {
        set_int(stored::event_battle, 0);
        flush();
        int S = b.story_no;
        if (S == 8 && get_int(stored::map9flg2) == 1) {
            set_int(stored::start_pos, 6);
            set_int(stored::map9flg2, 2);
            open({"Map9_1", 6, kStoryFade});
            return;
        }
        if (S == 37 && get_int(stored::map24flg) > 6) {
            set_int(stored::start_pos, 1);
            open({"Map24_4", 1, kStoryFade});
            return;
        }
        if (S == 37 && get_int(stored::map24flg) >= 1 && get_int(stored::map24flg) <= 6) {
            set_int(stored::map24flg, 0);
            flush();
        }
        if (S == 38 && get_int(stored::map10flg) == 1) {
            set_int(stored::area, 1);
            set_int(stored::start_pos, get_int(stored::map10flg));
            open({"Map10_1", 8, kStoryFade});
            return;
        }
        // The temple's awakening is undone: in a new game plus it rewrote nothing (Crack's record
        // came along whole), so there is nothing to take back.
        if (S == 48 && get_int(stored::newgameplus) == 0) {
            if (!get_bool("jobchange3"))
                set_string("job3", !english() ? "大魔道士の弟" : "Brother of Grand Sorcerer");
            for (int k = 1; k <= 27; ++k) set_int(key("pc3_mahou%i", k), 0);
            set_int("now_mp3", 0);
            set_int("max_mp3", 0);
            // Its MP base too, or the next look at his equipment would give the MP back.
            set_int("old_mp3", 0);
            set_int("pc3_mahoucnt", 0);
            flush();
        }
    }
    open_revival_town(kReturnFade);
}

// A story fight's way back, as its place's content gives it: the keys in order, one flush, the scene.
void BattleEngine::story_return(const StoryReturn& r) {
    engine::log("battle return %s", r.row.c_str());
    r.write();
    open({r.to.c_str(), r.entry, r.fade});
}

void BattleEngine::Battle_Retuen() {
    if (b.return_flg) return;
    b.return_flg = true;
    set_int(stored::eventstop, 0);
    set_int(stored::animestop, 0);
    set_int(stored::menu, 0);
    set_int(stored::mapchange, 1);
    flush();
    if (get_int(stored::f1event) == 0 && get_int(stored::story_flg) > 2) {
        set_int(stored::f1event, 1);
        flush();
    }
    if (get_int(stored::event_battle) == 1) {
        set_int(stored::event_battle, 0);
        flush();
        if (std::optional<StoryReturn> r = story_return_finder ? story_return_finder(b.story_no) : std::nullopt) {
            story_return(*r);
            return;
        }
    }
    Select_Return_Map();
}

const char* battle_return_class(int M) {
    const PlaceRow* row = place_of_map(M);
    return row && row->battle_return ? row->class_name : nullptr;
}

void BattleEngine::Select_Return_Map() {
    int M = get_int(stored::lastmap);
    if (const char* cls = battle_return_class(M)) {
        if (M >= 19 && M <= 23 && get_int(stored::map13flg) == 0) {
            set_int(stored::map13flg, 1);
            flush();
        }
        open_scene(cls, 0, kReturnFade);
        return;
    }
    // A place outside the table: back to the place itself where it is known, else to the
    // church town at its own entry, rather than leaving the battle screen up for good.
    if (auto t = map_target(M)) {
        open_scene(t->class_name, t->entry, kReturnFade);
        return;
    }
    open_revival_town(kReturnFade);
}

}  // namespace ril::battle
