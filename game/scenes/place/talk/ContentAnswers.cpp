// Which talk of a scene's content a spot opens now, a talk a script opens, and the answers to the
// talks' questions: the row each answer leads to, its sound, the hooks and top-ups that choose a
// row, and the tolls paid from the purse.
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril::place::talk {

std::string TalkPlace::talk_for(int no) {
    if (!forced_talk_.empty() && forced_no_ == no) return forced_talk_;
    // A conversation keeps the talk it opened with: keys its lines write may change what the
    // spot opens next time, not the rest of this one.
    const bool playing = no == layer_.kaiwa_no && layer_.kaiwa_cnt > 0;
    if (playing && layer_.kaiwa_cnt > 1 && opened_no_ == no) return opened_talk_;
    std::string name = spot_talk(no);
    if (playing && layer_.kaiwa_cnt == 1) {
        opened_no_ = no;
        opened_talk_ = name;
    }
    return name;
}

std::string TalkPlace::spot_talk(int no) {
    // The innkeeper's own rows come first: one who only chats at some stages keeps the inn for the
    // rows that name it.
    const bool inn_here = inn_ && no == content_->inn.talk && (content_->inn.part == 0 || content_->inn.part == layer_.part);
    SceneValues v = layer_.scene_values();
    for (const content::SpotDef& s : content_->spots) {
        if (s.no != no || (s.part != 0 && s.part != layer_.part)) continue;
        if (s.when.holds(v)) return s.talk == "inn" && !inn_here ? std::string{} : s.talk;
    }
    return inn_here ? "inn" : std::string{};
}

void TalkPlace::open_talk(const std::string& name, int no, double lead_in) {
    forced_talk_ = name;
    forced_no_ = no;
    const Conversation* c = content_talk(name);
    int max = c ? c->count(english()) : 0;
    if (lead_in >= 0) {
        layer_.kaiwa_no = no;
        layer_.kaiwa_max = max;
        show(Overlay::Pad, false);
        show(Overlay::Menu, false);
        after(nodes.mes_label, engine::fade_in(lead_in), [this] { talk.mes_posset(); });
    } else {
        talk.start(no, max);
    }
}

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
