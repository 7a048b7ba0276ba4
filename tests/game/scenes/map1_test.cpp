// The first town: revival, the saint joining the party, the stairs, the way out and the inn.
#include "harness/places.hpp"
#include "talk_scene_fixture.hpp"

namespace ril::test {
namespace {

class Map1Test : public TalkSceneTest {};

using place::Pos;

TEST_F(Map1Test, RevivalBuildsTheVillageAtTheRevivalPoint) {
    place::ContentPlace* town = open_place("Map1", 99, 99);
    ASSERT_NE(town, nullptr);
    place::PlaceRecord& r = town->rec();
    EXPECT_EQ(town->part, 1);
    EXPECT_EQ(town->tmx, "map1_1.tmx");
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{967, 1755}));
    EXPECT_EQ(r.pc_sprite1->picture(), "pc1_9.png");
    // The offset puts the leader at (320, 568) on the screen: 320 - 967 = -647 and 568 - 1755 =
    // -1187.
    EXPECT_EQ(town->position(), (engine::Vec2{-647, -1187}));
    // Slots are indexed by person number and slot 0 is nobody, so fourteen people make a size of
    // 15.
    ASSERT_EQ(r.hum.size(), 15u);  // people 1-14; no saint before her stage
    EXPECT_EQ(r.hum[14]->figure()->position(), (engine::Vec2{1237, 1665}));
    EXPECT_EQ(get_int("lastmap"), 1);
    EXPECT_EQ(get_int("death_return"), 1);
    EXPECT_EQ(get_int("ruura_check2"), 1);
    EXPECT_EQ(r.overlay->position(), (engine::Vec2{787, 1125}));
    EXPECT_FALSE(r.shop_layer->visible() || r.church_layer->visible() || r.gold_layer->visible());
}

TEST_F(Map1Test, TheGeneratedMapHoldsTheChestsAndTalkSpotsWithTheirMargin) {
    // The village's top chest and the church's priest stand higher than any spawn point or door.
    struct Case {
        // Entry 0 builds the village and entry 2 the church, so the two points are looked up in
        // different grids.
        int start_pos;
        Pos point;
    } cases[] = {{0, {472, 1845}}, {2, {967, 1845}}};
    for (const Case& c : cases) {
        place::ContentPlace* town = open_place("Map1", c.start_pos, c.start_pos);
        ASSERT_NE(town, nullptr);
        const place::PlaceGrid& grid = town->grid;
        // The margin is a property of generated grids only, so the test stops here if the place
        // was built with any other kind.
        ASSERT_TRUE(grid.placeholder);
        place::TileCoord t;
        ASSERT_TRUE(grid.tile_at(static_cast<float>(c.point.x), static_cast<float>(c.point.y), t));
        // Checks the 5 by 5 block of tiles centred on the point. A gid of 0 means an empty tile,
        // so nothing in the meta layer stands within two tiles of it.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) EXPECT_EQ(grid.meta_gid({t.x + dx, t.y + dy}), 0u) << c.point.y;
    }
}

