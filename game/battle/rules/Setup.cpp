/*
 * Fills a BattleState from the stored game keys before a battle starts, and picks the background
 * and music from the map and story keys. Battle_Setup runs the steps in order: party, music, enemy
 * line-up, then the passes over the finished party slots. Members take the slots from 1 up to but
 * not including pc_max, enemies those from kFirstEnemy on, and both sides share arrays such as
 * name. Battle_Area_Select stands apart: it needs no BattleState, and Battle_Setup does not call
 * it.
 */
#include "game/battle/rules/Setup.hpp"

#include <algorithm>

#include "game/battle/rules/EnemyTable.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Common.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::battle {

namespace {

// Both ends are inclusive, so a single map is written as a pair of equal numbers, such as {39,
// 39}.
bool in_ranges(int v, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [lo, hi] : ranges)
        if (v >= lo && v <= hi) return true;
    return false;
}
}  // namespace

// Positions beyond n keep whatever an earlier copy left there, so a reader of the copy has to stop
// at the stored count.
void battle_copy(int c) {
    int n = bag_count(c);
    for (int i = 1; i <= n; ++i) set_int(keys::pc_item_bk(c, i), get_int(keys::pc_item(c, i)));
    for (const char* k : {"buki_pos%d", "yoroi_pos%d", "tate_pos%d", "kabuto_pos%d", "akuse_pos%d"}) {
        // The suffix is added while the key is still a pattern: for character 3 the first one
        // copies buki_pos3 to buki_pos3_bk.
        std::string bk = std::string(k) + "_bk";
        set_int(key(bk.c_str(), c), get_int(key(k, c)));
    }
    set_int(keys::pc_item_cnt_bk(c), n);
    flush();
}

void Battle_Party_Read(BattleState& b) {
    b.return_flg = b.anime_flg = b.mes_wait = false;
    b.phase = b.turn_cnt = b.end_kind = 0;
    b.end_step = 1;
    b.story_no = get_int(stored::story_flg);
    for (int s = 1; s <= 4; ++s) b.pc_no[s] = party_member(s);
    // One past the last party slot: a party of 2 gives 3, and loops run while s < pc_max. The
    // story cases below overwrite it in the same terms, so 2 leaves a single member.
    b.pc_max = party_size() + 1;

    if (get_int(stored::event_battle) == 1 && b.story_no == 18 && get_int(stored::map13flg) == 2) b.pc_max = 3;
    if (b.story_no == 37 && get_int(stored::map24flg) > 1) b.pc_max = 2;
    if (get_int(stored::event_battle) == 1 && b.story_no == 38 && get_int(stored::map10flg) == 2) b.pc_max = 4;
    // The flag is above 1 here, so one of the two branches below applies and slots 1 to 3 are all
    // replaced. Slot 4 may still hold a character number, but pc_max keeps it out of the battle.
    if (get_int(stored::event_battle) == 1 && b.story_no == 54 && get_int(stored::map36flg) > 1) {
        b.pc_max = 4;
        int f = get_int(stored::map36flg);
        if (f >= 2 && f <= 5) {
            b.pc_no[1] = 1;
            b.pc_no[2] = get_int("event36_pc2");
            b.pc_no[3] = 12;
        } else if (f > 5) {
            b.pc_no[1] = get_int("event36_pc3");
            b.pc_no[2] = get_int("event36_pc4");
            b.pc_no[3] = 13;
        }
    }
    if (get_int(stored::event_battle) == 1 && b.story_no == 123) b.pc_max = 3;

    for (int s = 1; s < b.pc_max; ++s) {
        int n = b.pc_no[s];
        b.name[s] = get_string(keys::pcname(n));
        b.lv[s] = get_int(keys::lv(n));
        // Held within their bounds as the inn and the church hold them: a damaged save fights
        // no member below 0 HP nor above its maximum.
        b.max_hp[s] = hp_bound(n);
        b.max_mp[s] = mp_bound(n);
        b.now_hp[s] = hp_now(n);
        b.now_mp[s] = mp_now(n);
        b.old_hp[s] = get_int(keys::old_hp(n));
        b.old_mp[s] = get_int(keys::old_mp(n));
        b.at[s] = get_int(keys::at(n));
        b.df[s] = get_int(keys::df(n));
        b.sp[s] = get_int(keys::sp(n));
        b.old_sp[s] = get_int(keys::old_sp(n));
        b.pw[s] = get_int(keys::pw(n));
        b.mi[s] = get_int(keys::mi(n));
        b.mahoucnt[s] = spell_count(n);
        b.buki[s] = get_int(keys::worn(keys::Equip::Buki, n));
        b.exp[s] = get_int(keys::exp(n));
        b.job[s] = get_string(keys::job(n));
        Buki_Syurui(b, s);
        // Character number 0 gets no working bag, although the other fields of its slot have been
        // read like the rest.
        if (n != 0) battle_copy(n);
    }
}

