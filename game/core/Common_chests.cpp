// Treasure chests: an item for the first member with room, money for the purse in force.
#include <algorithm>
#include <cstdio>

#include "game/core/Common.hpp"
#include "game/core/Hooks.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {

std::string format2(const char* pattern, const std::string& a, const std::string& b) {
    int n = std::snprintf(nullptr, 0, pattern, a.c_str(), b.c_str());
    std::string out(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern, a.c_str(), b.c_str());
    out.resize(out.size() - 1);
    return out;
}

std::string format1(const char* pattern, const std::string& a) {
    int n = std::snprintf(nullptr, 0, pattern, a.c_str());
    std::string out(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern, a.c_str());
    out.resize(out.size() - 1);
    return out;
}

}  // namespace

int Common::takarabako_slot() {
    int max_item = ril::max_item();
    int slots = party_size();
    for (int s = 1; s <= slots; ++s) {
        if (bag_count(party_member(s)) < max_item) return s;
    }
    return 0;
}

std::string Common::takarabako(int item) { return takarabako(item, {}); }

Common::Pickup Common::takarabako_take(int item) {
    bool en = ril::english();
    int receiver = takarabako_slot();
    if (receiver == 0) {
        set_bool(stored::takara_check, false);
        return {en ? "You can not have items more." : "持ち物がいっぱいで  \nアイテムを入手できなかった。", false, false};
    }
    const bool sound = !get_bool(stored::nose);
    if (!sound) set_bool(stored::nose, false);
    int n = party_member(receiver);
    std::string name = get_string(keys::pcname(n));
    std::string item_name = get_string(keys::item(item));
    set_bool(stored::takara_check, true);
    bag_add(n, item);
    return {format2(en ? "%s got the “%s“!" : "%sは%sを手に入れた！", name, item_name), true, sound};
}

std::string Common::takarabako(int item, std::string_view flag) {
    // The sound and its flush come first: the item, the pick-up mark and the caller's flag then
    // go to the save together, so a stop between them could neither lose the item nor give it
    // twice.
    if (takarabako_slot() != 0 && !get_bool(stored::nose)) se_select("se_takara.mp3");
    const Pickup p = takarabako_take(item);
    if (!p.taken) {
        flush();
    } else if (!flag.empty()) {
        // A plain pick-up leaves the flush to the caller, which writes its own mark with it.
        set_bool(flag, true);
        flush();
    }
    return p.message;
}

std::string Common::takarabako2(int amount, const std::string& text) {
    bool en = ril::english();
    se_select("se_takara.mp3");
    const char* purse = active_purse_key();
    const int before = std::max(get_int(purse), 0);  // a damaged purse below 0 holds nothing
    set_int(purse, capped_sum(before, amount, 0, max_gold()));
    set_bool(stored::takara_check, true);
    if (Hooks::gold_set_gold) Hooks::gold_set_gold();
    // The line tells what the chest held, as the caller wrote it, even when the cap kept some out.
    return format1(en ? "Gained %s Rils!" : "%sリルを手に入れた！", text);
}

}  // namespace ril
