#pragma once
// The data a place scene gives the shared place pattern: its spawn and view tables, exits,
// encounter rule, party-picture rule and the flags that tell the three forms of place apart.
// A scene class is this data plus a few hooks; the walking, camera, exits and encounters are
// written once in PlaceCore.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/content/Expr.hpp"
#include "game/scenes/content/Rows.hpp"

namespace ril::place {

// What a condition sees of the scene (part, map variant, entry, leader position and facing).
using content::SceneValues;
// The content's rows, walked as they were read.
using Pos = content::Point2;
using Area = content::AreaDef;
using SpawnRow = content::SpawnDef;
using OffsetRow = content::ViewDef;
using WallRow = content::WallDef;
using ExitRow = content::ExitDef;
using GateRow = content::GateDef;
using SlotRule = content::SlotDef;

constexpr int kStep = 45;  // one grid step in points

enum class Form { WorldMap, Dungeon, Town };
// The layers a place scene stacks over its own.
enum class Overlay { Pad, Menu, Gold, Shop, Church, Casino, Gps };
// Town step: followers' targets move right after the pad step. Battle step: followers move
// only after the leader really moved, and the step keeps the probed tile for the encounter.
enum class StepForm { Town, Battle };
// What the walk tick does when the menu asks for a spell. Rebuild: the warp spell only builds
// the place again at its entry 0 (a place the spell never leaves).
enum class SpellGate { None, Warp, Warp2, Escape, Rebuild };
// Where the party pictures come from: the shared rule, "pc%d_%d.png" with the slot's key (the
// third slot's changed look overriding it), or the slot's key alone.
enum class Pictures { Shared, SlotKeys, MemberKeys };
// How many party members show: "member" (none but the leader while "dlc" is set), the
// alternative line-up count "member_dlc1" for "dlc" 1, or "member" without reading "dlc".
enum class PartySize { Default, DlcLineup, NoDlc };

constexpr int kNoLimit = INT_MAX;

// An exit to `target` (a class, or "self") at `entry`.
inline ExitRow exit_to(std::vector<Area> where, std::string target, int entry, std::vector<content::KeyValue> keys = {},
                       int part = 0, int map = 0) {
    ExitRow r;
    r.where = std::move(where);
    r.to = std::move(target);
    r.entry = entry;
    r.keys = std::move(keys);
    r.part = part;
    r.map = map;
    return r;
}

// What the build shows, chosen from "start_pos" and the story keys: a part row of the content,
// or one a class makes by its own state.
using PartChoice = content::PartRow;

// A part where the encounter roll never turns into a battle, while `when` holds (none: always).
struct QuietPart {
    int part = 0;
    std::function<bool(const SceneValues&)> when;
};

struct PlaceDef {
    // Out of line; no copies (make_place_def builds another).
    PlaceDef();
    PlaceDef(const PlaceDef&) = delete;
    PlaceDef(PlaceDef&&) noexcept;
    PlaceDef& operator=(const PlaceDef&) = delete;
    PlaceDef& operator=(PlaceDef&&) noexcept;
    ~PlaceDef();
    const char* class_name = "";
    int map_id = 0;
    Form form = Form::Town;
    StepForm step = StepForm::Town;
    SpellGate gate = SpellGate::Warp;
    bool encounters = false;
    // Before a battle "start_pos" := the entry of the build, so the return opens the same part.
    bool battle_keeps_part = true;
    std::vector<QuietPart> quiet_parts;  // a boss's floor, a resting floor
    // The parts where the open menu pauses the scene (none listed: every part); elsewhere its
    // people go on and the timers keep their speed until the next paused close.
    std::vector<int> menu_pause_parts;
    // Rebuilt after a battle at the battle position (world maps, dungeons, story-battle places).
    bool battle_return = false;
    // view_init on every build, also after a battle (world maps and a few places).
    bool view_init_always = false;
    // Places write "start_pos" := the exit's entry; world maps write only the keys a row lists.
    bool exit_writes_start_pos = true;
    // Places other than world maps do nothing while a conversation is open.
    bool walk_during_talk = false;
    // Restart the people timer with "npcmove" when the menu closes.
    bool restart_npc_timer = false;
    bool has_npc_timer = false;
    // Music of every build ("" keeps what plays) unless the part chooser gives one;
    // keep_music_on_change keeps it through map_change.
    std::string music;
    bool keep_music_on_change = false;
    // An exit to another class silences the music before the fade, as a change of part does.
    bool exit_stops_music = false;

