#pragma once
// The open conversation of a live place by its rows' ids, read from the place's own talk in the
// language in force, so a check names the row it means and survives a line put in before it.
//
//   ASSERT_TRUE(step_to(p, "warp_question"));  // TalkSceneTest: taps until that row shows
//   EXPECT_EQ(row_id(p), "warp_question") << "touches do nothing in an action line";
//   EXPECT_TRUE(on_last_line(p));
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/core/Keys.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::test {

// The file's talk the open conversation of `l` plays (null: none open, or not one of the file's).
inline const content::TalkDef* open_talk(place::PlaceLayer* l) {
    auto* t = dynamic_cast<place::talk::TalkPlace*>(l);
    return t && l->kaiwa_no != 0 ? t->talk_def(l->kaiwa_no) : nullptr;
}

// The line number of row `id` in the open talk (0: no such row).
inline int line_of(place::PlaceLayer* l, std::string_view id) {
    const content::TalkDef* t = open_talk(l);
    return t ? t->line_of(id, english()) : 0;
}

// The id of the row showing ("" while no row of a file's talk shows, or it has no id).
inline std::string row_id(place::PlaceLayer* l) {
    const content::TalkDef* t = open_talk(l);
    const content::LineRow* r = t && l->kaiwa_cnt > 0 ? t->row_at(l->kaiwa_cnt, english()) : nullptr;
    return r ? r->id : std::string{};
}

// True when row `r`'s effects end the conversation (it closes, or the talk leaves for elsewhere).
inline bool ends_talk(const content::LineRow& r) {
    using content::Op;
    const content::Effects& list = english() && r.has_en_effects ? r.en_effects : r.effects;
    for (const content::Effect& e : list)
        if (e.op == Op::Close || e.op == Op::Open || e.op == Op::Reload || e.op == Op::Battle || e.op == Op::Talk) return true;
    return false;
}

// True when line `line` of `t` is the last a player reads: it ends the talk, or only action rows
// follow it up to one that does (rows after that are reached by answers alone).
inline bool last_line_of(const content::TalkDef* t, int line) {
    const content::LineRow* r = t && line > 0 ? t->row_at(line, english()) : nullptr;
    if (!r) return false;
    for (int n = line + 1; !ends_talk(*r); ++n) {
        r = t->row_at(n, english());
        if (!r) return true;
        if (r->has_text) return false;
    }
    return true;
}

// True while the row showing is the last a player reads.
inline bool on_last_line(place::PlaceLayer* l) { return last_line_of(open_talk(l), l->kaiwa_cnt); }

// The line of the last line a player reads from the row showing on (0: no talk open).
inline int last_line(place::PlaceLayer* l) {
    const content::TalkDef* t = open_talk(l);
    for (int n = l->kaiwa_cnt > 0 ? l->kaiwa_cnt : 1; t && t->row_at(n, english()); ++n)
        if (last_line_of(t, n)) return n;
    return 0;
}

// Takes the open talk of `l` on to row `id` with a test's own reader: `read(line)` reads on to
// that line and returns the place layer live after it (the row is judged only on `l` still live).
template <class Read>
::testing::AssertionResult read_to_row(place::PlaceLayer* l, std::string_view id, Read read) {
    const int line = line_of(l, id);
    if (line == 0) return ::testing::AssertionFailure() << "no row " << id << " in the open talk";
    if (read(line) != l) return ::testing::AssertionFailure() << "the scene was left before row " << id;
    if (row_id(l) == id) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << id << " not reached: at line " << l->kaiwa_cnt << " (row \""
                                         << row_id(l) << "\", line_of " << line << ")";
}

}  // namespace ril::test
