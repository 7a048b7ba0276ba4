// The opening castle's prologue, second half: the saint's farewell and the guests joining
// (stage 10), the second test (13), the departure (15), and the king's lines between them.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/data/MasterTables.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/services/rules/Equipment.hpp"
#include "map2_1_fixture.hpp"

namespace ril::test {
namespace {

using KeyValues = std::vector<std::pair<std::string, int>>;

// The lines of the saint's farewell (stage 10) and of the departure (stage 15).
constexpr int kFarewellLines = 105, kDepartureLines = 44;

// The tests play the throne floor's long talks on a real build of the castle: they tap to a named
// row, let frames run, and compare sprites, music, store keys and scene requests with what that
// row should bring. Rows are addressed by their id and not by number, so the helpers first ask
// line_of where a row stands. The helpers only tap forward, so rows have to be visited in script
// order. While animestop is 1 the window is held and taps do nothing, so time has to pass instead.
// A talk that ends by asking for a new scene needs castle called again to see the result.
class Map2_1FarewellTest : public Map2_1Test {
protected:
    // The walk code a sheet picture is drawn at ("pc12_9.png" → 9).
    static int code_of(const std::string& picture) {
        // The last underscore is the one that counts, and atoi stops at the dot: "pc12_9.png"
        // gives 9. A picture without an underscore gives 0.
        auto u = picture.rfind('_');
        return u == std::string::npos ? 0 : std::atoi(picture.c_str() + u + 1);
    }
    // 0 down, 1 left, 2 up, 3 right.
    static int facing(const std::string& picture) { return (code_of(picture) - 1) / 4; }
    // Names for the results of facing. Its integer division puts four codes to a way, so 9 to 12
    // all give 2, and a frame caught in the middle of a step still reads as up.
    static constexpr int kDown = 0, kLeft = 1, kUp = 2, kRight = 3;

