/*
 * Searches breadth-first over exits between parts of places, and builds those exits from the
 * places' content tables. The edge list comes first: each exit whose condition is met becomes an
 * edge, with the part its target opens at worked out from the target's own rows. The search then
 * takes that list and a start node and returns the chain of exits to use. Nothing is cached here,
 * so a list describes the conditions at the moment it was built.
 */
#include "tools/route/SceneWay.hpp"

#include <map>
#include <queue>
#include <set>

#include "game/scenes/content/Content.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril::route {

namespace {
// Part 0 on an edge matches whichever part the party is in; otherwise class and part must both
// agree.
bool leaves(const WayEdge& e, const WayNode& n) {
    return e.from.cls == n.cls && (e.from.part == 0 || e.from.part == n.part);
}
}  // namespace

std::optional<std::vector<WayEdge>> find_way(const std::vector<WayEdge>& edges, const WayNode& from,
                                             const std::string& target, int entry, const MayLeave& may_leave) {
    struct At {
        WayNode node;
        int entry;
    };
    // With exits limited by reach, where the party arrives in a part matters: the entry is part of
    // the node.
    auto key = [&](const WayNode& n, int e) {
        // Without a reach test, arrivals at one part by entries 2 and 5 share a key and it is
        // expanded once; with one, they stay apart.
        return n.cls + "#" + std::to_string(n.part) + (may_leave ? "#" + std::to_string(e) : "");
    };
    // Maps each reached key to the key before it and the edge used. The pointers refer into
    // `edges`, which must stay unchanged during the search.
    std::map<std::string, std::pair<std::string, const WayEdge*>> came;
    std::queue<At> todo;
    todo.push({from, -1});
    came[key(from, -1)] = {"", nullptr};
    while (!todo.empty()) {
        At at = todo.front();
        todo.pop();
        const std::string at_key = key(at.node, at.entry);
        for (const WayEdge& e : edges) {
            if (!leaves(e, at.node) || (may_leave && !may_leave(at.node, at.entry, e))) continue;
            WayNode next{e.to, e.to_part};
            bool arrived = e.to == target && (entry < 0 || e.entry == entry);
            // The goal has its own key, so a target equal to the start still needs at least one
            // exit and the way returned is never empty.
            std::string k = arrived ? "arrived" : key(next, e.entry);
            if (came.count(k)) continue;
            came[k] = {at_key, &e};
            if (arrived) {
                std::vector<WayEdge> way;
                // Follows the links back to the start, whose edge is null, putting each edge in
                // front.
                for (std::string a = k; came[a].second; a = came[a].first) way.insert(way.begin(), *came[a].second);
                return way;
            }
            todo.push({next, e.entry});
        }
    }
    return std::nullopt;
}

std::optional<std::pair<int, int>> spawn_point(const std::string& cls, int entry) {
    const content::PlaceContent* c = content::place_content(cls);
    if (!c) return std::nullopt;
    const content::SpawnDef* found = nullptr;
    for (const content::SpawnDef& s : c->spawns)
        if (s.entry == entry || (s.entry == -1 && !found)) found = &s;
    // An exact row wins wherever it stands, the last one if several match; the first -1 row is
    // only a fallback.
    if (!found) return std::nullopt;
    return std::pair{static_cast<int>(found->at.x), static_cast<int>(found->at.y)};
}

int part_for(const std::string& cls, int entry) {
    const content::PlaceContent* c = content::place_content(cls);
    if (!c) return 1;
    content::SceneValues v;
    v.entry = entry;
    v.start = entry;
    // Here the first row that holds wins, so row order matters.
    for (const content::PartRow& r : c->parts)
        if (r.when.holds(v)) return r.part;
    return 1;
}

std::vector<WayEdge> content_edges() {
    std::vector<WayEdge> out;
    for (const PlaceRow& row : places()) {
        if (!row.built) continue;
        const content::PlaceContent* c = content::place_content(row.class_name);
        if (!c) continue;
        for (const content::ExitDef& e : c->exits) {
            WayEdge w;
            w.from = {row.class_name, e.part};
            w.to = e.to == "self" || e.to.empty() ? row.class_name : e.to;
            w.entry = e.entry;
            w.line = e.line;
            content::SceneValues v;
            v.part = e.part;
            v.map = e.map;
            // A condition on the leader's point or facing is the exit's own business; the
            // story keys decide whether the way is there.
            bool scene_only = false;
            for (const char* s : {"$pc_x", "$pc_y", "$dir"})
                if (e.when.text().find(s) != std::string::npos) scene_only = true;
            if (!scene_only && !e.when.holds(v)) continue;
            w.to_part = part_for(w.to, w.entry);
            out.push_back(std::move(w));
        }
    }
    return out;
}

std::string exits_known(const std::vector<WayEdge>& edges, const std::string& cls) {
    std::string s = "exits known from " + cls + ":";
    std::set<std::string> seen;
    for (const WayEdge& e : edges) {
        if (e.from.cls != cls) continue;
        std::string t = e.to + " " + std::to_string(e.entry);
        // The same target and entry reached from several parts is listed once.
        if (!seen.insert(t).second) continue;
        s += (seen.size() > 1 ? ", " : " ") + t;
    }
    return seen.empty() ? s + " none" : s;
}

}  // namespace ril::route
