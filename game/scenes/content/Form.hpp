#pragma once
// The form of a place as its content file gives it (`form:`): town, dungeon, world map ... with
// the switches and the talk rules where they differ from the kind's. The reader keeps the values
// as written; the place pattern turns them into its PlaceDef and TalkRules.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes/content/Expr.hpp"
#include "game/scenes/content/Faults.hpp"
#include "game/scenes/content/Members.hpp"
#include "game/scenes/content/Rows.hpp"

namespace ril::content {
class Node;
}

namespace ril::place {
struct PlaceDef;
}

namespace ril::content {

// A part where the encounter roll never turns into a battle, while `when` holds (empty: always).
struct QuietPart {
    int part = 0;
    Expr when;
    bool operator==(const QuietPart&) const = default;
};

// The speaker's plate where a place lays it out otherwise: its picture ("" keeps the plate's) and
// where the plate, the name and the replay button stand from the window's anchor.
struct PlateDef {
    std::string picture;
    Point2 at, name_at, voice_at;
    bool operator==(const PlateDef&) const = default;
};

struct FormDef {
    bool present = false;
    int line = 0;
    std::string kind = "town";  // town, church_town, shop_town, dungeon, world_map
    std::string preset;         // "" or prince (the prince's chapter on the world maps)
    std::optional<std::string> music;
    std::string gate;           // "" keeps the kind's; none, warp, warp2, escape, rebuild
    std::string escape_to;      // a dungeon's escape: the world map and the entry by each mouth
    int escape_line = 0;
    int escape_entry = 0;
    int escape_entry2 = -1;
    std::string escape_to2;     // the second mouth's world map, where it is another ("" : escape_to)
    int map_id = 0;             // only for a class whose catalogue row records no map id of its own
    int map_id_line = 0;
    CoverDef cover;              // `overlay_at` and `cover:` (its picture, shown at the build by a condition)
    bool cover_written = false;  // `cover:` makes the cover
    int cover_line = 0;
    int text_z = 6;              // the message and name labels' drawing order (the window's: 6)
    std::vector<std::string> overlay_order;     // lowest first; also turns those overlays on
    std::vector<std::pair<std::string, bool>> flags;  // named switches (talk_plates: false ...)
    std::string pictures, step_pictures, party_size;  // "" keeps the kind's
    int build_leader_chara = -1;                      // -1 keeps the kind's
    std::vector<QuietPart> quiet_parts;
    std::vector<int> menu_pause_parts;
    int factory_entries = 0;  // entries 0..N-1 the factory reads itself (a room, an entrance)
    // The talk rules.
    std::string quotes, portraits;
    std::string marks;  // "" (by the spot's kind), always_talk, always_bang
    std::optional<bool> taps_read_animestop;
    bool menu_taps_on_hold = false;
    bool leaving_keeps_text = false;  // a wordless row that leaves keeps the line before on screen
    bool lines_keep_speaker = false;  // a line with words and no speaker keeps the one before
    bool crack_journey_look = false;
    std::string crack_journey_until;  // a key: the look holds only while it is 0
    int crack_line = 0;
    bool crack_journey_portrait = false;  // his journey portrait alone, with his own faces
    std::optional<PlateDef> plate;
    bool operator==(const FormDef&) const = default;
    RIL_OUT_OF_LINE_MEMBERS(FormDef);
};

// Reads `form:`; each fault goes to `error`.
void read_form(const Node& n, FormDef& form, Faults error);

// The cross-checks of a class's form: the escape's world map in the place catalogue, the key
// that ends Crack's look in the key catalogue, a map id only where the catalogue gives none.
void check_form(const FormDef& form, const std::string& class_name, Faults error);

// True for a switch a form may turn on or off beside its kind (talk_plates, shop ...).
bool form_switch(const std::string& name);

// The PlaceDef of a form (its class name and map id are the caller's to set).
place::PlaceDef place_def_of(const FormDef& form);

}  // namespace ril::content
