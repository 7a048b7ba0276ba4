// The shapes of rows (only their own fields, each once; names given once) and where rows stand:
// facings, entries and areas.
#include <set>

#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// Goes through the whole row instead of stopping at the first fault, so each wrong or repeated
// field is reported at its own line. The table name serves only the messages. The row readers go
// on reading whatever it returns.
bool Reader::only(const Node& row, std::initializer_list<const char*> fields, const char* table) {
    if (!row.IsMap()) {
        error(row, std::string("a row of ") + table + " should be a map");
        return false;
    }
    bool clean = true;
    std::set<std::string> seen;
    for (const auto& kv : row) {
        const std::string& k = kv.first.Scalar();
        bool ok = false;
        for (const char* f : fields) ok = ok || k == f;
        if (!ok) error(kv.first, std::string("unknown field \"") + k + "\" in " + table);
        // The parser keeps the first of two; the second would be silently lost.
        bool fresh = seen.insert(k).second;
        if (!fresh) error(kv.first, std::string("field \"") + k + "\" written twice in " + table);
        clean = clean && ok && fresh;
    }
    return clean;
}

// A node that is missing or not a map passes without a fault; its shape is left to the caller. A
// name written three times is reported twice, at its second and third place.
void Reader::unique_names(const Node& map, const char* what) {
    if (!map || !map.IsMap()) return;
    std::set<std::string> seen;
    for (const auto& kv : map)
        if (kv.first.IsScalar() && !seen.insert(kv.first.Scalar()).second)
            error(kv.first, std::string(what) + " \"" + kv.first.Scalar() + "\" written twice");
}

// The four walk codes lie four apart, from 1 to 13. 0 stands for an unknown word, so callers must
// test for it before using the code.
int facing_word(std::string_view word) {
    return word == "down" ? 1 : word == "left" ? 5 : word == "up" ? 9 : word == "right" ? 13 : 0;
}

int Reader::facing(const Node& n) {
    // Anything that does not start with a digit is taken as a word, so "left" gives 5 and "9" is
    // read as the number 9, while "-5" is a fault and becomes 1, facing down.
    if (n && n.IsScalar() && !n.Scalar().empty() && (n.Scalar()[0] < '0' || n.Scalar()[0] > '9')) {
        const int code = facing_word(n.Scalar());
        if (code == 0) error(n, "facing is up, down, left, right or a walk code");
        return code ? code : 1;
    }
    return number(n, "facing", 1);
}

int Reader::entry(const Node& n) {
    if (n && n.IsScalar() && n.Scalar() == "default") return -1;
    if (!n) {
        // There is no node to take a line from, so the fault carries -1. The row then counts as a
        // default row.
        error(-1, "a row names no entry");
        return -1;
    }
    return number(n, "entry", -1);
}

AreaDef Reader::area(const Node& n, AreaDef::Kind kind) {
    AreaDef a;
    a.kind = kind;
    // An item that is not there reads as 0, so a short list never reads past its end.
    auto v = [&](std::size_t i) { return n.IsSequence() && n.size() > i ? number(n[i], "area") : 0; };
    constexpr int kOpen = 2147483647;
    // Only a written "~" opens an end, whether it arrives as text or as null; an item left out is
    // 0. The row [2, ~, 7] runs from x 2 to 2147483647 at y 7.
    auto bound = [&](std::size_t i, int open) {
        if (n.IsSequence() && n.size() > i && n[i].IsScalar() && n[i].Scalar() == "~") return open;
        if (n.IsSequence() && n.size() > i && n[i].IsNull()) return open;
        return v(i);
    };
    switch (kind) {
        case AreaDef::Kind::Point: a.x0 = a.x1 = v(0), a.y0 = a.y1 = v(1); break;
        // row: [x0, x1, y]; column: [x, y0, y1]; outside: [x0, x1, y0, y1]; "~" leaves an end open.
        case AreaDef::Kind::Row: a.x0 = bound(0, -kOpen), a.x1 = bound(1, kOpen), a.y0 = a.y1 = v(2); break;
        case AreaDef::Kind::Column: a.x0 = a.x1 = v(0), a.y0 = bound(1, -kOpen), a.y1 = bound(2, kOpen); break;
        case AreaDef::Kind::Outside:
        case AreaDef::Kind::Box:
            // Both kinds hold the same four bounds; only the kind tells whether the inside or the
            // outside is meant.
            a.x0 = bound(0, -kOpen), a.x1 = bound(1, kOpen), a.y0 = bound(2, -kOpen), a.y1 = bound(3, kOpen);
            break;
    }
    return a;
}

void Reader::read_points(const Node& r, std::vector<AreaDef>& where) {
    if (const Node at = r["at"]) {
        // The first item decides: [3, 4] is one point, [[3, 4], [5, 6]] is two.
        if (at.IsSequence() && at.size() > 0 && at[0].IsSequence())
            for (const Node& p : at) where.push_back(area(p, AreaDef::Kind::Point));
        else
            where.push_back(area(at, AreaDef::Kind::Point));
    }
    if (r["row"]) where.push_back(area(r["row"], AreaDef::Kind::Row));
    if (r["column"]) where.push_back(area(r["column"], AreaDef::Kind::Column));
}

}  // namespace ril::content
