#pragma once
// The balance simulation: the story's places in order, a party that travels them at a set pace
// of battles, and the battles themselves fought on the real turn engine by a player policy.
// No screen: the engine's timed steps complete at once.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ril::balance {

// A story fight: the stage and keys that make the story's line-up, and the party that fights it.
struct Fight {
    const char* label;
    int story;
    int lastmap;
    std::vector<std::pair<const char*, int>> keys;
    std::vector<int> party;  // empty: the place's party
    // Fought straight after the fight before it, as the story chains them: no rest between, and
    // only when that one was won.
    bool chained = false;
};

// One row of the journey: a place (a world map's ground counts as a place of its own), the story
// stage at which the party passes it, the party, and how many battles it fights there on the way.
struct Place {
    const char* name;
    int lastmap;
    int encount;  // ground code on world maps
    int story;
    std::vector<int> party;
    int battles;         // pace: 0 for places that hold only story fights
    int shop;            // the highest town id whose shops are reachable
    std::vector<Fight> fights;
    std::vector<int> finds = {};  // the chests' gear a player holds by then
    // Random battles met on the way from the last place to rest to the first story fight, fought
    // without a rest before it.
    int way = 0;
};

// The journey in story order.
const std::vector<Place>& journey();
// The guest fighters' records of the castle (stage 10) or of the siege (stage 54).
void write_guests(int stage);

// Dresses the party (character ids) for the place: the best gear of the shops reachable there and
// of the place's finds, each member by its own wearing rules.
void outfit(const std::vector<int>& party, const Place& p);

// What a piece is worth to a member (character id) when gear is chosen: a weapon's attack, the
// defence of armour, shields and helmets, an accessory's stat.
int gear_value(int id, int c);
// The kinds of enemy spell a piece halves for its wearer, by the battle's own rule (bit 0: the
// common spells, bit 1: the enemies' own).
int halving(int id);
// A piece that halves a kind of spell is worth this much defence: a player facing the casters of
// the later story fights wears such pieces over slightly stronger plain ones.
constexpr int kHalvingValue = 40;

struct FightResult {
    std::string label;
    double win_rate = 0;  // of the runs that met the fight
    int met = 0;          // runs that met it (a chained fight only after a won one before it)
};

struct Row {
    std::string place;
    int group = 0;              // encounter group (0 for fight-only rows)
    std::vector<int> members;   // character ids
    std::vector<int> levels;    // party levels reached
    double win_rate = 0;        // random battles
    double mean_turns = 0;      // random battles won
    std::vector<FightResult> fights;
};

struct Options {
    std::uint64_t seed = 1;
    int random_runs = 200;  // random battles measured at each place
    int fight_runs = 100;   // runs of each story fight
    double pace = 1.0;      // factor on each place's battles on the way
    // Only rows whose place name is listed are measured (all when empty); the journey is still
    // travelled in full so that levels are those of the story.
    std::vector<std::string> only;
};

std::vector<Row> run(const Options& o);

// Targets of the curve.
constexpr double kRandomWinTarget = 0.95;
constexpr double kMinTurns = 2.0, kMaxTurns = 5.0;
constexpr double kFightWinTarget = 0.60;

std::string table_text(const std::vector<Row>& rows);
// One tab-separated line a row: place, group, mean level, win rate, mean turns, label=rate...
std::string table_tsv(const std::vector<Row>& rows);
// A plot of the rows along the story: levels reached, random-battle win rate, fight win rate.
bool write_plot(const std::vector<Row>& rows, const std::string& path, std::string* error = nullptr);

}  // namespace ril::balance
