// Whole battles and their turns, driven through the turn engine with a queued view.
#include "battle_engine_fixture.hpp"
#include "game/core/recording_store.hpp"
#include "support/child.hpp"
#include "support/kill_at_flush.hpp"
#include "support/temp_dir.hpp"

#include <sys/wait.h>
#include "game/services/rules/Equipment.hpp"

namespace ril::battle::test {

namespace {
// Compares whole messages, so a text of two lines must be given with its line break; a part of a
// message does not match.
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

// Character 1 of a new game against enemy 1 on the first world map: one turn defending, one
// attacking; the win pays out, levels up once and drops an item.
TEST_F(BattleEngineTest, WholeSeededBattle) {
    world_battle();
    // The win adds 12, and 25 + 12 = 37 is enough for level 2, which brings the level messages and
    // the new spell into this one fight.
    set_int("exp1", 25);
    // line-up roll; enemy roll, deadly roll, spread x2; critical roll, spread x2; drop; growth
    script({0, 0, 0, 0, 0, 0, 0, 0, 5, 0});
    start();
    // pc_max is one past the last member's slot, so a party of one gives 2 and loops over the
    // party run while s < pc_max.
    EXPECT_EQ(e.b.pc_max, 2);
    EXPECT_EQ(e.b.enemy_no[5], 1);
    EXPECT_EQ(e.b.enemy_cnt, 1);
    EXPECT_EQ(get_int("pc1_item_cnt_bk"), 4);
    touch();
    command_all(4);
    while (e.b.phase != 0) touch();
    // The finished turn leaves the battle in phase 0; this touch comes before the next commands,
    // as the first touch did after the opening.
    touch();
    command_all(1);
    touch_until_return();

    const std::vector<std::string> expected = {
        "敵があらわれた！",
        "キャラクターを選択！",
        "行動を選択！",
        "シドは身を守っている！",
        "パルピーの攻撃\nシドは1ダメージを受けた",  // (13/2 - 15/4) = 3, halved while defending
        "キャラクターを選択！",
        "行動を選択！",
        "攻撃対象を選択！",
        "シドの攻撃\nパルピーに7ダメージを与えた",  // 18/2 - 9/4
        "パルピーを倒した！",
        "敵を倒した！\n12の経験値を手に入れた\n15のリルを手に入れた",  // 8 × 1.5, 10 × 1.5
        "シドはレベルが2になった！",
        "HPが6上がった！\nMPが2上がった！",
        "ちからが2上がった！\nすばやさが4上がった！\nみのまもりが1上がった！",
        "シドはフレイムを覚えた！",
        "シドはきずぐすりを手に入れた！",
    };
    // The lists are compared whole, so a message that is added, lost or out of order fails the
    // test.
    EXPECT_EQ(messages, expected);

    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 0, 1.0f}));
    EXPECT_EQ(get_int("exp1"), 37);
    EXPECT_EQ(get_int("gold"), 15);
    EXPECT_EQ(get_int("lv1"), 2);
    EXPECT_EQ(get_int("now_hp1"), 15);
    EXPECT_EQ(get_int("old_hp1"), 22);
    EXPECT_EQ(get_int("pw1"), 9);
    EXPECT_EQ(get_int("pc1_item_cnt"), 5);
    // The drop goes into the slot after the four items carried at the start, and the count moves
    // with it.
    EXPECT_EQ(get_int("pc1_item5"), 1);
    EXPECT_EQ(get_int(key("pc1_mahou%d", get_int("pc1_mahoucnt"))), 30);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("takara_battle"), 0);
    EXPECT_EQ(get_int("mapchange"), 1);
    // What is stored for Repeat is the last command, the attack on slot 5; the defence of the
    // first turn has been overwritten.
    EXPECT_EQ(get_int("ktype_auto1"), 1);
    EXPECT_EQ(get_int("ktaisyou_auto1"), 5);
}

TEST_F(BattleEngineTest, TurnOrderPutsMembersFirstOnEqualSpeedsAndLowerSlotsFirst) {
    party({1, 2});
    lineup(1, 1, 1, 3, 6, 5, 7);
    start();
    // Both arrays are indexed by slot, members from 1 to 4 and enemies from 5 to 7, with index 0
    // unused.
    e.b.sp = {0, 9, 9, 0, 0, 0, 0, 0};
    e.b.e_sp = {0, 0, 0, 0, 0, 9, 12, 9};
    // Each member needs a command before Koudou_End_Check, which then finds nobody left to choose
    // and sorts the turn.
    e.b.ktype[1] = e.b.ktype[2] = 4;
    e.Koudou_End_Check();
    // Slot 6 leads with 12. The four at speed 9 follow, members before enemies and lower slots
    // first, and the empty slots 3 and 4 with speed 0 fill the end.
    EXPECT_EQ(e.b.junban, (std::array<int, 7>{6, 1, 2, 5, 7, 3, 4}));
}

