// The conversations of a talk scene's content: which talk a spot opens now, the conversations of
// its talks, doors and chests kept once built, and a talk a script opens. Their lines are built
// in ContentLines.cpp, the answers to their questions given in ContentAnswers.cpp.
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

namespace {
constexpr double kRareHold = 7.0;
}  // namespace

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

const Conversation* TalkPlace::conversation(int no) {
    auto own = conversations.find(no);
    if (!content_) return own == conversations.end() ? nullptr : &own->second;
    std::string name = talk_for(no);
    if (name == "inn") {
        auto it = built_.find("inn");
        if (it == built_.end()) it = built_.emplace("inn", inn_->conversation()).first;
        return &it->second;
    }
    if (!name.empty()) return content_talk(name);
    for (const content::DoorDef& d : content_->doors)
        if (d.no == no && (d.part == 0 || d.part == layer_.part) && get_int(d.key) == 0) {
            std::string key = "door " + std::to_string(no) + " " + std::to_string(d.part);
            auto it = built_.find(key);
            if (it == built_.end()) it = built_.emplace(key, door_conversation(d)).first;
            return &it->second;
        }
    for (std::size_t i = 0; i < content_chests_.size(); ++i) {
        const Chest& c = content_chests_[i];
        if (c.talk != no || (c.part != 0 && c.part != layer_.part)) continue;
        std::string key = "chest " + std::to_string(no) + " " + std::to_string(c.part);
        auto it = built_.find(key);
        if (it == built_.end()) {
            Conversation cv = chest_conversation(c);
            if (const std::string& then = content_->chests[i].fanfare; !then.empty() && !cv.lines.empty()) {
                // A rare find: the music stops for the jingle and taps wait 7 s before `then`.
                Effect give = cv.lines[0].effect;
                cv.lines[0].effect = [this, give, then](LineRun& r) {
                    if (give) give(r);
                    if (!get_bool(stored::takara_check)) return;
                    talk.common().bgm_select("0");
                    talk.common().se_select("se_rare.mp3");
                    set_int(stored::eventstop, 1);
                    set_int(stored::animestop, 1);
                    flush();
                    after(nodes.mes_label, engine::fade_in(kRareHold), [this, then] { run_chain(then); });
                };
            }
            it = built_.emplace(key, std::move(cv)).first;
        }
        return &it->second;
    }
    // Conversations a class still builds itself.
    return own == conversations.end() ? nullptr : &own->second;
}

Conversation TalkPlace::door_conversation(const content::DoorDef& d) {
    Conversation c;
    c.lines.push_back(Line{d.locked_ja, d.locked_en, {}, [this, &d](LineRun& r) {
        if (!get_bool(d.needs)) return;
        talk.common().se_select(d.sound);
        r.text = r.english ? d.opened_en : d.opened_ja;
        auto it = door_sprites_.find(&d);
        if (it != door_sprites_.end() && it->second) it->second->set_visible(false);
        set_int(d.key, 1);
        flush();
    }, {}});
    return c;
}

const Conversation* TalkPlace::content_talk(const std::string& name) {
    auto it = built_.find(name);
    if (it != built_.end()) return &it->second;
    const content::TalkDef* t = content_ ? content_->talk(name) : nullptr;
    if (!t) return nullptr;
    return &built_.emplace(name, build_conversation(*t)).first->second;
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

}  // namespace ril::place::talk
