// The shrine maiden's home castle: its builds by stage and entry, who stands and answers, the
// homecoming and the hall's edges at 118, the audience, the gate and Solvite at 119, the free
// rest, the siege, the crest spell, the farewell with its speakers, and every story move out.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "../kawagoe/kawagoe_fixture.hpp"
#include "game/scenes/content/BattleReturns.hpp"
#include "game/scenes/content/Content.hpp"

namespace ril::test {
namespace {

// Drives one castle map whose look, people and talks depend on story stage and entry. The helpers
// read what the player would see, such as window, face, name plate and curtain, and move talks
// along by line or by row id. Prefer row ids in new tests, since a row's line number can differ
// between the two languages.
class HandoverCastle : public KawagoeTest {
protected:
    place::ContentPlace* castle(int stage, int entry) {
        set_scene_opener(nullptr);  // a move is only asked for: the keys stay as it left them
        // Drops the requests of an earlier build, so that last_request() and the waiting loops
        // speak of this one.
        clear_scene_requests();
        return at("Map88_1", stage, entry);
    }
    // A number beyond the list, an empty slot and a hidden figure all count as not standing there.
    // The size test has to come first, as it keeps the index in range; n must not be negative.
    static bool stands(place::ContentPlace* p, int n) {
        const auto& hum = p->rec().hum;
        return static_cast<int>(hum.size()) > n && hum[n] && hum[n]->figure()->visible();
    }
    static bool window_shown(place::PlaceLayer* p) { return p->record().mes_window->visible(); }
    // The picture name counts only while the sprite is visible, so a face left over from an
    // earlier line is not reported.
    static std::string face(place::PlaceLayer* p) {
        engine::Sprite* f = p->record().pc_face;
        return f->visible() ? f->picture() : "";
    }
    static bool portrait(place::PlaceLayer* p) { return p->record().pc_event->visible(); }
    static std::string plate(place::PlaceLayer* p) {
        engine::Label* n = p->record().name_label;
        return n->visible() ? n->text() : "";
    }
    // 0 means the view is clear, whether the curtain is absent, hidden or fully transparent; 255
    // means fully dark. Values between show a fade under way.
    static int cover_opacity(place::ContentPlace* p) {
        engine::Node* c = p->record().overlay;
        return c && c->visible() ? c->opacity() : 0;
    }
    // Taps, with time between for the scene's pauses, until a scene is asked for.
    SceneRequest play_out(place::PlaceLayer* p, int taps = 400) {
        // Also stops when another layer has replaced p, because p must not be used after that. If
        // the taps run out with nothing asked for, the result is an empty request, which the
        // caller's comparison then rejects.
        for (int i = 0; i < taps && scene_requests().empty() && layer() == p; ++i) {
            next();
            g.advance_seconds(0.3);
        }
        return last_request();
    }
    // Taps on (with time for pauses) until line `line` of the open talk is up.
    void reach(place::PlaceLayer* p, int line) {
        // Lines count from 1 and 0 means the talk has closed, so a talk that ends early stops the
        // loop. It only moves forward: a line already passed is not found again.
        for (int i = 0; i < 600 && p->kaiwa_cnt != 0 && p->kaiwa_cnt < line; ++i) {
            next();
            // No time passes once the wanted line is up, so the half second below is all that has
            // run on it. The crest test counts its frames from that.
            if (p->kaiwa_cnt < line) g.advance_seconds(0.3);
        }
        g.advance_seconds(0.5);
    }
    // The same, on to row `id`.
    ::testing::AssertionResult reach(place::PlaceLayer* p, std::string_view id) {
        // reach() by line returns nothing, so the comma expression runs it first and then hands
        // back the layer now on screen.
        return read_to_row(p, id, [&](int line) { return reach(p, line), layer(); });
    }
};

// The line of row `id` of the farewell in a language (its voice file is named by it).
int farewell_line(const char* id, bool english) {
    // Gives 0 when the castle's content or the talk is not found. Asking by id and language keeps
    // the tests free of fixed line numbers.
    const content::PlaceContent* c = content::place_content("Map88_1");
    const content::TalkDef* t = c ? c->talk("farewell") : nullptr;
    return t ? t->line_of(id, english) : 0;
}

TEST_F(HandoverCastle, EachStageAndEntryBuildsItsMapMusicAndStart) {
    // Stage alone does not settle the build. At 119, entry 2 swaps map88_2 for map88_3 and moves
    // the start from y 3285 to 1620; at 124, entry 4 goes back to map88_1 with other music.
    struct Case {
        int stage, entry;
        const char* tmx;
        const char* music;
        int x, y;
    } cases[] = {
        {117, 0, "map88_1.tmx", "bgm_f2.mp3", 1372, 855},  {118, 0, "map88_1.tmx", "bgm_f2.mp3", 1372, 855},
        {119, 0, "map88_2.tmx", "bgm_e5.mp3", 1372, 3285}, {119, 1, "map88_2.tmx", "bgm_e5.mp3", 1372, 3285},
        {119, 2, "map88_3.tmx", "bgm_e5.mp3", 1372, 1620}, {120, 0, "map88_2.tmx", "bgm_f2.mp3", 1372, 855},
        {100, 0, "map88_2.tmx", "bgm_f2.mp3", 1372, 855},  {123, 0, "map88_3.tmx", "bgm_e5.mp3", 1372, 1485},
        {124, 0, "map88_3.tmx", "bgm_e6.mp3", 1372, 1485}, {124, 4, "map88_1.tmx", "bgm_e3.mp3", 1372, 1710},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        // Cleared so that 218 below has to come from this build and not from the case before.
        set_int("lastmap", 0);
        place::ContentPlace* p = castle(c.stage, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(get_int("lastmap"), 218);
        EXPECT_EQ(cover_opacity(p), 0);
    }
    // Back from the siege's battle the castle has no after-battle build: the flag stays for the
    // ninth region's town, and the party stands at the entrance's arrival.
    set_int("battle_flg", 1);
    // A position that matches no start in the table: a build that restored the place of the battle
    // would put the party at (500, 500) instead of (1372, 1485).
    set_int("bposx", 500);
    set_int("bposy", 500);
    set_int("lastmap", 0);
    place::ContentPlace* won = castle(124, 0);
    EXPECT_EQ(won->pc_x, 1372);
    EXPECT_EQ(won->pc_y, 1485);
    EXPECT_EQ(get_int("lastmap"), 218);
    EXPECT_EQ(get_int("battle_flg"), 1);
    set_int("battle_flg", 0);
    // At 125 what plays goes on and the view stays dark until the hand-back.
    castle(120, 0);
    place::ContentPlace* p = castle(125, 0);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    g.advance_seconds(0.3);
    EXPECT_EQ(cover_opacity(p), 255);
    EXPECT_EQ(p->record().overlay->position(), (engine::Vec2{1372, 855}));
    EXPECT_EQ(last_request(), (SceneRequest{"Map61_1", 0, 3.0f})) << "and the hand-back at once";
}

TEST_F(HandoverCastle, TheHomecomingsPeopleLeaveAfter118AndTheirSpotsAnswerAtTheirOwnStages) {
    // Three groups share the castle. The homecoming's people stand at 118, the court's two at 123
    // and at entry 0 of 124, and figure 22 with the court as well as at the farewell.
    struct Case { int stage, entry; bool homecoming, court, farewell; } cases[] = {
        {118, 0, true, false, false}, {119, 1, false, false, false}, {121, 0, false, false, false},
        {123, 0, false, true, false}, {124, 0, false, true, false},  {124, 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        place::ContentPlace* p = castle(c.stage, c.entry);
        for (int n : {1, 2, 3, 4, 15, 16}) EXPECT_EQ(stands(p, n), c.homecoming) << n;
        // These three stand in every case of the table, whichever group is present.
        for (int n : {5, 12, 21}) EXPECT_TRUE(stands(p, n)) << n;
        for (int n : {24, 25}) EXPECT_EQ(stands(p, n), c.court) << n;
        EXPECT_EQ(stands(p, 22), c.court || c.farewell);
        // At the farewell, figure 22 has a position of its own.
        if (c.farewell) { EXPECT_EQ(p->rec().hum[22]->figure()->position(), (engine::Vec2{1327, 1845})); }
    }
    // The spots of the people gone after 118 still answer: those by the hall's door at every
    // stage, the two by the west wall at every stage but 119. The Queen receives only at 118.
    struct Spot { int stage, x, y, no; } spots[] = {
        {118, 1507, 945, 1}, {121, 1507, 945, 1}, {121, 1732, 1530, 4},
        {118, 742, 3150, 15}, {119, 742, 3150, 0}, {120, 742, 3150, 15}, {119, 652, 3060, 0},
        {121, 652, 3060, 16}, {121, 1867, 3195, 5}, {118, 1372, 3330, 21}, {119, 1372, 3330, 0},
        {121, 1372, 3330, 0},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::to_string(s.stage) + " (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")");
        place::ContentPlace* p = castle(s.stage, 0);
        face_up_to(p, s.x, s.y);
        EXPECT_EQ(p->kaiwa_no, s.no);
        // The mark over the square has to agree with the talk: shown where a talk answers, hidden
        // where none does.
        EXPECT_EQ(p->record().bikuri->visible(), s.no != 0);
    }
}

TEST_F(HandoverCastle, TheHomecomingStartsAtOnceSilentlyAndMovesTheStoryTo118) {
    place::ContentPlace* p = castle(117, 0);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 22);
    EXPECT_EQ(get_int("voice_event"), 170);
    EXPECT_FALSE(window_shown(p)) << "the first beat is the castle alone";
    // A single tap ends the silent beat and brings up the window with the first spoken row.
    next();
    EXPECT_EQ(row_id(p), "home_again");
    EXPECT_TRUE(window_shown(p));
    EXPECT_EQ(face(p), "face7_1.png");
    tap_out(p);
    // The talk moves the stage on when it closes. That also keeps it from starting again, which
    // the half second below checks.
    EXPECT_EQ(get_int("story_flg"), 118);
    EXPECT_EQ(get_int("eventstop"), 0);
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_no, 0) << "no second start";
}

TEST_F(HandoverCastle, LeavingTheHallAt118PutsThePartyBackEachTime) {
    // The last case is the near miss: one step down from y 810 ends at 765, still inside the hall.
    // From 765 the same step leaves it.
    struct Case { int x, y, move; bool bounces; } cases[] = {
        {1372, 765, 2, true}, {382, 900, 4, true}, {2362, 900, 3, true}, {1372, 810, 2, false},
    };
    // Built once for all cases, so the second and third bounces show that the first left nothing
    // behind that would block them.
    place::ContentPlace* p = castle(118, 0);
    g.advance_seconds(0.3);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        stand(p, c.x, c.y, 1);
        walk(p, c.move, 1);
        if (!c.bounces) {
            EXPECT_EQ(p->kaiwa_no, 0);
            EXPECT_EQ(get_int("eventstop"), 0);
            continue;
        }
        ASSERT_EQ(p->kaiwa_no, 23);
        EXPECT_EQ(face(p), "face7_12.png");
        // Two taps take the talk to the row that hides the window and runs the curtain.
        next();
        next();
        ASSERT_EQ(row_id(p), "walk_back");
        EXPECT_FALSE(window_shown(p));
        g.advance_seconds(1.0);
        next();
        EXPECT_EQ(row_id(p), "walk_back") << "a tap in the pause does nothing";
        // One second in, the curtain is still on its way down, so its opacity lies strictly
        // between clear and dark.
        EXPECT_GT(cover_opacity(p), 0);
        EXPECT_LT(cover_opacity(p), 255);
        // 3.2 s in, the party has been moved. The remaining 3 s take the time to 6.2 s, by when
        // the curtain is up and control is back.
        g.advance_seconds(2.2);
        EXPECT_EQ(p->pc_x, 1372);
        EXPECT_EQ(p->pc_y, 765);
        // The sprite is checked as well as pc_x and pc_y, since a move that changed just the
        // numbers would leave the figure standing outside.
        EXPECT_EQ(p->record().pc_sprite1->position(), (engine::Vec2{1372, 765}));
        EXPECT_NE(p->kaiwa_cnt, 0) << "the curtain is still lifting";
        g.advance_seconds(3.0);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(cover_opacity(p), 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("animestop"), 0);
    }
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(HandoverCastle, TheAudienceChangesTheMusicOnItsLinesAndRebuildsAtTheHallsDoor) {
    place::ContentPlace* p = castle(118, 0);
    g.advance_seconds(0.3);
    face_up_to(p, 1372, 3330);
    ASSERT_EQ(p->kaiwa_no, 21);
    std::vector<std::pair<std::string, std::string>> music;
    std::string now = g.music();
    ok();
    bool paused_tap_held = false;
    for (int i = 0; i < 400 && scene_requests().empty(); ++i) {
        // The track is compared before each tap, while the row that changed it is still up, so
        // every change is logged against its own row.
        if (g.music() != now) music.push_back({row_id(p), now = g.music()});
        // Kept from before the tap: the check below needs to know that the tap was made on the
        // letter's row and did not leave it.
        const std::string row = row_id(p);
        next();
        // Checked on the first tap alone. Later rounds may still find the same row while its pause
        // runs out.
        if (row == "letter_read" && !paused_tap_held) {
            paused_tap_held = true;
            EXPECT_EQ(row_id(p), "letter_read") << "the letter is read behind the curtain";
            EXPECT_FALSE(window_shown(p));
        }
        g.advance_seconds(0.3);
    }
    const std::vector<std::pair<std::string, std::string>> want = {
        {"welcome_back", "bgm_e11.mp3"}, {"well_done", "bgm_e2.mp3"}, {"prince_in_letter", "bgm_e11.mp3"},
        {"what_prince", "bgm_e12.mp3"},  {"what_happens", ""},        {"castle_shakes", "bgm_e5.mp3"}};
    // Guards the check inside the loop, which would be skipped unnoticed if the row were renamed
    // or never reached.
    EXPECT_TRUE(paused_tap_held) << "the letter's line was not read";
    EXPECT_EQ(music, want);
    // The request goes back to the same castle map at entry 1, with the stage already raised to
    // 119, so the rebuild takes the new stage's map.
    EXPECT_EQ(last_request(), (SceneRequest{"Map88_1", 1, 0.0f})) << "no transition";
    EXPECT_EQ(get_int("story_flg"), 119);
    EXPECT_EQ(get_int("start_pos"), 1);
    EXPECT_EQ(get_int("voice_event"), 172);
}

TEST_F(HandoverCastle, TheGateTalkWaitsForTheWalkSouthAndSolvitesWaitsTwoSeconds) {
    place::ContentPlace* p = castle(119, 1);
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_no, 0);
    // Standing at y 1845 does not start the talk; one step down does.
    stand(p, 1372, 1845, 1);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0) << "y 1845 is not yet the gate";
    walk(p, 2, 1);
    ASSERT_EQ(p->kaiwa_no, 24);
    EXPECT_FALSE(p->record().pc_sprite1->visible());
    EXPECT_EQ(g.music(), "bgm_e7.mp3");
    // The two soldiers: the warning is the second one's in English.
    set_int("english", 1);
    flush();
    ASSERT_TRUE(reach(p, "soldier_warns"));
    EXPECT_EQ(plate(p), "Soldier B");
    // Nothing may have been asked for yet, so the request returned by play_out() comes from the
    // rest of the talk.
    EXPECT_EQ(last_request(), SceneRequest{});
    EXPECT_EQ(play_out(p), (SceneRequest{"Map88_1", 2, 3.0f}));
    EXPECT_EQ(get_int("start_pos"), 2);

    // Back to Japanese before the next build, since the key would otherwise carry over.
    set_int("english", 0);
    p = castle(119, 2);
    g.advance_seconds(1.8);
    EXPECT_EQ(p->kaiwa_cnt, 0) << "two seconds at the gate first";
    // The talk's number is set at once but its line count stays 0 until the wait is over. Test
    // kaiwa_cnt, not kaiwa_no, to see whether a line is up.
    EXPECT_EQ(p->kaiwa_no, 25);
    g.advance_seconds(0.5);
    ASSERT_EQ(p->kaiwa_cnt, 1);
    EXPECT_TRUE(window_shown(p));
    EXPECT_EQ(face(p), "face7_18.png");
    EXPECT_EQ(get_int("voice_event"), 174);
}

