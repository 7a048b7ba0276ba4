#include "game/core/Continue.hpp"

#include "engine/log.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril {

namespace {

// Keys a scene hands to the next one; none of them may survive into a resumed game.
constexpr const char* kHandOverKeys[] = {"event_battle", "battle_flg", "area",      "takara_battle",
                                         "start_pos",    "menu",       "gold_hidden"};

constexpr int kSecondChapterOpening = 83;
constexpr int kSecondPartyFirst = 84;
constexpr int kSecondPartyLast = 124;

bool party_knocked_out() {
    int members = party_size();
    int down = 0;
    for (int slot = 1; slot <= members; ++slot)
        if (hp_now(party_member(slot)) == 0) ++down;
    return down == members;
}

void refill(int chara) {
    set_int(keys::now_hp(chara), hp_bound(chara));
    set_int(keys::now_mp(chara), mp_bound(chara));
}

// The key some places need written before their build reads it.
void write_resume_key(int id) {
    const PlaceRow* row = place_of_map(id);
    if (!row || !row->resume_key) return;
    set_int(row->resume_key, row->from_id(row->resume_value, id));
    flush();
}

// The Colosseum (map ids 41-44) restarts an undecided tournament at the entrance with
// "map24flg" cleared; one whose final has been fought (7 and above) resumes where it stood, in
// the hall, lobby or arena at entry 1 (the entrance at 0) with the value kept, so a decided
// tournament is neither fought nor paid again.
bool resume_decided_tournament(int id) {
    constexpr int kFirst = 41, kLast = 44, kFinalFought = 7;
    if (id < kFirst || id > kLast || get_int(stored::map24flg) < kFinalFought) return false;
    static const char* const kScenes[] = {"Map24_1", "Map24_2", "Map24_3", "Map24_4"};
    int entry = id == kFirst ? 0 : 1;
    set_int(stored::start_pos, entry);
    flush();
    open_scene(kScenes[id - kFirst], entry, kContinueFade);
    return true;
}

}  // namespace

void open_revival_town(float fade) {
    set_int(stored::battle_flg, 0);
    set_int(stored::start_pos, revival_entry);
    flush();
    open_scene(revival_town(death_return()), revival_entry, fade);
}

ContinueResult continue_game() {
    if (get_int(stored::opning) == 0) return ContinueResult::NotStarted;

    for (const char* k : kHandOverKeys) set_int(k, 0);
    flush();

    int stage = get_int(stored::story_flg);
    if (stage == kSecondChapterOpening) {
        set_int(stored::start_pos, 3);
        flush();
        open_scene("Field10_1", 0, kContinueFade);
        return ContinueResult::Opened;
    }

    if (party_knocked_out()) {
        refill(stage >= kSecondPartyFirst && stage <= kSecondPartyLast ? 6 : 1);
        open_revival_town(kContinueFade);
        return ContinueResult::Opened;
    }

    int id = get_int(stored::lastmap);
    auto target = map_target(id);
    if (!target) {
        engine::log("continue: no scene for lastmap %d; resuming in the church town", id);
        open_revival_town(kContinueFade);
        return ContinueResult::Opened;
    }
    if (resume_decided_tournament(id)) return ContinueResult::Opened;
    write_resume_key(id);
    open_scene(target->class_name, target->entry, kContinueFade);
    return ContinueResult::Opened;
}

}  // namespace ril
