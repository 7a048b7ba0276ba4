// Inventory and equipment rules, story-stage tests, party pictures and spell teaching.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "game/core/Common.hpp"
#include "game/core/CommonTrace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

namespace {

// Keys of the five worn positions, with the character number filled in for %d. emark_check and
// bag_remove both walk this list, so a kind added here must also have its position stored under
// such a key.
const char* const kWornKeys[5] = {"buki_pos%d", "yoroi_pos%d", "tate_pos%d", "kabuto_pos%d",
                                  "akuse_pos%d"};

// An equipment list written as closed ranges {lo, hi}.
struct Range {
    int lo, hi;
};
using List = std::initializer_list<Range>;

// Both ends of a range count, so {209, 212} matches 209, 210, 211 and 212.
bool on(List list, int id) {
    for (const Range& r : list)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}

// Group 1: characters 1 and 6.
const List kBase16 = {{102, 103}, {105, 106}, {110, 110}, {112, 112}, {115, 115}, {117, 117},
                      {123, 123}, {125, 125}, {131, 131}, {133, 133}, {136, 136}, {138, 138},
                      {146, 146}, {150, 150}, {152, 153}, {201, 202}, {204, 205}, {207, 207},
                      {209, 212}, {216, 216}, {218, 219}, {223, 223}, {225, 225}, {228, 228},
                      {234, 234}, {301, 306}, {309, 310}, {312, 313}, {315, 315}, {401, 403},
                      {405, 405}, {407, 409}, {412, 414}, {416, 417}, {422, 422}};
// Ids a character gains on top of the base list once blessed. soubi_check consults both lists,
// soubi_check2 only this one.
const List kBless16 = {{108, 108}, {113, 113}, {121, 121}, {128, 128}, {135, 135}, {139, 139},
                       {141, 141}, {148, 148}, {222, 222}, {224, 224}, {226, 226}, {229, 229},
                       {231, 231}, {237, 237}, {307, 307}, {311, 311}, {421, 421}, {522, 523}};
// Group 2: character 2.
const List kBase2 = {{101, 101}, {107, 107}, {111, 112}, {114, 114}, {119, 119}, {124, 124},
                     {126, 126}, {130, 130}, {132, 132}, {145, 145}, {151, 151}, {201, 203},
                     {206, 206}, {208, 208}, {211, 211}, {220, 221}, {227, 227}, {230, 230},
                     {233, 233}, {301, 302}, {312, 312}, {315, 315}, {401, 402}, {404, 406},
                     {410, 411}, {414, 414}, {422, 422}};
const List kBless2 = {{131, 131}, {141, 141}, {214, 214}, {217, 217}, {222, 222},
                      {235, 235}, {306, 306}, {418, 418}, {520, 521}};
// Group 3: characters 3 and 5.
const List kBase35 = {{104, 104}, {109, 109}, {112, 112}, {116, 116}, {118, 118}, {122, 122},
                      {129, 129}, {144, 144}, {151, 151}, {201, 204}, {206, 206}, {208, 208},
                      {211, 212}, {215, 216}, {221, 221}, {223, 223}, {227, 227}, {232, 232},
                      {301, 302}, {311, 311}, {315, 315}, {401, 401}, {403, 403}, {405, 405},
                      {408, 408}, {411, 411}, {414, 415}, {422, 422}};
const List kBless35 = {{141, 141}, {217, 217}, {224, 224}, {229, 229}, {236, 236},
                       {306, 306}, {419, 419}, {520, 521}};
// Group 4: character 4.
const List kBase4 = {{102, 103}, {105, 106}, {110, 110}, {115, 115}, {117, 117}, {120, 120},
                     {123, 125}, {133, 133}, {136, 136}, {138, 138}, {142, 142}, {149, 149},
                     {152, 153}, {201, 202}, {205, 205}, {207, 209}, {213, 213}, {218, 219},
                     {225, 225}, {228, 228}, {230, 230}, {239, 239}, {301, 305}, {308, 310},
                     {312, 312}, {314, 315}, {401, 407}, {409, 410}, {412, 413}, {416, 417},
                     {422, 422}};
const List kBless4 = {{127, 127}, {131, 131}, {134, 134}, {137, 137}, {140, 141}, {143, 143},
                      {147, 147}, {226, 226}, {231, 231}, {238, 238}, {306, 307}, {311, 311},
                      {420, 420}, {522, 522}};

// Selects the label Get_Soubi_St prints for an accessory; None prints an empty text.
enum class Stat { None, Attack, Defence, Speed, SpeedDoubled, Hp, Mp };

// Ids without a case, such as 524, give None, so they show no stat even though they can be worn.
Stat accessory_kind(int id) {
    switch (id) {
        case 501: case 506: case 511: case 515: case 522: case 523: return Stat::Attack;
        case 502: case 507: case 512: case 516: return Stat::Defence;
        case 503: case 508: case 513: case 517: return Stat::Speed;
        case 519: return Stat::SpeedDoubled;
        case 504: case 509: case 514: case 518: return Stat::Hp;
        case 505: case 510: case 520: case 521: return Stat::Mp;
        default: return Stat::None;
    }
}

// The pattern must take exactly one int. Text beyond 63 bytes would be cut, not written past the
// buffer.
std::string format(const char* pattern, int value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

}  // namespace

// Integer division leaves the hundreds: 415 gives 4. Ids below 100 give 0 and those from 600 up
// give 6, so the result stays within 0 to 6.
int Common::Item_Icon_Select(int id) {
    if (id < 100) return 0;
    if (id >= 600) return 6;
    return id / 100;
}

// Returns 1 when one of the five worn positions equals the slot. Pass slots from 1 up: 0 is stored
// for nothing worn and would match an empty place.
int Common::emark_check(int chara, int slot) {
    for (const char* k : kWornKeys)
        if (get_int(key(k, chara)) == slot) return 1;
    return 0;
}

// Finds the first bag slot holding the id, or 0 if there is none. In a bag of 102, 202, 1, 1 the
// id 1 gives slot 3. Id 0 means no item and returns early.
int Common::emark_set(int chara, int id) {
    if (id == 0) return 0;
    int cnt = bag_count(chara);
    for (int i = 1; i <= cnt; ++i)
        if (get_int(keys::pc_item(chara, i)) == id) return i;
    return 0;
}

int Common::item_max_check() {
    int slots = party_size();
    // Under the solo rule only the bag of the first member counts.
    if (lobby_solo_rule()) slots = 1;
    int max_item = ril::max_item();
    int room = 0;
    for (int s = 1; s <= slots; ++s) {
        int n = party_member(s);
        // An overfull (damaged) bag takes no room from the others.
        room += std::max(max_item - bag_count(n), 0);
    }
    // The answer is 1 for full, not for room. With a limit of 15 and bags of 15 and 13 entries,
    // room is 2 and the result 0.
    return room < 1 ? 1 : 0;
}

// bag_remove does not flush, so a caller with more writes to make can call it directly and flush
// them together.
void Common::com_item_delete(int slot, int count, int chara) {
    bag_remove(slot, count, chara);
    flush();
}

// count is the number of entries in the bag before the removal, not how many to remove: one call
// takes out one entry.
void Common::bag_remove(int slot, int count, int chara) {
    common_trace("com_item_delete %d %d %d", slot, count, chara);
    // No bag holds more than kBagMax entries, whatever count the caller read.
    count = std::min(count, kBagMax);
    // A slot outside the bag would shift nothing yet lose the count.
    if (slot < 1 || slot > count) return;
    // Closes the gap by moving each later entry down one place. Removing slot 2 of 4 copies 3 to
    // 2, 4 to 3 and then slot 5, just past the count, to 4.
    for (int i = slot; i <= count; ++i) {
        set_int(keys::pc_item(chara, i), get_int(keys::pc_item(chara, i + 1)));
        for (const char* k : kWornKeys) {
            std::string wk = key(k, chara);
            // A worn position follows its item down. The slots are visited in rising order, so a
            // position changed from 4 to 3 is not met again: the next step looks for 5. The
            // position of the removed entry itself is not reset here.
            if (get_int(wk) == i + 1) set_int(wk, i);
        }
    }
    set_int(keys::pc_item_cnt(chara), count - 1);
}

// The hundreds of the id choose which stored value is read: 1 for attack, 2 to 4 for the three
// kinds of defence, and 5 goes through accessory_kind. Ids below 100 or from 600 up give an empty
// text.
std::string Common::Get_Soubi_St(int id) {
    bool en = ril::english();
    if (id < 100) return "";
    if (id < 200) return format(en ? "AT %d" : "攻 %d", get_int(keys::equip_value(keys::Equip::Buki, id)));
    if (id < 300) return format(en ? "DF %d" : "防 %d", get_int(keys::equip_value(keys::Equip::Yoroi, id)));
    if (id < 400) return format(en ? "DF %d" : "防 %d", get_int(keys::equip_value(keys::Equip::Tate, id)));
    if (id < 500) return format(en ? "DF %d" : "防 %d", get_int(keys::equip_value(keys::Equip::Kabuto, id)));
    if (id < 600) {
        int v = get_int(keys::equip_value(keys::Equip::Akuse, id));
        switch (accessory_kind(id)) {
            case Stat::Attack: return format(en ? "AT %d" : "攻 %d", v);
            case Stat::Defence: return format(en ? "DF %d" : "防 %d", v);
            case Stat::Speed: return format(en ? "SP %d" : "早さ %d", v);
            // A fixed text; the stored value v is not shown for this kind.
            case Stat::SpeedDoubled: return en ? "SP×2" : "早さ２倍";
            case Stat::Hp: return format("HP %d", v);
            case Stat::Mp: return format("MP %d", v);
            case Stat::None: return "";
        }
    }
    return "";
}

int Common::soubi_check(int chara, int id) {
    if (chara == 7) return 1;
    // With 7 already answered above, this leaves 1 to 6, and each of those has a case in the
    // switch. Without it, base and bless could still be null when they are dereferenced.
    if (chara < 1 || chara > 7) return 0;
    // Characters 1 to 6 can all wear these. The gap from 520 to 523 is deliberate in effect: those
    // ids appear only in the blessed lists, which decide them per character.
    if (id >= 600 || id == 524 || (id >= 501 && id <= 519)) return 1;
    const List* base = nullptr;
    const List* bless = nullptr;
    bool blessed = false;
    switch (chara) {
        case 1: base = &kBase16; bless = &kBless16; blessed = get_bool("jobchange1"); break;
        case 6: base = &kBase16; bless = &kBless16; blessed = get_bool("jobchange6"); break;
        case 2: base = &kBase2; bless = &kBless2; blessed = get_bool("jobchange2"); break;
        case 3: base = &kBase35; bless = &kBless35; blessed = get_bool("jobchange3"); break;
        // No flag is read for character 5; it counts as blessed whatever is stored.
        case 5: base = &kBase35; bless = &kBless35; blessed = true; break;
        case 4: base = &kBase4; bless = &kBless4; blessed = get_bool("jobchange4"); break;
    }
    // For character 2, id 131 is missing from the base list but present in the blessed one, so it
    // passes only while jobchange2 is set. What both lists refuse can still pass through
    // seiken_soubi.
    if (on(*base, id) || (blessed && on(*bless, id))) return 1;
    return seiken_soubi(chara, id);
}

// Tests the blessed list alone and ignores the jobchange flags. Here 7 falls to the default and
// gives 0, although soubi_check lets character 7 wear everything.
int Common::soubi_check2(int group, int id) {
    switch (group) {
        case 1: case 6: return on(kBless16, id) ? 1 : 0;
        case 2: return on(kBless2, id) ? 1 : 0;
        case 3: case 5: return on(kBless35, id) ? 1 : 0;
        case 4: return on(kBless4, id) ? 1 : 0;
        default: return 0;
    }
}

// Ability 26 in one of the six slots opens these five ids to a character. All five are also in
// kBless16, so for characters 1 and 6 this matters only while they are not blessed.
int Common::seiken_soubi(int chara, int id) {
    if (id != 108 && id != 113 && id != 121 && id != 128 && id != 135) return 0;
    for (int a = 1; a <= 6; ++a)
        if (get_int(keys::pc_abi(chara, a)) == 26) return 1;
    return 0;
}

// True for stages 41 to 48, both included; GetPlayerSprite uses it to swap the picture in place 3.
int Common::crack_check() {
    int s = get_int(stored::story_flg);
    return (s >= 41 && s <= 48) ? 1 : 0;
}

int Common::story_flg_check() {
    int s = get_int(stored::story_flg);
    return (s >= 84 && s <= 124) ? 1 : 0;
}

// The picture set comes from the member key, from a separate key when dlc is 1, or from the slot
// number itself for other values. With dlc 0, slot 3, stage 45 and code 2 the name is pc10_2.png.
std::string Common::GetPlayerSprite(int slot, int code) {
    int dlc = get_int(stored::dlc);
    int set;
    if (dlc == 0)
        set = (slot == 3 && crack_check()) ? 10 : get_int(keys::member(slot));
    else if (dlc == 1)
        set = get_int(key("member%d_dlc1", slot));
    else
        set = slot;
    return key("pc%d_%d.png", set, code);
}

// Appends the spell unless it is already listed. With three known, a new one goes to slot 4 and
// the count becomes 4; a duplicate returns before anything is written.
void Common::sido_mahou_check(int chara, int spell) {
    int c = get_int(keys::pc_mahoucnt(chara));
    for (int i = 1; i <= c; ++i)
        if (get_int(keys::pc_mahou(chara, i)) == spell) return;
    set_int(keys::pc_mahou(chara, c + 1), spell);
    set_int(keys::pc_mahoucnt(chara), c + 1);
    flush();
}

// Gives character 3 the spells due at its current level that it does not yet have, but only while
// jobchange3 is set.
void Common::crack_mahou_check() {
    int lv = get_int("lv3");
    int c = get_int("pc3_mahoucnt");
    if (!get_bool("jobchange3")) return;
    std::vector<int> known;
    for (int i = 1; i <= c; ++i) {
        known.push_back(get_int(key("pc3_mahou%i", i)));
        common_trace("mno %d", known.back());
    }
    struct Learn {
        int spell, level;
    };
    for (Learn l : {Learn{1, 3}, {2, 17}, {9, 26}, {3, 33}, {4, 39}, {10, 41}}) {
        // At level 30 with only spell 1 known, spells 2 and 9 are added in slots 2 and 3, and
        // those for levels 33, 39 and 41 are passed over.
        if (lv < l.level || std::find(known.begin(), known.end(), l.spell) != known.end()) continue;
        ++c;
        known.push_back(l.spell);
        set_int(key("pc3_mahou%i", c), l.spell);
        set_int("pc3_mahoucnt", c);
        flush();
    }
}

// Only lowers the purse in force, never raises it, and leaves the flush to the caller.
void Common::max_lilcoin_check() {
    int cap = max_gold();
    const char* purse = active_purse_key();
    if (get_int(purse) > cap) set_int(purse, cap);
}

// Sets the same battle flag and position keys as battle_check, without a roll, and adds
// takara_battle to mark that the fight comes from a chest.
void Common::takara_enemy_deta(int eno5, int eno6, int eno7, int egr1, int egr2, int egr3,
                               int enemy_cnt, int x, int y, int code) {
    set_int("eno5", eno5);
    set_int("eno6", eno6);
    set_int("eno7", eno7);
    set_int("egr1", egr1);
    set_int("egr2", egr2);
    set_int("egr3", egr3);
    set_int(stored::enemy_cnt, enemy_cnt);
    set_int(stored::battle_flg, 1);
    set_int(stored::takara_battle, 1);
    set_int(stored::bposx, x);
    set_int(stored::bposy, y);
    set_int(stored::bmove, code);
    flush();
}

}  // namespace ril