TEST_F(BattleEngineTest, SpeedZeroEnemyLosesItsPlaceInASmallParty) {
    world_battle();
    start();
    // At speed 0 the enemy ties with the empty member slots 2, 3 and 4, which come first in a tie.
    // It ends in the fifth place and gets no move, a fact other tests here use to keep it quiet.
    e.b.e_sp[5] = 0;
    touch();
    command_all(4);
    while (e.b.phase != 0) touch();
    EXPECT_EQ(e.b.junban[4], 5);
    EXPECT_TRUE(has(messages, "シドは身を守っている！"));
    for (const auto& m : messages) EXPECT_EQ(m.find("パルピーの攻撃"), std::string::npos) << m;
    EXPECT_EQ(e.b.turn_cnt, 1);
}

TEST_F(BattleEngineTest, FallenMembersAndEnemiesAreSkipped) {
    party({1, 2});
    // A member who enters the fight with 0 HP is marked by command -1 and shown as down from the
    // start.
    set_int("now_hp2", 0);
    lineup(1, 1, 1, 3, 6, 5, 7);
    start();
    EXPECT_EQ(e.b.ktype[2], -1);
    EXPECT_TRUE(e.screen.ef_visible[2]);
    EXPECT_EQ(e.screen.ef_pic[2], "ef303_1.png");
    e.b.e_hp[6] = 0;  // beaten before its place
    touch();
    command_all(4);
    while (e.b.phase != 0) touch();
    int enemy_moves = 0;
    // rfind with position 0 finds the name just at the start of a message, so what is counted is
    // an enemy's own move. Three enemies less the beaten one leave two.
    for (const auto& m : messages) enemy_moves += m.rfind("パルピー", 0) == 0;
    EXPECT_EQ(enemy_moves, 2);
    EXPECT_FALSE(has(messages, "ルーシェは身を守っている！"));
}

TEST_F(BattleEngineTest, RepeatFallsBackFromDeadTargetsUnpaidSpellsAndUsedUpItems) {
    party({1, 2, 3});
    lineup(1, 1, 1, 3, 6, 5, 7);
    // Each member gets a stored command that can no longer be carried out: a target that has
    // fallen, a spell without MP and an item that was used up.
    set_int("ktype_auto1", 1), set_int("ktaisyou_auto1", 7);
    set_int("ktype_auto2", 2), set_int("mahou_no_auto2", 30), set_int("khani_auto2", 3);
    set_int("ktaisyou_auto2", 7);
    set_int("ktype_auto3", 3), set_int("dougu_no_auto3", 1), set_int("khani_auto3", 8);
    flush();
    start();
    e.b.e_hp[7] = 0;
    e.b.now_mp[2] = 0;
    e.b.e_sp = {};  // the members act first: their commands are still as Repeat made them
    touch();
    // Called without act(), which would settle the view and play the turn on; the commands can
    // then be read as Repeat has just set them.
    e.PushMenu(3);
    EXPECT_EQ(e.b.phase, 100);
    EXPECT_EQ(e.b.ktaisyou[1], 6);  // 7 has fallen: slot 6 first
    EXPECT_EQ(e.b.ktype[2], 1);     // no MP for the spell: an attack on the default enemy
    EXPECT_EQ(e.b.ktaisyou[2], 6);
    EXPECT_EQ(e.b.ktype[3], 1);  // item 1 is used up, so it is not repeated
    // Slot 6 bears the letter A in this line-up, so the letter does not follow the slot number.
    EXPECT_EQ(e.b.koudou[1], "攻撃→パルピーA");
}

TEST_F(BattleEngineTest, RepeatKeepsLastingItemsAndStatusCommands) {
    party({1, 2});
    lineup(1, 0, 0, 1);
    // Unlike item 1 in the test above, item 21 is not used up, so Repeat keeps it and needs no
    // fallback.
    set_int("pc1_item5", 21), set_int("pc1_item_cnt", 5);
    set_int("ktype_auto1", 3), set_int("dougu_no_auto1", 21), set_int("khani_auto1", 1);
    set_int("ktype_auto2", 9);  // unknown: an attack
    flush();
    start();
    // Set after start() and before Repeat, so the state is in place when the stored commands are
    // read; it wins over the stored one.
    e.b.ktype[2] = 6;  // asleep: keeps its state
    touch();
    e.PushMenu(3);
    EXPECT_EQ(e.b.ktype[1], 3);
    EXPECT_EQ(e.b.koudou[1], get_string("item21") + "→全体");
    EXPECT_EQ(e.b.ktype[2], 6);
}

TEST_F(BattleEngineTest, RunningIsRefusedInStoryAndChestBattles) {
    for (const char* k : {"event_battle", "takara_battle"}) {
        // Each round needs a new store and an empty request list. Messages already collected are
        // not cleared, so the checks read the current message.
        SetUp();
        lineup(1, 0, 0, 1);
        // lineup() has set this key itself; it is cleared so that each round has just one of the
        // two reasons to refuse.
        set_int("takara_battle", 0);
        set_int(k, 1);
        start();
        touch();
        act([&] { e.PushMenu(2); });
        EXPECT_EQ(e.b.phase, 0) << k;
        EXPECT_EQ(e.b.mes, "この戦いは逃げられない！") << k;
        touch();
        EXPECT_TRUE(e.screen.com_menu) << k;
    }
}

