// The second region's two church towns: revival, the inns, Hikawa's doors and chests, the
// people whose words change with the story, and the Grand Priest's three conversations.
#include "greatshrine_fixture.hpp"

namespace ril::test {
namespace {

class TownsTest : public GreatShrineTest {};
using place::Pos;

// Both towns: revival at the church, and the inn at its price of 25 Ril.
TEST_F(TownsTest, RevivalAndTheInnsOfBothTowns) {
    struct Case {
        const char* name;
        Pos revival;
        engine::Vec2 view;
        int death_return;
        const char* warp_key;
        Pos inn_stand;  // where the party stands facing up to the inn keeper
        const char* music;
        int inn_talk;
    } cases[] = {
        {"Map11_1", {1102, 1305}, {-782, -737}, 5, "ruura_check7", {922, 1035}, "bgm_f3.mp3", 1},
        {"Map12_1", {1732, 1530}, {-1412, -962}, 6, "ruura_check8", {1372, 1530}, "bgm_f2.mp3", 9},
    };
    for (const Case& c : cases) {
        for (int gold : {25, 24}) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(gold));
            set_int("gold", gold);
            set_int(c.warp_key, 0);
            set_int("max_hp1", 40);
            set_int("now_hp1", 3);
            place::PlaceLayer* town = nullptr;
            if (std::string(c.name) == "Map11_1")
                town = open_place("Map11_1", 99, 99);
            else
                town = open_place("Map12_1", 99, 99);
            ASSERT_NE(town, nullptr);
            EXPECT_EQ(town->record().pc_sprite1->position(), (engine::Vec2{float(c.revival.x), float(c.revival.y)}));
            EXPECT_EQ(town->record().pc_sprite1->picture(), "pc1_9.png");
            EXPECT_EQ(town->position(), c.view);
            EXPECT_EQ(get_int("death_return"), c.death_return);
            EXPECT_EQ(get_int(c.warp_key), 1);
            approach(town, c.inn_stand.x, c.inn_stand.y, 1);
            ASSERT_EQ(town->kaiwa_no, c.inn_talk);
            ok();
            next();
            next();
            ASSERT_TRUE(town->record().yes_no_menu->visible());
            ASSERT_TRUE(g.tap_picture("yes.png"));
            g.advance();
            next();
            g.advance_seconds(9);
            if (gold == 25) {
                EXPECT_EQ(get_int("gold"), 0);
                EXPECT_EQ(get_int("now_hp1"), 40);
                EXPECT_TRUE(g.played("play_effect", "yado.mp3"));
            } else {
                EXPECT_EQ(get_int("gold"), 24);
                EXPECT_EQ(get_int("now_hp1"), 3);
                EXPECT_EQ(town->yado_cnt, 0);
            }
            EXPECT_EQ(g.music(), c.music);
            for (int i = 0; i < 4 && town->kaiwa_cnt != 0; ++i) next();
            EXPECT_EQ(town->kaiwa_cnt, 0);
            EXPECT_EQ(get_int("eventstop"), 0);
        }
    }
}