    // The part of a build from "start_pos"; none: part 1, map variant 1, no tile map file.
    std::function<PartChoice(int start_no)> choose_part;
    std::vector<SpawnRow> spawns;
    SpawnRow spawn_default;
    bool has_spawn_default = false;  // the default row is entry 0's
    // > 0: the shell builds from the factory's entry, 0 to this bound (exclusive), not the spawns.
    int factory_entries = 0;
    // ≥ 0: an entry without a spawn row is built as this entry, part, spawn and view alike.
    int unlisted_entry = -1;
    // Entries the part rows and view rows name (ranges, inclusive): built at as the spawns' are.
    std::vector<std::pair<int, int>> named_entries;
    std::vector<OffsetRow> offsets;
    Pos offset_default;
    std::optional<Pos> default_centred_on;  // the default view no row gives: its spawn's (ViewDef)
    std::vector<ExitRow> exits;
    std::vector<GateRow> gates;

    // Escape spell target: the world map and the entry beside each entrance ("iriguti" 0, 1).
    const char* escape_target = nullptr;
    int escape_entry = 0;
    int escape_entry2 = -1;  // -1: one entrance
    const char* escape_target2 = nullptr;  // the second entrance's world map when it is another

    Pictures build_pictures = Pictures::Shared;
    Pictures step_pictures = Pictures::Shared;
    int build_leader_chara = 0;  // non-zero: the leader is built from this character's sheet
    PartySize party_size = PartySize::Default;
    std::vector<SlotRule> slot_rules;
    std::vector<WallRow> walls;

    // Message nodes: the name plate, portraits and voice button (off where no talk shows a
    // speaker); the yes/no menu; the full-screen cover of inns and fade scripts.
    bool talk_plates = true;
    bool yes_no = false;
    bool fade_overlay = false;
    content::CoverDef cover;  // its picture, where it waits and the builds it is shown at
    int text_z = 6;           // the message and name labels; above the cover where it is higher

    // Overlays the factory adds besides the pad, menu and money display.
    bool shop = false, church = false, casino = false, gps = false;
    // The order those overlays and the money display are stacked in, lowest first (empty: shop,
    // church, casino, check-in, money display).
    std::vector<Overlay> overlay_order;
    bool no_overlays = false;  // the ending adds only its own layer
    // The walk tick begins with the "gps_set_ruby" step (before the locks).
    bool ruby_step = false;
    // The pad and the menu start hidden; the walk tick shows the pad again, the scene the menu.
    bool pad_hidden_at_start = false;
};

// The PlaceDef of a class: the form and tables of its content file, its name and map id from the
// place catalogue. Built the first time it is asked for, and kept.
const PlaceDef& place_def(std::string_view class_name);
// A new one, built as place_def builds it, for a shell that changes its form (a definition is
// never copied: a copy runs through every row list).
PlaceDef make_place_def(std::string_view class_name);

// The spawn row of an entry (the default row for any entry the table does not list).
const SpawnRow& spawn_row(const PlaceDef& def, int entry);
// Whether a build at `entry` is one the place defines: a spawn row's, 0 for the default row, one
// a part or view row names, any entry where unlisted ones have a row, or the shell's own range of
// factory entries.
// `listed`: only the entries its rows name, whatever an unlisted one is built as (a number
// written in content names one of them).
bool defines_entry(const PlaceDef& def, int entry, bool listed = false);
// The entries the place lists, for a message ("0 1 3 99", "0-31", "any"; `listed`: never "any").
std::string entries_text(const PlaceDef& def, bool listed = false);
// The view offset of an entry (the default row for any other entry) on a map of that size: a
// view no row gives is clamped to its edges.
Pos entry_offset(const PlaceDef& def, int entry, MapSize map = {});
// The first exit row that matches, or nullptr.
const ExitRow* find_exit(const PlaceDef& def, int part, int map_no, float x, float y, const SceneValues& scene = {});

}  // namespace ril::place
