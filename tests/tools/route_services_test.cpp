// The route player's shop, church and equipment goals on the real first towns: the party is
// played from the title's new game to the village, then each goal runs through the screens and
// the store is read for what it left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store.hpp"
#include "game/battle/Battle.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/services/rules/Church.hpp"
#include "game/services/rules/ShopTrade.hpp"
#include "support/temp_dir.hpp"
#include "tools/balance/BalanceSim.hpp"
#include "tools/route/Game.hpp"
#include "tools/route/Goals.hpp"
#include "tools/route/PathFinder.hpp"
#include "tools/route/Runner.hpp"

namespace ril::route {
namespace {

std::string read_text(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The story route's goals up to its first night at the village's inn.
std::vector<Goal> to_the_village() {
    ParseResult r = parse_route(read_text(std::string(RIL_FIXTURES) + "/../../scripts/story/route"));
    std::vector<Goal> out;
    for (const Goal& g : r.goals) {
        out.push_back(g);
        if (g.kind == GoalKind::Rest) break;
    }
    return out;
}

int count_in_bag(int c, int item) {
    int n = 0;
    for (int q = 1; q <= bag_count(c); ++q) n += get_int(keys::pc_item(c, q)) == item;
    return n;
}

// A fresh game from the title's new game, put at a story stage by the test.
class RouteStory : public ::testing::Test {
protected:
    void SetUp() override {
        Game::Setup s;
        s.seed = 1;
        s.data = dir.path() + "/";
        std::string why;
        ASSERT_TRUE(game.start(s, &why)) << why;
    }
    testsupport::TempDir dir;
    Game game;
    Runner runner{game, {}};
};

// The same, played on to the village.
class RouteServices : public RouteStory {
protected:
    void SetUp() override {
        RouteStory::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(runner.run(to_the_village())) << runner.error();
        ASSERT_EQ(get_int("member"), 2);
    }
    bool play(const std::string& lines) {
        ParseResult r = parse_route(lines);
        EXPECT_EQ(r.error, "");
        return runner.run(r.goals);
    }
    const Event& last_note(const std::string& kind) {
        for (auto e = runner.record().rbegin(); e != runner.record().rend(); ++e)
            if (e->kind == kind) return *e;
        static Event none;
        return none;
    }
};

TEST_F(RouteServices, BuyingSellingAndWearingGoThroughTheShopsAndTheMenu) {
    // Potions at the village's item shop, one buy at a time, each carrier the one with fewest.
    const int gold = get_int("gold");
    const int potions = count_in_bag(1, 1) + count_in_bag(2, 1);
    ASSERT_TRUE(play("buy 1 3\n")) << runner.error();
    EXPECT_EQ(count_in_bag(1, 1) + count_in_bag(2, 1), potions + 3);
    EXPECT_EQ(get_int("gold"), gold - 3 * shop_rules::Item_Price(1, true));
    EXPECT_EQ(game.where(), "Map1");

    // The village sells no swords; the bazaar does. The sword goes to Sid, who wears it once the
    // menu's equipment page is played, and the one it replaces goes back to the shop.
    EXPECT_FALSE(play("buy 105\n"));
    EXPECT_NE(runner.error().find("no shop in Map1 sells item 105"), std::string::npos) << runner.error();
    ASSERT_TRUE(play("go Map3_1\n")) << runner.error();
    const int before = get_int("gold");
    const int old_sword = get_int("pc_buki1");
    ASSERT_NE(old_sword, 105);
    ASSERT_TRUE(play("buy 105\nequip best\n")) << runner.error();
    EXPECT_EQ(count_in_bag(1, 105), 1);
    EXPECT_EQ(get_int("gold"), before - shop_rules::Item_Price(105, true));
    EXPECT_EQ(get_int("pc_buki1"), 105);
    const int after_buy = get_int("gold");
    ASSERT_TRUE(play("sell junk\n")) << runner.error();
    EXPECT_EQ(count_in_bag(1, old_sword), 0);
    EXPECT_EQ(count_in_bag(1, 105), 1);  // worn: kept
    EXPECT_GE(get_int("gold"), after_buy + shop_rules::Item_Price(old_sword, false));

    // A piece that helps no one is not bought; more than the purse holds stops the buying.
    set_int("gold", shop_rules::Item_Price(1, true));
    flush();
    ASSERT_TRUE(play("buy 103\nbuy 1 5\n")) << runner.error();
    EXPECT_EQ(count_in_bag(1, 103) + count_in_bag(2, 103), 0);
    EXPECT_EQ(get_int("gold"), 0);
    EXPECT_EQ(last_note("shop").text.rfind("bought 1 of item 1 ", 0), 0u) << last_note("shop").text;
}

// Junk: the drops that pile up in a bag go, a few of each kind kept, so that the next piece of
// gear has room.
TEST_F(RouteServices, SellingJunkKeepsAFewOfEachConsumable) {
    const int potions = count_in_bag(1, 1);
    int n = bag_count(1);
    for (int id : {1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3}) set_int(key("pc1_item%d", ++n), id);
    set_int("pc1_item_cnt", n);
    flush();
    ASSERT_TRUE(play("sell junk\n")) << runner.error();
    EXPECT_EQ(count_in_bag(1, 1), std::min(potions + 7, 6));
    EXPECT_EQ(count_in_bag(1, 3), 2);
    // Every member's bag, not the first one's alone.
    ASSERT_GE(party_size(), 2);
    const int c2 = get_int("member2");
    n = bag_count(c2);
    for (int id : {3, 3, 3, 3, 3, 3}) set_int(keys::pc_item(c2, ++n), id);
    set_int(keys::pc_item_cnt(c2), n);
    flush();
    ASSERT_TRUE(play("sell junk\n")) << runner.error();
    EXPECT_EQ(count_in_bag(c2, 3), 2);
}

TEST_F(RouteServices, TheChurchRevivesAFallenMemberForItsPrice) {
    // With no one fallen the goal has nothing to do.
    ASSERT_TRUE(play("revive\n")) << runner.error();
    EXPECT_EQ(last_note("church").text, "no one to revive");
    // Loussier knocked out (as a lost fight would leave her): down the stair to the church.
    set_int("now_hp2", 0);
    flush();
    const int price = church_rules::Revive_Check(2).price;
    const int gold = get_int("gold");
    ASSERT_GT(price, 0);
    ASSERT_TRUE(play("go Map1 2\nrevive\n")) << runner.error();
    EXPECT_EQ(get_int("now_hp2"), get_int("max_hp2"));
    EXPECT_EQ(get_int("gold"), gold - price);
}

// Grinding with an inn: a member low (after a battle, or already on arrival: then before any
// battle) sends the party to the inn and back to the point it was grinding at, wherever on the map
// that is (a battle's return rebuilds the map, so its entry does not say).
TEST_F(RouteServices, GrindingGoesBackFromTheInnToWhereItStood) {
    ASSERT_TRUE(play("go Field1\n")) << runner.error();
    place::PlaceLayer* p = game.place();
    ASSERT_NE(p, nullptr);
    // A point a few steps off the village's door.
    Pos lo, hi, stood{};
    place_box(*p, lo, hi);
    for (Pos d : {Pos{4, 0}, Pos{-4, 0}, Pos{0, 4}, Pos{0, -4}, Pos{3, 3}, Pos{-3, 3}}) {
        Pos q{p->pc_x + d.x * 45, p->pc_y + d.y * 45};
        if (find_path({p->pc_x, p->pc_y}, {q}, place_walkable(*p, {}), lo, hi)) {
            stood = q;
            break;
        }
    }
    ASSERT_NE(stood.x, 0);
    ASSERT_TRUE(play("walk " + std::to_string(stood.x) + " " + std::to_string(stood.y) + "\n")) << runner.error();
    set_int("now_hp2", get_int("max_hp2") / 2 - 1);
    flush();
    const int exp = get_int("exp1");
    const size_t from = runner.record().size();
    ASSERT_TRUE(play("grind until exp1 > " + std::to_string(exp) + " rest Map1\n")) << runner.error();
    EXPECT_EQ(last_note("rest").text.rfind("inn of Map1", 0), 0u) << last_note("rest").text;
    auto first = std::find_if(runner.record().begin() + static_cast<long>(from), runner.record().end(),
                              [](const Event& e) { return e.kind == "rest" || e.kind == "battle"; });
    ASSERT_NE(first, runner.record().end());
    EXPECT_EQ(first->kind, "rest");
    ASSERT_EQ(game.where(), "Field1");
    p = game.place();
    EXPECT_LE(std::abs(p->pc_x - stood.x) + std::abs(p->pc_y - stood.y), 2 * 45) << p->pc_x << ", " << p->pc_y;
}

// The menu's cures, as a player gives them on a road with no inn: a revive for the fallen, the
// cheapest spell that makes up a loss, potions when no one has the MP, nothing with nothing left.
TEST_F(RouteServices, TheMenuCuresTheHurtWithWhatThePartyHas) {
    struct Case {
        const char* what;
        int sid_hp, lou_hp;  // -1: full
        int lou_mp;
        std::vector<int> spells;  // Loussier's
        std::vector<int> sid_bag;
        int sid_hp_after, lou_hp_after;  // -1: full, -2: as it was
        int lou_mp_spent, bag_after;
    };
    const int sid_max = get_int("max_hp1"), lou_max = get_int("max_hp2");
    ASSERT_GT(sid_max, 10);
    ASSERT_LE(sid_max, 45);  // the first cure makes up the whole loss
    const int cost1 = get_int("mahou_mp1"), cost10 = get_int("mahou_mp10");
    const Case cases[] = {
        {"a cure spell on the hurt", 5, -1, 99, {1}, {}, -1, -1, cost1, 0},
        {"no MP: a potion from the bag", 5, -1, 0, {1}, {1, 1}, -1, -1, 0, 1},
        {"the fallen revived first", 0, -1, 99, {1, 10}, {}, -1, -1, cost10, 0},
        {"the fallen by a revive stone", -1, 0, 0, {1}, {10}, -1, -1, 0, 0},
        {"a scratch is left alone", sid_max - 1, -1, 99, {1}, {1}, -2, -1, 0, 1},
        {"nothing to cure with", 5, -1, 0, {1}, {3}, -2, -1, 0, 1},
    };
    for (const Case& c : cases) {
        set_int("now_hp1", c.sid_hp < 0 ? sid_max : c.sid_hp);
        set_int("now_hp2", c.lou_hp < 0 ? lou_max : c.lou_hp);
        set_int("max_mp2", 99);
        set_int("now_mp2", c.lou_mp);
        set_int("pc2_mahoucnt", static_cast<int>(c.spells.size()));
        for (size_t k = 0; k < c.spells.size(); ++k) set_int(key("pc2_mahou%d", static_cast<int>(k) + 1), c.spells[k]);
        // Sid carries only his gear and the case's items.
        int n = 0;
        for (int q = 1; q <= bag_count(1); ++q)
            if (int id = get_int(key("pc1_item%d", q)); id >= 100) set_int(key("pc1_item%d", ++n), id);
        const int gear = n;
        for (int id : c.sid_bag) set_int(key("pc1_item%d", ++n), id);
        set_int("pc1_item_cnt", n);
        flush();
        const int sid_before = get_int("now_hp1");
        ASSERT_TRUE(play("heal\n")) << c.what << ": " << runner.error();
        EXPECT_EQ(get_int("now_hp1"), c.sid_hp_after == -1 ? sid_max : sid_before) << c.what;
        EXPECT_EQ(get_int("now_hp2"), lou_max) << c.what;
        EXPECT_EQ(get_int("now_mp2"), c.lou_mp - c.lou_mp_spent) << c.what;
        EXPECT_EQ(bag_count(1) - gear, c.bag_after) << c.what;
        EXPECT_EQ(game.where(), "Map1") << c.what;
    }
}

// Hurt by a fight, the party is cured from the menu before a walk sets out.
TEST_F(RouteServices, AWalkSetsOutWithTheHurtCured) {
    set_int("pc2_mahoucnt", 1);
    set_int("pc2_mahou1", 1);
    set_int("now_mp2", get_int("mahou_mp1"));
    set_int("now_hp1", 1);
    flush();
    ASSERT_TRUE(play("go Field1\n")) << runner.error();
    EXPECT_EQ(get_int("now_mp2"), 0);
    EXPECT_GT(get_int("now_hp1"), 1);
    EXPECT_EQ(last_note("menu").text, "cured 1 time in Map1");
}

// Not a shop goal, but played on the same road: a party whose members are all asleep has no one
// to command, and only the battle's Repeat starts its turn.
TEST_F(RouteServices, AFightWithEveryoneAsleepGoesOnByRepeat) {
    ASSERT_TRUE(play("go Field1\n")) << runner.error();
    PadLayout pad = pad_layout(get_int("key_pos"));
    for (int k = 0; k < 400 && !game.battle(); ++k) {
        PadPoint p = k % 2 ? pad.left : pad.right;
        game.press({p.x, p.y});
        game.frame(20);
        game.release();
        game.frame(2);
    }
    Battle* bt = game.battle();
    ASSERT_NE(bt, nullptr);
    for (int k = 0; k < 600 && !game.picture("com_tt.png"); ++k) game.frame();
    battle::BattleState& b = bt->engine().b;
    ASSERT_EQ(b.phase, 0);
    for (int m = 1; m < b.pc_max; ++m) {
        b.taisei[static_cast<size_t>(m)][26] = 5;
        b.ktype[static_cast<size_t>(m)] = 6;
    }
    ASSERT_TRUE(play("fight\n")) << runner.error();
    EXPECT_EQ(last_note("battle").text.rfind("battle won", 0), 0u) << last_note("battle").text;
}

// The knights' fort's readiness talk asks with three picture buttons, and its yes starts a chain
// of eight story fights that runs for minutes of game time: the answer taps the button by its
// number, and the waits for the place and for the scene's rest last out the whole chain. The
// party is put at the fort's arrival, by the captain, strong enough to win but not at once, so
// that the chain outlasts those waits.
TEST_F(RouteStory, AChoiceOfButtonsAndTheSiegesChainOfFights) {
    set_int("story_flg", 54);
    set_int("member", 4);
    for (int c = 1; c <= 4; ++c) {
        set_int(keys::member(c), c);
        for (const char* k : {"max_hp%d", "now_hp%d", "old_hp%d"}) set_int(key(k, c), 900);
        for (const char* k : {"pw%d", "at%d"}) set_int(key(k, c), 150);
        for (const char* k : {"mi%d", "df%d"}) set_int(key(k, c), 250);
        for (const char* k : {"sp%d", "old_sp%d"}) set_int(key(k, c), 120);
        set_int(keys::lv(c), 30);
    }
    flush();
    ASSERT_TRUE(open_scene("Map36_1", 2, 0));
    ParseResult r = parse_route("talk 11\nanswer yes\nanswer 3\nanswer yes\nexpect story_flg=55 map36flg=11\n");
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(runner.run(r.goals)) << runner.error();
    // Button 3 pairs Sid with Dyze; Loussier and Crack hold the bridge.
    EXPECT_EQ(get_int("event36_pc2"), 4);
    EXPECT_EQ(get_int("event36_pc3"), 2);
    EXPECT_EQ(get_int("event36_pc4"), 3);
}

// Out of a dungeon by the menu: the escape spell while its caster has the MP, else the gem from a
// bag, to the world map by the mouth the party came in at; with neither, the party stays to walk.
TEST_F(RouteStory, TheEscapeLeavesADungeonBySpellOrGem) {
    struct Case {
        const char* what;
        int mp;
        bool gem;
        const char* lands;  // "": stays
        int mp_after, gems_after;
    };
    const int cost = 8;
    set_int("mahou_mp7", cost);
    const Case cases[] = {
        {"the spell", cost, true, "Field9", 0, 1},
        {"no MP: the gem", cost - 1, true, "Field9", cost - 1, 0},
        {"neither: the walk is left to the route", cost - 1, false, "", cost - 1, 0},
    };
    for (const Case& c : cases) {
        set_int("member", 1);
        set_int("member1", 1);
        set_int("max_hp1", 99);
        set_int("now_hp1", 99);
        set_int("iriguti", 1);
        set_int("pc1_mahoucnt", 1);
        set_int("pc1_mahou1", 7);
        set_int("max_mp1", 99);
        set_int("now_mp1", c.mp);
        set_int("pc1_item_cnt", c.gem ? 1 : 0);
        set_int("pc1_item1", c.gem ? 7 : 0);
        flush();
        ASSERT_TRUE(open_scene("Map60_1", 2, 0)) << c.what;
        ASSERT_TRUE(runner.run(parse_route("escape\n").goals)) << c.what << ": " << runner.error();
        EXPECT_EQ(game.where(), *c.lands ? c.lands : "Map60_1") << c.what;
        if (*c.lands) {
            EXPECT_EQ(game.place()->start_no, 8) << c.what;
        }
        EXPECT_EQ(get_int("now_mp1"), c.mp_after) << c.what;
        EXPECT_EQ(bag_count(1), c.gems_after) << c.what;
    }
}

// The library hall's bookshelf answers the leader standing on its tile whatever way it looks: the
// talk walks onto the tile from the hall's door and asks, without turning to a facing it has not.
TEST_F(RouteStory, AnExactSpotWithNoFacingIsTalkedToByStandingOnIt) {
    set_int("story_flg", 71);
    set_int("member", 4);
    flush();
    ASSERT_TRUE(open_scene("Map51_1", 0, 0));
    ParseResult r = parse_route("talk 13\nanswer yes\nuntil story_flg == 72\nexpect story_flg=72\n");
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(runner.run(r.goals)) << runner.error();
}

// The village's stairs room is walled off from its streets: coming up from the cave, the walk to
// the priest goes round by the guarded passage (another part) and the streets' entry.
TEST_F(RouteStory, ASpotBeyondTheWallsIsReachedRoundByTheExits) {
    set_int("story_flg", 15);
    set_int("member", 2);
    set_int("member1", 1);
    set_int("member2", 2);
    set_int("max_hp1", 99);
    set_int("now_hp1", 99);
    set_int("max_hp2", 80);
    set_int("now_hp2", 0);
    set_int("lv2", 5);
    set_int("gold", 5000);
    set_int("start_pos", 5);
    flush();
    ASSERT_TRUE(open_scene("Map8_1", 5, 0));
    ASSERT_TRUE(runner.run(parse_route("revive\n").goals)) << runner.error();
    EXPECT_EQ(game.where(), "Map8_1");
    EXPECT_EQ(game.place()->start_no, 1);
    EXPECT_GT(get_int("now_hp2"), 0);
}

// A game hall's prize: coins bought at the coin counter for what the prizes cost, then each member
// with room tops up to the count, the one holding fewest first; a full bag gets none.
TEST_F(RouteStory, APrizeIsTakenForCoinsBoughtAtTheHallsCounter) {
    set_int("story_flg", 126);
    set_int("max_item", 15);
    set_int("member", 3);
    for (int c = 1; c <= 3; ++c) {
        set_int(keys::member(c), c);
        set_int(keys::max_hp(c), 99);
        set_int(keys::now_hp(c), 99);
        set_int(keys::pc_item_cnt(c), 0);
    }
    set_int("pc1_item_cnt", 1);
    set_int("pc1_item1", 10);
    set_int("pc3_item_cnt", max_item());
    for (int q = 1; q <= max_item(); ++q) set_int(key("pc3_item%d", q), 1);
    const int packs[] = {250, 1000, 2500, 12500, 75000};
    for (int r = 0; r < 5; ++r) set_int(keys::casino_nedan(r), packs[r]);
    set_int("keihin_nedan0", 100);
    set_int("gold", 100000);
    set_int("coin", 0);
    set_int("start_pos", 3);
    flush();
    ASSERT_TRUE(open_scene("Map35_1", 3, 0));
    ASSERT_TRUE(runner.run(parse_route("prize 10 2\n").goals)) << runner.error();
    EXPECT_EQ(count_in_bag(1, 10), 2);
    EXPECT_EQ(count_in_bag(2, 10), 2);
    EXPECT_EQ(count_in_bag(3, 10), 0);
    // Three stones at 100 coins, in three packs of 100 at 2500 Ril.
    EXPECT_EQ(get_int("coin"), 0);
    EXPECT_EQ(get_int("gold"), 100000 - 3 * 2500);
    EXPECT_FALSE(game.place()->record().casino_layer->visible_in_tree());
    // Carried already: nothing more is bought.
    ASSERT_TRUE(runner.run(parse_route("prize 10 2\n").goals)) << runner.error();
    EXPECT_EQ(get_int("gold"), 100000 - 3 * 2500);
}

// A grind begun where its beat steps through the castle's gate (the first world map's own point)
// comes back out to the roads for its battles, rather than beating on inside the castle.
TEST_F(RouteStory, AGrindThatStepsIntoATownGoesBackToTheRoads) {
    set_int("story_flg", 16);
    set_int("member", 1);
    set_int("member1", 1);
    set_int("max_hp1", 999);
    set_int("now_hp1", 999);
    flush();
    ASSERT_TRUE(open_scene("Field1", 0, 0));
    const int exp = get_int("exp1");
    ASSERT_TRUE(runner.run(parse_route("grind until exp1 > " + std::to_string(exp) + "\n").goals)) << runner.error();
    EXPECT_EQ(game.where(), "Field1");
}

// The second party pays from a purse of its own: the inn's note and the record's gold are its.
TEST_F(RouteStory, TheSecondPartysNightIsPaidAndRecordedFromItsPurse) {
    set_int("story_flg", 99);
    set_int("member", 2);
    set_int("member1", 6);
    set_int("member2", 7);
    set_int("gold", 5000);
    set_int("gold2", 120);
    flush();
    ASSERT_TRUE(open_scene("Map69_1", 1, 0));
    ASSERT_TRUE(runner.run(parse_route("rest\n").goals)) << runner.error();
    EXPECT_EQ(get_int("gold2"), 70);
    EXPECT_EQ(get_int("gold"), 5000);
    auto rest = std::find_if(runner.record().rbegin(), runner.record().rend(), [](const Event& e) { return e.kind == "rest"; });
    ASSERT_NE(rest, runner.record().rend());
    const Event& e = *rest;
    EXPECT_EQ(e.text, "inn of Map69_1 (50 Ril)");
    EXPECT_EQ(e.gold, 70);
}

}  // namespace
}  // namespace ril::route

namespace ril::route {
namespace {

// Armour, shield, helmet and accessory are worn as a set: the accessory too, and a piece that
// halves a kind of enemy spell over a stronger plain one, as the balance tool outfits a party.
TEST_F(RouteServices, EquipBestWearsTheAccessoryAndTheShieldThatHalvesSpells) {
    Common common;
    ASSERT_EQ(common.soubi_check(1, 306), 1);
    ASSERT_EQ(common.soubi_check(1, 310), 1);
    ASSERT_EQ(balance::halving(306), 1);
    ASSERT_EQ(balance::halving(310), 0);
    ASSERT_GT(balance::gear_value(310, 1), balance::gear_value(306, 1));
    ASSERT_GT(balance::gear_value(306, 1) + balance::kHalvingValue, balance::gear_value(310, 1));
    int n = bag_count(1);
    for (int id : {310, 306, 516}) set_int(key("pc1_item%d", ++n), id);
    set_int("pc1_item_cnt", n);
    flush();
    ASSERT_TRUE(play("equip best\n")) << runner.error();
    EXPECT_EQ(get_int("pc_tate1"), 306);
    EXPECT_EQ(get_int("pc_akuse1"), 516);
    // Worn as chosen: nothing more changes on a second go.
    ASSERT_TRUE(play("equip best\n")) << runner.error();
    EXPECT_EQ(last_note("menu").text, "equipped 0 pieces");
}

// A piece its carrier cannot wear goes to the member it helps, on the menu's items page; a full
// bag first sends one of its potions the other way.
TEST_F(RouteServices, APieceItsCarrierCannotWearIsHandedToOneWhoCan) {
    Common common;
    int piece = 0;
    for (int id = 300; id < 330 && !piece; ++id)
        if (common.soubi_check(2, id) != 1 && common.soubi_check(1, id) == 1 && balance::gear_value(id, 1) > 0) piece = id;
    ASSERT_NE(piece, 0);
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "Sid's bag full" : "room in Sid's bag");
        int n = bag_count(2);
        set_int(key("pc2_item%d", ++n), piece);
        set_int("pc2_item_cnt", n);
        if (full) {
            for (int q = bag_count(1) + 1; q <= max_item(); ++q) set_int(key("pc1_item%d", q), 1);
            set_int("pc1_item_cnt", max_item());
        }
        flush();
        const int potions2 = count_in_bag(2, 1), worn = get_int("pc_tate1");
        ASSERT_TRUE(play("equip best\n")) << runner.error();
        EXPECT_EQ(count_in_bag(2, piece), 0);
        EXPECT_EQ(get_int("pc_tate1"), piece);
        EXPECT_EQ(count_in_bag(2, 1), potions2 + (full ? 1 : 0));
        // Taken off again for the next case, the old shield worn.
        for (int q = 1; q <= bag_count(1); ++q)
            if (get_int(key("pc1_item%d", q)) == piece) set_int(key("pc1_item%d", q), 1);
        set_int("pc_tate1", worn);
        flush();
    }
}

// Where there is no inn, the rest is the spring's (the north fountain's); with neither it fails.
// The spring restores only the living: a fallen member is raised from the menu, and the spring
// drunk again, so that the raised one and the one who raised it both come out full.
TEST_F(RouteStory, APlaceWithoutAnInnRestsAtItsSpring) {
    set_int("member", 2);
    set_int("member1", 1);
    set_int("member2", 2);
    set_int("max_hp1", 300);
    set_int("now_hp1", 10);
    set_int("max_mp1", 200);
    set_int("now_mp1", 0);
    set_int("pc1_mahoucnt", 1);
    set_int("pc1_mahou1", 10);
    set_int("max_hp2", 250);
    set_int("now_hp2", 0);
    set_int("max_mp2", 150);
    set_int("now_mp2", 3);
    flush();
    ASSERT_TRUE(open_scene("Map108_1", 0, 0));
    ASSERT_TRUE(runner.run(parse_route("rest\n").goals)) << runner.error();
    EXPECT_EQ(get_int("now_hp1"), 300);
    EXPECT_EQ(get_int("now_mp1"), 200);
    EXPECT_EQ(get_int("now_hp2"), 250);
    EXPECT_EQ(get_int("now_mp2"), 150);
    EXPECT_TRUE(std::any_of(runner.record().begin(), runner.record().end(),
                            [](const Event& e) { return e.kind == "rest" && e.text == "spring of Map108_1"; }));
    ASSERT_TRUE(open_scene("Map51_1", 0, 0));
    EXPECT_FALSE(runner.run(parse_route("rest\n").goals));
    EXPECT_NE(runner.error().find("no inn in Map51_1"), std::string::npos) << runner.error();
}

// A walk into a story scene reads it up to its story fight and leaves the fight to the next goal:
// the last floor's foe, met on the way up to it.
TEST_F(RouteStory, AWalkIntoAStoryFightEndsAtTheFight) {
    set_int("story_flg", 128);
    set_int("map111flg", 2);
    set_int("start_pos", 38);
    set_int("member", 4);
    for (int c = 1; c <= 4; ++c) set_int(keys::member(c), c);
    flush();
    ASSERT_TRUE(open_scene("Map111_1", 38, 0));
    ASSERT_TRUE(runner.run(parse_route("walk 1102 2295\n").goals)) << runner.error();
    EXPECT_TRUE(game.battle() || game.battle2());
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("map111flg"), 2);
}