// Each door opens with its own key alone; once open it is gone for good.
TEST_F(TownsTest, HikawasDoorsOpenEachWithItsOwnKey) {
    struct Case {
        const char* key;
        int opens;  // talk of the door that opens (39 blue, 40 red)
    } cases[] = {{"door_key1", 40}, {"door_key2", 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        set_int("key12_1_1", 0);
        set_int("key12_1_2", 0);
        set_bool("door_key1", false);
        set_bool("door_key2", false);
        set_bool(c.key, true);
        place::ContentPlace* town = open_place("Map12_1", 0, 0);
        for (int door : {39, 40}) {
            int x = door == 39 ? 742 : 1552;
            approach(town, x, 2520, 1);
            ASSERT_EQ(town->kaiwa_no, door);
            ok();
            for (int i = 0; i < 3 && town->kaiwa_cnt != 0; ++i) next();
            EXPECT_EQ(get_int(door == 39 ? "key12_1_1" : "key12_1_2"), door == c.opens ? 1 : 0);
            EXPECT_EQ(town->figure(door == 39 ? "blue_door" : "red_door")->visible(), door != c.opens);
            // Walking on through the door: only the opened one lets the party by.
            walk(town, 1, 1);
            EXPECT_EQ(town->pc_y, door == c.opens ? 2565 : 2520);
            if (town->pc_y == 2565) walk(town, 2, 1);
        }
        EXPECT_EQ(g.played("play_effect", "se_hatuken.mp3"), true);

        // Rebuilt: no door sprite, the tile passes and the spot is silent.
        int x = c.opens == 39 ? 742 : 1552;
        town = open_place("Map12_1", 0, 0);
        EXPECT_EQ(town->figure(c.opens == 39 ? "blue_door" : "red_door"), nullptr);
        approach(town, x, 2520, 1);
        EXPECT_EQ(town->kaiwa_no, 0);
        walk(town, 1, 1);
        EXPECT_EQ(town->pc_y, 2565);
    }
}

// The generated map's back wall: only the way to the Grand Priest and the two doors cross it, and
// each chest room is walled off from his hall up to the map's top.
TEST_F(TownsTest, HikawasBackWallOpensOnlyAtTheHallAndTheDoors) {
    place::ContentPlace* town = open_place("Map12_1", 0, 0);
    const place::PlaceGrid& grid = town->grid;
    ASSERT_TRUE(grid.placeholder);
    auto code = [&](int x, int y) {
        place::TileCoord t;
        EXPECT_TRUE(grid.tile_at(float(x), float(y), t)) << x << ", " << y;
        return grid.meta_gid(t);
    };
    for (int x = 22; x < grid.width * 45; x += 45) {
        SCOPED_TRACE(x);
        std::uint32_t want = x == 742 ? 482u : x == 1552 ? 484u : (x >= 922 && x <= 1327) ? 0u : 1u;
        EXPECT_EQ(code(x, 2565), want);
    }
    for (int y = 2610; y <= grid.height * 45 - 45; y += 45) {
        SCOPED_TRACE(y);
        for (int wall : {877, 1372}) {
            EXPECT_EQ(code(wall, y), 1u);
            EXPECT_EQ(code(wall - 45, y), 0u);
            EXPECT_EQ(code(wall + 45, y), 0u);
        }
    }
}

TEST_F(TownsTest, HikawasMoneyChestPaysAndIsMarkedOpened) {
    set_int("gold", 100);
    set_int("key12_1_2", 1);
    place::ContentPlace* town = open_place("Map12_1", 0, 0);
    approach(town, 1552, 2520, 1);
    walk(town, 1, 4);  // through the open red door up to the chest
    ASSERT_EQ(town->pc_y, 2700);
    ASSERT_EQ(town->kaiwa_no, 36);
    ok();
    EXPECT_EQ(get_int("gold"), 5100);
    EXPECT_EQ(get_int("item12_1_6"), 1);
    next();
    walk(town, 2, 1);
    walk(town, 1, 1);
    EXPECT_EQ(town->kaiwa_no, 0);
}

// People whose words change with the story: what they say before and after the stage.
TEST_F(TownsTest, PeopleSpeakOfTheStoryAsItStands) {
    struct Case {
        const char* town;
        int talk;
        Pos stand;  // facing up to the person
        int before, after;
    } cases[] = {
        {"Map11_1", 4, {787, 810}, 23, 24},
        {"Map12_1", 21, {697, 1620}, 23, 24},
        {"Map12_1", 22, {787, 1620}, 23, 24},
        {"Map12_1", 16, {787, 1125}, 18, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.town) + " talk " + std::to_string(c.talk));
        std::string said[2];
        for (int k = 0; k < 2; ++k) {
            set_int("story_flg", k == 0 ? c.before : c.after);
            place::PlaceLayer* town = std::string(c.town) == "Map11_1" ? static_cast<place::PlaceLayer*>(open_place("Map11_1", 0, 0))
                                                                       : open_place("Map12_1", 0, 0);
            approach(town, c.stand.x, c.stand.y, 1);
            ASSERT_EQ(town->kaiwa_no, c.talk);
            ok();
            auto* talk_place = dynamic_cast<place::talk::TalkPlace*>(town);
            ASSERT_NE(talk_place, nullptr);
            for (int i = 0; i < 4 && town->kaiwa_cnt != 0; ++i) {
                said[k] += talk_place->talk.text() + "|";
                next();
            }
        }
        EXPECT_NE(said[0], said[1]);
    }
}