    // Taps until the talk stands on line `n`, letting a held window's moves run.
    void tap_to(Map2_1* m, int n) {
        // The bound ends the loop when the talk is stuck or has closed, as the count would then
        // never reach n. The callers check afterwards where the talk stands.
        for (int i = 0; i < 4 * n && m->kaiwa_cnt < n; ++i) {
            next();
            // A held window swallows the tap, so time must pass before the next one counts. A hold
            // longer than 2.5 seconds simply takes more rounds.
            if (get_int("animestop") == 1) g.advance_seconds(2.5);
        }
    }
    // Taps until row `id` shows.
    void to_row(Map2_1* m, std::string_view id) {
        // line_of gives 0 for an id the talk does not have. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        const int n = line_of(m, id);
        ASSERT_NE(n, 0) << "no row " << id;
        tap_to(m, n);
        ASSERT_EQ(row_id(m), id);
    }
    // Taps until the line before row `id` shows, so that the next tap brings the row.
    void to_before(Map2_1* m, std::string_view id) {
        const int n = line_of(m, id);
        // Row 1 has no line before it, so the row asked for must stand at 2 or later.
        ASSERT_GT(n, 1) << "no row " << id;
        tap_to(m, n - 1);
        ASSERT_EQ(m->kaiwa_cnt, n - 1);
    }
    // Taps until the last line a player reads shows.
    void to_last(Map2_1* m) {
        // A closed talk (count 0) also ends the loop; the check after it then fails and tells the
        // line.
        for (int i = 0; i < 400 && m->kaiwa_cnt != 0 && !on_last_line(m); ++i) {
            next();
            if (get_int("animestop") == 1) g.advance_seconds(2.5);
        }
        ASSERT_TRUE(on_last_line(m)) << "at line " << m->kaiwa_cnt;
    }
    // The stage-10 scene up to its first typed line.
    Map2_1* stage10() {
        // Entry 4 is the throne floor. The scene starts by itself on a tick, and 1.9 seconds are
        // enough for the hero's walk and the saint's turn, after which the window takes taps.
        Map2_1* m = castle(4, 10);
        ticks(1);
        g.advance_seconds(1.9);
        return m;
    }
    engine::Sprite* sprite(Map2_1* m, int slot) { return m->rec().pc_sprite(slot); }
    // Steps frame by frame until `s` has stood on each of `points` in turn (or `max` seconds
    // passed); the seconds it took, or -1 when a point was missed.
    double passes(engine::Sprite* s, std::vector<engine::Vec2> points, double max) {
        std::size_t at = 0;
        int frames = 0;
        for (; frames < static_cast<int>(max * 60) && at < points.size(); ++frames) {
            g.advance();
            // The points must be met exactly and in order, one a frame at most. Exact comparison
            // works only for places where a move ends, so list the corners of a path and not spots
            // between them.
            if (s->position() == points[at]) ++at;
        }
        // Frames are turned into seconds at 60 a second, so 72 frames give 1.2. The -1 lies far
        // outside the tolerance of the callers' EXPECT_NEAR.
        return at == points.size() ? frames / 60.0 : -1;
    }
};

// The guests' records as the castle's content gives them: each key with the value written last
// (the spell slots are cleared, then filled).
KeyValues record_of(int chara) {
    // Without the content the record stays empty, which the test of the guests' records catches
    // with its own check.
    const content::PlaceContent* c = content::place_content("Map2_1");
    KeyValues out;
    if (!c) return out;
    for (const content::RecordDef& r : c->records) {
        if (r.chara != chara) continue;
        for (const content::KeyValue& k : r.keys) {
            // A key met again overwrites its earlier value, so a spell slot cleared to 0 and
            // filled later is expected to hold only the filled value.
            auto at = std::find_if(out.begin(), out.end(), [&](const auto& o) { return o.first == k.key; });
            if (at != out.end()) at->second = k.value;
            else out.push_back({k.key, k.value});
        }
        // The blessing is a flag of the record and not one of its keys, so it is added by hand,
        // with 0 when there is none, and gets compared as well.
        out.push_back({keys::jobchange(chara), r.blessing ? 1 : 0});
    }
    return out;
}
const KeyValues& sayo_record() {
    // Built on the first call and kept for the whole run. That holds across tests because
    // record_of reads the content and never the store.
    static const KeyValues r = record_of(12);
    return r;
}
const KeyValues& minamo_record() {
    static const KeyValues r = record_of(13);
    return r;
}
// The jobchange keys are stored as bools and the others as ints. Finding the prefix at position 0
// tells them apart, and the bool becomes 0 or 1 to match the record.
int stored(const std::string& k) { return k.rfind("jobchange", 0) == 0 ? (get_bool(k) ? 1 : 0) : get_int(k); }
// Fills a record's keys with stale values, as an earlier save might have them.
void soil(const KeyValues& r) {
    // A key the scene fails to write keeps its 999 and shows up in the comparison with the record.
    for (const auto& [k, v] : r) {
        if (k.rfind("jobchange", 0) == 0) set_bool(k, false);
        else set_int(k, 999);
    }
    flush();
}

TEST_F(Map2_1FarewellTest, StageTenWalksTheHeroUpAndTurnsTheSaintBeforeTheFirstLine) {
    Map2_1* m = castle(4, 10);
    ticks(1);
    EXPECT_EQ(m->kaiwa_no, 5);
    EXPECT_EQ(m->kaiwa_max, kFarewellLines);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 27);
    EXPECT_EQ(g.music(), "bgm_e1.mp3");
    // The leader's position in the rules jumps to the end of the walk at once, while the sprite
    // still has to get there. Code that asks where the party stands during the scene sees the
    // goal.
    EXPECT_EQ(m->pc_x, 787);
    EXPECT_EQ(m->pc_y, 1170);
    EXPECT_FALSE(window_shown(m));
    engine::Sprite* saint = m->figure("figure0");
    ASSERT_NE(saint, nullptr);
    next();  // taps while they move do nothing
    EXPECT_EQ(m->kaiwa_cnt, 1);
    // The hero's sprite has arrived by now but the window is still shut, because the saint has yet
    // to turn. It opens within the next 0.4 seconds.
    g.advance_seconds(1.45);
    EXPECT_FALSE(window_shown(m));
    EXPECT_EQ(sprite(m, 0)->position(), (engine::Vec2{787, 1170}));
    g.advance_seconds(0.4);
    EXPECT_EQ(saint->position(), (engine::Vec2{832, 1260}));
    EXPECT_EQ(facing(saint->picture()), kDown);
    EXPECT_TRUE(window_shown(m));
    EXPECT_EQ(m->rec().name_label->text(), "王");
    EXPECT_EQ(get_int("animestop"), 0);
    next();
    EXPECT_EQ(row_id(m), "heard_all");
}

TEST_F(Map2_1FarewellTest, StepFiftyOneWalksTheSaintOutThenTheHeroSpeaks) {
    Map2_1* m = stage10();
    to_before(m, "saint_leaves");
    next();
    EXPECT_EQ(row_id(m), "saint_leaves");
    EXPECT_FALSE(window_shown(m));
    engine::Sprite* saint = m->figure("figure0");
    // From (832, 1260) the way is 135 down and 45 to the side, four steps of 45 at 0.3 seconds
    // each, so 1.2 seconds.
    EXPECT_NEAR(passes(saint, {{832, 1125}, {787, 1125}}, 2), 1.2, 0.1);
    EXPECT_TRUE(saint->visible());
    // A tap between the two parts of the walk must neither skip the row nor cut the walk short.
    next();
    EXPECT_EQ(row_id(m), "saint_leaves");
    // The last 225 down are five steps, so 1.5 seconds. Two more frames are then allowed for
    // hiding him and opening the window.
    EXPECT_NEAR(passes(saint, {{787, 900}}, 2), 1.5, 0.1);
    g.advance(2);
    EXPECT_FALSE(saint->visible());
    EXPECT_EQ(g.music(), "");
    EXPECT_TRUE(window_shown(m));
    EXPECT_EQ(m->rec().pc_face->picture(), "face1_8.png");
    EXPECT_EQ(get_int("animestop"), 0);
}

TEST_F(Map2_1FarewellTest, StepSeventyNineBringsTheGuestsInAndOnlyTheLaterReopensTheWindow) {
    Map2_1* m = stage10();
    to_row(m, "coming");
    next();
    EXPECT_EQ(row_id(m), "guests_enter");
    EXPECT_EQ(facing(sprite(m, 0)->picture()), kDown);
    engine::Sprite* sayo = m->figure("figure1");
    engine::Sprite* minamo = m->figure("figure2");
    g.advance_seconds(1.85);
    EXPECT_EQ(sayo->position(), (engine::Vec2{742, 1125}));
    EXPECT_EQ(facing(sayo->picture()), kUp);
    // At this moment one guest has arrived and the other is still walking. The window has to stay
    // shut and held, or the next line would show over a moving figure.
    EXPECT_NE(minamo->position(), (engine::Vec2{832, 1125}));
    EXPECT_FALSE(window_shown(m));
    EXPECT_EQ(get_int("animestop"), 1);
    g.advance_seconds(0.3);
    EXPECT_EQ(minamo->position(), (engine::Vec2{832, 1125}));
    EXPECT_EQ(facing(minamo->picture()), kUp);
    EXPECT_EQ(facing(sayo->picture()), kUp);
    EXPECT_TRUE(window_shown(m));
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(m->rec().pc_face->picture(), "face1_3.png");
    next();
    EXPECT_EQ(row_id(m), "guests_introduced");
    // The hero turned down to watch them come in; the next line must turn him back up to the king.
    EXPECT_EQ(facing(sprite(m, 0)->picture()), kUp);
}

TEST_F(Map2_1FarewellTest, StepSeventyEightPlaysItsVoiceWithoutAPortrait) {
    // The button and the sound depend on this file being in the data folder, so it is put there
    // before the row is reached.
    g.put_data_file("event27_78.mp3");
    Map2_1* m = stage10();
    to_before(m, "coming");
    // This reference belongs to the present build. The second half builds the castle again and
    // therefore reads m->nodes afresh.
    auto& nodes = m->nodes;
    next();
    EXPECT_EQ(row_id(m), "coming");
    EXPECT_FALSE(nodes.pc_event->visible());
    EXPECT_TRUE(g.played("play_effect", g.data_folder() + "event27_78.mp3"));
    EXPECT_TRUE(nodes.voice_menu->visible());
    // Without its file the button stays hidden.
    m = stage10();
    // The file goes only after the scene is built, so the hidden button shows that its presence is
    // looked up when the row comes and not at the build.
    std::remove((g.data_folder() + "event27_78.mp3").c_str());
    to_row(m, "coming");
    EXPECT_FALSE(m->nodes.voice_menu->visible());
}

TEST_F(Map2_1FarewellTest, StepOneHundredFiveWritesTheRecordsAtOnceAndRebuildsSevenSecondsLater) {
    soil(sayo_record());
    soil(minamo_record());
    Map2_1* m = stage10();
    to_before(m, "guests_joined");
    // The count is taken right before the tap, so the rise below belongs to this one row: the
    // records are flushed before the seven seconds start.
    long flushes = g.store().flush_count();
    next();
    EXPECT_EQ(row_id(m), "guests_joined");
    EXPECT_GT(g.store().flush_count(), flushes);
    for (const auto* rec : {&sayo_record(), &minamo_record()})
        for (const auto& [k, v] : *rec) EXPECT_EQ(stored(k), v) << k;
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // This tap falls into the wait and must not bring the rebuild forward. The two waits then
    // place it between 6.8 and 7.1 seconds.
    next();
    g.advance_seconds(6.8);
    EXPECT_EQ(get_int("story_flg"), 10);  // a kill now leaves stage 10
    EXPECT_TRUE(scene_requests().empty());
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("story_flg"), 11);
    // The stage, the party's size and the guests' slots change together at the end of the wait.
    // Until then the store still describes stage 10 with the records already in it.
    EXPECT_EQ(get_int("member"), 3);
    EXPECT_EQ(get_int("member2"), 12);
    EXPECT_EQ(get_int("member3"), 13);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 4, 2.0f}));
    EXPECT_FALSE(m->is_scheduled("figures"));

    // The rebuilt floor must show the three of them standing with no talk open and nothing held,
    // or the player could not move on.
    m = castle(4, 11);
    ticks();
    EXPECT_EQ(sprite(m, 0)->position(), (engine::Vec2{787, 945}));
    EXPECT_EQ(facing(sprite(m, 0)->picture()), kUp);
    EXPECT_EQ(sprite(m, 1)->picture().rfind("pc12_", 0), 0u);
    EXPECT_EQ(sprite(m, 2)->picture().rfind("pc13_", 0), 0u);
    EXPECT_TRUE(sprite(m, 1)->visible());
    EXPECT_TRUE(sprite(m, 2)->visible());
    EXPECT_EQ(m->kaiwa_no, 0);
    EXPECT_EQ(get_int("animestop"), 0);
}