TEST_F(BattleEngineTest, FailedRunGivesTheEnemiesAFreeTurn) {
    world_battle();
    // A roll of 99 makes the run fail.
    script({0, 99});  // line-up roll, run roll
    start();
    touch();
    act([&] { e.PushMenu(2); });
    EXPECT_EQ(e.b.phase, 900);
    touch();
    EXPECT_EQ(e.b.mes, "しかし逃げ切れない");
    touch();
    // The lost run is stored as -1, so no earlier command of the member remains for Repeat.
    EXPECT_EQ(get_int("ktype_auto1"), -1);
    while (e.b.phase != 0) touch();
    EXPECT_EQ(e.b.turn_cnt, 1);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(BattleEngineTest, BackFromTargetChoiceKeepsEarlierCommands) {
    party({1, 2});
    lineup(1, 0, 0, 1);
    start();
    touch();
    act([&] { e.PushMenu(1); });
    act([&] { e.PushPc(1); });
    act([&] { e.PushComa4(); });
    act([&] { e.PushPc(2); });
    act([&] { e.PushComa1(); });
    EXPECT_EQ(e.b.phase, 20);
    EXPECT_TRUE(e.screen.sankaku[5]);
    // The first step back gives up the target and returns to the commands of the same member. The
    // second returns to the menu, and member 1 keeps the defence chosen earlier.
    act([&] { e.PushReturn(); });
    EXPECT_EQ(e.b.phase, 10);
    EXPECT_FALSE(e.screen.sankaku[5]);
    EXPECT_TRUE(e.screen.coma[2][1]);
    act([&] { e.PushReturn(); });
    EXPECT_EQ(e.b.phase, 0);
    EXPECT_EQ(e.b.ktype[1], 4);
    // Choosing Fight again must show member 1 as already decided, with the command's text on the
    // panel.
    act([&] { e.PushMenu(1); });
    EXPECT_EQ(e.screen.waku_sel[1], 2);
    EXPECT_TRUE(e.screen.koudou_visible[1]);
    EXPECT_EQ(e.b.koudou[1], "防御");
}

TEST_F(BattleEngineTest, SpellWithoutEnoughMpShowsTwoLinesAndPassesOn) {
    world_battle();
    start();
    // Keeps the enemy from acting, so the message and HP checked below come from the spell alone.
    e.b.e_sp[5] = 0;
    // The command is written straight into the record, since the point here is the MP check during
    // the turn and not the one in the menu.
    e.b.ktype[1] = 2, e.b.khani[1] = 3, e.b.ktaisyou[1] = 5, e.b.mahou_no[1] = 30;
    e.b.now_mp[1] = 0;
    e.b.phase = 10;
    act([&] { e.Koudou_End_Check(); });
    EXPECT_EQ(e.b.mes, "シドはフレイムを唱えた\nしかしMPが足りなかった！");
    int hp = e.b.e_hp[5];
    touch();
    // The failed spell does no damage but still uses up the member's move, and the turn ends as
    // usual.
    EXPECT_EQ(e.b.e_hp[5], hp);
    EXPECT_EQ(e.b.phase, 0);
}

// ---- end of battle ---------------------------------------------------------------------

struct RewardCase {
    int story;
    bool ko_double;  // a knocked-out member wears ability 15
    int expected_share, expected_gold;
};

TEST_F(BattleEngineTest, RewardsShareByPartyAndApplyFactorsAndAbilities) {
    // The factor is 1.5 up to story 51 and 1.2 at 52: 100 experience becomes 150 or 120, and a
    // quarter of each is 37 or 30. The share is by four although two members are down. Gold is 101
    // × 1.5 = 151 or 101 × 1.2 = 121, and a fallen wearer of ability 15 still doubles 151 to 302.
    const RewardCase cases[] = {{10, false, 37, 151}, {52, false, 30, 121}, {51, true, 37, 302}};
    for (const auto& c : cases) {
        SetUp();
        party({1, 2, 3, 4});
        set_int("story_flg", c.story);
        set_int("now_hp3", 0), set_int("now_hp4", 0);
        set_int("pc1_abi1", 19), set_int("pc1_abi2", 25);  // ×3 wins over ×2
        if (c.ko_double) set_int("pc3_abi1", 15);
        lineup(1, 0, 0, 1);
        start();
        e.b.e_exp[5] = 100, e.b.e_gold[5] = 101, e.b.e_hp[5] = 0;
        int exp2 = e.b.exp[2], exp3 = e.b.exp[3];
        e.Battle_End_Check();
        // Battle_End_Check was called without settling the view, so the message still counts as
        // being shown; clearing the flag lets the next touch go through.
        e.b.mes_wait = false;
        touch();
        // The first member stores three shares while the message below still names the plain
        // share.
        EXPECT_EQ(get_int("exp1"), 3 * c.expected_share) << c.story;
        EXPECT_EQ(get_int("exp2"), exp2 + c.expected_share) << c.story;
        // A member who is down gains nothing, and his share is not handed to the others.
        EXPECT_EQ(get_int("exp3"), exp3) << c.story;
        EXPECT_EQ(get_int("gold"), c.expected_gold) << c.story;
        EXPECT_EQ(e.b.mes, format("敵を倒した！\n%dの経験値を手に入れた\n%dのリルを手に入れた", c.expected_share,
                                  c.expected_gold));
    }
}

TEST_F(BattleEngineTest, PurseStopsAtItsCapButTheMessageShowsTheWholeMoney) {
    lineup(1, 0, 0, 1);
    set_int("gold", 9999990);
    start();
    e.b.e_gold[5] = 100, e.b.e_hp[5] = 0;
    e.Battle_End_Check();
    e.b.mes_wait = false;
    touch();
    // 9999990 + 150 would be 10000140, so the purse is held at 9999999.
    EXPECT_EQ(get_int("gold"), 9999999);
    EXPECT_NE(e.b.mes.find("150のリル"), std::string::npos);
}

TEST_F(BattleEngineTest, WipeOutHalvesTheActivePurseAndRevivesInTheChurchTown) {
    struct Case {
        int story, death_return;
        const char* town;
    };
    // Return values 0 and 31 both lead to Map1, the fallback for a value without a town of its
    // own. Story 90 uses the second purse, gold2.
    for (const Case& c : {Case{0, 5, "Map11_1"}, Case{0, 0, "Map1"}, Case{0, 31, "Map1"}, Case{90, 2, "Map3_1"}}) {
        SetUp();
        party({1, 2});
        set_int("story_flg", c.story);
        set_int("death_return", c.death_return);
        set_int("gold", 7), set_int("gold2", 9);
        lineup(1, 0, 0, 1);
        start();
        e.b.now_hp[1] = e.b.now_hp[2] = 0;
        e.Battle_End_Check();
        e.b.mes_wait = false;
        touch();
        EXPECT_EQ(e.b.mes, "全滅してしまった・・・");
        touch();
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{c.town, 99, 1.0f}));
        bool second = c.story == 90;
        // Halving rounds down, 7 to 3 and 9 to 4, and the purse of the other chapter is left
        // alone.
        EXPECT_EQ(get_int("gold"), second ? 7 : 3);
        EXPECT_EQ(get_int("gold2"), second ? 4 : 9);
        // Slot 1 holds character 1; in the second chapter the hero 6 stands up with his own maximum.
        EXPECT_EQ(get_int(second ? "now_hp6" : "now_hp1"), second ? get_int("max_hp6") : e.b.max_hp[1]);
        EXPECT_EQ(get_int("start_pos"), 99);
        EXPECT_EQ(get_int("battle_flg"), 0);
        touch();
        EXPECT_EQ(scene_requests().size(), 1u);  // the return runs once
    }
}