TEST_F(Map1Test, TheSaintJoinsAndTheTownIsRebuiltWithAPartyOfTwo) {
    set_int("story_flg", 2);
    place::ContentPlace* town = open_place("Map1", 3, 3);  // in front of the chief
    place::PlaceRecord& r = town->rec();
    EXPECT_EQ(town->tmx, "map1_2.tmx");
    // One slot more than in the other builds of the village: at stage 2 the saint stands in slot
    // 15.
    ASSERT_EQ(r.hum.size(), 16u);
    EXPECT_EQ(r.hum[15]->figure()->position(), (engine::Vec2{1282, 1665}));
    // Facing up again after a step away and back.
    walk(town, 2, 1);
    walk(town, 1, 1);
    // The step alone selects conversation 14, sets its length and changes the bikuri picture; ok()
    // is what opens the first line.
    EXPECT_EQ(town->kaiwa_no, 14);
    EXPECT_EQ(town->kaiwa_max, 77);  // derived from the 77 rows (the written count said 78)
    EXPECT_EQ(r.bikuri->picture(), "hanasu.png");
    ok();
    EXPECT_EQ(town->talk.text(), "おや？");
    EXPECT_EQ(r.name_label->text(), "村長");
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 7);

    // It cannot be walked away from.
    hold(2, 0.5);
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{1237, 1620}));
    EXPECT_EQ(town->kaiwa_cnt, 1);

    ASSERT_TRUE(step_to(town, "saint_greets"));
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_EQ(r.name_label->text(), "聖女");
    EXPECT_EQ(r.pc_event->picture(), "pc2_event.png");
    ASSERT_TRUE(step_to_last(town));
    EXPECT_EQ(town->talk.text(), "ルーシェが仲間に加わった！");
    EXPECT_FALSE(r.name_label->visible());
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // The music is silent here because the jingle plays as an effect, not as the place's music.
    EXPECT_EQ(g.music(), "");
    tap();
    tap();
    EXPECT_TRUE(on_last_line(town)) << "held while the jingle plays";
    // The two waits bracket the request: nothing after 6.9 seconds, exactly one by 7.1. The taps
    // above must neither shorten the hold nor queue a second request.
    g.advance_seconds(6.9);
    EXPECT_TRUE(scene_requests().empty());
    g.advance_seconds(0.2);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map1", 3, 3.0f}));
    // Stage and party size have to be stored before the rebuild, which reads them: stage 3 brings
    // back map1_1.tmx without the saint's slot, and a member count of 2 shows the second sprite.
    EXPECT_EQ(get_int("story_flg"), 3);
    EXPECT_EQ(get_int("member"), 2);
    g.finish_transition();

    place::ContentPlace* rebuilt = live_place();
    // Same class and entry, but a new object. The reference r belongs to the old place, so
    // everything after the transition goes through r2.
    ASSERT_NE(rebuilt, town);
    place::PlaceRecord& r2 = rebuilt->rec();
    EXPECT_EQ(rebuilt->tmx, "map1_1.tmx");
    EXPECT_EQ(r2.pc_sprite1->position(), (engine::Vec2{1237, 1620}));
    EXPECT_EQ(r2.pc_sprite1->picture(), "pc1_9.png");
    EXPECT_TRUE(r2.pc_sprite2->visible());
    EXPECT_FALSE(r2.pc_sprite3->visible());
    EXPECT_EQ(r2.hum.size(), 15u);
    walk(rebuilt, 2, 1);
    walk(rebuilt, 1, 1);
    EXPECT_EQ(rebuilt->kaiwa_no, 14);
    // The same spot 14 had 77 rows at stage 2, so its length follows the story stage and not the
    // spot.
    EXPECT_EQ(rebuilt->kaiwa_max, 1);  // the chief's everyday line
}

