#pragma once
// The inn: its ten-line conversation (greeting, price and question, the three answers) and the
// stay itself, a step machine run by the cover's fades (2 s to cover the view, 4 s covered while
// the party rests and gathers, 2 s to uncover).
#include <functional>
#include <string>

#include "game/scenes/content/Members.hpp"
#include "game/scenes/place/talk/Script.hpp"

namespace ril::place::talk {

class TalkCore;

struct InnText {
    std::string ja, en;
};

struct InnDef {
    int price = 10;
    std::string purse;           // the purse the price is checked against and paid from; empty: the purse in force
    std::string music;           // the place's music after the night
    std::function<std::string()> build_music;  // with no `music`: the music the build chose
    InnText greeting, price_question, come_again, short_of_money, good_rest;
    float cover_in = 2.0f, covered = 4.0f, cover_out = 2.0f;
    bool asks_price = true;  // false: the greeting is the question (a free inn)
    bool gather = true;      // the followers gather on the leader in the night
    bool money = true;       // the money display shows through the talk (a free keeper may never show it)

    RIL_OUT_OF_LINE_MEMBERS(InnDef);
};

// The night itself: the music stops, "yado.mp3" plays, the living members rest and the price is
// paid (from `purse`, or the purse in force), and the party gathers on the leader (unless not). The inn and the
// free rests of the places share it.
void rest_party(TalkCore& talk, int price, const std::string& purse = {}, bool gather = true);

class Inn {
public:
    Inn(TalkCore& talk, int& yado_cnt, InnDef def);

    // Line numbers of the conversation with its price line; an inn that asks in its greeting has
    // each of them one lower.
    static constexpr int kAsk = 3, kComeAgain = 4, kShort = 6, kRest = 8, kStay = 9, kLines = 10;
    int line(int n) const { return def_.asks_price ? n : n - 1; }

    Conversation conversation();
    // The line an answer leads to (PushSelect).
    int answer(int tag);
    // One step of the stay.
    void yado_set();

    const InnDef& def() const { return def_; }
    // The purse this inn tests and takes its price from.
    std::string purse() const;

private:
    TalkCore& talk_;
    int& yado_cnt_;
    InnDef def_;
};

}  // namespace ril::place::talk