TEST_F(HandoverCastle, TheFreeRestRestsThePartyAcrossTheCounterAndCostsNothing) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Both start well below the 300 expected after the rest, so a refill that missed one of
        // them would show.
        set_int("now_hp6", 10);
        set_int("now_hp7", 20);
        // The castle could draw on either purse, so both get an amount and both are compared at
        // the end.
        set_int("gold", 70);
        set_int("gold2", 50);
        flush();
        place::ContentPlace* p = castle(120, 0);
        look(p, 1147, 2295, 13);  // two steps left of the innkeeper, facing right
        ASSERT_EQ(p->kaiwa_no, 12);
        ok();
        EXPECT_TRUE(p->record().gold_layer->visible());
        next();
        next();
        g.advance_seconds(0.3);
        answer(p, yes);
        g.advance_seconds(0.3);
        if (!yes) {
            EXPECT_EQ(p->kaiwa_cnt, 4);
            next();
            EXPECT_EQ(p->kaiwa_cnt, 0) << "closed at line 5";
            EXPECT_EQ(get_int("now_hp6"), 10);
            continue;
        }
        ASSERT_EQ(p->kaiwa_cnt, 8);
        next();
        // Times from the tap: at 1.5 s nothing is healed, at 2.3 s both are and the view is dark,
        // at 5.8 s it is still dark, and at 8 s the talk has closed and the music is back. The
        // healing thus happens out of sight.
        g.advance_seconds(1.5);
        EXPECT_EQ(get_int("now_hp6"), 10) << "the curtain is still falling";
        g.advance_seconds(0.8);
        EXPECT_EQ(get_int("now_hp6"), 300);
        EXPECT_EQ(get_int("now_hp7"), 300);
        EXPECT_EQ(g.music(), "");
        g.advance_seconds(3.5);
        EXPECT_EQ(cover_opacity(p), 255) << "four seconds asleep";
        g.advance_seconds(2.2);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
        EXPECT_EQ(get_int("gold"), 70);
        EXPECT_EQ(get_int("gold2"), 50);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

