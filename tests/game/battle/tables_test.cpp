// Enemy table, behaviour table, formations and the battle list classifications.
#include <set>

#include "BattleFixture.hpp"
#include "game/battle/rules/Behaviour.hpp"
#include "game/battle/rules/EnemyTable.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Setup.hpp"

namespace ril::battle::test {
namespace {

using Tables = BattleTest;

// The set of ids is shared by both passes of the loop, so an id repeated inside one table or
// present in both fails the insert. Together with the two counts at the end this fixes the split:
// 182 distinct ids less the 45 given ones leaves 137 designed ones.
TEST_F(Tables, EveryNamedEnemyHasAFullRecordAndTheGivenAndDesignedRowsDoNotOverlap) {
    std::set<int> seen;
    for (auto rows : {given_enemies(), designed_enemies()}) {
        for (const EnemyRecord& r : rows) {
            EXPECT_TRUE(seen.insert(r.id).second) << "id " << r.id << " twice";
            EXPECT_GT(r.hp, 0) << r.id;
            EXPECT_GE(r.sp, 1) << r.id;
            // ASSERT ends the whole test at the first record whose string is not 14 letters long.
            // Enemy_Data_Set fills 14 numbers of taisei per enemy from a record, so the length
            // binds as much as the four letters allowed.
            ASSERT_EQ(std::string(r.codes).size(), 14u) << r.id;
            EXPECT_EQ(std::string(r.codes).find_first_not_of("nwri"), std::string::npos) << r.id;
            EXPECT_GT(std::string(r.ja).size(), 0u);
            EXPECT_GT(std::string(r.en).size(), 0u);
            EXPECT_GE(r.drop_rate, 0);
            EXPECT_LE(r.drop_rate, 1000);
        }
    }
    EXPECT_EQ(given_enemies().size(), 45u);
    EXPECT_EQ(seen.size(), 182u);
    // Ids without a record must give nullptr, also below and above the used range. Id 0 matters
    // most, since a line-up uses 0 for an empty place and has to find no enemy there.
    for (int id : {171, 185, 199, 0, 228, -3}) EXPECT_EQ(enemy_record(id), nullptr) << id;
}

// The kinds known only by an English name have no values and meet no party: no group holds
// them, and a stored line-up that names one fights and pays only the others.
TEST_F(Tables, EnglishOnlyKindsHaveNoValuesAndStandInNoLineUp) {
    const std::pair<int, const char*> kinds[] = {
        {22, "Lanterust"}, {41, "EvilGrown"},   {99, "Granolam"},  {109, "Kabinjino"},
        {115, "LosTorso"}, {116, "Vorebaccum"}, {120, "ElementNull"}, {136, "Sula"},
        {137, "Dimentari"}, {138, "AguAgu"},    {139, "AguAgga"},  {140, "GariGoli"},
        {155, "Lyudraws"}, {156, "Issudraws"},  {157, "Fieldraws"}, {161, "Chariot"}};
    // Empty places put a 0 into the set as well. That does no harm here, because no kind in the
    // list above has the id 0.
    std::set<int> in_lineups;
    for (auto groups : {given_groups(), designed_groups()})
        for (const EncounterGroup& g : groups) {
            for (const Lineup& l : g.rolls) in_lineups.insert({l.e5, l.e6, l.e7});
            in_lineups.insert(g.rare);
        }
    for (auto [id, name] : kinds) {
        EXPECT_EQ(enemy_record(id), nullptr) << id;
        EXPECT_STREQ(enemy_english_name(id), name);
        EXPECT_FALSE(in_lineups.count(id)) << id;
    }
    set_int("takara_battle", 1);  // a stored line-up, as a chest leaves it
    // The one kind with a record stands in the middle key. Reading 22, 1, 41 has to drop both
    // others and move the Palpy from eno6 to slot 5, so the count becomes 1 and slot 5 holds its 7
    // HP.
    set_int("eno5", 22), set_int("eno6", 1), set_int("eno7", 41);
    BattleState s;
    Battle_Enemy_Read(s);
    EXPECT_EQ(s.enemy_cnt, 1);
    EXPECT_EQ(s.enemy_no[5], 1);
    EXPECT_EQ(s.e_hp[5], 7);
}

TEST_F(Tables, LineUpOfThreePalpiesFillsTheSlots) {
    // Enemies live in slots 5 to 7 of the eight; the slots before them stay 0. Enemy_Data_Set
    // takes its ids from here, so this must be filled before the call.
    b.enemy_no = {0, 0, 0, 0, 0, 1, 1, 1};
    Enemy_Data_Set(b);
    for (int s = 5; s <= 7; ++s) {
        EXPECT_EQ(b.name[s], "パルピー");
        EXPECT_EQ(b.e_hp[s], 7);
        EXPECT_EQ(b.e_at[s], 13);
        EXPECT_EQ(b.e_df[s], 9);
        EXPECT_EQ(b.e_sp[s], 9);
        EXPECT_EQ(b.e_exp[s], 8);
        EXPECT_EQ(b.e_gold[s], 10);
        EXPECT_EQ(b.e_drop[s], 1);
        EXPECT_EQ(b.e_drop_rate[s], 62);
        EXPECT_EQ(b.enemy_img[s], 1);
        // The record's 14 letters arrive as numbers in taisei[s][0] to taisei[s][13]. The same row
        // holds conditions at higher indices, such as 25 to 27 in the enemy action test, so the
        // two uses must not run into each other.
        const int codes[14] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 1, 1, 1, 1};
        for (int k = 0; k < 14; ++k) EXPECT_EQ(b.taisei[s][k], codes[k]) << k;
    }
    // Slot 5 is the centre, 6 the left and 7 the right one: 320 - 153 = 167 and 320 + 153 = 473.
    // Slot order is therefore not screen order, which matters for the suffixes in make_formation.
    EXPECT_EQ(b.enemy_x[5], 320);
    EXPECT_EQ(b.enemy_x[6], 167);
    EXPECT_EQ(b.enemy_x[7], 473);
}

TEST_F(Tables, NamesByLanguageSizesAndPictures) {
    // Here just the value 1 selects the English name; 2 falls back to Japanese. The chest lines
    // differ, as they turn English for 2 as well.
    for (int english : {0, 1, 2}) {
        set_int("english", english);
        // A new state for each language, so a name left by the pass before cannot satisfy the
        // check.
        BattleState s;
        s.enemy_no[5] = 1;
        Enemy_Data_Set(s);
        EXPECT_EQ(s.name[5], english == 1 ? "Palpy" : "パルピー") << english;
    }
    EXPECT_EQ(enemy_size_class(227), 0);
    EXPECT_EQ(enemy_picture(227), 227);
    EXPECT_EQ(enemy_size_class(226), 0);
    // The picture number need not be the enemy's own: 227 uses 227, but 226 uses 222. Code that
    // draws an enemy has to go through enemy_picture.
    EXPECT_EQ(enemy_picture(226), 222);
    // Zero attack or defence is a legal value, which is why the record test sets a lower bound for
    // hp and sp but none for at and df.
    EXPECT_EQ(enemy_record(206)->df, 0);
    EXPECT_EQ(enemy_record(39)->at, 0);

    // A medium centre enemy puts the outer ones at 140 and 500 whatever their size.
    b.enemy_no = {0, 0, 0, 0, 0, 13, 1, 100};
    Enemy_Data_Set(b);
    // The outer places move from 153 to 180 away from the centre: 320 - 180 = 140 and 320 + 180 =
    // 500. Enemy 1 in slot 6 stood at 167 when the centre was a Palpy too.
    EXPECT_EQ(b.enemy_x[6], 140);
    EXPECT_EQ(b.enemy_x[7], 500);

    // With no enemy number set, the call must leave an empty name and picture 0 instead of reading
    // a record that does not exist.
    BattleState empty;
    Enemy_Data_Set(empty);
    EXPECT_EQ(empty.name[5], "");
    EXPECT_EQ(empty.enemy_img[5], 0);
}

// enemy_action is a plain lookup by enemy and roll, so it can be checked without a battle state.
// The second value of an Act is the spell number for Spell and 0 for the other kinds listed.
TEST_F(Tables, BehaviourRows) {
    struct Case {
        int id, roll;
        Act want;
    };
    // Neighbouring rolls pin the borders: enemy 2 attacks on 5 and casts 69 on 6. The last row
    // gives roll 10, one past the highest regular roll, and still expects a plain attack.
    const Case cases[] = {
        {1, 0, {ActKind::Attack, 0}},   {1, 9, {ActKind::Attack, 0}},  {2, 5, {ActKind::Attack, 0}},
        {2, 6, {ActKind::Spell, 69}},   {2, 8, {ActKind::Spell, 33}},  {25, 0, {ActKind::Spell, 205}},
        {25, 7, {ActKind::Spell, 34}},  {75, 7, {ActKind::Triple, 0}}, {66, 8, {ActKind::Mental, 0}},
        {17, 6, {ActKind::Defend, 0}},  {18, 9, {ActKind::Poison, 0}}, {20, 7, {ActKind::Paralyze, 0}},
        {43, 6, {ActKind::Hypnotic, 0}}, {6, 3, {ActKind::Double, 0}}, {227, 4, {ActKind::Spell, 39}},
        {180, 3, {ActKind::Attack, 0}}, {1, 10, {ActKind::Attack, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(enemy_action(c.id, c.roll), c.want) << c.id << " roll " << c.roll;
}

// The steps share one battle state and build on each other. Enemy_Attack picks the routine from
// the conditions and ai_roll, and the message call that follows depends on that choice, so their
// order cannot be changed freely.
TEST_F(Tables, EnemyActionHeadConfusionSleepSealAndDeadlyAttack) {
    // Spell names are read from the store under "mahou" and the spell number. Both must be there
    // before the message is built, 69 for enemy 2 at roll 6 and 205 for enemy 25 at roll 0.
    set_string("mahou69", "スリプス");
    set_string("mahou205", "スノーストーム");
    field(1, 1);
    b.now_pc = 5;

    b.enemy_no[5] = 2;
    b.ai_roll = 6;
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::Spell);
    EXPECT_TRUE(Enemy_Mahou_Message(b));
    EXPECT_EQ(b.mes, "E5はスリプスを唱えた");
    EXPECT_EQ(b.dougu_kind[5], 5);

    b.enemy_no[5] = 25;
    b.ai_roll = 0;
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::Spell);
    Enemy_Mahou_Message(b);
    EXPECT_EQ(b.mes, "E5のスノーストーム");

    // Entry 27 is the spell seal. The spell was already chosen, so the seal takes effect in the
    // message step: it returns false and replaces the text, where the unsealed cast returned true.
    b.taisei[5][27] = 2;
    EXPECT_FALSE(Enemy_Mahou_Message(b));
    EXPECT_EQ(b.mes, "E5は魔法を封じられている！");

    b.enemy_no[5] = 1;
    b.mes_step = 0;
    Enemy_Attack(b);
    // The draw is scripted after Enemy_Attack, so it is there for the message step, which decides
    // on the deadly attack. A 1 gives the special line and sets critical.
    script({1});
    Enemy_Normal_Attack_Message(b);
    EXPECT_EQ(b.mes, "E5のデッドリーアタック");
    EXPECT_EQ(b.critical, 1);

    // Entry 25 is confusion. A draw of 7 keeps the enemy confused and 8 lets it act normally, so
    // the border lies between them. Setting mes_step back to 0 makes the next call roll again;
    // without that the scripted 9 has no effect.
    b.taisei[5][25] = 3;
    b.mes_step = 0;
    script({7});
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::Confused);
    EXPECT_EQ(b.mes, "E5は混乱している");
    script({9});
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::Confused) << "the roll counts only at step 1";
    b.mes_step = 0;
    script({8});
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::Normal);
    EXPECT_TRUE(b.enemy_act_flg);

    // Confusion is taken off by hand before sleep is set in entry 26, so the next result can come
    // from sleep alone.
    b.taisei[5][25] = 0;
    b.taisei[5][26] = 2;
    b.mes_step = 0;
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::Asleep);
    EXPECT_EQ(b.mes, "E5は眠っている");
    // With anime_flg raised the same sleeping enemy gives None, so no routine starts while the
    // flag stands.
    b.anime_flg = true;
    EXPECT_EQ(Enemy_Attack(b), EnemyRoutine::None);
}