TEST_F(BattleEngineTest, PoisonWipeOutAtTurnEndShowsTheWipeOutOnTheNextTouch) {
    lineup(1, 0, 0, 1);
    start();
    e.b.e_sp[5] = 0;
    // With 1 HP left and the enemy kept quiet, the poison at the end of the turn is what fells the
    // member.
    e.b.now_hp[1] = 1;
    e.b.taisei[1][30] = 3;
    touch();
    command_all(4);
    while (e.b.phase != 0) touch();
    // The loss is already recorded while the battle is back in phase 0, where it would otherwise
    // offer the menu.
    EXPECT_EQ(e.b.end_kind, 2);
    touch();
    EXPECT_EQ(e.b.mes, "全滅してしまった・・・");
}

TEST_F(BattleEngineTest, TwoLevelsInOneBattleAreShownInTurnAndLevel99IsSkipped) {
    party({1, 2});
    lineup(1, 0, 0, 1);
    set_int("exp1", Common().lvup_exp_check(1, 2));  // past the thresholds of levels 1 and 2, not 3
    set_int("lv2", 99), set_int("exp2", 99999999);
    start();
    // No experience and no drop come from the enemy, so the levels rest on the stored experience
    // alone.
    e.b.e_hp[5] = 0, e.b.e_exp[5] = 0, e.b.e_drop_rate[5] = -1;
    e.Battle_End_Check();
    e.b.mes_wait = false;
    touch_until_return();
    std::vector<std::string> levels;
    for (const auto& m : messages)
        if (m.find("レベルが") != std::string::npos) levels.push_back(m);
    EXPECT_EQ(levels, (std::vector<std::string>{"シドはレベルが2になった！", "シドはレベルが3になった！"}));
    EXPECT_EQ(get_int("lv1"), 3);
    EXPECT_EQ(get_int("lv2"), 99);
    // Gives the position of a message. One that is missing yields the length of the list, so a
    // missing first message fails the comparison below.
    auto at = [&](const std::string& s) { return std::find(messages.begin(), messages.end(), s) - messages.begin(); };
    EXPECT_LT(at("シドはフレイムを覚えた！"), at("シドはレベルが3になった！"));
    EXPECT_EQ(scene_requests().size(), 1u);
}

