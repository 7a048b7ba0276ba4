// How maps seven to ten are built from the story: tile map, variant, music, who shows.
#include <vector>

#include "engine/audio.hpp"
#include "fields_b_fixture.hpp"

namespace ril::test {
namespace {

// Opens maps seven to ten on the engine with a chosen story state and checks what the build alone
// decides: tile map, variant, music, leader and who is visible. Stage, event flags and entry work
// together, so each case writes its keys before the open and reads the result from the returned
// layer and its record. Two further tests cover what the table cannot show: the leader's picture
// changing once the party walks, and the cover over the fifth map. Each open gives a new place, so
// sprites are fetched again from its record.
struct Flag {
    const char* key;
    int value;
};

// One build: the entry and story keys that go in, and what must come out. Keys not listed in state
// keep whatever the fixture's setup leaves.
struct BuildCase {
    const char* cls;
    int start_pos;
    std::vector<Flag> state;
    const char* tmx;
    int map_no;
    // The three forms are distinct outcomes: a build may start a track, stop the one playing, or
    // leave it alone.
    const char* music;     // "" : stopped; "keep": what played before
    bool leader_shown, second_shown;
    const char* leader_picture;
    int x, y;              // leader start
};

TEST_F(FieldsB, TheStoryChoosesTileMapMusicAndWhoShows) {
    // Stage and flags can pull against each other. Field7 at stage 128 is the snow map, yet with
    // "map43flg" at 3 it is field7_2_1.tmx with map_no 1. The entry matters even where the start
    // does not: Field10_4 places entries 0 and 9 both at {2002, 315} but on different tile maps.
    const BuildCase cases[] = {
        // Field7: the lake-event maps by stage or castle flag, snow late on; the pan hides the party.
        {"Field7", 0, {{"story_flg", 64}}, "field7_1_1.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 2317, 2295},
        {"Field7", 4, {{"story_flg", 64}}, "field7_1_2.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 2227, 4230},
        {"Field7", 3, {{"story_flg", 65}}, "field7_2_2.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 2587, 3240},
        {"Field7", 1, {{"story_flg", 69}}, "field7_2_1.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 2407, 1170},
        {"Field7", 0, {{"story_flg", 128}}, "field7_snow.tmx", 2, "bgm_f1.mp3", true, true, "pc1_1.png", 2317, 2295},
        {"Field7", 5, {{"story_flg", 128}}, "field7_snow.tmx", 2, "bgm_f1.mp3", true, true, "pc1_1.png", 697, 3465},
        {"Field7", 0, {{"story_flg", 128}, {"map43flg", 3}}, "field7_2_1.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png",
         2317, 2295},
        {"Field7", 0, {{"story_flg", 70}, {"map43flg", 2}}, "field7_2_1.tmx", 1, "bgm_e7.mp3", false, false,
         "pc1_1.png", 2317, 2295},
        {"Field7", 11, {{"story_flg", 70}}, "field7_1_1.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 3487, 2025},
        // Field8 and Field9: snow from stage 128; Field9's entries 2-5 build its second part.
        {"Field8", 6, {{"story_flg", 127}}, "field8.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 1237, 2700},
        {"Field8", 99, {{"story_flg", 128}}, "field8_snow.tmx", 2, "bgm_f1.mp3", true, true, "pc1_1.png", 2677, 1485},
        {"Field9", 9, {{"story_flg", 127}}, "field9_1.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 2047, 900},
        {"Field9", 9, {{"story_flg", 128}}, "field9_1_snow.tmx", 2, "bgm_f1.mp3", true, true, "pc1_1.png", 2047, 900},
        {"Field9", 5, {{"story_flg", 128}}, "field9_2_snow.tmx", 2, "bgm_f1.mp3", true, true, "pc1_1.png", 1012, 4095},
        {"Field9", 2, {{"story_flg", 0}}, "field9_2.tmx", 1, "bgm_f1.mp3", true, true, "pc1_1.png", 2857, 3150},
        {"Field9", 3, {{"story_flg", 128}, {"map61flg2", 3}}, "field9_2_snow.tmx", 2, "bgm_e13.mp3", true, true,
         "pc1_1.png", 3037, 1845},
        // The second party: the prince leads at the build whatever "member1" holds.
        {"Field10_1", 3, {{"story_flg", 83}}, "field10_1.tmx", 1, "", false, false, "pc6_1.png", 742, 2970},
        {"Field10_1", 0, {{"story_flg", 88}}, "field10_1.tmx", 1, "bgm_e10.mp3", true, true, "pc6_1.png", 1102, 1395},
        {"Field10_1", 7, {{"story_flg", 90}}, "field10_1.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 1102, 1395},
        {"Field10_2", 1, {}, "field10_2.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 3037, 2655},
        {"Field10_3", 3, {}, "field10_3.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 1417, 2115},
        {"Field10_4", 1, {}, "field10_4_1.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 2722, 1665},
        {"Field10_4", 0, {}, "field10_4_1.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 2002, 315},
        {"Field10_4", 9, {}, "field10_4_2.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 2002, 315},
        {"Field10_5", 4, {{"story_flg", 83}}, "field10_5.tmx", 1, "keep", false, false, "pc6_1.png", 2452, 1710},
        {"Field10_5", 0, {{"story_flg", 84}}, "field10_5.tmx", 1, "bgm_f9.mp3", true, true, "pc6_1.png", 1507, 1170},
    };
    for (const BuildCase& c : cases) {
        engine::set_store(engine::make_memory_store());
        // SetUp runs again once the new store is in place, so the keys it writes land there; the
        // case's own keys follow and win over them.
        SetUp();
        for (const Flag& f : c.state) set_int(f.key, f.value);
        // A known track has to be playing before the open, or "keep" could not be told from a
        // build that stops the music.
        engine::play_music("before.mp3", true);
        place::PlaceLayer* l = open(c.cls, c.start_pos, c.start_pos);
        std::string what = std::string(c.cls) + " entry " + std::to_string(c.start_pos);
        ASSERT_NE(l, nullptr) << what;
        EXPECT_EQ(l->tmx, c.tmx) << what;
        EXPECT_EQ(l->map_no, c.map_no) << what;
        // Copying into a string makes the comparison with "keep" one of text, not of pointers.
        std::string music = c.music;
        EXPECT_EQ(g.music(), music == "keep" ? "before.mp3" : music) << what;
        place::PlaceRecord& r = l->record();
        EXPECT_EQ(r.pc_sprite1->visible(), c.leader_shown) << what;
        EXPECT_EQ(r.pc_sprite2->visible(), c.second_shown) << what;
        EXPECT_EQ(r.pc_sprite1->picture(), c.leader_picture) << what;
        EXPECT_EQ(l->pc_x, c.x) << what;
        EXPECT_EQ(l->pc_y, c.y) << what;
        // The entry is used up by the build, even one like 99, so a later build does not start
        // from it by accident.
        EXPECT_EQ(get_int("start_pos"), 0) << what;
    }
}

// With 7 stored as leader and 6 as second, the build still draws both sprites as pc6, and the
// stored leader appears only after walking.
TEST_F(FieldsB, TheSecondPartyShowsItsStoredLeaderFromTheFirstStep) {
    set_int("member1", 7);
    set_int("member2", 6);
    place::PlaceLayer* l = open("Field10_3", 0);
    place::PlaceRecord& r = l->record();
    EXPECT_EQ(r.pc_sprite1->picture(), "pc6_1.png");
    EXPECT_EQ(r.pc_sprite2->picture(), "pc6_1.png");
    // Encounters are switched off so that the held step cannot turn into a battle.
    set_int("encount_cancel", 1);
    hold(4);
    g.advance_seconds(0.2);
    // Only the first four characters are compared, since the rest of the name changes with
    // direction and step.
    EXPECT_EQ(r.pc_sprite1->picture().substr(0, 4), "pc7_");
    EXPECT_FALSE(r.pc_sprite3->visible());
    // Off his world maps the chapter's places draw the stored leader from the build on.
    for (const char* cls : {"Map66_1", "Map71_1", "Map80_1"}) {
        SCOPED_TRACE(cls);
        // The picture is read straight after the open, with no step taken, which is the difference
        // from the world map above.
        place::PlaceRecord& in = open(cls, 0)->record();
        EXPECT_EQ(in.pc_sprite1->picture().substr(0, 4), "pc7_");
        EXPECT_EQ(in.pc_sprite2->picture().substr(0, 4), "pc6_");
    }
}

// The overlay is set while the place is built, so the stage is stored first and the map opened
// again for the second half. At 83 the cover is opaque; at 84 it is fully transparent and lies at
// another point.
TEST_F(FieldsB, TheOpeningBackdropOfTheFifthMapIsCovered) {
    set_int("story_flg", 83);
    place::PlaceLayer* l = open("Field10_5", 0);
    engine::Sprite* cover = l->record().overlay;
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->picture(), "area17.jpg");
    EXPECT_EQ(cover->position(), (engine::Vec2{2452, 1710}));
    EXPECT_EQ(cover->opacity(), 255);

    set_int("story_flg", 84);
    l = open("Field10_5", 0);
    // The second open made a new place, so the cover is taken from its record and not from the
    // earlier pointer.
    cover = l->record().overlay;
    EXPECT_EQ(cover->position(), (engine::Vec2{787, 1125}));
    EXPECT_EQ(cover->opacity(), 0);
}

}  // namespace
}  // namespace ril::test
