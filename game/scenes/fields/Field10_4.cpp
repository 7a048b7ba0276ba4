/*
 * Describes a world map place split over two tile maps and adds one story talk to it. The entry
 * number picks the tile map, the start point and the view, while the exits are one list for both.
 * The constructor files the talk under number 1, and story_triggers starts it by that number once
 * the story stage and the leader's position fit.
 */
#include "game/scenes/fields/Field10_4.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_4cls*& f10_4 = Field10_4::live_record();

namespace {

constexpr int kMudStage = 102;
constexpr int kMudFrom = 1530;  // the talk starts once the leader stands this far north
constexpr int kVoiceScene = 146;
// Has to equal the number of entries in field10_4_mud_conversation, so change both together.
constexpr int kMudLines = 5;  // 4 spoken lines and the closing step

}  // namespace

const PlaceDef& Field10_4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_4", 412, "bgm_f9.mp3", SpellGate::Warp2);
        // Entries 0 and 1 build part 1 and all others part 2, so a new entry lands on the second
        // tile map unless it is named here.
        d.choose_part = [](int start_no) {
            bool first = start_no == 0 || start_no == 1;
            return PartChoice{first ? 1 : 2, 1, first ? "field10_4_1.tmx" : "field10_4_2.tmx"};
        };
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        d.spawns = {{1, {2722, 1665}}, {2, {2497, 1665}}, {3, {1327, 1620}}, {4, {1642, 1980}}};
        d.spawn_default = {-1, {2002, 315}};
        // As a rule an offset is (320, 568) minus its spawn. The default row departs from it: its
        // spawn at y 315 would give 253, and 0 is used instead.
        d.offsets = {{1, {-2402, -1097}}, {2, {-2177, -1097}}, {3, {-1007, -1052}}, {4, {-1322, -1412}}};
        d.offset_default = {-1682, 0};
        // The same doors on both tile maps.
        d.exits = {
            exit_to({Area::at(2047, 315)}, "Map74_1", 1, {{"iriguti", 1}, {"start_pos", 1}}),
            exit_to({Area::row(2632, 2677, 1665)}, "Map75_1", 0),
            exit_to({Area::row(2542, 2587, 1665)}, "Map75_1", 1, {{"start_pos", 1}}),
            exit_to({Area::at(1327, 1665)}, "Map76_1", 0, {{"map79flg", 0}}),
            exit_to({Area::at(1642, 2025)}, "Map77_1", 0, {{"iriguti", 0}}),
        };
        return d;
    }();
    return d;
}

TalkRules Field10_4::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    r.quotes = QuoteRule::WithoutOpenQuote;
    return r;
}

Field10_4::Field10_4() { conversations[1] = field10_4_mud_conversation(); }

// Returns true only when it has started the talk. Stage and position are the only conditions, so
// it would start again while story_flg is still 102. Entries 1 to 4 arrive at y 1620 or more,
// already past kMudFrom; from the default start at y 315 the party has to walk north first.
bool Field10_4::story_triggers() {
    if (get_int("story_flg") != kMudStage || pc_y < kMudFrom) return false;
    // eventstop is set and flushed before the talk begins.
    set_int("eventstop", 1);
    flush();
    talk.start(1, kMudLines);
    return true;
}

Conversation field10_4_mud_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(zuzize(9), "黒い土があれほど近くまで…。", "The dark mud is so close to\nthe town...!")),
        say(kaya(4), "急がないと、  \n町が呑みこまれてしまうわ！", "We must hurry, or the town\nwill be swallowed up!"),
        say(zuzize(10), "ああ。  \nまずは町の様子を確かめよう。", "Yes.\nFirst let's see how the town is."),
        say(kaya(12), "ええ、  \n行きましょう！", "Right,\nlet's go!"),
        close_at_stage(103),
    };
    return c;
}

}  // namespace ril