TEST_F(Map2_1FarewellTest, EachGuestRecordIsItsContentOverEveryKey) {
    struct Case {
        const char* who;
        const KeyValues* rec;
    } cases[] = {{"Sayo", &sayo_record()}, {"Minamo", &minamo_record()}};
    Map2_1* m = stage10();
    to_row(m, "guests_joined");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // An empty record would let the loop below pass without comparing anything.
        ASSERT_FALSE(c.rec->empty()) << "the castle records no such guest";
        for (const auto& [k, v] : *c.rec) EXPECT_EQ(stored(k), v) << k;
    }
}

// What a guest joins with agrees with the rules: each worn piece is an item of its kind in the
// bag slot its position names, the spells are real, the gauges are full, and the derived values
// are what the equipment rule makes of the base values and the gear.
TEST_F(Map2_1FarewellTest, EachGuestJoinsWithGearInTheBagAndValuesTheRulesDerive) {
    using Table = std::span<const data::IdValue>;
    // The tables are searched row by row for the id, so a piece counts only if it is listed under
    // its own kind.
    auto has = [](Table t, int id) {
        for (const auto& v : t)
            if (v.id == id) return true;
        return false;
    };
    const struct {
        const char* worn;
        const char* pos;
        Table table;
    } gear[] = {{"pc_buki", "buki_pos", data::weapon_attack()},      {"pc_yoroi", "yoroi_pos", data::armour_defence()},
                {"pc_tate", "tate_pos", data::shield_defence()},     {"pc_kabuto", "kabuto_pos", data::helmet_defence()},
                {"pc_akuse", "akuse_pos", data::accessory_value()}};
    // The equipment values the new game stores.
    const struct {
        const char* name;
        Table table;
    } values[] = {{"buki_at%d", data::weapon_attack()},   {"yoroi_df%d", data::armour_defence()},
                  {"tate_df%d", data::shield_defence()},  {"kabuto_df%d", data::helmet_defence()},
                  {"akuse_st%d", data::accessory_value()}};
    // The rows of the five tables go into the store before the scene runs, so that the values are
    // there when the derived ones are worked out below.
    for (const auto& v : values)
        for (const auto& row : v.table) set_int(key(v.name, row.id), row.value);
    Map2_1* m = stage10();
    to_row(m, "guests_joined");
    for (int chara : {12, 13}) {
        SCOPED_TRACE("guest " + std::to_string(chara));
        const auto K = [chara](const char* name) { return name + std::to_string(chara); };
        const int count = get_int(keys::pc_item_cnt(chara));
        for (const auto& gv : gear) {
            const int worn = get_int(K(gv.worn)), pos = get_int(K(gv.pos));
            EXPECT_TRUE(has(gv.table, worn)) << gv.worn << " " << worn << " is no such piece";
            // Bag positions count from 1, so 0 is no position and count itself is the last one
            // that holds an item.
            EXPECT_TRUE(pos >= 1 && pos <= count) << gv.pos << " " << pos;
            EXPECT_EQ(get_int(keys::pc_item(chara, pos)), worn) << gv.worn << " is not in its bag slot";
        }
        // The slots just past the count must be empty: with a count of 5 these are 6, 7 and 8. A
        // stale item there would mean that the count and the bag disagree.
        for (int i = count + 1; i <= count + 3; ++i) EXPECT_EQ(get_int(keys::pc_item(chara, i)), 0) << i;
        const int spells = get_int(keys::pc_mahoucnt(chara));
        EXPECT_GT(spells, 0);
        for (int i = 1; i <= spells; ++i) {
            const int spell = get_int(keys::pc_mahou(chara, i));
            EXPECT_TRUE(has(data::spell_costs(), spell)) << "spell slot " << i << ": " << spell;
        }
        // The slot after the last spell must be 0, so that the list ends where its count says.
        EXPECT_EQ(get_int(keys::pc_mahou(chara, spells + 1)), 0);
        const int lv = get_int(K("lv"));
        EXPECT_TRUE(lv >= 1 && lv <= 99) << lv;
        EXPECT_GT(get_int(K("exp")), 0);
        EXPECT_EQ(get_int(K("old_sp")), get_int(K("sp")));
        EXPECT_EQ(get_int(K("now_hp")), get_int(K("max_hp")));
        EXPECT_EQ(get_int(K("now_mp")), get_int(K("max_mp")));
        // The values the guest joined with are copied before the rule runs, because the rule works
        // on the same keys. After it, reading them again must give the same numbers, so a record
        // whose attack did not fit its weapon would fail here.
        KeyValues joined;
        for (const char* d : {"at", "df", "sp", "max_hp", "max_mp", "now_hp", "now_mp"}) joined.push_back({K(d), get_int(K(d))});
        Soubi_St_Set3(chara);
        for (const auto& [k, v] : joined) EXPECT_EQ(get_int(k), v) << k << " is not what the gear makes";
    }
}