TEST_F(HandoverCastle, TheSiegeHealsKayaEachTimeItStartsAndEndsInTheStoryBattle) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Worn down again on every pass, so the second one shows that a restarted siege heals her
        // anew and does not rely on the first.
        set_int("now_hp7", 1);
        set_int("now_mp7", 0);
        set_int("max_mp7", 80);
        // The party has just member 6, while the keys checked below belong to character 7. The
        // healing must therefore go by character and not by who is in the party.
        set_int("member", 1);  // the prince alone, since stage 120
        set_int("member1", 6);
        flush();
        place::ContentPlace* p = castle(123, 0);
        g.advance_seconds(0.3);
        // The layer's position is the view: it is fixed on the scene while all four party sprites
        // are hidden.
        EXPECT_EQ(p->position(), (engine::Vec2{-1052, -917}));
        for (int slot = 0; slot < 4; ++slot) EXPECT_FALSE(p->record().pc_sprite(slot)->visible()) << slot;
        EXPECT_EQ(p->kaiwa_cnt, 0);
        g.advance_seconds(2.0);
        ASSERT_EQ(p->kaiwa_no, 26);
        EXPECT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("now_hp7"), 300);
        // The refill goes up to the stored maximum, here from 0 to the 80 written above.
        EXPECT_EQ(get_int("now_mp7"), 80);
        EXPECT_EQ(get_int("voice_event"), 181);
        // The second pass needs just the start of the siege; playing it out again would prove
        // nothing new.
        if (attempt == 1) continue;  // lost and walked back: the siege starts over
        EXPECT_EQ(play_out(p), (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(get_int("event_battle"), 1);
        EXPECT_EQ(get_int("battle_flg"), 1);
    }
    // Won, the battle opens the castle at entry 0 at 124.
    const content::BattleReturnRow* won = content::battle_return_for(123);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->entry, 0);
    EXPECT_NE(won->file.find("Map88_1"), std::string::npos);
}