// The win's rewards go to the save in one commit: both members' experience, the purse, the drop,
// and each level with its gains and the attack, defence, speed and maximums it gives. The
// messages that tell the levels afterwards commit nothing of them.
TEST_F(BattleEngineTest, TheRewardsOfAWinWithTwoMembersLevellingAreOneCommitWithTheirDerivedValues) {
    // The recording store replaces the one SetUp installed, so the new game has to be written
    // again, into this store.
    auto& rec = ril_test::use_recording_store();
    Common_data::newgame_dataset();
    party({1, 2});
    lineup(1, 0, 0, 1);
    set_int("exp1", Common().lvup_exp_check(1, 2));  // two levels for the first member
    set_int("exp2", Common().lvup_exp_check(2, 1));  // one for the second
    set_int("pc2_buki2", 102), set_int("buki_at102", 20);  // worn weapon: attack is not just strength
    start();
    e.b.e_hp[5] = 0, e.b.e_drop[5] = 1, e.b.e_drop_rate[5] = 999;
    e.Battle_End_Check();
    e.b.mes_wait = false;
    // Cleared after all the preparation, so that the log holds the writes and commits of the one
    // touch that follows.
    rec.clear_log();
    touch();  // the rewards
    ASSERT_EQ(rec.commit_at.size(), 1u);
    // commit_at holds how many writes had been made at each commit; equal to the total, it leaves
    // no write behind the commit.
    EXPECT_EQ(rec.commit_at[0], rec.writes.size()) << "nothing of the rewards is left for a later commit";
    const char* kept[] = {"exp1", "exp2", "gold", "lv1", "lv2", "pw1", "pw2", "old_hp1", "old_hp2",
                          "at1", "at2", "df1", "df2", "sp1", "sp2", "max_hp1", "max_hp2", "max_mp1", "max_mp2",
                          "pc1_mahoucnt", "pc1_item_cnt", "pc1_item5"};
    std::map<std::string, int> committed;
    for (const char* k : kept) committed[k] = get_int(k, -1);
    EXPECT_EQ(committed["lv1"], 3);
    EXPECT_EQ(committed["lv2"], 2);
    EXPECT_EQ(committed["pc1_item5"], 1);
    for (int c : {1, 2}) {
        // Computes the derived values again from what is stored. If they had been committed before
        // the new level reached them, the two would differ.
        Soubi_St_Set3(c);  // the derived values the stored base values give
        for (const char* k : {"at%d", "df%d", "sp%d", "max_hp%d", "max_mp%d"})
            EXPECT_EQ(committed[key(k, c)], get_int(key(k, c))) << key(k, c);
    }
    touch_until_return();
    std::vector<std::string> levels;
    for (const auto& m : messages)
        if (m.find("レベルが") != std::string::npos) levels.push_back(m);
    EXPECT_EQ(levels, (std::vector<std::string>{"シドはレベルが2になった！", "シドはレベルが3になった！",
                                                "ルーシェはレベルが2になった！"}));
    // The level messages come from gains already stored, so stepping through them must not apply
    // anything twice.
    for (const char* k : kept) EXPECT_EQ(get_int(k, -1), committed[k]) << k << " changed after the rewards' commit";
}

// The same win on the save file, the game killed at each flush the rewards make (each was a commit
// of its own before): the save holds all of the rewards or none of them.
TEST_F(BattleEngineTest, AGameKilledAtAnyFlushOfTheRewardsKeepsAllOfThemOrNone) {
    const char* keys[] = {"exp1", "exp2", "gold", "lv1", "lv2", "at1", "at2", "max_hp1", "max_hp2", "pc1_item_cnt"};
    using Values = std::map<std::string, int>;
    // Two special values of kill_at: -1 stops before the rewards, and 0 plays them without a kill.
    // Together they give the two states a save may show.
    constexpr long kBefore = -1, kWhole = 0;  // or the flush of the rewards to be killed at
    testsupport::TempDir dir;
    auto play = [&](long kill_at) {
        // One file for each run, so that no run reads what an earlier one has saved.
        const std::string path = dir.file("save" + std::to_string(kill_at) + ".db");
        // The fight runs in a child process, because the kill ends the whole process and not just
        // the fight.
        testsupport::Child child([&](int) {
            auto killer = std::make_unique<testsupport::KillAtFlush>(engine::open_sqlite_store(path));
            // The reference is taken before the pointer is moved into the engine; the object stays
            // where it is, so kill_at can still be set later.
            auto& k = *killer;
            engine::set_store(std::move(killer));
            Common_data::newgame_dataset();
            party({1, 2});
            lineup(1, 0, 0, 1);
            set_int("exp1", Common().lvup_exp_check(1, 2));
            set_int("exp2", Common().lvup_exp_check(2, 1));
            start();
            e.b.e_hp[5] = 0, e.b.e_drop[5] = 1, e.b.e_drop_rate[5] = 999;
            e.Battle_End_Check();
            e.b.mes_wait = false;
            // Counted from the flushes made so far, so that kill_at 1 means the first flush of the
            // rewards and not one of the preparation.
            if (kill_at > 0) k.kill_at = k.flush_count() + kill_at;
            if (kill_at != kBefore) touch();  // the rewards
            engine::set_store(nullptr);        // closing commits what is left
            return 0;
        });
        const int status = child.wait();
        // The parent opens the file after the child has ended, and so reads what reached the disk
        // and not the child's memory.
        auto s = engine::open_sqlite_store(path);
        Values v;
        for (const char* key : keys) v[key] = s->get_int(key, -1);
        return std::pair{WIFSIGNALED(status), v};
    };
    const Values before = play(kBefore).second, after = play(kWhole).second;
    // If a win left these values as they were, a save with the rewards could not be told from one
    // without them and the loop below would prove nothing.
    for (const char* key : {"exp1", "exp2", "gold", "lv1", "lv2", "at1", "max_hp1", "pc1_item_cnt"})
        ASSERT_NE(before.at(key), after.at(key)) << key;
    int kills = 0;
    for (long at = 1; at < 50; ++at) {
        const auto [killed, saved] = play(at);
        // The first run that ends without a kill has gone past the last flush of the rewards; 50
        // is just an upper bound for the loop.
        if (!killed) break;
        ++kills;
        // The kill comes before the commit of its flush, so each killed run must show the state
        // before the rewards, with none of them in part.
        EXPECT_EQ(saved, before) << "killed at the rewards' flush " << at;
    }
    // Guards against a loop that ends at once and passes without having killed anything.
    EXPECT_GE(kills, 5) << "the rewards flush for each member, the purse, each level and the drop";
}