// A line-up holds one enemy in the centre or all three. {89, 0, 0} passes; {0, 89, 0} fails
// because the lone enemy is not in e5, and {1, 0, 1} fails because two are not allowed. The text
// names the group in a failure.
void expect_valid(const Lineup& l, const std::string& what) {
    int n = (l.e5 != 0) + (l.e6 != 0) + (l.e7 != 0);
    EXPECT_TRUE((n == 1 && l.e5 != 0) || n == 3) << what;
    for (int id : {l.e5, l.e6, l.e7})
        if (id != 0) {
            EXPECT_NE(enemy_record(id), nullptr) << what << " id " << id;
        }
}

TEST_F(Tables, EveryGroupExistsAndKeepsTheLineUpInvariants) {
    std::set<int> nos;
    for (auto groups : {given_groups(), designed_groups()})
        for (const EncounterGroup& g : groups) {
            EXPECT_TRUE(nos.insert(g.no).second) << g.no;
            // The nine ordinary line-ups belong to rolls 0 to 8. Roll 9 goes to the rare enemy,
            // which is a single id and so is checked apart.
            for (int r = 0; r < 9; ++r) expect_valid(g.rolls[r], "group " + std::to_string(g.no));
            EXPECT_NE(enemy_record(g.rare), nullptr) << g.no;
        }
    EXPECT_EQ(nos.size(), 94u);
    // The sweep covers 600 maps with 8 codes, 4800 pairs. An index of 0 means the place has no
    // group and is fine; any other index must lead to an existing group, or an encounter there
    // would have nothing to read.
    for (int m = 0; m < 600; ++m)
        for (int e : {0, 113, 114, 115, 117, 118, 237, 238}) {
            int g = encount_index(m, e);
            if (g != 0) {
                EXPECT_NE(encount_group(g), nullptr) << m << " " << e;
            }
        }
}

