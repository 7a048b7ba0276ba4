// Conversations: their rows and the rows' texts by condition (their answers: ReadAnswers.cpp).
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// Names are reported as duplicates first, then read in file order. talk_order_ takes the name
// before the duplicate test, so a name written twice stands in it twice while c_.talks holds it
// once.
void Reader::read_talks(const Node& n) {
    unique_names(n, "talk");
    for (const auto& kv : n) {
        talk_order_.push_back(kv.first.Scalar());
        // A second talk of one name is a fault (named above); the first one stands.
        if (c_.talks.count(kv.first.Scalar())) continue;
        read_talk(kv.first.Scalar(), kv.first, kv.second);
    }
}

// A talk is written either as a plain list of rows or as a map with "lines" and optional
// "answers"; both end up as the same TalkDef.
void Reader::read_talk(const std::string& name, const Node& at, const Node& body) {
    TalkDef t;
    t.name = name;
    t.line = line_of(at);
    // Bound once: assigning to a node would write into the document it refers to.
    const Node rows = body.IsMap() ? body["lines"] : body;
    if (body.IsMap()) {
        only(body, {"lines", "answers"}, "a talk");
        t.answers = read_answers(body["answers"]);
    }
    // Without a list of rows the talk is still stored, empty, so its name exists for whatever
    // looks it up in c_.talks.
    if (!rows || !rows.IsSequence()) {
        error(at, "talk \"" + name + "\" has no lines");
    } else {
        for (const Node& r : rows) t.rows.push_back(read_line(r));
    }
    c_.talks[name] = std::move(t);
}

LineRow Reader::read_line(const Node& r) {
    only(r, {"ja", "en", "who", "en_who", "do", "en_do", "ja_only", "en_only", "alt", "id", "answers"}, "a line");
    LineRow l;
    l.line = line_of(r);
    l.id = text(r["id"], "id");
    l.answers = read_answers(r["answers"]);
    // Either language counts as text. A row with neither is allowed, for instance one that only
    // runs effects, and skips the language checks below.
    l.has_text = r["ja"] || r["en"];
    l.ja = text(r["ja"], "ja");
    l.en = text(r["en"], "en");
    l.who = text(r["who"], "who");
    l.has_who = static_cast<bool>(r["who"]);
    if (r["en_who"]) {
        l.en_who = text(r["en_who"], "en_who");
        l.has_en_who = true;
    }
    l.effects = effects(r["do"]);
    // The flag keeps a written en_do apart from an absent one, whatever the effects read from it;
    // en_who above works the same way.
    if (r["en_do"]) {
        l.en_effects = effects(r["en_do"]);
        l.has_en_effects = true;
    }
    read_alts(r["alt"], l);
    l.ja_only = flag(r["ja_only"], "ja_only");
    l.en_only = flag(r["en_only"], "en_only");
    // With both flags set only this error appears, since each flag switches off one of the two
    // checks that follow. A row with just ja and no flag gets the English error alone.
    if (l.ja_only && l.en_only) error(r, "a line cannot be ja_only and en_only");
    if (l.has_text && !l.en_only && !r["ja"]) error(r, "the line has no Japanese (ja:)");
    if (l.has_text && !l.ja_only && !r["en"]) error(r, "the line has no English (en:)");
    return l;
}

// Adds the alternatives to the row in file order. A missing language is no fault here: has_ja,
// has_en and has_who record which parts the alternative gives.
void Reader::read_alts(const Node& n, LineRow& l) {
    for (const Node& a : n) {
        only(a, {"when", "ja", "en", "who"}, "a line's alt");
        LineRow::Alt alt;
        alt.when = condition(a["when"]);
        alt.has_ja = static_cast<bool>(a["ja"]);
        alt.has_en = static_cast<bool>(a["en"]);
        alt.ja = text(a["ja"], "ja");
        alt.en = text(a["en"], "en");
        if (a["who"]) {
            alt.who = text(a["who"], "who");
            alt.has_who = true;
        }
        l.alts.push_back(std::move(alt));
    }
}

}  // namespace ril::content
