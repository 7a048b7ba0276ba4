#include "game/places/sakura/Map28_1.hpp"

#include <algorithm>

#include "engine/random.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "game/services/rules/Equipment.hpp"

namespace ril {

using namespace place;

place::PlaceRecord*& m28_1 = Map28_1::live_record();

namespace {
constexpr int kCrack = 3;
constexpr int kMaxLevel = 99;
}  // namespace

Map28_1::Map28_1() { register_hook("awakening", [this] { awaken(); }); }

void Map28_1::awaken_record(const content::PlaceContent& c) {
    const bool changed = get_bool(keys::jobchange(kCrack));
    if (!changed) {
        // The job title is stored in the language the game is played in.
        set_string(keys::job(kCrack), c.text("sorcerer", english()));
        flush();
    }
    std::vector<int> spell_at(kMaxLevel + 1, 0), mp_at(kMaxLevel + 1, 0);
    for (const content::TableRow& r : c.table("awakening_spells")) {
        int lv = r.number("level");
        if (lv >= 1 && lv <= kMaxLevel) spell_at[static_cast<std::size_t>(lv)] = r.number("spell");
    }
    for (const content::TableRow& r : c.table("awakening_mp")) {
        int odd = r.fields.count("odd") ? r.number("odd") : r.number("mp");
        for (int lv = std::max(1, r.number("from")); lv <= std::min(kMaxLevel, r.number("to")); ++lv)
            mp_at[static_cast<std::size_t>(lv)] = lv % 2 ? odd : r.number("mp");
    }
    const int level = std::clamp(get_int(keys::lv(kCrack)), 0, kMaxLevel);
    int count = 0, total = 0;
    for (int lv = 1; lv <= level; ++lv) {
        const auto n = static_cast<std::size_t>(lv);
        if (spell_at[n] != 0) {
            ++count;
            set_int(keys::pc_mahou(kCrack, count), spell_at[n]);
            set_int(keys::pc_mahoucnt(kCrack), count);
        }
        const int bit = static_cast<int>(engine::random_u32() & 1u);
        total += mp_at[n] + bit + (changed ? 1 : 0);
    }
    flush();
    set_int(keys::max_mp(kCrack), total);
    set_int(keys::old_mp(kCrack), total);
    flush();
    Soubi_St_Set3(kCrack);
}

void Map28_1::awaken() {
    // A new game plus keeps the record Crack brought along: only the refill.
    if (get_int(stored::newgameplus) == 0) awaken_record(*content());
    set_int(keys::now_hp(kCrack), get_int(keys::max_hp(kCrack)));
    set_int(keys::now_mp(kCrack), get_int(keys::max_mp(kCrack)));
    flush();
}

RIL_PLACE_SHELL(Map28_1)

}  // namespace ril
