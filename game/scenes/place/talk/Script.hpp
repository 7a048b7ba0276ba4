#pragma once
// Conversations as tables of lines. A line has its Japanese and English text, the speaker of
// each language (name plate, portrait, face) and an effect run when the line is produced. A
// conversation whose English differs (other line count, another face or speaker) keeps the
// Japanese rows and lists only the English rows that differ.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ril::place::talk {

class TalkCore;

// Who speaks a line. pc 0: no portrait (a name plate only, or nothing with empty names).
struct Speaker {
    std::string ja, en;
    int pc = 0;
    int face = 0;

    bool empty() const { return ja.empty() && en.empty() && pc == 0; }
    const std::string& name(bool english) const { return english ? en : ja; }
};

// A party character speaking with a face (portrait and voice by the character's number).
Speaker party_speaker(int pc, int face);
// The party's characters by name, with the face their line shows.
inline Speaker sid(int face) { return party_speaker(1, face); }
inline Speaker lou(int face) { return party_speaker(2, face); }
inline Speaker crack(int face) { return party_speaker(3, face); }
inline Speaker dyze(int face) { return party_speaker(4, face); }
inline Speaker crowley(int face) { return party_speaker(5, face); }
inline Speaker zuzize(int face) { return party_speaker(6, face); }
inline Speaker kaya(int face) { return party_speaker(7, face); }
inline Speaker solvite(int face) { return party_speaker(8, face); }
// A speaker without a portrait.
inline Speaker named(std::string ja, std::string en) { return Speaker{std::move(ja), std::move(en), 0, 0}; }

// What an effect sees and may change: the text the line will show, or keep() to leave the line
// before on screen (questions, overlays, the inn, chains, closing).
struct LineRun {
    TalkCore& talk;
    std::string text;
    bool english = false;
    bool kept = false;
    bool left = false;  // an effect of the line left the scene (a rebuild, another scene, a fight)
    void keep() { kept = true; }
};

using Effect = std::function<void(LineRun&)>;

struct Line {
    std::string ja, en;
    Speaker who;       // empty: the plate, portrait and face are cleared
    Effect effect;     // run after the speaker is set
    Effect first;      // run before the speaker is set (a voice scene the line's voice needs)
    bool nameless = false;  // the row names a speaker with no name (`who: ""`), not no speaker at all
    bool keeps_speaker = false;  // no speaker: the plate, portrait and face of the line before stay
};

// The same line with an effect that runs before its speaker is set.
inline Line first(Effect e, Line l) {
    l.first = std::move(e);
    return l;
}

inline Line say(std::string ja, std::string en, Effect e = {}) {
    return Line{std::move(ja), std::move(en), {}, std::move(e), {}};
}
inline Line say(Speaker who, std::string ja, std::string en, Effect e = {}) {
    return Line{std::move(ja), std::move(en), std::move(who), std::move(e), {}};
}
// A line that only runs its effect (the text on screen stays).
inline Line act(Effect e) {
    Line l;
    l.effect = [e = std::move(e)](LineRun& r) {
        r.keep();
        if (e) e(r);
    };
    return l;
}

struct Conversation {
    Conversation() = default;
    Conversation(std::vector<Line> l) : lines(std::move(l)) {}

    std::vector<Line> lines;              // line n at index n - 1
    std::map<int, Line> english_rows;     // line number -> the English row where it differs
    int english_count = -1;               // -1: as many lines as the Japanese

    int count(bool english) const {
        return english && english_count >= 0 ? english_count : static_cast<int>(lines.size());
    }
    // The row of line `n` in a language, or null past the table.
    const Line* line(int n, bool english) const {
        if (english) {
            auto it = english_rows.find(n);
            if (it != english_rows.end()) return &it->second;
            if (english_count >= 0 && n > english_count) return nullptr;
        }
        if (n < 1 || n > static_cast<int>(lines.size())) return nullptr;
        return &lines[static_cast<std::size_t>(n - 1)];
    }
};

// One row of a conversation table whose English copy may have a speaker of its own (another
// face, or a portrait in one copy only). `lines_of` turns the rows into the Japanese lines
// and the English rows that differ.
struct Row {
    Row(Line l) : line(std::move(l)) {}
    Row(Line l, Speaker en) : line(std::move(l)), en_who(std::move(en)) {}
    Line line;
    std::optional<Speaker> en_who;
};

// A line spoken by one speaker in the Japanese copy and another in the English one.
inline Row say2(Speaker ja_who, Speaker en_who, std::string ja, std::string en, Effect e = {}) {
    return Row(say(std::move(ja_who), std::move(ja), std::move(en), std::move(e)), std::move(en_who));
}

inline bool same_speaker(const Speaker& a, const Speaker& b) {
    return a.ja == b.ja && a.en == b.en && a.pc == b.pc && a.face == b.face;
}

inline Conversation lines_of(std::vector<Row> rows) {
    Conversation c;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        if (r.en_who && !same_speaker(*r.en_who, r.line.who)) {
            Line en = r.line;
            en.who = *r.en_who;
            c.english_rows[static_cast<int>(i) + 1] = std::move(en);
        }
        c.lines.push_back(std::move(r.line));
    }
    return c;
}

}  // namespace ril::place::talk