TEST_F(HandoverCastle, TheCrestShowsItsFramesAtItsPaceThenTheFarewellEntryOpens) {
    place::ContentPlace* p = castle(124, 0);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 27);
    EXPECT_EQ(get_int("voice_event"), 182);
    engine::Sprite* crest = p->figure("crest");
    ASSERT_NE(crest, nullptr);
    // reach() leaves this row 0.5 s old, which sets the phase of all the samples below.
    ASSERT_TRUE(reach(p, "foe_struck"));
    // Its frame 1 came half a second ago; then one frame every 0.8 s.
    std::string frames;
    // Samples fall at 0.5 s, 0.9 s, 1.3 s and so on. With a change every 0.8 s, the first sees
    // frame 1, the next two frame 2, and the tenth, at 4.1 s, is the first to see frame 6, due at
    // 4.0 s.
    for (int i = 0; i < 12; ++i) {
        frames += (crest->visible() ? crest->picture() : "-") + " ";
        next();  // taps in the pause do nothing
        g.advance_seconds(0.4);
    }
    // The 8 is the length of "his6.png". The text is cut after that name's first appearance, so
    // the samples beyond the tenth are not compared.
    EXPECT_EQ(frames.substr(0, frames.find("his6.png") + 8), "his1.png his2.png his2.png his3.png his3.png his4.png his4.png his5.png his5.png his6.png");
    ASSERT_TRUE(reach(p, "promise"));
    std::string late;
    // The same sampling for the second half: frame 6 is still up at 0.5 s, frame 7 comes at 0.8 s,
    // frame 10 at 3.2 s, and at 4.1 s the crest is gone.
    for (int i = 0; i < 10; ++i) {
        late += (crest->visible() ? crest->picture() : "-") + " ";
        g.advance_seconds(0.4);
    }
    EXPECT_EQ(late, "his6.png his7.png his7.png his8.png his8.png his9.png his9.png his10.png his10.png - ");
    EXPECT_TRUE(window_shown(p));
    EXPECT_EQ(face(p), "face6_7.png");
    EXPECT_EQ(g.music(), "");
    EXPECT_EQ(play_out(p), (SceneRequest{"Map88_1", 4, 3.0f}));
    EXPECT_EQ(get_int("start_pos"), 4);
}

