#pragma once
// The one table of the game's place classes: the map ids each one records in "lastmap", how
// continue resumes it, whether it holds a shop or takes the party back after a random battle,
// and whether it is built yet. What a place's content file says (its folder, the "death_return"
// its build sets) is read from the file, not written here again. The registry, continue, the
// battle's returns, the shop and the content check all read this table.
#include <span>
#include <string_view>

namespace ril {

// A number derived from the map id a place is resumed at: 0, the id's offset from the class's
// first id, or the even room of a place whose rooms come in pairs (2 × (offset / 2)).
enum class FromId { Zero, Offset, Room };

struct PlaceRow {
    const char* class_name;
    int first_map, last_map; // map ids the class records; 0, 0 when it records none of its own
    FromId entry;            // the entry continue opens it at
    const char* resume_key;  // written before continue opens it (null: nothing)
    FromId resume_value;
    int shop_map;            // the map id whose shop is open here (0: none)
    bool battle_return;      // a random battle returns here, at entry 0
    bool built;              // has a registered factory; otherwise the placeholder opens

    bool has_map(int id) const { return first_map != 0 && id >= first_map && id <= last_map; }
    // The value of `rule` for map id `id` of this row.
    int from_id(FromId rule, int id) const;
};

std::span<const PlaceRow> places();
// Adds a row for a class a test makes up (never one of the game's: that row is returned as it is).
// find_place and place_of_map see it; places() lists the game's rows alone.
const PlaceRow& add_made_up_place(const PlaceRow& row);
// The row of a class, or null for a class that is no place.
const PlaceRow* find_place(std::string_view class_name);
// The row whose map ids hold `map_id`, or null.
const PlaceRow* place_of_map(int map_id);
// The content file of a class ("game/places/<region>/<Class>.yaml"), or "" for none.
std::string_view place_file(std::string_view class_name);
// The folder of that file under game/places/ (the class's region), or "".
std::string_view place_region(std::string_view class_name);
// The "death_return" the class's build sets (the church town that revives a wiped-out party
// there), or 0.
int place_revival(std::string_view class_name);
// The row whose town revives for `death_return` (any value without a row revives in the first town).
const PlaceRow& revival_place(int death_return);

}  // namespace ril