TEST_F(Map2_1FarewellTest, AKillDuringTheWaitReplaysStageTenWithTheSameRecords) {
    Map2_1* m = stage10();
    to_row(m, "guests_joined");
    // Three seconds lie well inside the seven of the wait: the records are written but the stage
    // is still 10.
    g.advance_seconds(3);
    ASSERT_EQ(get_int("story_flg"), 10);
    KeyValues first;
    for (const auto* rec : {&sayo_record(), &minamo_record()})
        for (const auto& [k, v] : *rec) first.push_back({k, stored(k)});
    // Without this the values of the first run would still be in the store, and the comparison
    // would pass even if the second run wrote nothing.
    soil(sayo_record());
    soil(minamo_record());
    // The app is gone; the next visit to the throne floor runs the whole scene again.
    m = stage10();
    EXPECT_EQ(m->kaiwa_no, 5);
    to_row(m, "guests_joined");
    for (const auto& [k, v] : first) EXPECT_EQ(stored(k), v) << k;
    // This time the wait is allowed to end, which shows that the replayed scene can still finish.
    g.advance_seconds(7.2);
    EXPECT_EQ(get_int("story_flg"), 11);
}

TEST_F(Map2_1FarewellTest, StageThirteenShowsThirteenLinesAndItsFourteenthStepCloses) {
    Map2_1* m = castle(4, 13);
    // This talk does not start by itself: the party has to stand in front of the king, facing up,
    // and speak to him.
    stand(m, 787, 1305, 9);
    talk_to(m);
    EXPECT_EQ(get_int("voice_event"), 28);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(g.music(), "bgm_e1.mp3");
    to_last(m);
    // Reading the last line changes nothing yet. The stage moves to 14 with the tap that closes
    // the talk, together with the music and the release of eventstop.
    EXPECT_EQ(get_int("story_flg"), 13);
    next();
    EXPECT_EQ(m->kaiwa_cnt, 0);
    EXPECT_FALSE(window_shown(m));
    EXPECT_EQ(get_int("story_flg"), 14);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    EXPECT_EQ(get_int("eventstop"), 0);
}