// ---- returns -----------------------------------------------------------------------------

struct ReturnCase {
    const char* what;
    int story, lastmap, event;
    // Keys written just before the fight starts; they come after the general ones and may override
    // them.
    std::vector<std::pair<const char*, int>> keys;
    SceneRequest expected;
    std::vector<std::pair<const char*, int>> after;
};

TEST_F(BattleEngineTest, ReturnsAfterWonBattles) {
    // The siege rows show one counter, map36flg, choosing the way: at 1 the next fight opens
    // directly, at 5 and 10 the map opens between fights, and at 11 the event is over. In the two
    // rows of story 104 the place decides before the story: lastmap 185 gives Map77_1, while 178
    // gives the way of the stage. An id nobody knows goes to the town of death_return at entry 99.
    const std::vector<ReturnCase> cases = {
        {"world map", 5, 405, 0, {}, {"Field6", 0, 1.0f}, {{"battle_flg", 1}}},
        {"rows 19-23", 5, 20, 0, {{"map13flg", 0}}, {"Map13_1", 0, 1.0f}, {{"map13flg", 1}}},
        {"story 8 first", 8, 16, 1, {{"map9flg2", 0}}, {"Map9_1", 6, 3.0f}, {{"map9flg2", 1}, {"start_pos", 6}}},
        {"story 8 second", 8, 16, 1, {{"map9flg2", 1}}, {"Map9_1", 6, 3.0f}, {{"map9flg2", 2}}},
        {"stage 48", 48, 50, 1, {}, {"Map28_1", 4, 6.0f}, {{"map28flg2", 1}}},
        {"siege next", 54, 90, 1, {{"map36flg", 1}}, {"Battle", 0, 3.0f}, {{"map36flg", 2}, {"event_battle", 1}}},
        {"siege fifth", 54, 90, 1, {{"map36flg", 5}}, {"Map36_1", 6, 3.0f}, {{"map36flg", 6}}},
        {"siege end", 54, 90, 1, {{"map36flg", 10}}, {"Map36_1", 7, 3.0f}, {{"map36flg", 11}}},
        {"siege over", 54, 90, 1, {{"map36flg", 11}}, {"Map36_1", 0, 1.0f}, {{"event_battle", 0}}},
        {"story 123", 123, 218, 1, {}, {"Map88_1", 0, 3.0f}, {{"story_flg", 124}}},
        {"stage range", 80, 146, 1, {{"map59flg", 1}}, {"Map59_1", 0, 3.0f}, {{"map59flg", 2}}},
        {"place before stage", 104, 185, 1, {}, {"Map77_1", 12, 3.0f}, {{"map77flg", 1}, {"start_pos", 12}}},
        {"stage 104", 104, 178, 1, {}, {"Map75_1", 2, 3.0f}, {{"start_pos", 2}}},
        {"place row's condition", 14, 531, 1, {{"map113flg", 1}}, {"Map113_1", 62, 3.0f}, {{"map113flg", 2}}},
        {"unlisted place", 5, 1, 0, {}, {"Map1", 0, 1.0f}, {}},
        {"unknown id", 5, 999, 0, {{"death_return", 4}}, {"Map8_1", 99, 1.0f}, {{"battle_flg", 0}}},
    };
    for (const auto& c : cases) {
        SetUp();
        lineup(1, 0, 0, 1);
        set_int("story_flg", c.story), set_int("lastmap", c.lastmap), set_int("event_battle", c.event);
        set_int("battle_flg", 1);
        for (auto [k, v] : c.keys) set_int(k, v);
        flush();
        start();
        e.Battle_Retuen();
        ASSERT_EQ(scene_requests().size(), 1u) << c.what;
        EXPECT_EQ(scene_requests()[0], c.expected) << c.what;
        for (auto [k, v] : c.after) EXPECT_EQ(get_int(k), v) << c.what << " " << k;
        // A second call must not ask for another scene, as that would start a second transition.
        e.Battle_Retuen();
        EXPECT_EQ(scene_requests().size(), 1u) << c.what;
    }
}

