// The answers to the questions of a talk scene's content: the row each answer leads to, its sound,
// the hooks and top-ups that choose a row, and the tolls paid from the purse.
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril::place::talk {

int TalkPlace::answer(int no, int tag) {
    if (!content_) return 0;
    std::string name = talk_for(no);
    if (name == "inn") return inn_->answer(tag);
    const content::TalkDef* t = content_->talk(name);
    if (!t) return 0;
    bool en = english();
    // A question row's own answers first (several questions in one talk), else the talk's.
    const content::AnswerDef* a = t->answer_at(layer_.kaiwa_cnt, tag, en);
    if (!a) return 0;
    if (!a->hook.empty() || a->top_up_item != 0) {
        answer_sound(*a, tag);
        return t->line_of(hook_answer(*a), en);
    }
    int line = t->answer(layer_.kaiwa_cnt, tag, en, layer_.scene_values());
    if (line == 0) return 0;
    answer_sound(*a, tag);
    if (a->pay > 0) return toll(*t, *a, line);
    // A free answer's keys record the choice itself (which button), written as it is given.
    for (const content::KeyValue& k : a->keys) set_int(k.key, k.value);
    if (!a->keys.empty()) flush();
    return line;
}

// The usual yes and no sounds, unless the answer names its own.
void TalkPlace::answer_sound(const content::AnswerDef& a, int tag) {
    if (!a.sound.empty()) talk.common().se_select(a.sound);
    else if (tag == 1) talk.common().se_select("se_btn.mp3");
    else if (tag == 2) talk.common().se_select("battle_return.mp3");
}

// The row the hook's result names.
std::string TalkPlace::hook_answer(const content::AnswerDef& a) {
    int result = 0;
    if (a.top_up_item != 0) {
        result = TopUp{a.top_up_item, a.top_up_most}.check();
    } else {
        auto fn = choices_.find(a.hook);
        result = fn == choices_.end() ? 0 : fn->second();
    }
    auto row = a.by_result.find(result);
    return row == a.by_result.end() ? std::string() : row->second;
}

// A toll: the purse in force pays, and what the payment buys is stored with it in one flush,
// so a game closed after the answer has both or neither.
int TalkPlace::toll(const content::TalkDef& t, const content::AnswerDef& a, int line) {
    std::string purse = active_purse_key();
    int held = get_int(purse);
    if (held < a.pay) return t.line_of(a.short_to, english());
    set_int(purse, held - a.pay);
    for (const content::KeyValue& k : a.keys) set_int(k.key, k.value);
    flush();
    return line;
}

}  // namespace ril::place::talk