TEST_F(HandoverCastle, TheFarewellsSpeakersFacesAndVoicesByLanguage) {
    // Rows stand in the order the talk reaches them. Keep it so when adding one, because reach()
    // cannot go back.
    struct Line { const char* row; const char* ja_plate; const char* ja_face; bool ja_voice; const char* en_plate; const char* en_face; } lines[] = {
        {"bikuni_asks", "ビクーニ", "", false, "Kaya", "face7_11.png"},
        {"kaya_startled", "カーヤ", "face7_4.png", true, "Kaya", ""}, {"what_is_this", "カーヤ", "face7_4.png", true, "Kaya", ""},
        {"temple_charm", "ロビカ", "face6_17.png", true, "Zuzize", ""},
        {"say_it_plainly", "カーヤ", "face7_21.png", true, "Kaya", "face7_7.png"}, {"hey", "カーヤ", "face7_21.png", true, "Kaya", "face7_7.png"},
        {"who_is_it", "カーヤ", "face7_9.png", true, "Kaya", "face7_7.png"},  {"quickly", "カーヤ", "face7_3.png", true, "Kaya", "face7_7.png"},
        {"say_it", "カーヤ", "face7_3.png", true, "Kaya", "face7_7.png"},
        {"zuzize_calls", "ロビカ", "", true, "Zuzize", "face6_2.png"}, {"duty_together", "ロビカ", "", true, "Zuzize", "face6_2.png"},
    };
    auto voice = [&](int line) { return g.data_folder() + "event183_" + std::to_string(line) + ".mp3"; };
    // A row's voice file is named by its line, which may differ between the languages, so both
    // numbers get a file before either language is played.
    for (const Line& l : lines)
        for (bool en : {false, true}) g.put_data_file("event183_" + std::to_string(farewell_line(l.row, en)) + ".mp3");
    for (int english : {0, 1}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        set_int("english", english);
        flush();
        place::ContentPlace* p = castle(124, 4);
        g.advance_seconds(0.3);
        ASSERT_EQ(p->kaiwa_no, 28);
        for (const Line& l : lines) {
            SCOPED_TRACE(l.row);
            // Forgets the voices of earlier rows, so played() below answers for this row alone.
            g.clear_audio();
            ASSERT_TRUE(reach(p, l.row));
            EXPECT_EQ(plate(p), english ? l.en_plate : l.ja_plate);
            EXPECT_EQ(face(p), english ? l.en_face : l.ja_face);
            // Of the rows listed, all are voiced in English and all but the first in Japanese. The
            // portrait is expected exactly where there is a voice.
            bool voiced = english ? true : l.ja_voice;
            EXPECT_EQ(portrait(p), voiced);
            EXPECT_EQ(g.played("play_effect", voice(p->kaiwa_cnt)), voiced);
        }
    }
    // The files were put in the data folder for this test, so they are removed for both languages
    // to keep later tests from finding them.
    for (const Line& l : lines)
        for (bool en : {false, true}) std::remove(voice(farewell_line(l.row, en)).c_str());
}