// The party as the first region leaves it for the departure: Sid and the two guests.
void guests_in_party() {
    set_int("member", 3);
    set_int("member2", 12);
    set_int("member3", 13);
    flush();
}

TEST_F(Map2_1FarewellTest, StageFifteenStandsTheGuestsHoldsTheStoneThenWalksThemOut) {
    guests_in_party();
    // Two marks in the guests' records, read again at the end to show that their leaving does not
    // clear what they own.
    set_int("pw12", 16);
    set_int("pc13_mahoucnt", 6);
    flush();
    Map2_1* m = castle(4, 15);
    stand(m, 787, 1305, 9);
    talk_to(m);
    EXPECT_EQ(get_int("voice_event"), 31);
    EXPECT_EQ(get_int("eventstop"), 1);
    // The guests line up below the hero one step of 45 apart: he is at 1305, they are at 1260 and
    // 1215.
    EXPECT_EQ(sprite(m, 1)->position(), (engine::Vec2{787, 1260}));
    EXPECT_EQ(sprite(m, 2)->position(), (engine::Vec2{787, 1215}));
    g.advance_seconds(1.2);  // the people tick keeps them facing up
    for (int s = 0; s < 3; ++s) EXPECT_EQ(facing(sprite(m, s)->picture()), kUp) << s;
    EXPECT_EQ(sprite(m, 1)->picture().rfind("pc12_", 0), 0u);

    to_before(m, "holy_stone");
    next();
    EXPECT_EQ(row_id(m), "holy_stone");
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // The stone's fanfare holds the window for about seven seconds. The tap at 6.8 must leave the
    // row as it is, and the castle's tune returns by 7.1.
    g.advance_seconds(6.8);
    next();
    EXPECT_EQ(row_id(m), "holy_stone");
    g.advance_seconds(0.3);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    EXPECT_EQ(get_int("animestop"), 0);

    to_before(m, "guests_walk_out");
    next();
    EXPECT_EQ(row_id(m), "guests_walk_out");
    EXPECT_FALSE(window_shown(m));
    EXPECT_EQ(get_int("animestop"), 1);
    g.advance_seconds(0.6);  // past a people tick: they still walk out facing down
    EXPECT_EQ(facing(sprite(m, 1)->picture()), kDown);
    EXPECT_EQ(facing(sprite(m, 2)->picture()), kDown);
    g.advance_seconds(1.55);
    // Slot 2 starts one step nearer the way out and so vanishes about 0.3 seconds before slot 1.
    // The stage may only change once both are gone, which the checks on either side of the next
    // wait pin down.
    EXPECT_FALSE(sprite(m, 2)->visible());
    EXPECT_TRUE(sprite(m, 1)->visible());
    EXPECT_EQ(get_int("story_flg"), 15);  // a kill now leaves 15
    g.advance_seconds(0.3);
    EXPECT_FALSE(sprite(m, 1)->visible());
    EXPECT_EQ(get_int("story_flg"), 16);
    EXPECT_EQ(get_int("member"), 1);
    // The slots go back to 2 and 3 when the guests leave, and the size of 1 leaves the hero alone
    // on the map.
    EXPECT_EQ(get_int("member2"), 2);
    EXPECT_EQ(get_int("member3"), 3);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 4, 2.0f}));
    EXPECT_EQ(get_int("pw12"), 16);  // the guests' records stay
    EXPECT_EQ(get_int("pc13_mahoucnt"), 6);

    m = castle(4, 16);
    ticks();
    EXPECT_TRUE(sprite(m, 0)->visible());
    EXPECT_EQ(sprite(m, 0)->position(), (engine::Vec2{787, 945}));
    EXPECT_EQ(m->kaiwa_no, 0);
}

