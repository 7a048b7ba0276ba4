/*
 * Builds the names of stored keys and turns stored numbers into values that callers can loop over
 * and index with. One formatter makes every name here that carries a number, and the equipment
 * functions choose its pattern by kind. The readers treat a bad value in one of two ways: counts
 * and points are held to the nearest bound, while choices and ids fall back to a fixed value.
 * Nothing is cached, so a reader sees the latest stored value on its next call. Only bag_add
 * writes, and it leaves the flush to its caller.
 */
#include "game/core/Keys.hpp"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include "game/core/KeyNames.hpp"

namespace ril {

std::string key(const char* pattern, ...) {
    char buf[128];
    va_list ap;
    va_start(ap, pattern);
    int n = std::vsnprintf(buf, sizeof buf, pattern, ap);
    va_end(ap);
    if (n < 0) return {};
    // vsnprintf returns the full length without the terminator, so 127 characters still fit the
    // buffer and 128 do not.
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    // The first pass used up the argument list, so it has to be started again before the second.
    va_start(ap, pattern);
    std::vsnprintf(out.data(), out.size(), pattern, ap);
    va_end(ap);
    // Drops the extra byte that gave the terminator room.
    out.resize(static_cast<size_t>(n));
    return out;
}

namespace keys {

std::string worn(Equip kind, int pc) {
    switch (kind) {
        case Equip::Buki: return key("pc_buki%i", pc);
        case Equip::Yoroi: return key("pc_yoroi%i", pc);
        case Equip::Tate: return key("pc_tate%i", pc);
        case Equip::Kabuto: return key("pc_kabuto%i", pc);
        case Equip::Akuse: return key("pc_akuse%i", pc);
    }
    // Reached only by a value outside the five kinds; the empty name stands for no key.
    return {};
}

std::string worn_pos(Equip kind, int pc) {
    switch (kind) {
        case Equip::Buki: return key("buki_pos%d", pc);
        case Equip::Yoroi: return key("yoroi_pos%d", pc);
        case Equip::Tate: return key("tate_pos%d", pc);
        case Equip::Kabuto: return key("kabuto_pos%d", pc);
        case Equip::Akuse: return key("akuse_pos%d", pc);
    }
    return {};
}

// The suffix changes with the kind: at for Buki, st for Akuse, df for the other three. Yoroi with
// item 12 gives "yoroi_df12".
std::string equip_value(Equip kind, int item) {
    switch (kind) {
        case Equip::Buki: return key("buki_at%i", item);
        case Equip::Yoroi: return key("yoroi_df%i", item);
        case Equip::Tate: return key("tate_df%i", item);
        case Equip::Kabuto: return key("kabuto_df%i", item);
        case Equip::Akuse: return key("akuse_st%d", item);
    }
    return {};
}

}  // namespace keys

int smargin() { return get_int(stored::smargin, kSmarginDefault); }

int key_pos() {
    int v = get_int(stored::key_pos, kKeyPosDefault);
    // Replaced, not clamped: a stored 4 reads as 2, not as 3.
    return v >= 1 && v <= 3 ? v : kKeyPosDefault;
}

bool english() { return get_int(stored::english) != 0; }
// A stored 2 makes english() true and this false.
bool english_enemy_names() { return get_int(stored::english) == 1; }
bool newgameplus() { return get_int(stored::newgameplus) != 0; }
int story_flg() { return get_int(stored::story_flg); }

// Clamping keeps slot loops within 1 to 4: a stored 0 gives 1 and a stored 9 gives 4.
int party_size() { return std::clamp(get_int(stored::member), 1, 4); }

bool lobby_solo_rule() { return get_int(stored::story_flg) == 37 && get_int(stored::map24flg) > 1 && get_int(stored::lastmap) == 43; }

bool known_character(int id) { return (id >= 1 && id <= 7) || id == 12 || id == 13; }

int party_member(int slot) {
    int id = get_int(keys::member(slot));
    return known_character(id) ? id : 0;
}

int bag_count(int pc) { return std::clamp(get_int(keys::pc_item_cnt(pc)), 0, kBagMax); }
bool bag_add(int pc, int item) {
    const int n = bag_count(pc);
    // max_item() is at most kBagMax, so the new slot never passes 99. It reads 0 when the key was
    // never written, and then every add is refused.
    if (n >= max_item()) return false;
    // Slots count from 1: with 5 items held, the new one goes to slot 6 and the count becomes 6.
    set_int(keys::pc_item(pc, n + 1), item);
    set_int(keys::pc_item_cnt(pc), n + 1);
    return true;
}
int bag_count_bk(int pc) { return std::clamp(get_int(keys::pc_item_cnt_bk(pc)), 0, kBagMax); }
int spell_count(int pc) { return std::clamp(get_int(keys::pc_mahoucnt(pc)), 0, kKnownSpellsMax); }
int max_item() { return std::clamp(get_int(stored::max_item), 0, kBagMax); }
int max_gold() {
    const int v = get_int(stored::max_gold, kMaxGoldDefault);
    // A stored 0 is kept as a real limit; only negative values are replaced.
    return v < 0 ? kMaxGoldDefault : v;
}
int level(int pc) { return std::clamp(get_int(keys::lv(pc)), 0, 99); }
int hp_bound(int pc) { return std::max(get_int(keys::max_hp(pc)), 0); }
int mp_bound(int pc) { return std::max(get_int(keys::max_mp(pc)), 0); }
// hp_bound never goes below 0, which std::clamp needs, as its upper bound may not lie under the
// lower. A stored 150 with a maximum of 120 reads as 120.
int hp_now(int pc) { return std::clamp(get_int(keys::now_hp(pc)), 0, hp_bound(pc)); }
int mp_now(int pc) { return std::clamp(get_int(keys::now_mp(pc)), 0, mp_bound(pc)); }
int text_size() {
    int v = get_int(stored::msize, 26);
    return v > 0 ? v : 26;
}

float stored_seconds(const char* k, float def, float lo, float hi) {
    float v = get_float(k, def);
    // Must come before the clamp, because NaN compares false with both bounds and would pass
    // through. Infinity gives the default as well, not the upper bound.
    if (!std::isfinite(v)) return def;
    return std::clamp(v, lo, hi);
}

float pcmove() { return stored_seconds("pcmove", 0.135f, 0.135f, 0.2f); }
float amove() { return stored_seconds("amove", 0.115f, 0.115f, 0.18f); }
float kaiwa() { return stored_seconds("kaiwa", 0.01f, 0.01f, 0.05f); }
float at_wait() { return stored_seconds("at_wait", 0.8f, 0.3f, 0.8f); }
// Both bounds equal the default, so the result is 0.5 whatever is stored.
float npcmove() { return stored_seconds("npcmove", 0.5f, 0.5f, 0.5f); }

int capped_sum(long long a, long long b, int lo, int hi) {
    // The parameters widen int arguments before the addition: two values of 2,000,000,000 held to
    // INT_MAX give INT_MAX. In yado, a purse of 30 less a price of 50 gives 0.
    return static_cast<int>(std::clamp<long long>(a + b, lo, hi));
}

// A negative price would otherwise add money when it is subtracted.
int price_of(std::string_view k) { return std::max(get_int(k), 0); }

int death_return() {
    int v = get_int(stored::death_return);
    return v >= 1 && v <= 30 ? v : 1;
}

bool second_party_chapter(int story) { return story >= 84 && story <= 124; }
// Both results are string literals, so the pointer stays valid and needs no freeing.
const char* active_purse_key(int story) { return second_party_chapter(story) ? "gold2" : "gold"; }
const char* active_purse_key() { return active_purse_key(story_flg()); }

bool valid_map_id(int id) {
    // The ranges have gaps: 270 and 300 are accepted, 271 to 299 are not, and 600 stands alone.
    return (id >= 1 && id <= 270) || (id >= 300 && id <= 331) || (id >= 400 && id <= 420) ||
           (id >= 500 && id <= 532) || id == 600 || (id >= 700 && id <= 702);
}

}  // namespace ril
