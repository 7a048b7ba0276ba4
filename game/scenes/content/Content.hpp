#pragma once
// A place scene's content as parsed from its file (game/places/<region>/<Class>.yaml): the part
// chooser, spawn and view tables, exits, people, talk spots, chests, the inn, story triggers,
// conversations and cut-scene chains. Parsed once per class, the first time it is asked for,
// and kept. Every fault found while reading is kept as "file:line: what is wrong".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/content/BattleReturns.hpp"
#include "game/scenes/content/EffectTable.hpp"
#include "game/scenes/content/Expr.hpp"
#include "game/scenes/content/Form.hpp"
#include "game/scenes/content/Members.hpp"
#include "game/scenes/content/Rows.hpp"
#include "game/core/compiled/Node.hpp"

namespace ril::content {

// One leg of a stepped walk: whole steps to `to`, or `stay` steps standing where it is.
struct StepLeg {
    Point2 to;
    int stay = 0;
    bool operator==(const StepLeg&) const = default;
};

struct Effect {
    Op op = Op::Hook;
    int line = 0;
    std::string file;            // the shared file the row was written in ("": the place's own)
    std::string name;            // the main text argument (music, sound, hook, talk, chain, scene, figure)
    int number = 0;              // the main number argument (voice scene, stage, level, code)
    double seconds = 0;          // waits, moves, fades, jingles
    std::vector<KeyValue> keys;  // set / add
    std::vector<Point2> path;    // at / to / path
    bool has_at = false;
    int entry = 0;
    double fade = 0;
    bool white = false;  // open / reload: the fade goes through white
    bool uncover = true;  // stay: the cover lifts after the night (false: it stays, for a scene change)
    int no = 0;        // a talk's number (kaiwa_no)
    double lead_in = -1;
    int kind = 0, stock = 0;
    std::string picture;  // also the animation an `anime` plays
    std::string who;
    bool shown = true;
    bool in = true;    // cover in (true) or out
    int z = 0;
    bool has_z = false;
    int members = 1;          // people_timer; stand_party (0: the whole party at once)
    bool cast = false;        // people_timer: slot k pictured as character k
    bool walk_pace = false;   // people_timer: ticking as often as the walk ("pcmove"), not "npcmove"
    bool once = false;        // music: played once, never looped
    bool uncapped = false;    // add: money past "max_gold" (a story reward the purse takes whole)
    int most = 0;             // top_up: the count the bags are filled to
    bool to_leader = false;   // move: to where the leader stands, offset by `by`
    bool together = false;    // move: its list goes on at once (moves side by side)
    bool over_text = false;   // cover out: the line shows as the cover lifts (the scene shows it over the fade)
    bool step = false;        // stand leader: a walk step onto the point (glide, exits and encounter roll after)
    Point2 by;
    Point2 view;              // stand_party
    bool count_first = false; // talk: line 1 counts from the trigger on
    std::vector<std::string> pictures;  // choose: picture buttons
    std::vector<std::string> words_ja, words_en;  // choose: word buttons, one per language
    int spacing = -1;         // choose: points between the buttons (-1: "smargin")
    std::string music_back;   // coupon: the place's music after the fanfare
    int frames = 0;           // cycle: pictures 1..frames, 0 stops
    int chara = 1;            // teach / give: the character
    std::vector<StepLeg> legs;  // steps: the walk, leg by leg
    Expr when;                // the effect runs only while this holds
    bool operator==(const Effect&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(Effect);
};
using Effects = std::vector<Effect>;

// Who speaks: a party character ("sid 1": name and face) or a named speaker of the file.
struct SpeakerDef {
    std::string ja, en;
    int pc = 0;
    bool operator==(const SpeakerDef&) const = default;
};

// Where an answer leads: the row with that id, while `when` holds (the first case that holds
// wins).
struct AnswerCase {
    Expr when;
    std::string to;
    bool operator==(const AnswerCase&) const = default;
};

// What a yes/no answer (tag 1 / 2) or a button of a choice (tag n) does: the row it leads to,
// after its sound (the usual yes / no sound without one). A toll answer tests the purse in force
// for `pay` and, when it holds enough, takes the price and writes `keys` in one flush, else
// leads to `short_to`. A hook's answer leads to the row its result names.
struct AnswerDef {
    int line = 0;
    std::vector<AnswerCase> cases;
    std::string sound;
    int pay = 0;
    std::vector<KeyValue> keys;
    std::string short_to;
    std::string hook;
    int top_up_item = 0, top_up_most = 0;  // chosen by a top-up's check in place of a hook
    std::map<int, std::string> by_result;
    bool operator==(const AnswerDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(AnswerDef);
};
using Answers = std::map<int, AnswerDef>;

struct LineRow {
    int line = 0;
    std::string id;    // answers lead here by id (its number differs by language)
    Answers answers;   // a question row's own answers (tag → answer)
    bool has_text = false;  // false: an action row (the text on screen stays)
    std::string ja, en;
    std::string who, en_who;  // "" none; en_who unset → who
    bool has_who = false;     // written, "" too: an action row that names nobody clears the plate
    bool has_en_who = false;
    Effects effects;
    Effects en_effects;  // the English row's effects where they differ
    bool has_en_effects = false;
    bool ja_only = false, en_only = false;
    // Another text while a condition holds (the first that holds; a language left out keeps its
    // text), and another speaker where it names one.
    struct Alt {
        Expr when;
        std::string ja, en;
        bool has_ja = false, has_en = false;
        std::string who;
        bool has_who = false;
        bool operator==(const Alt&) const = default;
    };
    std::vector<Alt> alts;
    bool operator==(const LineRow&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(LineRow);
};

struct TalkDef {
    std::string name;
    int line = 0;
    std::vector<LineRow> rows;
    Answers answers;  // the talk's answers, for every question row without its own
    int count(bool english) const;
    // The row shown at line `step` in a language (null past the end).
    const LineRow* row_at(int step, bool english) const;
    // The line number of the row with id `id` in a language (0: none).
    int line_of(std::string_view id, bool english) const;
    // The answer to button `tag` at line `step` (the row's own, else the talk's); null: none.
    const AnswerDef* answer_at(int step, int tag, bool english) const;
    // The line the answer at `step` leads to while `v` holds, hooks aside; 0: none.
    int answer(int step, int tag, bool english, const SceneValues& v) const;
    bool operator==(const TalkDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(TalkDef);
};

struct PersonDef {
    int line = 0;
    int no = 0, part = 0;
    Point2 at;
    std::string picture, anime;
    Expr when;
    bool keeps_moving = false;  // not frozen while the menu is open
    // Made at every build but hidden, its spots of the same number off, while this fails.
    Expr bound;
    bool shown = true;  // false: hidden until an effect shows it
    std::string menu_anime;  // restarted when the menu closes, in place of `anime`
    bool operator==(const PersonDef&) const = default;
};

// Tiles of "meta" a generated map (a scene without its tile map file) carries: the layout's
// walls, a guard barring a floor, or (code 0) a free tile the map must reach. A loaded map is
// checked against the rows of its build. Later rows win where they overlap.

struct SpotDef {
    int line = 0;
    int no = 0, part = 0;
    Point2 at;
    int kind = 0;  // 0 person, 1 counter, 2 object
    bool from_above = false, from_left = false, from_right = false;
    // exact: the leader stands on `at` itself facing `facing` (1 down, 5 left, 9 up, 13 right).
    bool exact = false;
    int facing = 0;
    std::optional<Point2> mark_at;  // where the mark goes, when not over the spot
    std::string talk;
    Expr when;
    std::string mark;  // the mark's picture where it is not the kind's ("bikuri.png" over a bookshelf)
    bool clears = false;  // faced while `when` fails: no talk at all (earlier rows' hit cleared)
    bool operator==(const SpotDef&) const = default;
};

struct ChestDef {
    int line = 0;
    int no = 0, part = 0, talk = 0;
    std::string key;
    Point2 at;
    int item = 0, money = 0;
    std::string shown_ja, shown_en;
    std::string found_ja, found_en;  // a story find: its line, always taken
    std::vector<KeyValue> writes;    // what a story find records, with the chest's key
    bool sprite = false;  // drawn as takara1.png, takara2.png once opened (else part of the tile map)
    bool sprite_apart = false;  // the sprite stands at `sprite_at`, not on the spot
    Point2 sprite_at;
    std::optional<Point2> mark_at;  // the mark's place, when not 70 above the chest
    Expr when;                  // the spot is offered only while this holds
    Expr mark_hidden;           // while this holds the chest shows no mark, yet still opens
    std::string fanfare;        // a rare find: a jingle holds taps for 7 s, then this chain runs
    std::vector<int> monsters;  // enemy ids of battle slots 5-7 that jump out after the content
    std::vector<int> groups;    // the line-up's groups "egr1"-"egr3" (empty: all 0)
    bool operator==(const ChestDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(ChestDef);
};

// A figure made at the build: a plain sprite, standing still or walking on the people timer.
struct FigureDef {
    int line = 0;
    std::string name;
    int part = 0;
    Point2 at;
    std::string picture;  // a walk sheet "pc5_%d.png" with `code`, or one picture
    std::string caption;  // a text of `texts:` drawn as a white label, made clear for a fade
    Point2 box;           // a caption's box, its text at the top left (none: the text's own size)
    int code = 0;
    int walk = 0;         // 2: four walk frames, 3: two, 0: still
    int z = 3;
    bool shown = true;
    bool hides_leader = false;  // the leader's sprite is hidden while this figure stands in
    bool closes = false;  // on a generated floor its square is closed while it shows (a drawn chest)
    Expr when;
    bool operator==(const FigureDef&) const = default;
};

// A locked door: its picture and talk spot while its key is 0; the key it needs opens it (its
// "meta" tile is a gate that opens with the key).
struct DoorDef {
    int line = 0;
    int no = 0, part = 0;  // its talk number
    Point2 at;
    std::string key, needs, picture, sound;
    int z = 0;
    std::string opened_ja, opened_en, locked_ja, locked_en;
    bool operator==(const DoorDef&) const = default;
};

struct InnDef {
    int line = 0;
    bool present = false;
    int talk = 0;  // the counter's talk number
    int part = 0;
    int price = 10;
    std::string music;
    bool has_question = true;  // false: the greeting asks at once, no price line
    bool gather = true;        // the followers gather on the leader during the night
    bool money = true;         // the money display shows while the keeper talks
    double asleep = 4;         // seconds the screen stays black between falling and lifting
    std::string greeting_ja, greeting_en, question_ja, question_en, again_ja, again_en, short_ja, short_en,
        rest_ja, rest_en;
    bool operator==(const InnDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(InnDef);
};

struct TriggerDef {
    int line = 0;
    enum class Slot { BeforeShop, AfterShop } slot = Slot::BeforeShop;
    Expr when;
    enum class Once { Never, Build, Step } once = Once::Never;
    bool go_on = false;  // the tick goes on after the row ran
    Effects effects;
    bool operator==(const TriggerDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(TriggerDef);
};

// A character's record, written in one go by {record: N}: every key in order, then the blessing.
struct RecordDef {
    int line = 0;
    int chara = 0;
    std::vector<KeyValue> keys;
    bool blessing = false;  // "jobchange%d" true
    bool operator==(const RecordDef&) const = default;
};

struct ChainDef {
    std::string name;
    int line = 0;
    std::vector<Effects> steps;
    bool operator==(const ChainDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(ChainDef);
};

// A row of a table the shell reads itself (the shrine's rooms): field name to its text.
struct TableRow {
    int line = 0;
    std::map<std::string, std::string, std::less<>> fields;
    const std::string& text(std::string_view field) const;
    int number(std::string_view field) const;  // 0 when missing or not a number
    bool operator==(const TableRow&) const = default;
};

struct PlaceContent {
    std::string file;
    std::string class_name;
    FormDef form;
    std::map<std::string, SpeakerDef> speakers;
    std::vector<PartRow> parts;
    std::vector<SpawnDef> spawns;
    int unlisted_entry = -1;  // an entry without a spawn row is built as this one (-1: default rows)
    std::vector<ViewDef> views;
    std::vector<ExitDef> exits;
    std::vector<GateDef> gates;
    std::vector<PersonDef> people;
    std::vector<SpotDef> spots;
    std::vector<ChestDef> chests;
    std::vector<FigureDef> figures;
    std::vector<DoorDef> doors;
    std::vector<WallDef> walls;
    std::vector<SlotDef> party;
    InnDef inn;
    Effects build;  // run at every build after the entry reset (flushed by the build)
    std::vector<TriggerDef> triggers;
    std::map<std::string, TalkDef> talks;
    std::map<std::string, ChainDef> chains;
    std::vector<RecordDef> records;
    std::vector<BattleReturnRow> battle_returns;
    // Other texts a scene shows (captions), by name, in both languages.
    std::map<std::string, std::pair<std::string, std::string>> texts;
    // Tables of the shell's own logic, by name, in order.
    std::map<std::string, std::vector<TableRow>, std::less<>> tables;
    std::vector<std::string> errors;
    // Shared files this one uses (game/places/shared/), read into it with their parameters.
    std::vector<std::string> uses;