TEST_F(Map2_1FarewellTest, AKillDuringTheWalkOutLeavesStageFifteenAndTheTalkReplays) {
    guests_in_party();
    Map2_1* m = castle(4, 15);
    stand(m, 787, 1305, 9);
    talk_to(m);
    to_before(m, "guests_walk_out");
    next();
    // One second is less than half of the walk out, which ends at about 2.4 seconds, so nothing of
    // the departure has been stored yet.
    g.advance_seconds(1.0);
    ASSERT_EQ(get_int("story_flg"), 15);
    m = castle(4, 15);
    stand(m, 787, 1305, 9);
    // The number of lines shows that the whole departure is offered again and not one of the
    // king's short answers.
    EXPECT_EQ(m->kaiwa_max, kDepartureLines);
    talk_to(m);
    EXPECT_EQ(get_int("voice_event"), 31);
}

TEST_F(Map2_1FarewellTest, TheKingsOneLinersWriteNothing) {
    struct Case {
        // The lines expected at each stage: one up to stage 18, two at 19 and 20. Stages 10, 13
        // and 15 are left out because they have scenes of their own above.
        int stage, lines;
    } cases[] = {{8, 1}, {11, 1}, {12, 1}, {14, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 2}, {20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        Map2_1* m = castle(4, c.stage);
        stand(m, 787, 1305, 9);
        ASSERT_EQ(m->kaiwa_no, 5);
        EXPECT_EQ(m->kaiwa_max, c.lines);
        talk_to(m);
        EXPECT_TRUE(window_shown(m));
        EXPECT_FALSE(m->talk.text().empty());
        EXPECT_EQ(m->rec().name_label->text(), "");
        EXPECT_EQ(tap_through(m), c.lines);
        EXPECT_EQ(m->kaiwa_cnt, 0);
        // The stage must be the same after the talk, since the story is moved on only by the
        // scenes.
        EXPECT_EQ(get_int("story_flg"), c.stage);
        EXPECT_TRUE(scene_requests().empty());
    }
}

TEST_F(Map2_1FarewellTest, EnglishPlatesAndFaces) {
    set_int("english", 1);
    guests_in_party();
    // The slots name the guests but the size is 1 again, as the hero is still alone when the
    // farewell starts.
    set_int("member", 1);
    flush();
    Map2_1* m = stage10();
    EXPECT_EQ(m->rec().name_label->text(), "King");
    struct Face {
        const char* row;
        const char* plate;
        // The rows stand in script order, as to_row can only tap forward.
        const char* face;
    } faces[] = {{"lou_sid", "Loussier", "face2_5.png"},     {"sid_loussier", "Sid", "face1_0.png"},
                 {"cannot_cast_now", "Sid", "face1_20.png"}, {"sid_to_king", "Sid", "face1_7.png"},
                 {"sayo_greets", "Sayo", nullptr},           {"minamo_cheers", "Minamo", "face13_3.png"}};
    for (const Face& f : faces) {
        to_row(m, f.row);
        SCOPED_TRACE(f.row);
        EXPECT_EQ(m->rec().name_label->text(), f.plate);
        // Only the plate is checked for rows with no face given or with face1_0.png; the others
        // must show their portrait too.
        if (f.face && std::string(f.face) != "face1_0.png") {
            EXPECT_EQ(m->rec().pc_face->picture(), f.face);
        }
    }
}

TEST_F(Map2_1FarewellTest, JapaneseFacesAndMusicWhereEnglishDiffers) {
    Map2_1* m = stage10();
    struct Row {
        const char* row;
        const char* face;
        // A null face is not compared, while an empty music means that silence is expected at that
        // row. The tune stops at lou_falls_silent and a new one plays by lou_must_go.
        const char* music;
    } rows[] = {{"cannot_cast_now", "face1_21.png", "bgm_e1.mp3"}, {"lou_falls_silent", nullptr, ""},
                {"lou_must_go", nullptr, "bgm_e2.mp3"},            {"sid_to_king", "face1_8.png", "bgm_e4.mp3"},
                {"however", nullptr, "bgm_e2.mp3"}};
    for (const Row& r : rows) {
        to_row(m, r.row);
        SCOPED_TRACE(r.row);
        if (r.face) {
            EXPECT_EQ(m->rec().pc_face->picture(), r.face);
        }
        EXPECT_EQ(g.music(), r.music);
    }
}

TEST_F(Map2_1FarewellTest, StageFifteenStepThirtyFaceDiffersByLanguage) {
    for (int english : {0, 1}) {
        set_int("english", english);
        guests_in_party();
        Map2_1* m = castle(4, 15);
        stand(m, 787, 1305, 9);
        talk_to(m);
        to_row(m, "serve_with_pride");
        // The same row shows portrait 17 in English and 18 in Japanese, so a change to one script
        // must not be copied to the other.
        EXPECT_EQ(m->rec().pc_face->picture(), english ? "face1_17.png" : "face1_18.png");
        if (english) {
            EXPECT_EQ(m->rec().name_label->text(), "Sid");
        }
    }
}

TEST_F(Map2_1FarewellTest, AfterEachRebuildThePartyTakesTheStairsAndTheGate) {
    struct Case {
        int stage, member, sprites;
    } cases[] = {{11, 3, 3}, {16, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        set_int("member", c.member);
        // The slots follow the size the way the story leaves them: 12 and 13 while the guests are
        // in the party, 2 and 3 once they have gone.
        set_int("member2", c.member == 3 ? 12 : 2);
        set_int("member3", c.member == 3 ? 13 : 3);
        flush();
        clear_scene_requests();
        Map2_1* m = castle(4, c.stage);
        ticks();
        int shown = 0;
        // All four slots are counted, so a sprite left visible beyond the party's size fails as
        // well as a missing one.
        for (int s = 0; s < 4; ++s) shown += sprite(m, s)->visible() ? 1 : 0;
        EXPECT_EQ(shown, c.sprites);
        // The build puts the party at (787, 945), directly above the stairs, so a single step down
        // is enough to ask for entry 1.
        walk(m, 2, 1);  // down the throne stairs
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map2_1", 1, 2.0f}));
        // The stairs' request is dropped here so that the count after the gate is 1 for the gate
        // alone.
        clear_scene_requests();
        m = castle(1, c.stage);
        ticks();
        stand(m, 1552, 675, 1);
        walk(m, 2, 1);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 0, 2.0f}));
    }
}

}  // namespace
}  // namespace ril::test