TEST_F(HandoverCastle, TheFarewellsSilentBeatsTheStepAndTheHandBack) {
    for (int bkup : {1, -1}) {  // -1: "encount_bkup" never written
        SCOPED_TRACE(bkup);
        // A key cannot be told from "never written" once an earlier pass has set it. A new store
        // drops it, and SetUp() then has to run again to fill in the fixture's own keys.
        engine::set_store(engine::make_memory_store());
        SetUp();
        if (bkup >= 0) set_int("encount_bkup", bkup);
        // 7 is neither of the two results expected below, the backup's 1 or 0 without a backup, so
        // the hand-back has to write the key in both passes.
        set_int("encount_cancel", 7);
        // Places 3 and 4 get values that the hand-back must leave alone; it restores just the
        // first two and the count.
        set_int("member3", 3);
        set_int("member4", 5);
        flush();
        place::ContentPlace* p = castle(124, 4);
        g.advance_seconds(0.3);
        ASSERT_EQ(p->kaiwa_no, 28);
        EXPECT_FALSE(window_shown(p));
        next();
        EXPECT_TRUE(window_shown(p));
        ASSERT_TRUE(reach(p, "step_to_kaya"));
        EXPECT_FALSE(window_shown(p));
        engine::Sprite* prince = p->figure("prince_hall");
        ASSERT_NE(prince, nullptr);
        EXPECT_EQ(prince->position(), (engine::Vec2{1372, 1755})) << "one step toward Kaya";
        // Tapped through at once, the step still runs its 0.3 s to the end.
        p = castle(124, 4);
        g.advance_seconds(0.3);
        // Stops one line short, so that the two taps below enter and leave the step with no time
        // passing between them.
        reach(p, line_of(p, "step_to_kaya") - 1);
        // The build above made new figures, so the pointer from the first build must not be used
        // here.
        prince = p->figure("prince_hall");
        next();
        next();
        ASSERT_EQ(row_id(p), "kaya_startled");
        EXPECT_TRUE(window_shown(p));
        // The talk is already a row further on, but the figure is still on its way. 0.35 s is just
        // enough for the 0.3 s move to end.
        EXPECT_NE(prince->position(), (engine::Vec2{1372, 1755}));
        g.advance_seconds(0.35);
        EXPECT_EQ(prince->position(), (engine::Vec2{1372, 1755}));
        ASSERT_TRUE(reach(p, "see_you"));
        next();
        g.advance_seconds(0.3);
        EXPECT_EQ(last_request(), (SceneRequest{"Map61_1", 0, 3.0f}));
        EXPECT_EQ(get_int("story_flg"), 125);
        EXPECT_EQ(get_int("member"), 4);
        EXPECT_EQ(get_int("member1"), 1);
        EXPECT_EQ(get_int("member2"), 2);
        EXPECT_EQ(get_int("member3"), 3);
        EXPECT_EQ(get_int("member4"), 5);
        // With a backup its value comes back; without one the key falls to 0 and does not keep the
        // 7.
        EXPECT_EQ(get_int("encount_cancel"), bkup < 0 ? 0 : bkup);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("start_pos"), 0);
        EXPECT_EQ(g.music(), "");
    }
}