// The Grand Priest at each stage: the conversation's length, its last line's stage, the fade
// on its "blackout" row and, at 24, the stone's pause.
TEST_F(TownsTest, TheGrandPriestsConversationsByStage) {
    struct Case {
        int stage;
        int english;
        int lines;     // kaiwa_max
        int last;      // the line that writes the next stage
        int next_stage;
        const char* music;  // after the fade
    } cases[] = {
        {17, 0, 36, 36, 18, "bgm_e2.mp3"},
        {19, 1, 44, 44, 20, "bgm_e9.mp3"},
        {19, 0, 43, 43, 20, "bgm_e9.mp3"},
        {24, 0, 32, 32, 25, "bgm_e9.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.english ? " en" : " ja"));
        set_int("story_flg", c.stage);
        set_int("english", c.english);
        set_int("member", c.stage == 17 ? 1 : 2);
        place::ContentPlace* town = open_place("Map12_1", 0, 0);
        place::PlaceRecord& r = town->rec();
        approach(town, 1147, 2565, 1);
        ASSERT_EQ(town->kaiwa_no, 27);
        EXPECT_EQ(town->kaiwa_max, c.lines);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_FALSE(r.voice_menu->visible());  // his lines carry no voice

        const int fade_line = line_of(town, "blackout");
        ASSERT_NE(fade_line, 0);
        while (town->kaiwa_cnt < fade_line - 1) next();
        next();
        ASSERT_EQ(row_id(town), "blackout");
        EXPECT_EQ(get_int("animestop"), 1);
        EXPECT_FALSE(r.mes_window->visible());
        tap();
        tap();
        g.advance_seconds(1);
        tap();
        EXPECT_EQ(row_id(town), "blackout");  // taps do nothing while the screen is black
        g.advance_seconds(3.1);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_TRUE(r.mes_window->visible());
        EXPECT_TRUE(r.name_label->visible());
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(town->event_cnt, 2);

        if (c.stage == 24) {
            read_to(town, line_of(town, "orange_stone") - 1);
            next();
            ASSERT_EQ(row_id(town), "orange_stone");
            EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
            g.advance_seconds(6.8);
            tap();
            tap();
            EXPECT_EQ(row_id(town), "orange_stone");
            EXPECT_EQ(get_int("animestop"), 1);
            g.advance_seconds(0.3);
            EXPECT_EQ(get_int("animestop"), 0);
        }
        read_to(town, c.last - 1);
        EXPECT_EQ(get_int("story_flg"), c.stage);
        next();
        EXPECT_EQ(get_int("story_flg"), c.next_stage);
        EXPECT_EQ(town->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
    }

    // At any other stage one line, by the size of the party.
    set_int("english", 0);
    std::string said[2];
    for (int member : {1, 2}) {
        set_int("story_flg", 21);
        set_int("member", member);
        place::ContentPlace* town = open_place("Map12_1", 0, 0);
        approach(town, 1147, 2565, 1);
        ASSERT_EQ(town->kaiwa_no, 27);
        EXPECT_EQ(town->kaiwa_max, 1);
        ok();
        said[member - 1] = town->talk.text();
        next();
        EXPECT_EQ(town->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("story_flg"), 21);
    }
    EXPECT_NE(said[0], said[1]);
}

}  // namespace
}  // namespace ril::test