    // A text of `texts:` in the language in force ("" when missing).
    const std::string& text(std::string_view name, bool english) const;

    const TalkDef* talk(std::string_view name) const;
    const ChainDef* chain(std::string_view name) const;
    // The rows of `tables:` NAME (empty when missing).
    const std::vector<TableRow>& table(std::string_view name) const;
    const RecordDef* record(int chara) const;
    // Entries the rows name besides the spawns: a part row's condition on "$start" or "$entry"
    // (== N, in A..B) and a view row's entry. Each is an entry the place is built at.
    std::vector<std::pair<int, int>> named_entries() const;
    RIL_OUT_OF_LINE_MEMBERS(PlaceContent);
};

// Every effect list of a place's content (`c` const or not): its build, its triggers', its talks'
// lines (both languages') and its chains' steps, in that order.
template <class Content, class F>
void each_list(Content& c, F f) {
    f(c.build);
    for (auto& t : c.triggers) f(t.effects);
    for (auto& [name, t] : c.talks)
        for (auto& r : t.rows) f(r.effects), f(r.en_effects);
    for (auto& [name, ch] : c.chains)
        for (auto& step : ch.steps) f(step);
}

// Where the files a content file may `use:` live (shared content with parameters).
inline constexpr std::string_view kSharedFolder = "game/places/shared/";

// Reads a content file's text (the file name only names it in messages). `defaults` false reads
// rows and fields left out as the file wrote them, not as what they derive from (the sweep's
// proof that a stripped row equalled its default).
PlaceContent parse_content(std::string_view file, std::string_view text, bool defaults = true);
// Reads a content file compiled into its node tree (an embedded file's).
PlaceContent read_content(std::string_view file, const Tree& tree, bool defaults = true);
// How many files have been parsed in this process (start-up parses none).
int content_parses();
// The content of a built class, parsed once from the embedded files and kept; null when the
// class has no content file.
const PlaceContent* place_content(std::string_view class_name);
// Gives `class_name` this content, for a made-up class of a test. Only before its content was
// first asked for (a class's tables point into it for good): false when it already has content.
bool put_content(std::string_view class_name, PlaceContent c);
// The embedded path of a class's content file, or "".
std::string content_path(std::string_view class_name);

// The party's characters by name ("sid" 1 ... "solvite" 8); 0 for other names.
int party_character(std::string_view name);

// True when a chain step's last effect takes time, so that its end runs the chain's next step.
bool ends_in_time(const Effects& step);

}  // namespace ril::content
