/*
 * Defines a world map and a talk in front of a sealed door. story_triggers() watches for the party
 * on one of four tiles at the right stage and starts the conversation stored by the constructor.
 * The closing step of that conversation sets map111flg to 1, which both stops the talk from
 * starting again and satisfies the flag test on the exit to Map111_1.
 */
#include "game/scenes/fields/Field8.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field8cls*& f8 = Field8::live_record();

namespace {

constexpr int kVoiceScene = 203;
// Passed to talk.start() as the length of the talk, so it has to grow or shrink with the list in
// field8_shrine_conversation().
constexpr int kShrineLines = 16;  // 15 spoken lines and the closing step

}  // namespace

const PlaceDef& Field8::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field8", 407, "bgm_f1.mp3");
        d.choose_part = [](int) { return snow_part(1, "field8"); };
        d.spawns = {{1, {3082, 1440}}, {2, {3667, 1890}}, {3, {2317, 2700}}, {4, {2047, 2700}}, {5, {2362, 3015}},
                    {6, {1237, 2700}}, {7, {3217, 2385}}, {10, {2812, 3870}}, {11, {1417, 3780}}};
        d.spawn_default = {-1, {2677, 1485}};
        // Each pair is (320, 568) minus the spawn of the same entry, as in entry 10: 320 - 2812 =
        // -2492 and 568 - 3870 = -3302.
        d.offsets = {{1, {-2762, -872}},   {2, {-3347, -1322}}, {3, {-1997, -2132}}, {4, {-1727, -2132}},
                     {5, {-2042, -2447}},  {6, {-917, -2132}},  {7, {-2897, -1817}}, {10, {-2492, -3302}},
                     {11, {-1097, -3212}}};
        d.offset_default = {-2357, -917};
        const int normal = 1, snow = 2;
        // The exit to Map111_1 has two conditions, the snow look and map111flg of at least 1, so
        // the tile leads nowhere until the talk at the door is over. Map53_1 can be entered from
        // both sides: x 2272 passes entry 0 and x 2092 passes entry 4.
        d.exits = {
            exit_to({Area::at(2812, 3915)}, "Map10_1", 26, {{"area", 0}, {"area_map", 26}}),
            exit_to({Area::at(1417, 3825)}, "Map10_1", 28, {{"area", 0}, {"area_map", 28}}),
            exit_to({Area::row(2632, 2677, 1530)}, "Map50_1", 0, {}, 0, normal),
            exit_to({Area::at(3082, 1485)}, "Map51_1", 0, {}, 0, normal),
            exit_to({Area::at(3667, 1935)}, "Map52_1", 0),
            exit_to({Area::at(2272, 2700)}, "Map53_1", 0),
            exit_to({Area::at(2092, 2700)}, "Map53_1", 4, {{"start_pos", 4}}),
            exit_to({Area::at(2362, 3060)}, "Map54_1", 0, {}, 0, normal),
            when(exit_to({Area::at(1237, 2745)}, "Map111_1", 0, {}, 0, snow), [] { return get_int("map111flg") >= 1; }),
            exit_to({Area::at(3217, 2430)}, "Map116_1", 1, {{"area_map", 1}}),
        };
        return d;
    }();
    return d;
}

TalkRules Field8::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

// Id 1 is the same number that story_triggers() gives to talk.start().
Field8::Field8() { conversations[1] = field8_shrine_conversation(); }

// Starts the talk when three things hold: the party is on a listed tile, map111flg is still 0 and
// the stage is 128. If one fails, it returns false before writing any flag.
bool Field8::story_triggers() {
    static const Pos spots[] = {{1597, 2745}, {1642, 2745}, {1552, 2790}, {1687, 2790}};
    bool on_spot = false;
    // Both coordinates must match the same entry exactly; (1597, 2790) mixes two entries and does
    // not count.
    for (const Pos& p : spots) on_spot |= pc_x == p.x && pc_y == p.y;
    if (!on_spot || get_int("map111flg") != 0 || get_int("story_flg") != 128) return false;
    set_int("eventstop", 1);
    flush();
    talk.start(1, kShrineLines);
    return true;
}

// Builds the whole talk as an ordered list. The voice scene is attached to the first line, and the
// last entry is not spoken: it closes the talk and sets map111flg, so new lines belong before it.
Conversation field8_shrine_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(dyze(18), "入れない…か。", "It's closed...how do we get in?")),
        say(lou(8), "扉が固く閉ざされています。  \n聖なる力で封じられているようです。",
            "The door is shut tight.\nA holy power seals it."),
        say(sid(13), "ここまで来て…！", "After coming all this way...!"),
        say(crack(10), "ぶっ壊すってのはどうだ？", "How about we just smash it?"),
        say(crack(10), "…冗談だよ。  \nそんな顔すんなって。", "...I'm kidding.\nDon't look at me like that."),
        say(sid(3), "待て、扉に何か  \n刻まれているぞ。", "Wait, something is carved\ninto the door."),
        say(sid(3), "「聖なる祈りをもって  \nこの扉は開かれん」…。", "“With a holy prayer\nthis door shall open”..."),
        say(sid(3), "聖なる祈り…？", "A holy prayer...?"),
        say(sid(12), "ルーシェ、頼めるか？", "Loussier, can you do it?"),
        say(lou(12), "やってみます。  \n…光よ、どうか道を。", "I will try.\n...Light, please show us the way."),
        say(sid(12), "扉の封印が…  \n消えていく。", "The seal on the door...\nis fading."),
        say(sid(12), "これで中に入れるな。", "Now we can get in."),
        say(dyze(18), "この先に  \nソルヴィーテが…。", "Solvite is somewhere\nbeyond this door..."),
        say(sid(12), "ああ。  \n準備ができたら行こう。", "Yes.\nLet's go once we're ready."),
        say(sid(12), "これが最後の戦いだ。", "This will be the final battle."),
        close_setting("map111flg", 1),
    };
    return c;
}

}  // namespace ril
