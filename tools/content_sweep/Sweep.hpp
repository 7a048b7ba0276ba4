#pragma once
// The content sweep: strips from a place's file the rows and fields that equal what the reader
// derives when they are left out (the camera's view of its spawn, on every tile map its parts
// load: Views.hpp; a spot's point on its person; the write of "start_pos" before an open of that
// entry), folds a turn into the move after it, words the facings (`facing: up`, not 9), names the
// groups of entries entry_groups.txt lists and folds a chain of one move that a list starts only
// to run it beside the rest into that list. Each
// step is proved: the file read before and the file read after give the same tables (line
// numbers aside, adjacent writes of one flush as one; for a folded chain, the tables before with
// the fold made in them, TogetherMoves.cpp). Where a default would change what a file
// read as written says (an entry whose spawn has no view row but shares the default view, an open
// that never wrote "start_pos"), the sweep writes that out so that the file keeps its meaning.
// A talk's number that is its order among the file's talks goes too (TalkNumbers.hpp).
#include <string>
#include <string_view>
#include <vector>

#include "game/scenes/content/Content.hpp"

namespace ril::sweep {

struct Counts {
    int views_removed = 0;
    int views_written = 0;   // rows written out so that a default does not change the view
    int spot_points_removed = 0;
    int headers_removed = 0;  // a section left empty goes with its comment
    int facings_worded = 0;   // a spawn's walk code written as the word it is (9: up)
    int start_writes_removed = 0;  // "start_pos" := N right before an open of entry N
    int opens_kept = 0;            // opens told `start_pos: keep` (they never wrote it)
    int turns_folded = 0;          // a turn right before a move of its figure, now the move's facing
    int effect_lines_worded = 0;   // lines whose turns and stands face a way by its word
    int groups_named = 0;          // conditions' spelt-out groups of entries now named (`$start in town`)
    int talk_numbers_removed = 0;  // a talk's `no:` that is its order among the file's talks
    int moves_together = 0;        // one-move chains folded into the list that started them
    bool changed() const;
    Counts& operator+=(const Counts& o);
};

// Every count, for the sums and the test whether a file changed.
inline constexpr int Counts::*kEveryCount[] = {
    &Counts::views_removed,      &Counts::views_written,   &Counts::spot_points_removed, &Counts::headers_removed,
    &Counts::facings_worded,     &Counts::start_writes_removed, &Counts::opens_kept,     &Counts::turns_folded,
    &Counts::effect_lines_worded, &Counts::groups_named,   &Counts::talk_numbers_removed, &Counts::moves_together};

inline bool Counts::changed() const {
    for (int Counts::*n : kEveryCount)
        if (this->*n) return true;
    return false;
}

inline Counts& Counts::operator+=(const Counts& o) {
    for (int Counts::*n : kEveryCount) this->*n += o.*n;
    return *this;
}

struct Result {
    std::string text;   // the swept file
    Counts counts;
    std::string fault;  // why the file was left as it is ("" when swept)
};

// How the file before the sweep is read: as written (the reader's defaults off: a file written
// before they were, or one no sweep has touched) or with the defaults (a file swept already).
enum class Before { AsWritten, Swept };

// The defaults a sweep strips (and the spawns' facings it words): every one, or one alone (a
// commit each).
enum class Only { All, Views, SpotPoints, Facings, Opens, Turns, Groups, TalkNumbers, Together };

// A group of entries a file's conditions spell out again and again, and the name a person gave it
// (tools/content_sweep/entry_groups.txt): the sweep writes it into the file's `entries:` and the
// conditions name it.
struct EntryGroup {
    std::string name;
    std::vector<std::string> entries;  // "0..1", "6" ...
};

// Sweeps one content file's text (`path` names it in messages); `shell` is the source of its
// class's C++ shell, if it has one.
Result sweep(std::string_view path, std::string_view text, Before before = Before::AsWritten, Only only = Only::All,
             const std::vector<EntryGroup>& groups = {}, std::string_view shell = {});

// The file's tables as the sweep compares them (line numbers aside, adjacent writes of one flush
// as one), read with the defaults or as written.
content::PlaceContent read(std::string_view path, std::string_view text, bool defaults);
// "" when the two read the same, else the first table that differs.
std::string differs(const content::PlaceContent& a, const content::PlaceContent& b);

// Each chain a list starts only to run its one move beside the rest, folded into that list as
// the move `together: true` (tools/content_sweep/TogetherMoves.cpp). `expected` is what the
// file before the sweep reads; each fold is made in it too and kept only where the text after
// reads the same. Returns the text; `count` counts the chains folded.
std::string fold_together_moves(std::string_view path, std::string_view text, std::string_view shell,
                                content::PlaceContent& expected, int& count);

// "" when the two texts read the same (`before` read as `how` says, `after` with the defaults);
// else the first table that differs.
std::string same_content(std::string_view path, std::string_view before, std::string_view after,
                         Before how = Before::AsWritten);

}  // namespace ril::sweep