TEST_F(Map1Test, TheStairsLeadDownToTheChurchAndBackUp) {
    place::ContentPlace* town = open_place("Map1", 1, 1);
    walk(town, 1, 1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map1", 2, 2.0f}));
    EXPECT_TRUE(g.played("play_effect", "se_kaidan.mp3"));
    g.finish_transition();
    place::ContentPlace* church = live_place();
    EXPECT_EQ(church->part, 2);
    EXPECT_EQ(church->tmx, "map1_3.tmx");
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    EXPECT_EQ(church->rec().pc_sprite1->position(), (engine::Vec2{967, 990}));
    EXPECT_EQ(church->rec().hum.size(), 5u);

    // The priest is two tiles up, behind his counter.
    walk(church, 1, 17);
    EXPECT_EQ(church->pc_y, 1755);
    EXPECT_EQ(church->kaiwa_no, 1);
    ok();
    EXPECT_TRUE(church->rec().church_layer->visible());
    EXPECT_TRUE(church->rec().gold_layer->visible());
    // Leaving the church: its closing tap also closes the priest's greeting.
    ASSERT_TRUE(g.tap_picture("yameru2.png"));
    g.advance();
    // The loop taps only while the talk is open and gives up after four taps, so a greeting that
    // never closes fails the check below instead of hanging the test.
    for (int i = 0; i < 4 && church->kaiwa_cnt != 0; ++i) {
        g.tap(320, 760);
        g.advance();
    }
    g.advance_seconds(0.3);
    EXPECT_FALSE(church->rec().church_layer->visible());
    EXPECT_TRUE(church->rec().key_layer->visible());
    EXPECT_EQ(church->kaiwa_cnt, 0);

    // Eighteen steps down, one more than the way up, end at y 945, a tile below the arrival point,
    // and that last step takes the stairs.
    walk(church, 2, 18);
    // The requests are not cleared between the two trips, so the way back is the second entry.
    ASSERT_EQ(scene_requests().size(), 2u);
    EXPECT_EQ(scene_requests()[1], (SceneRequest{"Map1", 1, 2.0f}));
    g.finish_transition();
    EXPECT_EQ(live_place()->rec().pc_sprite1->position(), (engine::Vec2{1822, 1665}));
}

TEST_F(Map1Test, WalkingPastTheEdgeOpensTheWorldMapBesideTheDoor) {
    place::ContentPlace* town = open_place("Map1", 0, 0);
    // Entry 0 stands at the edge, so a single step down is enough to leave.
    walk(town, 2, 1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 1, 2.0f}));
    g.finish_transition();
    place::ContentPlace* field = live_place();
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(field->def().class_name, "Field1");
    EXPECT_EQ(field->rec().pc_sprite1->position(), (engine::Vec2{1912, 1395}));
}

TEST_F(Map1Test, TenRilPayForANightThePartyGathersAndTheMusicComesBack) {
    set_int("member", 2);
    // Exactly the price of a night, so the purse must end at 0. Both members start at 3 of 40 HP,
    // which makes the refill visible.
    set_int("gold", 10);
    for (int pc : {1, 2}) {
        set_int(keys::max_hp(pc), 40);
        set_int(keys::now_hp(pc), 3);
    }
    place::ContentPlace* town = open_place("Map1", 0, 0);
    place::PlaceRecord& r = town->rec();
    walk(town, 3, 10);  // along the street to the inn's counter
    walk(town, 1, 4);
    // Everything below depends on standing at the counter, so a blocked step stops the test here
    // rather than failing later in the talk.
    ASSERT_EQ(town->pc_x, 1687);
    ASSERT_EQ(town->pc_y, 900);
    EXPECT_EQ(town->kaiwa_no, 7);
    ok();
    EXPECT_EQ(town->talk.text(), "いらっしゃいませ。");
    EXPECT_TRUE(r.gold_layer->visible());
    next();
    next();
    ASSERT_TRUE(r.yes_no_menu->visible());
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    EXPECT_EQ(town->talk.text(), "ごゆっくりお休みください。");
    next();
    // yado_cnt is 1 while the night runs and returns to 0 when it is over.
    EXPECT_EQ(town->yado_cnt, 1);
    // By now the cover is fully opaque and has moved from its place at build to the leader's
    // position. Gold and HP have already changed, so the player does not see it happen.
    g.advance_seconds(2.1);
    EXPECT_EQ(r.overlay->opacity(), 255);
    EXPECT_EQ(r.overlay->position(), (engine::Vec2{1687, 900}));
    EXPECT_EQ(get_int("gold"), 0);
    EXPECT_EQ(get_int("now_hp2"), 40);
    // The second member joins the leader's tile a moment later, before the cover is checked as
    // gone.
    g.advance_seconds(0.2);
    EXPECT_EQ(r.pc_sprite2->position(), r.pc_sprite1->position());
    // About 8.3 seconds after the night began, the cover is clear, the village's own music is
    // back, the talk is closed and the controls are released.
    g.advance_seconds(6.0);
    EXPECT_EQ(r.overlay->opacity(), 0);
    EXPECT_EQ(town->yado_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    EXPECT_EQ(town->kaiwa_cnt, 0);
    EXPECT_TRUE(r.key_layer->visible());
    EXPECT_EQ(get_int("eventstop"), 0);
}

}  // namespace
}  // namespace ril::test