// A chest's item with every bag full: a common drop is thrown away first, so the chest opens and
// the item is taken (the south tower's water of power).
TEST_F(RouteStory, AFullBagThrowsADropAwayForAChestsItem) {
    set_int("story_flg", 127);
    set_int("member", 1);
    set_int("member1", 1);
    set_int("max_hp1", 900);
    set_int("now_hp1", 900);
    set_int("encount_cancel", 1);
    set_int("max_item", 15);
    for (int q = 1; q <= max_item(); ++q) set_int(key("pc1_item%d", q), q <= 4 ? 1 : 3);
    set_int("pc1_item_cnt", max_item());
    flush();
    const int antidotes = count_in_bag(1, 3);
    ASSERT_TRUE(open_scene("Map100_1", 0, 0));
    ASSERT_TRUE(runner.run(parse_route("talk 1\nread\nexpect item100_1_1=1\n").goals)) << runner.error();
    EXPECT_EQ(count_in_bag(1, 16), 1);
    EXPECT_EQ(count_in_bag(1, 3), antidotes - 1);
    EXPECT_EQ(count_in_bag(1, 1), 4);
}

// The altar's sword goes to its bearer's bag alone: with his full and his companion's roomy, room
// is made in his, and the sword scene plays.
TEST_F(RouteStory, AnObjectsGiftForOneBearerGetsRoomInThatBag) {
    set_int("story_flg", 3);
    set_int("map3flg", 1);
    set_int("map9flg", 1);
    set_int("member", 2);
    set_int("member1", 1);
    set_int("member2", 2);
    for (int c = 1; c <= 2; ++c) {
        set_int(keys::max_hp(c), 99);
        set_int(keys::now_hp(c), 99);
    }
    set_int("encount_cancel", 1);
    set_int("max_item", 15);
    for (int q = 1; q <= max_item(); ++q) set_int(key("pc1_item%d", q), q <= 4 ? 1 : 3);
    set_int("pc1_item_cnt", max_item());
    set_int("pc2_item_cnt", 0);
    set_int("start_pos", 4);
    flush();
    ASSERT_TRUE(open_scene("Map9_1", 4, 0));
    ASSERT_TRUE(runner.run(parse_route("read\ntalk 5\nuntil story_flg == 4\nread\nexpect item9_1_5=1\n").goals))
        << runner.error();
    EXPECT_EQ(bag_count(1), max_item());
    EXPECT_EQ(bag_count(2), 0);
}

}  // namespace
}  // namespace ril::route