// The second triple lists the slots that share a kind, from left to right on the screen (6, 5, 7),
// padded with 0. {27, 27, 50} has its pair in slots 5 and 6, hence {6, 5, 0}; three different
// kinds or a lone enemy give zeros.
TEST_F(Tables, SuffixSlotsInScreenOrder) {
    struct Case {
        Lineup l;
        Formation want;
    };
    const Case cases[] = {
        {{1, 1, 1}, {{1, 1, 1}, {6, 5, 7}, 3}},   {{23, 50, 50}, {{23, 50, 50}, {6, 7, 0}, 3}},
        {{60, 46, 60}, {{60, 46, 60}, {5, 7, 0}, 3}}, {{27, 27, 50}, {{27, 27, 50}, {6, 5, 0}, 3}},
        {{10, 17, 19}, {{10, 17, 19}, {0, 0, 0}, 3}}, {{89, 0, 0}, {{89, 0, 0}, {0, 0, 0}, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(make_formation(c.l), c.want) << c.l.e5 << " " << c.l.e6 << " " << c.l.e7;
}

// Reads the seven keys Enemy_Select writes back into one Formation, so a single comparison covers
// ids, suffix slots and count. The expected side comes from make_formation, so the suffix rule
// itself is pinned by the test above.
Formation stored() {
    return {{get_int("eno5"), get_int("eno6"), get_int("eno7")},
            {get_int("egr1"), get_int("egr2"), get_int("egr3")},
            get_int("enemy_cnt")};
}

TEST_F(Tables, RandomEncounters) {
    struct Case {
        int map, encount, f1event, story;
        std::uint32_t roll;
        Lineup want;
    };
    const Case cases[] = {
        {5, 0, 1, 10, 3, {1, 1, 1}},      // a town has no group
        {520, 0, 1, 10, 3, {1, 1, 1}},    // nor the floors without encounters
        {400, 0, 1, 10, 4, {1, 0, 0}},    {400, 116, 1, 10, 9, {1, 0, 0}},
        {400, 115, 1, 10, 4, {5, 0, 0}},  {400, 115, 1, 10, 5, {1, 0, 0}},
        {400, 115, 1, 10, 19, {1, 0, 0}}, {9, 0, 1, 10, 9, {89, 0, 0}},
        {9, 0, 1, 10, 0, {89, 29, 29}},   {9, 0, 0, 3, 0, {1, 1, 1}},  // first-field rule
        {9, 0, 0, 2, 0, {89, 29, 29}},    {406, 115, 1, 40, 7, {60, 46, 60}},
        {413, 113, 1, 90, 9, {110, 0, 0}},
    };
    // The store is kept between cases. After {1, 1, 1} the case {1, 0, 0} passes only if the
    // unused places are written back to 0, so leftovers from the battle before cannot join the
    // next one.
    for (const Case& c : cases) {
        set_int("lastmap", c.map);
        set_int("encount", c.encount);
        set_int("f1event", c.f1event);
        set_int("story_flg", c.story);
        script({c.roll});
        long flushes = engine::store().flush_count();
        Battle_sub::Enemy_Select();
        EXPECT_EQ(stored(), make_formation(c.want)) << c.map << " code " << c.encount << " roll " << c.roll;
        EXPECT_EQ(engine::store().flush_count(), flushes + 1);
        // The scripted draw must be used up in every case, also on maps 5 and 520, where no group
        // exists and the line-up is the fixed {1, 1, 1}.
        EXPECT_EQ(rng->left(), 0u);
    }
}

// Roll 9 meets the place's own rare enemy alone: every place (its last map id) and every ground
// of every world map.
TEST_F(Tables, RollNineMeetsThePlacesRareEnemy) {
    struct Case {
        int map, encount, rare;
    };
    // On a world map the code picks the ground: map 400 meets 1, 29, 13, 1, 26 and 85 for the
    // codes 0, 113, 114, 115, 117 and 118.
    const Case cases[] = {
        {10, 0, 89},    {14, 0, 85},    {16, 0, 26},    {23, 0, 27},    {25, 0, 113},   {30, 0, 53},
        {37, 0, 97},    {39, 0, 51},    {48, 0, 79},    {62, 0, 73},    {70, 0, 101},   {77, 0, 74},
        {85, 0, 104},   {88, 0, 145},   {119, 0, 122},  {122, 0, 64},   {132, 0, 146},  {138, 0, 141},
        {148, 0, 141},  {151, 0, 146},  {161, 0, 85},   {163, 0, 97},   {170, 0, 145},  {176, 0, 74},
        {185, 0, 122},  {191, 0, 87},   {196, 0, 110},  {199, 0, 146},  {205, 0, 111},  {211, 0, 110},
        {228, 0, 129},  {237, 0, 150},  {243, 0, 78},   {252, 0, 67},   {270, 0, 153},  {400, 0, 1},
        {400, 113, 29}, {400, 114, 13}, {400, 115, 1},  {400, 117, 26}, {400, 118, 85}, {401, 0, 113},
        {401, 113, 85}, {401, 114, 69}, {402, 0, 93},   {402, 113, 119}, {403, 0, 125}, {403, 113, 76},
        {403, 114, 76}, {404, 0, 74},   {404, 114, 145}, {405, 0, 104}, {405, 114, 86}, {406, 0, 122},
        {406, 114, 94}, {406, 115, 81}, {407, 0, 66},   {407, 113, 141}, {408, 0, 90},  {408, 113, 141},
        {408, 115, 146}, {409, 0, 97},  {409, 237, 85}, {409, 238, 85}, {410, 0, 145},  {410, 238, 15},
        {411, 0, 80},   {412, 0, 21},   {412, 237, 86}, {413, 0, 141},  {413, 113, 110}, {413, 118, 141},
        {414, 0, 141},  {414, 113, 110}, {414, 118, 141}, {415, 0, 111}, {416, 0, 142}, {416, 237, 129},
        {416, 238, 129}, {417, 0, 150}, {417, 238, 111}, {418, 0, 12},  {419, 0, 98},   {419, 237, 142},
        {420, 0, 75},   {501, 0, 32},   {502, 0, 61},   {503, 0, 73},   {505, 0, 74},   {507, 0, 64},
        {509, 0, 102},  {511, 0, 105},  {513, 0, 91},   {515, 0, 123},  {519, 0, 158},  {521, 0, 100},
        {522, 0, 162},  {523, 0, 162},  {524, 0, 163},  {526, 0, 169},  {527, 0, 168},  {528, 0, 165},
        {530, 0, 148},
    };
    // Keeps the first-field rule out, which would otherwise be able to put {1, 1, 1} in place of
    // the group's own line-up.
    set_int("f1event", 1);
    for (const Case& c : cases) {
        set_int("lastmap", c.map);
        set_int("encount", c.encount);
        script({9});
        Battle_sub::Enemy_Select();
        EXPECT_EQ(stored(), make_formation({c.rare, 0, 0})) << c.map << " code " << c.encount;
    }
}

TEST_F(Tables, ChestBattleWritesNothing) {
    set_int("takara_battle", 1);
    // Both flags are raised to show that the chest flag wins: the story line-ups are not consulted
    // and the stored one stays. The missing eno6 proves that not even a 0 was written.
    set_int("event_battle", 1);
    set_int("eno5", 47);
    set_int("enemy_cnt", 1);
    Battle_sub::Enemy_Select();
    EXPECT_EQ(get_int("eno5"), 47);
    EXPECT_FALSE(engine::store().has("eno6"));
    EXPECT_EQ(rng->left(), 0u);
}

TEST_F(Tables, StoryLineUps) {
    struct Case {
        int story, map;
        std::vector<std::pair<const char*, int>> keys;
        Lineup want;
    };
    // Several conditions can hold at once, and these rows fix which one wins. At stage 128
    // map113flg on map 531 beats map111flg, whether that is 2 or 3, and map59flg at 2 beats
    // map111flg at 1.
    const std::vector<Case> cases = {
        {8, 1, {{"map9flg2", 0}}, {200, 200, 200}},
        {8, 1, {{"map9flg2", 1}}, {55, 55, 55}},
        {8, 1, {{"map9flg2", 2}}, {1, 1, 1}},
        {11, 1, {{"map7flg", 1}}, {201, 0, 0}},
        {5, 531, {{"map113flg", 1}}, {227, 0, 0}},
        {37, 40, {{"map24flg", 5}}, {209, 0, 0}},
        {48, 1, {}, {212, 0, 0}},
        {104, 185, {}, {221, 0, 0}},  // the place test comes after the stage test
        {104, 1, {}, {226, 0, 0}},
        {96, 170, {{"map59flg", 2}}, {1, 1, 1}},  // the tower's guardian brings its chest's own line-up
        {128, 1, {{"map111flg", 1}}, {217, 0, 0}},
        {128, 1, {{"map111flg", 1}, {"map59flg", 2}}, {1, 1, 1}},
        {128, 270, {{"map111flg", 3}}, {225, 0, 0}},
        {128, 270, {{"map111flg", 2}}, {224, 0, 0}},
        {128, 531, {{"map111flg", 2}, {"map113flg", 1}}, {227, 0, 0}},
        {128, 531, {{"map111flg", 3}, {"map113flg", 1}}, {227, 0, 0}},
        {54, 1, {{"map36flg", 0}}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // A new store for each case, since a flag left by an earlier row, such as map59flg, would
        // decide the later ones.
        engine::set_store(engine::make_memory_store());
        set_int("event_battle", 1);
        set_int("story_flg", c.story);
        set_int("lastmap", c.map);
        for (auto [k, v] : c.keys) set_int(k, v);
        Battle_sub::Enemy_Select();
        EXPECT_EQ(stored(), make_formation(c.want)) << "stage " << c.story << " map " << c.map;
    }
    EXPECT_EQ(rng->left(), 0u) << "a story battle draws nothing";
}

TEST_F(Tables, SiegeChain) {
    const Lineup chain[] = {{52, 59, 59}, {117, 117, 117}, {59, 80, 11},  {86, 11, 80},  {213, 213, 213},
                            {21, 21, 21}, {80, 117, 21},   {52, 86, 52},  {59, 59, 11},  {214, 214, 214}};
    set_int("event_battle", 1);
    set_int("story_flg", 54);
    // Step f takes entry f - 1 of the chain. Step 0 is outside it and gives {1, 1, 1}, as the last
    // story case shows.
    for (int f = 1; f <= 10; ++f) {
        set_int("map36flg", f);
        Battle_sub::Enemy_Select();
        EXPECT_EQ(stored(), make_formation(chain[f - 1])) << f;
    }
}

TEST_F(Tables, SpellListsPagesAndClasses) {
    set_int("pc1_mahoucnt", 4);
    set_int("pc1_mahou1", 30);
    set_int("pc1_mahou2", 6);  // the warp spell is not in the battle list
    set_int("pc1_mahou3", 1);
    set_int("pc1_mahou4", 70);
    b.now_pc = 1;
    b.pc_no[1] = 1;
    Mahou_Set(b);
    // The count is the number of places in the character's battle list, not of spells known: three
    // known spells still give 11. Places start at 1, and an unknown spell leaves a 0 in its place.
    EXPECT_EQ(b.mahou_cnt, 11);
    // This is the index of the last page, counted from 0. Five to a page fits the cases: 11 places
    // end on page 2, 10 on page 1, and an empty list gives -1.
    EXPECT_EQ(b.list_page_max, 2);
    EXPECT_EQ(b.mahou_list[1], 1);
    EXPECT_EQ(b.mahou_list[2], 0);
    EXPECT_EQ(b.mahou_list[6], 30);
    EXPECT_EQ(b.mahou_list[11], 70);

    b.pc_no[1] = 6;
    Mahou_Set(b);
    EXPECT_EQ(b.list_page_max, 1) << "ten spells make two pages";
    b.pc_no[1] = 4;
    Mahou_Set(b);
    EXPECT_EQ(b.mahou_cnt, 0);
    EXPECT_EQ(b.list_page_max, -1);
    EXPECT_EQ(battle_spells(7).size(), 39u);

    set_int("pc2_mahoucnt", 2000000000);  // a damaged count is not followed
    b.pc_no[1] = 2;
    Mahou_Set(b);
    EXPECT_EQ(b.mahou_cnt, 23);

    struct Case {
        int spell, cls;
    };
    for (Case c : {Case{36, 1}, Case{207, 1}, Case{35, 2}, Case{31, 3}, Case{210, 4}, Case{44, 5}, Case{65, 6},
                   Case{62, 7}, Case{63, 8}, Case{9, 8}})
        EXPECT_EQ(Mahou_Syurui_Of(c.spell), c.cls) << c.spell;
}

TEST_F(Tables, ItemsAndWeapons) {
    struct Item {
        int id, kind, effect, spell;
    };
    // A spell of 0 means the item casts nothing, as for 4, 12 and 300. Effect and spell are
    // independent: items 1 and 4 share kind 1 and effect 8, but just the first has a spell.
    for (Item c : {Item{1, 1, 8, 1}, Item{21, 1, 7, 4}, Item{4, 1, 8, 0}, Item{107, 2, 3, 30}, Item{144, 2, 1, 38},
                   Item{12, 3, 8, 0}, Item{300, 4, 8, 0}}) {
        ItemClass k = Dougu_Syurui_Of(c.id);
        EXPECT_EQ(k.kind, c.kind) << c.id;
        EXPECT_EQ(k.effect, c.effect) << c.id;
        EXPECT_EQ(k.spell, c.spell) << c.id;
    }
    b.now_pc = 2;
    b.mahou_no[2] = 33;
    // Item 4 has no spell, so the 33 stored before must survive. A caller cannot read mahou_no
    // after this call as proof that the item casts something.
    Dougu_Syurui(b, 4);
    EXPECT_EQ(b.mahou_no[2], 33) << "an item without a spell keeps mahou_no";
    EXPECT_STREQ(item_refusal(3), "戦闘中は使えません");

    struct Weapon {
        int id, reach, ef;
    };
    // Buki_Syurui reads the weapon id from the slot and writes both results for that slot. Id 0 is
    // classified like the others, with 3 and 2.
    for (Weapon w : {Weapon{146, 1, 4}, Weapon{108, 2, 3}, Weapon{0, 3, 2}, Weapon{120, 3, 5}, Weapon{102, 3, 1}}) {
        b.buki[1] = w.id;
        Buki_Syurui(b, 1);
        EXPECT_EQ(b.buki_syurui[1], w.reach) << w.id;
        EXPECT_EQ(b.buki_ef[1], w.ef) << w.id;
    }
}

}  // namespace
}  // namespace ril::battle::test