namespace ril::test {

// The music of the commission (stage 1), the alarm (stage 7) and the saint's farewell (stage 10),
// line by line in both languages: where the Japanese script only changes a tune the English one
// keeps the tune playing (commission line 37, farewell lines 34 and 35); where the Japanese one
// starts a tune after a stop, the English one stays silent (the alarm from line 21 on, the
// farewell from the saint's exit at line 52 to its end).
TEST_F(Map2_1FarewellTest, TheEnglishScriptKeepsItsTuneWhereOnlyTheJapaneseChangesAndStaysSilentAfterAStop) {
    // No tune may read as an empty name or as "0", and both count as silence.
    auto silent = [](const std::string& m) { return m.empty() || m == "0"; };
    for (int stage : {1, 7, 10}) {
        std::map<int, std::string> heard[2];  // the music playing as each line shows
        for (int english : {0, 1}) {
            // The first language's run leaves its story progress behind, so the second starts on a
            // new store. SetUp is called again because the keys it writes went with the old one.
            engine::set_store(engine::make_memory_store());
            SetUp();
            set_int("english", english);
            flush();
            Map2_1* m = castle(4, stage);
            ticks(1);
            // The commission has to be asked for in front of the king; the alarm and the farewell
            // start by themselves.
            if (stage == 1) {
                stand(m, 787, 1305, 9);
                talk_to(m);
            }
            // The talk may end by rebuilding the castle: read the live build each time.
            for (int i = 0; i < 400 && m && m->kaiwa_no != 0; ++i) {
                // A line on which the window is held is written several times, and the last tune
                // heard on it is the one that stays.
                heard[english][m->kaiwa_cnt] = g.music();
                next();
                g.advance_seconds(0.4);
                m = live<Map2_1>();
            }
        }
        // A talk that failed to open would leave nothing to compare and pass unnoticed, so more
        // than ten lines must have been heard.
        ASSERT_GT(heard[0].size(), 10u) << stage;
        for (const auto& [line, en] : heard[1]) {
            const bool stopped = (stage == 7 && line >= 21) || (stage == 10 && line >= 52);
            if (stopped) {
                EXPECT_TRUE(silent(en)) << "stage " << stage << " line " << line;
            } else if (heard[0].count(line) && !silent(heard[0][line])) {
                // Only the presence of a tune is asked for, as the two scripts may play different
                // ones. Lines where the Japanese run was silent or was never recorded are not
                // judged.
                EXPECT_FALSE(silent(en)) << "stage " << stage << " line " << line;
            }
        }
    }
}

TEST_F(Map2_1FarewellTest, OnlyTheJapaneseCommissionChangesItsTuneAtLineThirtySeven) {
    for (int english : {0, 1}) {
        // The language is read from the store, so each round gets a new one and takes the
        // commission from its first line.
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("english", english);
        flush();
        Map2_1* m = castle(4, 1);
        ticks(1);
        stand(m, 787, 1305, 9);
        talk_to(m);
        while (m->kaiwa_cnt != 0 && m->kaiwa_cnt < 37) next();
        // The loop also ends when the talk closes early, so the line is checked before the music
        // is.
        ASSERT_EQ(m->kaiwa_cnt, 37);
        EXPECT_EQ(g.music(), english ? "bgm_e1.mp3" : "bgm_e2.mp3") << english;
    }
}

}  // namespace ril::test