// No map number lies in two of these range lists, so the order of the tests does not affect the
// result. A new range that overlaps an old one would make it matter, since the first match
// returns.
std::string Battle_Area_Select() {
    int m = get_int(stored::lastmap);
    bool event = get_int(stored::event_battle) == 1;
    if (in_ranges(m, {{9, 10}, {108, 119}, {521, 525}})) return "area9.jpg";
    if (in_ranges(m, {{13, 14}, {39, 39}, {44, 44}, {81, 85}, {90, 90}, {146, 148}, {206, 208}, {308, 308},
                      {501, 501}, {509, 514}}))
        return "area7.jpg";
    if (in_ranges(m, {{16, 16}, {25, 25}, {526, 530}})) return "area2.jpg";
    if (in_ranges(m, {{19, 23}, {56, 77}, {125, 132}, {165, 170}, {232, 237}})) return "area8.jpg";
    if (in_ranges(m, {{27, 30}, {35, 37}, {46, 48}, {86, 88}, {120, 122}, {136, 138}, {149, 151}, {158, 161},
                      {173, 176}, {183, 183}, {203, 205}, {209, 211}, {225, 228}, {240, 243}, {250, 250}}))
        return "area6.jpg";
    if (in_ranges(m, {{163, 163}, {515, 520}})) return "area10.jpg";
    if (m == 178) return "area12.jpg";
    if (in_ranges(m, {{180, 182}, {184, 185}, {247, 249}, {251, 252}})) return "area3.jpg";
    if (in_ranges(m, {{188, 199}})) return event ? "area13.jpg" : "area22.jpg";
    if (m == 218) return "area14.jpg";
    if (in_ranges(m, {{256, 270}})) {
        if (!event) return "area23.jpg";
        return get_int(stored::map111flg) == 2 ? "area15.jpg" : "area16.jpg";
    }
    if (in_ranges(m, {{400, 499}})) {
        switch (get_int(stored::topography)) {
            case 0:
            case 134: return "area5.jpg";
            case 129:
            case 221: return "area2.jpg";
            case 131:
            case 223: return "area3.jpg";
            case 133:
            case 225: return "area4.jpg";
            case 227: return "area11.jpg";
            default: return "area1.jpg";
        }
    }
    if (m == 531) return "area24.jpg";
    return "area1.jpg";
}

// For an event battle, story 128 has its own music only while map111flg is 2 or 3; other values
// fall through to battle_bgm2.mp3, as do the remaining stories except 123.
std::string Battle_Music() {
    if (get_int(stored::event_battle) == 1) {
        int s = get_int(stored::story_flg);
        if (s == 123) return "battle_bgm4.mp3";
        if (s == 128 && get_int(stored::map111flg) == 2) return "battle_bgm5.mp3";
        if (s == 128 && get_int(stored::map111flg) == 3) return "battle_bgm6.mp3";
        return "battle_bgm2.mp3";
    }
    Common common;
    return common.story_flg_check() ? "bgm_d6.mp3" : "bgm_d2.mp3";
}

void Battle_Enemy_Read(BattleState& b) {
    // Has to come first, because the loop below reads the line-up back from the eno keys.
    Battle_sub::Enemy_Select();
    // A stored line-up (a chest's, or one left by an older state) is taken as far as it names
    // enemies the table knows, closed up from slot 5 in order: every loop over the enemies, the
    // rewards among them, runs over 5 .. 4 + count, so a gap would fight an enemy and not pay it.
    b.enemy_cnt = 0;
    // Maps a stored slot to the slot its enemy ends up in, with 0 for a dropped one. If only slots
    // 5 and 7 name known enemies, 7 moves to 6 and moved_to[7] is 6.
    int moved_to[kLastEnemy + 1] = {};
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s) b.enemy_no[s] = 0;
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s) {
        int id = get_int(key("eno%d", s));
        if (!enemy_record(id)) continue;
        const int to = kFirstEnemy + b.enemy_cnt++;
        b.enemy_no[to] = id;
        moved_to[s] = to;
    }
    for (int k = 0; k < 3; ++k) {
        int g = get_int(key("egr%d", k + 1));
        // The group keys hold slot numbers from before the closing up, so they are translated too.
        // The is_enemy test comes before the lookup because a stored number could lie outside
        // moved_to.
        b.egr[static_cast<size_t>(k)] = b.is_enemy(g) ? moved_to[g] : 0;
    }
    Enemy_Data_Set(b);
    static const char* suffix[] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) {
        int g = b.egr[static_cast<size_t>(k)];
        // Appends to the name already in the slot, so Enemy_Data_Set has to run before this loop,
        // and running the loop twice would double the letter.
        if (g != 0) b.name[g] += suffix[k];
    }
    for (int s = kFirstEnemy; s <= kLastEnemy; ++s) b.e_max_hp[s] = b.e_hp[s];
}

std::string Battle_Setup(BattleState& b, const std::function<void(const std::string&)>& play) {
    Battle_Party_Read(b);
    std::string music = Battle_Music();
    if (play) play(music);
    Battle_Enemy_Read(b);
    // Members who enter the battle with 0 HP are marked at once. The loop needs now_hp and pc_max,
    // so it cannot move ahead of Battle_Party_Read.
    for (int s = 1; s < b.pc_max; ++s)
        if (b.now_hp[s] == 0) b.ktype[s] = -1;
    Player_Taisei_Check(b);
    return music;
}

}  // namespace ril::battle