TEST_F(BattleEngineTest, LostStoryFightsReopenTheirPlacesOrResetTheirKeys) {
    // The counter decides whether a lost fight can be tried again on the spot: at 3 map24flg is
    // reset and the party goes to town, at 7 the place reopens. At stage 48 the third character's
    // spells and MP are cleared, unless the new game plus key keeps them.
    const std::vector<ReturnCase> cases = {
        {"stage 37 early", 37, 43, 1, {{"map24flg", 3}}, {"Map1", 99, 1.0f}, {{"map24flg", 0}}},
        {"stage 37 late", 37, 43, 1, {{"map24flg", 7}}, {"Map24_4", 1, 3.0f}, {{"start_pos", 1}}},
        {"stage 38", 38, 300, 1, {{"map10flg", 1}}, {"Map10_1", 8, 3.0f}, {{"area", 1}}},
        {"stage 48 new game plus", 48, 50, 1, {{"newgameplus", 1}, {"pc3_mahoucnt", 4}, {"max_mp3", 90}, {"old_mp3", 90}},
         {"Map1", 99, 1.0f}, {{"pc3_mahoucnt", 4}, {"max_mp3", 90}, {"old_mp3", 90}}},
        {"stage 48", 48, 50, 1, {{"english", 1}, {"pc3_mahoucnt", 4}, {"old_mp3", 90}}, {"Map1", 99, 1.0f},
         {{"pc3_mahoucnt", 0}, {"old_mp3", 0}}},
    };
    for (const auto& c : cases) {
        SetUp();
        lineup(1, 0, 0, 1);
        set_int("story_flg", c.story), set_int("lastmap", c.lastmap), set_int("event_battle", c.event);
        // With 0 the town is Map1, which is what the rows without a place of their own expect.
        set_int("death_return", 0);
        for (auto [k, v] : c.keys) set_int(k, v);
        flush();
        start();
        e.Death_Retuen();
        ASSERT_EQ(scene_requests().size(), 1u) << c.what;
        EXPECT_EQ(scene_requests()[0], c.expected) << c.what;
        for (auto [k, v] : c.after) EXPECT_EQ(get_int(k), v) << c.what << " " << k;
        EXPECT_EQ(get_int("event_battle"), 0) << c.what;
    }
    // Reads the store left by the last row, the one with English set. A row added after it would
    // run SetUp again and take this text away.
    EXPECT_EQ(get_string("job3"), "Brother of Grand Sorcerer");
}

TEST_F(BattleEngineTest, StoryBattleAtStage38EndsAfterItsThirdTurn) {
    set_int("story_flg", 38), set_int("event_battle", 1), set_int("map10flg", 1);
    lineup(1, 0, 0, 1);
    start();
    // Far more HP than the fight could take, so its end must come from the turn count and not from
    // a win.
    e.b.e_hp[5] = 9999, e.b.e_max_hp[5] = 9999;
    e.b.e_sp[5] = 0;  // never acts in a party of one
    for (int turn = 0; turn < 3; ++turn) {
        touch();
        command_all(4);
        while (e.b.phase != 0) touch();
    }
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map10_1", 8, 3.0f}));
    EXPECT_EQ(get_int("event_battle"), 0);
    // The stored start_pos is 1 although the scene was requested with entry 8; the two are
    // separate values here.
    EXPECT_EQ(get_int("start_pos"), 1);
}

// ---- no battle hangs -------------------------------------------------------------------

TEST_F(BattleEngineTest, PartyWithNobodyAbleToFightLosesInsteadOfHanging) {
    for (int member : {0, 1}) {
        SetUp();
        set_int("member", member);
        set_int("now_hp1", 0);
        lineup(1, 0, 0, 1);
        start();
        touch();
        // The loss is found on the first touch, before a menu appears that nobody in the party
        // could answer.
        EXPECT_EQ(e.b.end_kind, 2) << member;
        touch_until_return();
        ASSERT_EQ(scene_requests().size(), 1u) << member;
        EXPECT_EQ(scene_requests()[0].entry, 99);
    }
}

TEST_F(BattleEngineTest, OversizedPartyAndChestCountsStayWithinTheTurn) {
    party({1, 2, 3, 4});
    // Seven members are claimed but a party has four slots, and nine enemies where there are
    // three; both counts are cut when the fight starts.
    set_int("member", 7);
    lineup(1, 1, 1, 9);
    start();
    EXPECT_EQ(e.b.pc_max, 5);
    EXPECT_EQ(e.b.enemy_cnt, 3);
    touch();
    command_all(4);
    // Bounds the loop, so a turn that does not end shows up as a failed check and not as a test
    // that hangs.
    int guard = 100;
    while (e.b.phase != 0 && e.b.end_kind == 0 && guard-- > 0) touch();
    EXPECT_EQ(e.b.turn_cnt, 1);
}

// A stored line-up naming an id without values stands only with the enemies the table knows.
TEST_F(BattleEngineTest, UnknownStoredEnemyIsNotShown) {
    party({1});
    lineup(1, 180, 0, 3, 6);
    start();
    // The slot is emptied, the count drops from the stored 3 to the one enemy that stands, and the
    // formation entry that named slot 6 is cleared as well.
    EXPECT_EQ(e.b.enemy_no[6], 0);
    EXPECT_FALSE(e.screen.enemy_visible[6]);
    EXPECT_TRUE(e.screen.enemy_visible[5]);
    EXPECT_EQ(e.b.enemy_cnt, 1);
    EXPECT_EQ(e.b.egr[0], 0);
}