// Every way the story leaves the castle: the scene asked for, its entry and fade, and the keys
// written first.
TEST_F(HandoverCastle, EveryStoryMoveOpensItsSceneWithItsKeys) {
    // How each move is set off: by talking to the Queen, by a step down through the gate's row, by
    // waiting, or by the warp key.
    enum Start { Queen, WalkSouth, ByItself, Warp };
    struct Case {
        int stage, entry;
        Start start;
        SceneRequest to;
        std::vector<std::pair<const char*, int>> keys;
    } cases[] = {
        {118, 0, Queen, {"Map88_1", 1, 0.0f}, {{"story_flg", 119}, {"start_pos", 1}}},
        {119, 1, WalkSouth, {"Map88_1", 2, 3.0f}, {{"story_flg", 119}, {"start_pos", 2}}},
        {119, 2, ByItself, {"Map62_1", 0, 3.0f}, {{"story_flg", 120}, {"member1", 6}, {"member", 2}, {"member2", 7}}},
        {123, 0, ByItself, {"Battle", 0, 3.0f}, {{"story_flg", 123}, {"event_battle", 1}, {"battle_flg", 1}}},
        {124, 0, ByItself, {"Map88_1", 4, 3.0f}, {{"story_flg", 124}, {"start_pos", 4}}},
        {124, 4, ByItself, {"Map61_1", 0, 3.0f}, {{"story_flg", 125}, {"member", 4}, {"member1", 1}, {"member2", 2}}},
        {125, 0, ByItself, {"Map61_1", 0, 3.0f}, {{"story_flg", 125}, {"member", 4}, {"member1", 1}, {"member2", 2}, {"animestop", 1}}},
        {120, 0, Warp, {"Map88_1", 0, 3.0f}, {{"story_flg", 120}, {"ruura", 0}, {"menu", 0}, {"start_pos", 0}}},
        {118, 0, Warp, {"Map88_1", 0, 3.0f}, {{"story_flg", 118}, {"ruura", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        // Starting values are set anew for every case, since the moves overwrite them. The party
        // of 6 and 7 also differs from the 1 and 2 that the hand-back must write.
        set_int("member", 2);
        set_int("member1", 6);
        set_int("member2", 7);
        set_int("event_battle", 0);
        set_int("battle_flg", 0);
        set_int("animestop", 0);
        flush();
        place::ContentPlace* p = castle(c.stage, c.entry);
        g.advance_seconds(0.3);
        switch (c.start) {
            case Queen:
                face_up_to(p, 1372, 3330);
                ok();
                break;
            case WalkSouth:
                stand(p, 1372, 1845, 1);
                walk(p, 2, 1);
                break;
            case Warp:
                // The place picks the key up while running, sets it and the menu key to 0 and asks
                // for the castle again at entry 0.
                set_int("ruura", 3);
                set_int("menu", 1);
                flush();
                g.advance_seconds(0.5);
                break;
            // Covers the two-second wait before the talks at entry 2 of 119 and at 123, so
            // play_out() starts with a line already up.
            case ByItself: g.advance_seconds(2.5); break;
        }
        // If the move has already been asked for, as at stage 125, this returns it without a tap.
        EXPECT_EQ(play_out(p), c.to);
        // Exactly one request: a move asked for twice would pass the check on the last request but
        // fail here.
        EXPECT_EQ(scene_requests().size(), 1u);
        for (const auto& [k, v] : c.keys) EXPECT_EQ(get_int(k), v) << k;
    }
}

}  // namespace
}  // namespace ril::test
