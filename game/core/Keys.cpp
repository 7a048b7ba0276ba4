#include "game/core/Keys.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace ril {

std::string key(const char* pattern, ...) {
    char buf[128];
    va_list ap;
    va_start(ap, pattern);
    int n = std::vsnprintf(buf, sizeof buf, pattern, ap);
    va_end(ap);
    if (n < 0) return {};
    if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
    std::string out(static_cast<size_t>(n) + 1, '\0');
    va_start(ap, pattern);
    std::vsnprintf(out.data(), out.size(), pattern, ap);
    va_end(ap);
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

int smargin() { return get_int("smargin", kSmarginDefault); }

int key_pos() {
    int v = get_int("key_pos", kKeyPosDefault);
    return v >= 1 && v <= 3 ? v : kKeyPosDefault;
}

bool english() { return get_int("english") != 0; }
bool newgameplus() { return get_int("newgameplus") != 0; }
int story_flg() { return get_int("story_flg"); }

int party_size() { return std::clamp(get_int("member"), 1, 4); }
int party_member(int slot) { return get_int(keys::member(slot)); }

int death_return() {
    int v = get_int("death_return");
    return v >= 1 && v <= 30 ? v : 1;
}

bool second_party_chapter(int story) { return story >= 84 && story <= 124; }
const char* active_purse_key(int story) { return second_party_chapter(story) ? "gold2" : "gold"; }
const char* active_purse_key() { return active_purse_key(story_flg()); }

bool valid_map_id(int id) {
    return (id >= 1 && id <= 270) || (id >= 300 && id <= 331) || (id >= 400 && id <= 420) ||
           (id >= 500 && id <= 532) || id == 600 || (id >= 700 && id <= 702);
}

}  // namespace ril