// Damaged line-ups and parties: every enemy that fights pays, and only slots that were read are
// written back.
TEST_F(BattleEngineTest, AGapInTheLineUpFightsAndPaysEveryEnemy) {
    // Plays one won fight with the given slots and returns the gold paid. The stored count is 3
    // each time, so the engine has to count the enemies itself.
    auto won_gold = [this](int e5, int e6, int e7) {
        SetUp();
        party({1});
        set_int("gold", 0);
        lineup(e5, e6, e7, 3);
        start();
        for (int s = 5; s <= 7; ++s) e.b.e_hp[static_cast<size_t>(s)] = 0;
        e.Battle_End_Check();
        e.b.mes_wait = false;
        touch();
        return get_int("gold");
    };
    const int two = won_gold(1, 1, 0);
    EXPECT_GT(two, won_gold(1, 0, 0));
    EXPECT_EQ(won_gold(0, 1, 1), two);
    EXPECT_EQ(e.b.enemy_cnt, 2);
    // The empty slot in the middle must not stop the count: slots 5 and 7 pay as much as two
    // neighbours do.
    EXPECT_EQ(won_gold(1, 0, 1), two);
    EXPECT_EQ(e.b.enemy_cnt, 2);
}

TEST_F(BattleEngineTest, WipeOutOfADamagedPartyRevivesTheHeroWithHisOwnMaximum) {
    // The party may name nobody, a character that does not exist, or a negative count. In each
    // case character 1 has to stand up again.
    struct Case {
        int member;
        std::vector<std::pair<int, int>> slots;  // slot, stored character id
    } cases[] = {{0, {{1, 1}}}, {1, {{1, 99}}}, {2, {{1, 99}, {2, 2}}}, {-3, {{1, 0}}}};
    for (const Case& c : cases) {
        SetUp();
        for (auto [slot, id] : c.slots) set_int(keys::member(slot), id);
        set_int("member", c.member);
        set_int("now_hp2", 5);
        lineup(1, 0, 0, 1);
        start();
        for (int s = 1; s < e.b.pc_max; ++s) e.b.now_hp[static_cast<size_t>(s)] = 0;
        e.Battle_End_Check();
        e.b.mes_wait = false;
        touch();
        touch();
        ASSERT_EQ(scene_requests().size(), 1u) << c.member;
        EXPECT_EQ(get_int("now_hp1"), get_int("max_hp1")) << c.member;
        EXPECT_EQ(get_int("now_mp1"), get_int("max_mp1")) << c.member;
        // Writing back under an unknown id would create such a key, so its absence shows that the
        // bad slots were skipped.
        EXPECT_FALSE(engine::store().has("now_hp99")) << c.member;
        EXPECT_FALSE(engine::store().has("now_hp0")) << c.member;
    }
}

// The animation tick: a reflecting enemy shows no frame and no number while the others animate,
// and a support spell whose amounts are all below 1 still ends the animation.
TEST_F(BattleEngineTest, ReflectingEnemyShowsNoFrameAndSupportWithoutNumbersStillEnds) {
    // The record is filled by hand, without start(), so nothing but the animation runs here.
    auto& b = e.b;
    b.pc_max = 2;
    for (int s = 5; s <= 7; ++s) {
        auto i = static_cast<size_t>(s);
        b.enemy_no[i] = 1, b.e_hp[i] = b.e_max_hp[i] = 100, b.damage[i] = 20;
    }
    b.enemy_cnt = 3;
    b.now_pc = 1, b.ktype[1] = 2, b.mahou_no[1] = 30, b.dougu_kind[1] = 1, b.khani[1] = 1;
    // Makes slot 6 reflect the spell while slots 5 and 7 take it.
    b.taisei[6][22] = 1;
    b.anime_flg = true;
    e.spell_animation(1);
    bool shown6 = false, shown5 = false;
    // Stops as soon as numbers rise, with nine ticks as the limit.
    for (int t = 0; t < 9 && view.rises == 0; ++t) {
        e.effect_anime();
        // Collected over the ticks, since a frame may be visible in one tick and hidden in the
        // next.
        shown5 |= e.screen.ef_visible[5];
        shown6 |= e.screen.ef_visible[6];
    }
    EXPECT_TRUE(shown5);
    EXPECT_FALSE(shown6);
    // The reflected spell is remembered by its number for the enemy that reflects it.
    EXPECT_EQ(b.hansya_mahou[6], 30);
    EXPECT_EQ(view.rises, 2) << "slots 5 and 7 rise, the reflecting one does not";
    EXPECT_FALSE(e.screen.num_visible[6]);

    // The first animation is closed and its count cleared, so that the rises checked below belong
    // to the second half.
    view.rises = 0;
    e.Damage_Anime_End();
    // Enemy 5 casts on itself with an amount of 0, so there is no number to raise.
    b.now_pc = 5, b.ktype[5] = 2, b.mahou_no[5] = 1, b.khani[5] = 8, b.ktaisyou[5] = 5, b.damage[5] = 0;
    b.anime_flg = true;
    e.enemy_support_animation(1);
    // Runs a fixed number of ticks, since here no rising number can tell that the animation is
    // over.
    for (int t = 0; t < 12; ++t) e.effect_anime();
    EXPECT_EQ(view.rises, 0);
    EXPECT_FALSE(b.anime_flg);
}

}  // namespace ril::battle::test
