// The story's road as the balance simulation travels it: places with random battles in story
// order, the party of each stage (character ids), and the story fights met on the way.
// Dungeons take 12 battles on the way; a world map 8 on its plain ground and 4 on each other
// ground it lists (the first world map, where the journey starts, 8 alone and 12 in two).
#include "tools/balance/BalanceSim.hpp"

#include "game/core/Keys.hpp"

namespace ril::balance {

namespace {
// Parties by character id. kGuests adds 12 and 13, the ids of the two guest records below, and
// kSecond shares no member with the others. journey() copies these vectors on its first call, so
// that call has to come after this file's globals are constructed.
const std::vector<int> kSid{1}, kSidLou{1, 2}, kGuests{1, 12, 13}, kSidDyze{1, 4}, kThree{1, 2, 3},
    kFour{1, 2, 3, 4}, kZuzize{6}, kSecond{6, 7};

// Ten fights that share stage, map and party and differ only in map36flg, which runs from 1 to 10.
// The empty party means the place's own, and chained keeps its default of false, so no siege fight
// depends on winning the one before it.
std::vector<Fight> siege() {
    std::vector<Fight> out;
    // Fight keeps only the pointer to its label, so the text has to outlive the journey. String
    // literals do; a string built in the loop would not.
    static const char* labels[] = {"siege 1", "siege 2", "siege 3", "siege 4", "siege 5",
                                   "siege 6", "siege 7", "siege 8", "siege 9", "siege 10"};
    for (int f = 1; f <= 10; ++f)
        out.push_back({labels[f - 1], 54, 90,
                       {{"map36flg", f}, {"event36_pc2", 2}, {"event36_pc3", 3}, {"event36_pc4", 4}},
                       {}});
    return out;
}
}  // namespace

namespace {
// One guest's full record. sp fills two keys, and hp and mp three each, so a guest starts with
// current values equal to the maximum.
struct Guest {
    int id, pw, mi, at, df, sp, hp, mp, exp, lv;
    // In the order of the key patterns in write_guests: buki, yoroi, tate, kabuto, akuse. The
    // index plus one is also the item's place in the guest's bag.
    int gear[5];
    // In list order, at most 19: that is how many places write_guests clears, and entries past
    // them would survive a later switch to a shorter list.
    std::vector<int> spells;
};

// The guests' records as the castle writes them at stage 10 and the fort at the siege.
const Guest kGuests10[] = {
    {12, 16, 29, 40, 72, 43, 85, 84, 16000, 14, {107, 203, 302, 404, 502}, {1, 40, 60, 64, 71, 69, 61, 8, 70, 2}},
    {13, 60, 28, 85, 76, 62, 117, 56, 16000, 14, {105, 207, 302, 404, 501}, {30, 1, 33, 36, 31, 34}},
};
// Same guests in the same order as kGuests10. Both tables need the same number of records, because
// write_guests picks between them with a conditional expression: arrays of different length would
// decay to pointers there and the loop would not compile.
const Guest kGuests54[] = {
    {12, 30, 43, 89, 158, 94, 160, 171, 260000, 28, {119, 220, 306, 410, 508},
     {1, 40, 60, 64, 71, 69, 61, 8, 70, 2, 12, 14, 15, 41, 9, 3, 4}},
    {13, 117, 49, 210, 181, 140, 206, 130, 260000, 28, {131, 221, 306, 413, 508},
     {30, 1, 33, 36, 31, 34, 2, 67, 37, 35}},
};
}  // namespace

// Overwrites the guests' stats, gear and spells with fixed values, so whatever they had gained
// before the call is lost. Stage 54 and above takes the siege records and anything lower the
// castle's; stage 11, for instance, still gives level 14.
void write_guests(int stage) {
    static const char* worn[] = {"pc_buki%i", "pc_yoroi%i", "pc_tate%i", "pc_kabuto%i", "pc_akuse%i"};
    static const char* pos[] = {"buki_pos%d", "yoroi_pos%d", "tate_pos%d", "kabuto_pos%d", "akuse_pos%d"};
    for (const Guest& g : stage >= 54 ? kGuests54 : kGuests10) {
        int c = g.id;
        set_int(keys::pw(c), g.pw), set_int(keys::mi(c), g.mi);
        set_int(keys::at(c), g.at), set_int(keys::df(c), g.df);
        // old_sp gets the same value as sp, just as the old_ keys of HP and MP below match their
        // maximum.
        set_int(keys::sp(c), g.sp), set_int(keys::old_sp(c), g.sp);
        for (const char* k : {"max_hp%i", "old_hp%i", "now_hp%i"}) set_int(key(k, c), g.hp);
        for (const char* k : {"max_mp%i", "old_mp%i", "now_mp%i"}) set_int(key(k, c), g.mp);
        // Experience and level are written side by side and neither is worked out from the other,
        // so a changed record needs both numbers to agree.
        set_int(keys::exp(c), g.exp), set_int(keys::lv(c), g.lv);
        // Each piece is recorded three ways that must agree: the worn item, its position in the
        // bag, and the bag entry itself. For guest 12 at the castle, k = 0 writes 107 as pc_buki,
        // 1 as buki_pos and 107 as bag item 1.
        for (int k = 0; k < 5; ++k) {
            set_int(key(worn[k], c), g.gear[k]);
            set_int(key(pos[k], c), k + 1);
            set_int(keys::pc_item(c, k + 1), g.gear[k]);
        }
        // Matches the five pieces just written, so the bag holds the worn gear and nothing more.
        set_int(keys::pc_item_cnt(c), 5);
        // Clears the list before filling it. Guest 12 knows 17 spells in the siege record but 10
        // in the castle's, so going back to the earlier stage would otherwise leave places 11 to
        // 17 filled.
        for (int k = 1; k <= 19; ++k) set_int(keys::pc_mahou(c, k), 0);
        for (size_t k = 0; k < g.spells.size(); ++k) set_int(keys::pc_mahou(c, static_cast<int>(k + 1)), g.spells[k]);
        // The count must follow the list just written: 6 for guest 13 at the castle, 10 at the
        // siege.
        set_int(keys::pc_mahoucnt(c), static_cast<int>(g.spells.size()));
        set_bool(keys::jobchange(c), true);
    }
    flush();
}

// The table is built on the first call and the same object is returned afterwards, so references
// into it stay valid. Row order is the order of travel: neither the story stage nor the shop id
// ever drops from one row to the next, and a new row has to keep that. Within a row the order of
// fights counts too, since a chained fight such as Lybuke follows directly on the one listed
// before it, Kaya.
const std::vector<Place>& journey() {
    // Fields run name, map, ground code, stage, party, battles, shop, fights, then finds, which
    // only the last row gives; way stays 0 throughout. Rows of one world map share its map number
    // and differ in ground: Field2 is 401 with codes 0, 113 and 114, for 8 + 4 + 4 = 16 battles
    // before the pace factor. A fight may name its own map, stage or party: Ashura is met on map
    // 23 by two members, though its place is map 19 and travelled by one.
    static const std::vector<Place> places = {
        // First chapter.
        {"Field1", 400, 0, 2, kSid, 8, 1, {}},
        {"Field1", 400, 0, 3, kSidLou, 12, 1, {}},
        {"Field1/113", 400, 113, 3, kSidLou, 4, 1, {}},
        {"Field1/118", 400, 118, 3, kSidLou, 4, 1, {}},
        {"Map5_1", 9, 0, 5, kSidLou, 12, 6, {}},
        {"Map9_1", 16, 0, 8, kSid, 12, 6, {{"Akaoni x3", 8, 16, {{"map9flg2", 0}}, {}}}},
        {"Field2", 401, 0, 11, kGuests, 8, 15, {}},
        {"Field2/113", 401, 113, 11, kGuests, 4, 15, {}},
        {"Field2/114", 401, 114, 11, kGuests, 4, 15, {}},
        {"Map7_1", 13, 0, 11, kGuests, 12, 15, {{"Naga", 11, 13, {{"map7flg", 1}}, {}}}},
        {"Map113_1/501", 501, 0, 14, kGuests, 12, 15, {{"Ryujin", 14, 501, {}, {}}}},
        {"Map13_1", 19, 0, 18, kSid, 12, 18, {{"Ashura", 18, 23, {{"map13flg", 2}}, kSidLou}}},
        {"Map15_1", 25, 0, 21, kSidLou, 12, 18, {{"Madowashi x3", 21, 25, {{"map15flg", 1}}, {}}}},
        {"Map17_1", 27, 0, 23, kSidLou, 12, 26, {{"Dark Goblin", 23, 30, {{"map17flg", 1}}, {}}}},
        {"Field3", 402, 0, 25, kSidLou, 8, 31, {}},
        {"Field3/113", 402, 113, 25, kSidLou, 4, 31, {}},
        {"Map22_1", 39, 0, 28, kSidLou, 12, 31, {}},
        {"Map20_1", 35, 0, 34, kSidDyze, 12, 34, {{"Nyudou", 34, 37, {{"map20flg", 1}}, {}}}},
        {"Map24_1",
         41,
         0,
         37,
         kSidLou,
         0,
         40,
         {{"arena 1", 37, 44, {{"map24flg", 3}}, kSid},
          {"arena 2", 37, 44, {{"map24flg", 4}}, kSid},
          {"arena 3", 37, 44, {{"map24flg", 5}}, kSid},
          {"arena 4", 37, 44, {{"map24flg", 6}}, kSid},
          {"arena 5", 37, 44, {{"map24flg", 7}}, kSid}}},
        {"Field4", 403, 0, 44, kThree, 8, 45, {}},
        {"Field4/113", 403, 113, 44, kThree, 4, 45, {}},
        {"Map26_1", 46, 0, 45, kThree, 12, 45, {}},
        {"Map27_1", 49, 0, 48, kThree, 0, 45, {{"Ihssane", 48, 49, {}, {}}}},
        {"Field5", 404, 0, 50, kThree, 8, 45, {}},
        {"Field5/114", 404, 114, 50, kThree, 4, 45, {}},
        {"Map30_1", 56, 0, 50, kThree, 12, 45, {}},
        {"Map30_2", 63, 0, 50, kThree, 12, 45, {}},
        {"Map30_3", 71, 0, 50, kThree, 12, 78, {}},
        {"Map33_1", 81, 0, 51, kThree, 12, 78, {}},
        {"Map34_1", 86, 0, 51, kThree, 12, 78, {}},
        {"Field6", 405, 0, 52, kFour, 8, 90, {}},
        {"Field6/114", 405, 114, 52, kFour, 4, 90, {}},
        {"Map36_1", 90, 0, 54, kFour, 0, 90, siege()},
        {"Field7", 406, 0, 64, kFour, 8, 104, {}},
        {"Field7/114", 406, 114, 64, kFour, 4, 104, {}},
        {"Field7/115", 406, 115, 64, kFour, 4, 104, {}},
        {"Map48_1", 108, 0, 68, kFour, 12, 104, {{"Nue", 68, 119, {{"map48flg", 0}}, {}}}},
        {"Map49_1", 120, 0, 70, kFour, 12, 104, {}},
        {"Field8", 407, 0, 72, kFour, 8, 123, {}},
        {"Field8/113", 407, 113, 72, kFour, 4, 123, {}},
        {"Map52_1", 125, 0, 72, kFour, 12, 123, {}},
        {"Field9", 408, 0, 75, kFour, 8, 135, {}},
        {"Field9/113", 408, 113, 75, kFour, 4, 135, {}},
        {"Field9/115", 408, 115, 75, kFour, 4, 135, {}},
        {"Map56_1", 136, 0, 76, kFour, 12, 135, {}},
        {"Map59_1", 146, 0, 77, kFour, 12, 145, {{"Zyashin", 77, 148, {{"map59flg", 0}}, {}}}},
        {"Map60_1", 149, 0, 80, kFour, 12, 145, {}},
        // Second chapter: the second party, with its own purse and levels.
        {"Field10_1", 409, 0, 84, kZuzize, 8, 155, {}},
        {"Field10_1/237", 409, 237, 84, kZuzize, 4, 155, {}},
        {"Field10_2", 410, 0, 89, kSecond, 8, 157, {}},
        {"Field10_2/238", 410, 238, 89, kSecond, 4, 157, {}},
        {"Map66_1", 158, 0, 90, kSecond, 12, 157, {}},
        {"Map68_1", 163, 0, 96, kSecond, 12, 157, {{"Dotty", 96, 163, {{"map68flg", 1}}, {}}}},
        {"Map70_1", 165, 0, 96, kSecond, 12, 164, {}},
        {"Field10_3", 411, 0, 98, kSecond, 8, 164, {}},
        {"Field10_4", 412, 0, 100, kSecond, 8, 171, {}},
        {"Field10_4/237", 412, 237, 100, kSecond, 4, 172, {}},
        {"Map73_1", 173, 0, 101, kSecond, 12, 172, {}},
        {"Field10_5", 413, 0, 103, kSecond, 8, 172, {}},
        {"Field10_5/113", 413, 113, 103, kSecond, 4, 172, {}},
        {"Field10_5/118", 413, 118, 103, kSecond, 4, 172, {}},
        {"Map76_1", 179, 0, 104, kSecond, 0, 172, {{"Solvite (resort)", 104, 179, {}, {}}}},
        {"Map77_1", 180, 0, 106, kSecond, 12, 172, {{"Menma", 106, 185, {}, {}}}},
        {"Field12", 415, 0, 108, kSecond, 8, 200, {}},
        {"Map80_1", 188, 0, 110, kSecond, 12, 200, {}},
        {"Map80_1/192", 192, 0, 110, kSecond, 12, 200, {}},
        {"Map80_1/197", 197, 0, 110, kSecond, 12, 200, {}},
        {"Map84_1", 203, 0, 112, kSecond, 12, 200, {}},
        {"Map86_1", 209, 0, 114, kSecond, 12, 200,
         {{"Solvite", 115, 211, {}, {}}, {"Taurlo", 123, 211, {}, {}}}},
        // Third chapter: the first party again.
        {"Field13_1", 416, 0, 125, kFour, 8, 222, {}},
        {"Field13_1/237", 416, 237, 125, kFour, 4, 222, {}},
        {"Map96_1", 225, 0, 126, kFour, 12, 224, {}},
        {"Field13_2", 417, 0, 126, kFour, 8, 224, {}},
        {"Field13_2/238", 417, 238, 126, kFour, 4, 224, {}},
        {"Map100_1", 232, 0, 126, kFour, 12, 231, {}},
        {"Field13_3", 418, 0, 127, kFour, 8, 239, {}},
        {"Map103_1", 240, 0, 127, kFour, 12, 239, {}},
        {"Field13_4", 419, 0, 127, kFour, 8, 245, {}},
        {"Field13_4/237", 419, 237, 127, kFour, 4, 245, {}},
        {"Map107_1", 247, 0, 127, kFour, 12, 245, {}},
        {"Field13_5", 420, 0, 128, kFour, 8, 245, {}},
        {"Map111_1", 256, 0, 128, kFour, 12, 245,
         {{"Kaya", 128, 270, {{"map111flg", 2}}, {}}, {"Lybuke", 128, 270, {{"map111flg", 3}}, {}, true}},
         // The shrine's rare chests, all above the last floor.
         {522, 419, 235, 147, 521, 313}},
    };
    return places;
}

}  // namespace ril::balance
