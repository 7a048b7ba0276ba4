/*
 * Writes the starting state of a game in one pass: timers, position, options, purses, world flags,
 * character records, prices and equipment values. The tables at the top hold fixed data, and small
 * loops turn their rows into stored keys. The new game plus mode is read once at the start; three
 * later blocks are skipped in that mode, so purses, characters and ability flags survive it. The
 * pass flushes at several points, so the state goes out in stages and not as one single write.
 */
#include "game/core/Common_data.hpp"

#include <array>

#include "game/core/BuildSettings.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/LangTables.hpp"
#include "game/core/data/MasterTables.hpp"

namespace ril {

namespace {

// Event step counters reset by every new game. "map3flg2" is not among them: it outlives new games.
constexpr const char* kPlaceFlags[] = {
    "map3flg",   "map4flg",    "map4flg2",  "map6flg",   "map7flg",   "map9flg",   "map9flg2",  "map10flg",
    "map13flg",  "map15flg",   "map17flg",  "map20flg",  "map21flg",  "map24flg",  "map26flg",  "map28flg",
    "map28flg2", "map32flg",   "map36flg",  "map38flg",  "map39flg",  "map43flg",  "map46flg",  "map48flg",
    "map51flg",  "map55flg",   "map58flg",  "map59flg",  "map61flg",  "map61flg2", "map62flg",  "map64flg",
    "map67flg",  "map68flg",   "map72flg",  "map77flg",  "map79flg",  "map80flg",  "map80flg2", "map95flg",
    "map95flg2", "map99flg",   "map101flg", "map102flg", "map105flg", "map106flg", "map110flg", "map111flg",
    "map111flg2", "map113flg", "map113flg2",
};

// Locked doors: place, part, door.
constexpr int kDoors[][3] = {{2, 1, 1},  {6, 1, 1},  {6, 1, 2},  {12, 1, 1}, {12, 1, 2}, {18, 1, 1},
                             {19, 1, 1}, {25, 1, 1}, {26, 1, 1}, {31, 1, 1}, {61, 1, 1}};

// Chests of the world: place, part, number of chests (keys "item<place>_<part>_1" .. _n).
constexpr int kChests[][3] = {
    {1, 1, 4},    {2, 1, 11},  {3, 1, 1},   {4, 1, 1},   {5, 1, 5},   {6, 1, 7},   {7, 1, 11},  {9, 1, 5},
    {11, 1, 1},   {12, 1, 11}, {13, 1, 5},  {14, 1, 1},  {15, 1, 3},  {17, 1, 7},  {18, 1, 7},  {19, 1, 3},
    {20, 1, 4},   {22, 1, 4},  {23, 1, 3},  {24, 3, 1},  {25, 1, 7},  {26, 1, 5},  {27, 1, 3},  {28, 1, 4},
    {30, 1, 16},  {30, 2, 21}, {30, 3, 16}, {31, 1, 5},  {33, 1, 7},  {34, 1, 11}, {36, 1, 1},  {37, 1, 1},
    {39, 1, 5},   {40, 1, 4},  {41, 1, 5},  {43, 1, 3},  {44, 1, 3},  {48, 1, 17}, {49, 1, 16}, {50, 1, 11},
    {51, 1, 3},   {52, 1, 16}, {54, 1, 3},  {55, 1, 1},  {56, 1, 4},  {58, 1, 4},  {60, 1, 3},  {62, 1, 7},
    {63, 1, 1},   {64, 1, 3},  {65, 1, 1},  {66, 1, 7},  {67, 1, 1},  {68, 1, 3},  {69, 1, 5},  {70, 1, 11},
    {71, 1, 1},   {72, 1, 3},  {73, 1, 16}, {75, 1, 3},  {77, 1, 5},  {80, 1, 16}, {81, 1, 1},  {82, 1, 1},
    {83, 1, 3},   {84, 1, 4},  {86, 1, 3},  {92, 1, 4},  {93, 1, 1},  {94, 1, 3},  {95, 1, 3},  {96, 1, 7},
    {98, 1, 1},   {99, 1, 3},  {100, 1, 11}, {101, 1, 1}, {102, 1, 3}, {103, 1, 16}, {105, 1, 3}, {106, 1, 1},
    {107, 1, 5},  {110, 1, 1}, {111, 1, 21}, {113, 1, 16},
};

// A playable character as a new game starts it. Worn items lie in the bag at their slots.
struct StartCharacter {
    // The character number that goes into each key write_character builds; the rows run from 1 to
    // 7.
    int id;
    // hp and mp each fill three keys, the maximum, the old and the current value, so a character
    // starts with full points. at and df are stored as given here, not summed from the worn items.
    int hp, mp, pw, mi, at, df, sp;
    std::array<int, 5> worn;      // weapon, armour, shield, helmet, accessory
    std::array<int, 5> worn_pos;  // bag slot of each, 0 none
    std::array<int, 4> bag;       // slots 1-4; the rest are empty
    // Equals the number of filled bag entries, which lie at the front without gaps. The bag code
    // treats slots 1 to this count as occupied, so a wrong count would hide an item or show an
    // empty slot.
    int item_cnt;
    // This counts keys to write, not spells known: character 1 has 19 here but two zero spells, so
    // its stored spell count becomes 0.
    int spell_slots;              // spell slots written; 0 writes no spell keys at all
    std::array<int, 2> spells;    // slots 1 and 2
    bool jobchange;
    int syukuhuku;
};

// Keep worn, worn_pos, bag and item_cnt in step when editing a row, because write_character copies
// them without comparing them. Character 6 wears 516 as its accessory at position 4, so 516 is the
// fourth bag entry, and its missing helmet has both id 0 and position 0.
constexpr StartCharacter kCharacters[] = {
    {1, 16, 6, 7, 3, 18, 15, 10, {102, 202, 0, 0, 0}, {1, 2, 0, 0, 0}, {102, 202, 1, 1}, 4, 19, {0, 0}, false, 0},
    {2, 10, 8, 4, 3, 11, 9, 5, {101, 201, 0, 0, 0}, {1, 2, 0, 0, 0}, {101, 201, 0, 0}, 2, 29, {1, 0}, false, 0},
    {3, 10, 0, 2, 3, 2, 19, 5, {0, 204, 0, 0, 0}, {0, 1, 0, 0, 0}, {204, 0, 0, 0}, 1, 39, {0, 0}, false, 0},
    {4, 20, 0, 30, 5, 80, 37, 3, {115, 209, 0, 0, 0}, {1, 2, 0, 0, 0}, {115, 209, 0, 0}, 2, 0, {0, 0}, false, 1},
    {5, 10, 10, 2, 3, 65, 150, 5, {122, 224, 306, 415, 0}, {1, 2, 3, 4, 0}, {122, 224, 306, 415}, 4, 34, {30, 0},
     true, 1},
    {6, 22, 6, 7, 3, 18, 83, 10, {102, 207, 306, 0, 516}, {1, 2, 3, 0, 4}, {102, 207, 306, 516}, 4, 19, {0, 0},
     false, 0},
    {7, 20, 10, 30, 4, 157, 127, 8, {124, 219, 306, 0, 0}, {1, 2, 3, 0, 0}, {124, 219, 306, 0}, 3, 49, {1, 30},
     true, 1},
};

// Writes one whole record without flushing; newgame_dataset flushes once after the last character.
void write_character(const StartCharacter& c) {
    const int n = c.id;
    set_int(keys::pw(n), c.pw);
    set_int(keys::mi(n), c.mi);
    set_int(keys::at(n), c.at);
    set_int(keys::df(n), c.df);
    set_int(keys::sp(n), c.sp);
    set_int(keys::old_sp(n), c.sp);
    set_int(keys::max_hp(n), c.hp);
    set_int(keys::max_mp(n), c.mp);
    set_int(keys::old_hp(n), c.hp);
    set_int(keys::old_mp(n), c.mp);
    set_int(keys::now_hp(n), c.hp);
    set_int(keys::now_mp(n), c.mp);
    set_int(keys::exp(n), 0);
    set_int(keys::lv(n), 1);
    for (size_t k = 0; k < 5; ++k) set_int(keys::worn(keys::kEquipKinds[k], n), c.worn[k]);
    for (size_t k = 0; k < 5; ++k) set_int(keys::worn_pos(keys::kEquipKinds[k], n), c.worn_pos[k]);
    // These are the six ability slots that seiken_soubi searches, so a fresh character gets no
    // extra equipment from them.
    for (int s = 1; s <= 6; ++s) set_int(keys::pc_abi(n, s), 0);
    // The table covers slots 1 to 4 only. Slots 5 to 15 are written as 0, which wipes whatever an
    // earlier game left there.
    for (int s = 1; s <= 15; ++s) set_int(keys::pc_item(n, s), s <= 4 ? c.bag[static_cast<size_t>(s - 1)] : 0);
    set_int(keys::pc_item_cnt(n), c.item_cnt);
    if (c.spell_slots > 0) {
        // Counts only the non-zero spells. Character 7 with {1, 30} and 49 slots stores a count of
        // 2, and slots 3 to 49 are cleared.
        int known = 0;
        for (int s = 1; s <= c.spell_slots; ++s) {
            // The array has two entries, so the test on s keeps the index at 0 or 1 and gives
            // every later slot 0.
            int spell = s <= 2 ? c.spells[static_cast<size_t>(s - 1)] : 0;
            if (spell != 0) ++known;
            set_int(keys::pc_mahou(n, s), spell);
        }
        set_int(keys::pc_mahoucnt(n), known);
    }
    set_bool(keys::jobchange(n), c.jobchange);
    set_int(keys::ktype_auto(n), 0);
    set_int(keys::khani_auto(n), 0);
    set_int(keys::ktaisyou_auto(n), 0);
    set_int(keys::mahou_no_auto(n), 0);
    set_int(keys::dougu_no_auto(n), 0);
    set_int(keys::mahou_syukuhuku_check(n), c.syukuhuku);
}

// The key builder is a parameter, so one loop serves the spell costs and the five equipment
// tables. A row needs an id and a value, and the builder must accept the id alone.
template <class KeyOf, class Table>
void write_values(KeyOf key_of, const Table& table) {
    for (const auto& row : table) set_int(key_of(row.id), row.value);
}

// This and the next four wrappers fix the equipment kind, which leaves the one-argument function
// that write_values calls.
std::string weapon_key(int id) { return keys::equip_value(keys::Equip::Buki, id); }
std::string armour_key(int id) { return keys::equip_value(keys::Equip::Yoroi, id); }
std::string shield_key(int id) { return keys::equip_value(keys::Equip::Tate, id); }
std::string helmet_key(int id) { return keys::equip_value(keys::Equip::Kabuto, id); }
std::string accessory_key(int id) { return keys::equip_value(keys::Equip::Akuse, id); }

}  // namespace

std::string review_page_address() { return build_setting(kReviewUrl); }

void Common_data::newgame_dataset() {
    // Taken once, before the first write, so the three tests on it below cannot disagree within
    // one run.
    const bool plus = newgameplus();

    // Timers.
    set_float(stored::pcmove, 0.135f);
    set_float(stored::amove, 0.115f);
    set_float(stored::npcmove, 0.5f);
    set_float(stored::at_wait, 0.8f);
    set_float(stored::kaiwa, 0.01f);

    // Position and party.
    set_int(stored::story_flg, 0);
    set_int(stored::lastmap, 400);
    set_int(stored::death_return, 1);
    set_int(stored::opning, 0);
    set_int(stored::area_map, 0);
    set_int(stored::member, 1);
    // Place s starts with character s. GetPlayerSprite reads these same keys to choose a picture
    // while dlc is 0.
    for (int s = 1; s <= 4; ++s) set_int(keys::member(s), s);
    set_int(stored::start_pos, 0);

    // Scene locks and hand-over.
    for (const char* k : {"move", "eventstop", "animestop", "menu", "shop", "stopAnime", "f1event", "riremito",
                          "ruura", "event_battle", "battle_flg", "takara_battle"})
        set_int(k, 0);

    // Options.
    set_int(stored::move_speed, 1);
    set_int(stored::kaiwa_speed, 1);
    set_int(stored::battle_speed, 0);
    set_int(stored::battle_end_se, 0);
    set_int(stored::voice_cancel, 0);

    // Money and caps.
    if (!plus) {
        set_int(stored::gold, 0);
        set_int(stored::gold2, 0);
        set_int(stored::gameclear, 0);
        set_int(stored::encount_cancel, 0);
        // The coins are not zeroed like the other purses: the amount in coin_backup carries over
        // into a fresh game.
        set_int(stored::coin, get_int(stored::coin_backup));
        set_int(stored::ruby, 0);
        set_int(stored::orb, 0);
    }
    set_int(stored::gold_hidden, 0);
    set_int(stored::max_gold, 9999999);
    // The same 15 as the number of bag slots write_character fills. Raising it alone would leave
    // the slots above 15 uncleared by a new game.
    set_int(stored::max_item, 15);
    set_int(stored::smargin, 100);
    set_bool(keys::door_key(1), false);
    set_bool(keys::door_key(2), false);
    set_int(stored::max_coupon, 10);
    flush();

    // Coupon book: 1 in the book, 2 withdrawn.
    constexpr int kCoupons[] = {1, 2, 1, 2, 2, 1, 1, 1, 1, 1};
    // The table counts from 0 and the keys from 1, so kCoupons[1], a 2, marks coupon 2 as
    // withdrawn.
    for (int i = 0; i < 10; ++i) set_int(keys::coupon_get(i + 1), kCoupons[i]);

    set_string(stored::reviewurl, review_page_address());

    set_int(keys::battle_mes_pos(2), 644);
    set_int(keys::battle_mes_pos(3), 606);
    set_int(keys::battle_mes_pos(4), 568);
    set_int(stored::common_mes_pos2, 6);
    set_int(stored::common_mes_pos3, 43);

    // The world: place flags, doors, chests, talk flags, crests, check-in gifts.
    for (const char* k : kPlaceFlags) set_int(k, 0);
    // Each row names one single door, so place 6 needs two rows for its doors 1 and 2.
    for (const auto& d : kDoors) set_int(keys::door(d[0], d[1], d[2]), 0);
    // Here the last number of a row is a count, not an index: {30, 2, 21} clears 21 keys, numbered
    // 1 to 21, for part 2 of place 30. A chest missing from the table would keep its state from
    // the previous game.
    for (const auto& c : kChests)
        for (int i = 1; i <= c[2]; ++i) set_int(keys::chest(c[0], c[1], i), 0);
    for (int i = 1; i <= 5; ++i) set_int(keys::talk_done(62, i), 0);
    for (int i = 1; i <= 16; ++i) set_int(keys::talk_done(65, i), 0);
    for (int i = 1; i <= 16; ++i) set_int(keys::hmj(i), 0);
    for (int i = 1; i <= 11; ++i) set_bool(keys::gps_item_get(i), false);
    flush();

    // A new game plus keeps the party's strength.
    if (!plus)
        for (const auto& c : kCharacters) write_character(c);
    flush();

    if (english())
        lang_change_eng();
    else
        lang_change_jp();

    // Prices, spell costs and equipment values are written in both modes, so a new game plus also
    // takes them from the tables and not from the old state.
    for (const auto& p : data::item_prices()) {
        set_int(keys::item_buy(p.id), p.buy);
        set_int(keys::item_sell(p.id), p.sell);
    }
    write_values(keys::mahou_mp, data::spell_costs());
    write_values(weapon_key, data::weapon_attack());
    write_values(armour_key, data::armour_defence());
    write_values(shield_key, data::shield_defence());
    write_values(helmet_key, data::helmet_defence());
    write_values(accessory_key, data::accessory_value());

    // The ability flags count from 0, unlike chests and coupons, so 0 to 26 makes 27 keys.
    if (!plus)
        for (int i = 0; i <= 26; ++i) set_bool(keys::abi_get(i), false);

    // Two separate number ranges are cleared, 1 to 37 and 101 to 111; the numbers between them are
    // not touched.
    for (int i = 1; i <= 37; ++i) set_int(keys::ruura_check(i), 0);
    for (int i = 101; i <= 111; ++i) set_int(keys::ruura_check(i), 0);

    constexpr int kPackPrices[] = {250, 1000, 2500, 12500, 75000};
    constexpr int kPrizePrices[] = {100, 150, 1000, 3000, 7000, 15000, 50000};
    // The price keys are numbered from 0, straight from the table index, so the first pack price,
    // 250, goes to number 0.
    for (int i = 0; i < 5; ++i) set_int(keys::casino_nedan(i), kPackPrices[i]);
    for (int i = 0; i < 7; ++i) set_int(keys::keihin_nedan(i), kPrizePrices[i]);
    // Covers everything set since the flush that followed the character records.
    flush();
}

}  // namespace ril
