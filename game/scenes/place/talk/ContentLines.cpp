// The lines of a talk scene's content: a talk's rows turned into a conversation (both languages,
// the effects each line runs) and the speakers its rows name.
#include <cstdlib>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

using content::Effects;
using content::Op;

Speaker TalkPlace::content_speaker(const std::string& who) const { return speaker_of(who); }

Speaker TalkPlace::speaker_of(const std::string& who) const {
    if (who.empty()) return Speaker{};
    std::string name = who;
    int face = 0;
    if (auto sp = who.find(' '); sp != std::string::npos) {
        name = who.substr(0, sp);
        face = std::atoi(who.c_str() + sp + 1);
    }
    if (int pc = content::party_character(name)) return party_speaker(pc, face);
    auto it = content_->speakers.find(name);
    if (it == content_->speakers.end()) return Speaker{};
    return Speaker{it->second.ja, it->second.en, it->second.pc, face};
}

Conversation TalkPlace::build_conversation(const content::TalkDef& t) {
    auto line_of = [this](const content::LineRow& r, bool english) {
        Line l;
        l.ja = r.ja;
        l.en = r.en;
        l.who = speaker_of(english && r.has_en_who ? r.en_who : r.who);
        const Effects* list = english && r.has_en_effects ? &r.en_effects : &r.effects;
        // A voice scene is stored before the speaker is set, so the line's own voice plays.
        bool voice = false;
        for (const content::Effect& e : *list) voice = voice || e.op == Op::VoiceScene;
        if (voice)
            l.first = [list](LineRun&) {
                for (const content::Effect& e : *list)
                    if (e.op == Op::VoiceScene) set_int(stored::voice_event, e.number);
                flush();
            };
        bool action = !r.has_text;
        // A line with no words and no speaker puts the plate away too, effects or not. An action
        // row leaves the speaker of the text on screen, unless it names nobody (`who: ""`): the
        // question asked under the text with no name over it.
        bool names_nobody = l.who.empty() && (english && r.has_en_who ? true : r.has_who);
        l.nameless = names_nobody;
        bool unspoken = l.who.empty() && (r.has_text ? r.ja.empty() && r.en.empty() : names_nobody);
        // Where the place's lines set no speaker of their own, a line with words and no `who`
        // leaves the plate, portrait and face of the line before up (unvoiced).
        l.keeps_speaker = content_ && content_->form.lines_keep_speaker && l.who.empty() && r.has_text && !unspoken && !names_nobody;
        const auto* alts = &r.alts;
        // Where the place's lines keep the text they do not set, a wordless row that leaves
        // leaves the line before on screen through the fade.
        const bool leaving_empties = !(content_ && content_->form.leaving_keeps_text);
        if (!list->empty() || action || !alts->empty())
            l.effect = [this, list, action, unspoken, alts, leaving_empties](LineRun& run) {
                if (action) run.keep();
                if (unspoken) talk.pc_event_set("", 0, 0);
                for (const content::LineRow::Alt& a : *alts) {
                    if (!a.when.holds(layer_.scene_values())) continue;
                    if (run.english ? a.has_en : a.has_ja) run.text = run.english ? a.en : a.ja;
                    if (a.has_who) {
                        Speaker w = speaker_of(a.who);
                        talk.pc_event_set(w.name(run.english), w.pc, w.face, true);
                    }
                    break;
                }
                run_effects(*list, 0, &run);
                // A row with no words that leaves the scene at once is a line like any other: the
                // window, still up through the fade, shows it empty (the speaker stays as it was).
                if (action && leaving_empties && run.left && talk.window_open()) {
                    run.kept = false;
                    run.text.clear();
                }
            };
        return l;
    };
    std::vector<const content::LineRow*> ja, en;
    for (const content::LineRow& r : t.rows) {
        if (!r.en_only) ja.push_back(&r);
        if (!r.ja_only) en.push_back(&r);
    }
    Conversation c;
    for (const content::LineRow* r : ja) c.lines.push_back(line_of(*r, false));
    for (std::size_t i = 0; i < en.size(); ++i) {
        const content::LineRow* r = en[i];
        bool same = i < ja.size() && ja[i] == r && !r->has_en_who && !r->has_en_effects;
        if (!same) c.english_rows[static_cast<int>(i) + 1] = line_of(*r, true);
    }
    if (en.size() != ja.size()) c.english_count = static_cast<int>(en.size());
    return c;
}

}  // namespace ril::place::talk
