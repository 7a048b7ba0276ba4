#pragma once
// The way over scenes: a graph whose nodes are the parts of places and whose edges are the
// content's exit rows that hold now (world maps, doors, stairs), searched for the fewest scene
// changes to a class (and an entry).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ril::route {

struct WayNode {
    std::string cls;
    int part = 1;
    bool operator==(const WayNode&) const = default;
};

struct WayEdge {
    WayNode from;  // from.part 0: every part of the class
    std::string to;
    int entry = 0;
    int to_part = 1;
    int line = 0;  // the exit's line in the content file (0: not from a file)
};

// The edges from `from` to `target` (at `entry`, -1: any), fewest first; nullopt when none leads
// there. `may_leave`, when given, says which exits the party can walk to from a node it arrived
// at by `entry` (-1: the start, where it stands now): a part may be split by walls, its other
// side reached only through another part, so each arrival is a node of its own.
using MayLeave = std::function<bool(const WayNode& at, int entry, const WayEdge& e)>;
std::optional<std::vector<WayEdge>> find_way(const std::vector<WayEdge>& edges, const WayNode& from,
                                             const std::string& target, int entry, const MayLeave& may_leave = {});

// Where a class builds the leader for `entry` by its content's spawn rows (nullopt: no row).
std::optional<std::pair<int, int>> spawn_point(const std::string& cls, int entry);

// The exits of every place's content whose story condition holds now, each with the part its
// target opens at for the entry. Conditions on the scene itself (the leader's position, the
// facing) are taken as holding.
std::vector<WayEdge> content_edges();
// The part a class builds for `entry` now, by its content's part rows (1 without content).
int part_for(const std::string& cls, int entry);

// "exits known from Field2: Map1 0, Map12_1 3, ..."
std::string exits_known(const std::vector<WayEdge>& edges, const std::string& cls);

}  // namespace ril::route
