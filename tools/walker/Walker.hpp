#pragma once
// The walker: every place, at every entry and story band its content's conditions tell apart,
// in both languages, built headless; each talk spot, chest and trigger that band makes live is
// opened and tapped through to its end, and every frame is held to six rules:
//   1. every figure, person or node an effect names exists when the effect runs;
//   2. no opaque node is drawn above the shown window while its text shows;
//   3. a line plays at most one voice, of a voice scene written for this talk;
//   4. every talk ends: the window closed, "animestop", "eventstop" and "menu" as before, taps
//      taken again, within the bounds below;
//   5. a shown portrait stands on screen, beside its window;
//   6. on a generated floor, whatever stands still while a line shows stands on the floor.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace ril::content {
struct PlaceContent;
}
namespace ril::place {
struct PlaceDef;
}

namespace ril::walker {

struct Bounds {
    int taps = 1000;            // taps a talk may take
    double seconds = 600;      // game seconds a talk may take
    double settled = 2.5;       // seconds the place must stay idle for a talk to count as ended
    double stalled = 15;        // seconds with the window closed and nothing changing: stuck
    double portrait_gap = 40;   // the most points between a portrait's box and its window's
    int units_per_place = 160;  // the most entry and band builds walked in one place
};

struct Options {
    std::vector<std::string> classes;  // empty: every built place (of `region`, when given)
    std::string region;                // a folder under game/places/ ("" every one)
    std::vector<std::string> assets;   // picture folders searched first
    std::uint64_t seed = 1;
    Bounds bounds;
    bool progress = false;             // a line per place on stderr
    bool trace = false;                // a line per talk on stderr
    bool context = false;              // each fault with the build and talk it was first seen in
};

// One story band of a place: the keys written before the build (besides a new game's).
struct Band {
    std::vector<std::pair<std::string, int>> keys;
    std::string text() const;  // "story_flg=12 map3flg=1"
};

// One build to walk: the entry and the band.
struct Unit {
    int entry = 0;
    Band band;
};

// The builds of a place worth walking: for each entry it defines, the story values at the edges
// of its conditions' comparisons on "story_flg", and each of its own flags at its compared values,
// kept where they change which rows hold (parts, people, figures, spots, chests, triggers).
std::vector<Unit> units_of(const content::PlaceContent& c, const place::PlaceDef& def, int most);

struct Fault {
    int rule = 0;
    std::string where;  // "file:line"
    std::string what;
    std::string seen;  // the first build and talk it was seen in ("entry 3, story_flg=12, en, spot 4")
    std::string text() const { return where + ": rule " + std::to_string(rule) + ": " + what; }
    bool operator<(const Fault& o) const;
    bool operator==(const Fault& o) const { return rule == o.rule && where == o.where && what == o.what; }
};

struct Report {
    int places = 0;
    int bands = 0;    // units: entry and band builds
    int talks = 0;    // talks walked (an arrival's, a spot's, a chest's, a trigger's), both languages
    int ended = 0;    // ... of which ended in the place
    int left = 0;     // ... of which ended by leaving (an exit, a battle, a scene, a shop screen)
    int unreached = 0;  // items an arrival that left the place kept from being opened
    std::vector<Fault> faults;  // distinct, sorted
    int by_rule(int rule) const;
    void add(const Report& o);
};

Report walk(const Options& o);
// The counts, then each fault on a line of its own.
void print(const Report& r, std::ostream& out, bool context = false);

}  // namespace ril::walker
