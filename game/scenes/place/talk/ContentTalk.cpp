// The content side of a talk scene, written once: spots, chests, people and the inn from the
// class's file, conversations built from its talks, story triggers, chains and the one
// vocabulary of effects they all use.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/log.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/GoldLayer.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

using CEffect = content::Effect;
using content::Effects;
using content::Op;

namespace {
constexpr int kFigureZ = 3;
constexpr int kChestZ = -50;
constexpr float kBattleFade = 3.0f;
constexpr double kRareHold = 7.0;

bool english_now() { return english(); }

// A sheet is a picture name, a pattern with the walk code ("pc1_%d.png"), or "party N": party
// slot N's own sheet, by the party's picture rule (so a costume set shows in cut-scenes too).
std::string sheet_picture(const std::string& sheet, int code) {
    if (sheet.rfind("party ", 0) == 0) return Common().GetPlayerSprite(std::atoi(sheet.c_str() + 6), code);
    if (sheet.find('%') == std::string::npos) return sheet;
    char buf[128];
    std::snprintf(buf, sizeof buf, sheet.c_str(), code);
    return buf;
}
}  // namespace

void TalkPlace::use_content(const content::PlaceContent* c) {
    content_ = c;
    if (!c) return;
    for (const std::string& e : c->errors) engine::log("%s", e.c_str());
    for (const content::ChestDef& d : c->chests) {
        Chest ch = d.item != 0 ? item_chest(d.no, d.part, d.talk, d.key, d.at.x, d.at.y, d.item)
                               : money_chest(d.no, d.part, d.talk, d.key, d.at.x, d.at.y, d.money, d.shown_ja, d.shown_en);
        ch.sprite = d.sprite;
        if (d.sprite_apart) {
            ch.sprite_x = d.sprite_at.x;
            ch.sprite_y = d.sprite_at.y;
        }
        if (!d.monsters.empty()) {
            ChestMonsters m;
            int* slots[3] = {&m.eno5, &m.eno6, &m.eno7};
            for (std::size_t i = 0; i < d.monsters.size() && i < 3; ++i) *slots[i] = d.monsters[i];
            m.count = static_cast<int>(std::min<std::size_t>(d.monsters.size(), 3));
            if (d.groups.size() == 3) {
                m.egr1 = d.groups[0];
                m.egr2 = d.groups[1];
                m.egr3 = d.groups[2];
            }
            ch = with_monsters(std::move(ch), m);
        }
        content_chests_.push_back(std::move(ch));
    }
    for (const content::SpotDef& d : c->spots) {
        TalkSpot s;
        s.no = d.no;
        s.part = d.part;
        s.x = d.at.x;
        s.y = d.at.y;
        s.kind = static_cast<SpotKind>(d.kind);
        s.from_above = d.from_above;
        s.from_left = d.from_left;
        s.from_right = d.from_right;
        s.mark = d.mark;
        s.clears = d.clears;
        s.exact = d.exact;
        s.facing = d.facing;
        if (d.mark_at) s.mark_at = Pos{d.mark_at->x, d.mark_at->y};
        // A person outside its bound stands hidden and its spots of the same number are off.
        std::vector<const content::Expr*> bounds;
        for (const content::PersonDef& p : c->people)
            if (p.no == d.no && !p.bound.empty() && (p.part == 0 || d.part == 0 || p.part == d.part))
                bounds.push_back(&p.bound);
        if (!d.when.empty() || !bounds.empty())
            s.when = [this, w = &d.when, bounds] {
                SceneValues v = layer_.scene_values();
                for (const content::Expr* b : bounds)
                    if (!b->holds(v)) return false;
                return w->holds(v);
            };
        int no = d.no;
        // Line counts are derived: the rows of the conversation this spot opens now.
        s.lines_now = [this, no] {
            const Conversation* cv = conversation(no);
            return cv ? cv->count(english_now()) : 0;
        };
        content_spots_.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < content_chests_.size(); ++i) {
        const Chest& ch = content_chests_[i];
        TalkSpot s = object(ch.talk, ch.x, ch.y, ch.key);
        s.part = ch.part;
        s.lines = chest_lines(ch);
        if (const auto& m = c->chests[i].mark_at) s.mark_at = Pos{m->x, m->y};
        if (const content::Expr* w = &c->chests[i].when; !w->empty())
            s.when = [this, w] { return w->holds(layer_.scene_values()); };
        content_spots_.push_back(std::move(s));
    }
    // A shut door is a thing to talk to (the bang mark, 90 above it) until its key is set.
    for (const content::DoorDef& d : c->doors) {
        TalkSpot s = person(d.no, d.at.x, d.at.y, 1);
        s.part = d.part;
        s.mark = "bikuri.png";
        s.when = [k = d.key] { return get_int(k) == 0; };
        content_spots_.push_back(std::move(s));
    }
    if (c->inn.present) {
        const content::InnDef& d = c->inn;
        InnDef inn;
        inn.price = d.price;
        inn.music = d.music;
        // No music of its own: the night ends on the music of the build (a place's music by stage).
        if (d.music.empty()) inn.build_music = [this] { return layer_.build_music; };
        inn.greeting = {d.greeting_ja, d.greeting_en};
        inn.asks_price = d.has_question;
        inn.gather = d.gather;
        inn.price_question = {d.question_ja, d.question_en};
        inn.come_again = {d.again_ja, d.again_en};
        inn.short_of_money = {d.short_ja, d.short_en};
        inn.good_rest = {d.rest_ja, d.rest_en};
        inn_ = std::make_unique<Inn>(talk, layer_.yado_cnt, std::move(inn));
    }
    fired_.assign(c->triggers.size(), 0);
}

const std::vector<TalkSpot>& TalkPlace::talk_spots() const {
    static const std::vector<TalkSpot> none;
    return content_ ? content_spots_ : none;
}

const std::vector<Chest>* TalkPlace::chest_table() const { return content_ ? &content_chests_ : nullptr; }

std::string TalkPlace::talk_for(int no) {
    if (!forced_talk_.empty() && forced_no_ == no) return forced_talk_;
    if (inn_ && no == content_->inn.talk && (content_->inn.part == 0 || content_->inn.part == layer_.part)) return "inn";
    SceneValues v = layer_.scene_values();
    for (const content::SpotDef& s : content_->spots) {
        if (s.no != no || (s.part != 0 && s.part != layer_.part)) continue;
        if (s.when.holds(v)) return s.talk;
    }
    return {};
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

int TalkPlace::answer(int no, int tag) {
    if (!content_) return 0;
    std::string name = talk_for(no);
    if (name == "inn") return inn_->answer(tag);
    const content::TalkDef* t = content_->talk(name);
    if (!t) return 0;
    // A question row's own answers first (several questions in one talk), else the talk's.
    if (const content::LineRow* row = t->row_at(layer_.kaiwa_cnt, english_now()); row && row->answers.count(tag)) {
        int to = t->answer(layer_.kaiwa_cnt, tag, english_now(), layer_.scene_values());
        if (to == 0) return 0;
        if (tag == 1) talk.common().se_select("se_btn.mp3");
        if (tag == 2) talk.common().se_select("battle_return.mp3");
        return to;
    }
    auto it = t->answers.find(tag);
    if (it == t->answers.end()) return 0;
    const content::AnswerDef& a = it->second;
    // The usual yes and no sounds, unless the answer names its own.
    if (!a.sound.empty()) talk.common().se_select(a.sound);
    else if (tag == 1) talk.common().se_select("se_btn.mp3");
    else if (tag == 2) talk.common().se_select("battle_return.mp3");
    if (!a.hook.empty()) {
        // The line is the one the hook's result names.
        auto fn = choices_.find(a.hook);
        int result = fn == choices_.end() ? 0 : fn->second();
        auto line = a.by_result.find(result);
        return line == a.by_result.end() ? 0 : line->second;
    }
    if (a.pay <= 0) return a.to;
    // A toll: the purse in force pays, and what the payment buys is stored with it in one flush,
    // so a game closed after the answer has both or neither.
    std::string purse = active_purse_key();
    int held = get_int(purse);
    if (held < a.pay) return a.short_line;
    // The keys it writes may be what chose this conversation: it runs on to its end.
    forced_talk_ = name;
    forced_no_ = no;
    set_int(purse, held - a.pay);
    for (const content::KeyValue& k : a.keys) set_int(k.key, k.value);
    flush();
    return a.to;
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
        for (const CEffect& e : *list) voice = voice || e.op == Op::VoiceScene;
        if (voice)
            l.first = [list](LineRun&) {
                for (const CEffect& e : *list)
                    if (e.op == Op::VoiceScene) set_int(stored::voice_event, e.number);
                flush();
            };
        bool action = !r.has_text;
        const auto* alts = &r.alts;
        if (!list->empty() || action || !alts->empty())
            l.effect = [this, list, action, alts](LineRun& run) {
                if (action) run.keep();
                for (const content::LineRow::Alt& a : *alts) {
                    if (!a.when.holds(layer_.scene_values())) continue;
                    if (run.english ? a.has_en : a.has_ja) run.text = run.english ? a.en : a.ja;
                    break;
                }
                run_effects(*list, 0, &run);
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
    int max = c ? c->count(english_now()) : 0;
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

void TalkPlace::make_content_cast() {
    if (!content_) return;
    SceneValues v = layer_.scene_values();
    for (const content::PersonDef& p : content_->people) {
        if (p.part != 0 && p.part != layer_.part) continue;
        if (!p.when.holds(v)) continue;
        Human* h = layer_.HumCreate(p.no, static_cast<float>(p.at.x), static_cast<float>(p.at.y), p.picture, p.anime);
        if (h && (!p.shown || (!p.bound.empty() && !p.bound.holds(v)))) h->setVis(false);
    }
    for (const content::FigureDef& d : content_->figures) {
        if (d.part != 0 && d.part != layer_.part) continue;
        if (!d.when.holds(v)) continue;
        Figure& f = figures_[d.name];
        f.sheet = d.picture;
        f.code = d.code;
        f.walk = d.walk;
        f.sprite = engine::Sprite::create(sheet_picture(d.picture, d.code));
        f.sprite->set_position(static_cast<float>(d.at.x), static_cast<float>(d.at.y));
        f.sprite->set_visible(d.shown);
        layer_.record().field_layer->add_child(f.sprite, d.z);
        if (d.hides_leader) stage_leader_visible(false);
    }
    // Chests drawn as sprites show open from their stored key.
    for (const Chest& c : content_chests_) {
        if (!c.sprite || (c.part != 0 && c.part != layer_.part)) continue;
        engine::Sprite* s = engine::Sprite::create(c.opened() ? "takara2.png" : "takara1.png");
        s->set_position(static_cast<float>(c.sprite_x), static_cast<float>(c.sprite_y));
        // Below the people and the party.
        layer_.record().field_layer->add_child(s, kChestZ);
        chest_sprites_[c.no] = s;
    }
}

void TalkPlace::show_chest_opened(const Chest& c) {
    auto it = chest_sprites_.find(c.no);
    if (it != chest_sprites_.end() && it->second) it->second->set_texture("takara2.png");
}

void TalkPlace::make_content_things() {
    if (!content_) return;
    engine::Layer* field = layer_.record().field_layer;
    if (!field) return;
    for (const content::DoorDef& d : content_->doors) {
        if ((d.part != 0 && d.part != layer_.part) || get_int(d.key) != 0 || d.picture.empty()) continue;
        auto* s = engine::Sprite::create(d.picture);
        s->set_position(static_cast<float>(d.at.x), static_cast<float>(d.at.y));
        field->add_child(s, d.z);
        door_sprites_[&d] = s;
    }
}

bool TalkPlace::keeps_moving(int no) const {
    if (!content_) return false;
    for (const content::PersonDef& p : content_->people)
        if (p.no == no && p.keeps_moving && (p.part == 0 || p.part == layer_.part)) return true;
    return false;
}

bool TalkPlace::content_triggers(content::TriggerDef::Slot slot) {
    if (!content_) return false;
    SceneValues v = layer_.scene_values();
    for (std::size_t i = 0; i < content_->triggers.size(); ++i) {
        const content::TriggerDef& t = content_->triggers[i];
        if (t.slot != slot || fired_[i]) continue;
        if (!t.when.holds(v)) continue;
        if (t.once != content::TriggerDef::Once::Never) fired_[i] = 1;
        run_effects(t.effects, 0, nullptr);
        if (!t.go_on) return true;
    }
    return false;
}

void TalkPlace::content_real_step() {
    if (!content_) return;
    for (std::size_t i = 0; i < content_->triggers.size(); ++i)
        if (content_->triggers[i].once == content::TriggerDef::Once::Step) fired_[i] = 0;
}

engine::Sprite* TalkPlace::figure(const std::string& name) const {
    auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : it->second.sprite;
}

engine::Sprite* TalkPlace::member_sprite(const std::string& name) const {
    int slot = member_slot(name);
    return slot ? layer_.record().pc_sprite(slot - 1) : nullptr;
}

Human* TalkPlace::person_of(const std::string& name) const {
    // "person N": person number N of the place.
    if (name.rfind("person ", 0) != 0) return nullptr;
    std::size_t no = static_cast<std::size_t>(std::atoi(name.c_str() + 7));
    const std::vector<Human*>& hum = layer_.record().hum;
    return no < hum.size() ? hum[no] : nullptr;
}

engine::Node* TalkPlace::mover(const std::string& name) {
    if (name == "leader") return layer_.record().pc_sprite1;
    if (engine::Sprite* m = member_sprite(name)) return m;
    return figure(name);
}

int TalkPlace::member_slot(const std::string& name) {
    if (name == "member2") return 2;
    if (name == "member3") return 3;
    if (name == "member4") return 4;
    return 0;
}

int& TalkPlace::member_dir(int slot) {
    return slot == 2 ? layer_.pc_dir2 : slot == 3 ? layer_.pc_dir3 : layer_.pc_dir4;
}

void TalkPlace::step_figures() {
    if (leader_walk_ != 0) {
        int code = member_code(0);
        turn_member(0, leader_walk_ == 3 ? layer_.common.moveReturn3(code) : layer_.common.moveReturn2(code));
    }
    for (auto& [name, f] : figures_) {
        if (f.walk == 0 || !f.sprite) continue;
        f.code = f.walk == 3 ? layer_.common.moveReturn3(f.code) : layer_.common.moveReturn2(f.code);
        f.sprite->set_texture(sheet_picture(f.sheet, f.code));
    }
    // Members a story scene stands apart keep facing where their walk codes say.
    for (int slot = 2; slot <= std::min(party_tick_, 4); ++slot) {
        int& d = member_dir(slot);
        d = layer_.common.moveReturn2(d);
        layer_.record().pc_sprite(slot - 1)->set_texture(layer_.common.GetPlayerSprite(slot, d));
    }
}

void TalkPlace::cycle_figure(const std::string& name, int frames, double seconds) {
    auto it = figures_.find(name);
    if (it == figures_.end() || !it->second.sprite) return;
    Figure& f = it->second;
    f.frames = frames;
    if (frames <= 0) return;  // stops at its next frame
    f.code = 1;
    f.sprite->set_texture(sheet_picture(f.sheet, f.code));
    after(f.sprite, engine::delay_time(seconds), [this, name, seconds] { cycle_tick(name, seconds); });
}

// One picture on, then again after `seconds`, until the cycle is stopped.
void TalkPlace::cycle_tick(const std::string& name, double seconds) {
    auto it = figures_.find(name);
    if (it == figures_.end() || it->second.frames <= 0 || !it->second.sprite) return;
    Figure& f = it->second;
    f.code = f.code >= f.frames ? 1 : f.code + 1;
    f.sprite->set_texture(sheet_picture(f.sheet, f.code));
    engine::TextureCache::instance().remove_unused();
    after(f.sprite, engine::delay_time(seconds), [this, name, seconds] { cycle_tick(name, seconds); });
}

void TalkPlace::run_chain(const std::string& name) {
    const content::ChainDef* c = content_ ? content_->chain(name) : nullptr;
    if (!c) return;
    int& at = chain_step_[name];
    if (at < 0 || static_cast<std::size_t>(at) >= c->steps.size()) return;
    const Effects& step = c->steps[static_cast<std::size_t>(at++)];
    layer_.event_cnt = at;
    bool timed_last = !step.empty() && [&] {
        switch (step.back().op) {
            case Op::Move: case Op::Cover: case Op::Wait: case Op::Jingle: case Op::Fade: return true;
            case Op::View: return step.back().seconds > 0;
            default: return false;
        }
    }();
    run_effects(step, 0, nullptr, [this, name, timed_last] {
        if (timed_last) run_chain(name);
    });
}

void TalkPlace::run_effects(const Effects& list, std::size_t from, LineRun* run, std::function<void()> done) {
    bool wrote = false;
    for (std::size_t i = from; i < list.size(); ++i) {
        const CEffect& e = list[i];
        if (!e.when.empty() && !e.when.holds(layer_.scene_values())) continue;
        auto rest = [this, &list, i, done] { run_effects(list, i + 1, nullptr, done); };
        auto hold_then = [&](engine::Node* node, engine::ActionPtr action) {
            if (wrote) flush();
            if (!node) node = layer_.record().field_layer;
            after(node, std::move(action), rest);
        };
        // A plain wait runs on a node of its own, so no picture of the place is touched.
        auto wait_then = [&](float seconds) {
            if (!clock_) {
                clock_ = engine::make<engine::Node>();
                layer_.record().field_layer->add_child(clock_);
            }
            hold_then(clock_, engine::delay_time(seconds));
        };
        switch (e.op) {
            case Op::Wait: {
                wait_then(e.seconds);
                return;
            }
            case Op::Jingle:
                talk.common().bgm_select("0");
                set_int(stored::animestop, 1);
                flush();
                wrote = false;
                talk.common().se_select("se_rare.mp3");
                // The cover is clear: its fade only waits for the jingle. Without a cover the
                // wait must not fade the floor itself out of sight.
                if (nodes.overlay)
                    hold_then(nodes.overlay, engine::fade_out(e.seconds));
                else
                    wait_then(e.seconds);
                return;
            case Op::SelfClose:
                set_int(stored::animestop, 1);
                flush();
                wrote = false;
                hold_then(nodes.mes_label ? static_cast<engine::Node*>(nodes.mes_label) : nullptr,
                          engine::sequence(engine::delay_time(e.seconds), engine::call_func([] {
                                               set_int(stored::animestop, 0);
                                               flush();
                                           }),
                                           engine::call_func([this] { talk.kaiwa_end(); })));
                return;
            case Op::Move: {
                engine::Node* n = mover(e.name);
                if (!n || e.path.empty()) break;
                if (e.seconds <= 0) {
                    // No time given: the mover stands on the end at once.
                    const content::Point2& p = e.path.back();
                    n->set_position(static_cast<float>(p.x), static_cast<float>(p.y));
                    if (e.name == "leader") {
                        layer_.pc_x = p.x;
                        layer_.pc_y = p.y;
                    }
                    break;
                }
                if (e.name == "leader") {
                    // The leader's grid position is where the walk ends, at once.
                    layer_.pc_x = e.path.back().x;
                    layer_.pc_y = e.path.back().y;
                }
                std::vector<engine::ActionPtr> legs;
                for (const content::Point2& p : e.path)
                    legs.push_back(engine::move_to(e.seconds, {static_cast<float>(p.x), static_cast<float>(p.y)}));
                engine::ActionPtr a = legs.size() == 1 ? std::move(legs[0]) : std::make_unique<engine::Sequence>(std::move(legs));
                hold_then(n, std::move(a));
                return;
            }
            case Op::Stay: {
                // The night under the cover: 4 s asleep, 2 s to uncover, then the rest of the list.
                engine::Sprite* cover = nodes.overlay;
                if (wrote) flush();
                wrote = false;
                rest_party(talk, e.number);
                if (!cover) break;
                after(cover, engine::sequence(engine::fade_in(4.0f), engine::fade_out(2.0f)), rest);
                return;
            }
            case Op::Coupon: {
                // A partner's coupon, once: the fanfare line closes itself after 4 s; owned, the
                // talk closes at once without the line.
                std::string k = key("coupon_get%d", e.number);
                if (get_int(k) != 0) {
                    if (run) run->keep();
                    if (wrote) flush();
                    talk.kaiwa_end();
                    return;
                }
                talk.common().bgm_select("0");
                talk.common().se_select("se_hb_win.mp3");
                set_int(k, 1);
                set_int(stored::eventstop, 1);
                set_int(stored::animestop, 1);
                flush();
                wrote = false;
                std::string back = e.music_back;
                after(nodes.mes_label, engine::fade_in(4.0f), [this, back, rest] {
                    if (!back.empty()) talk.common().bgm_select(back);
                    set_int(stored::animestop, 0);
                    flush();
                    talk.kaiwa_end();
                    rest();
                });
                return;
            }
            case Op::Fade: {
                // A figure fades in from clear (shown first) or out to clear; it stays shown, so a
                // clear figure's fade is also a wait.
                engine::Node* n = mover(e.name);
                if (!n) break;
                if (e.has_at) n->set_position(static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y));
                if (e.in && !n->visible()) n->set_opacity(0);
                n->set_visible(true);
                if (e.seconds <= 0) {
                    n->set_opacity(e.in ? 255 : 0);
                    break;
                }
                hold_then(n, e.in ? engine::fade_in(e.seconds) : engine::fade_out(e.seconds));
                return;
            }
            case Op::View:
                if (e.path.empty()) break;
                if (e.seconds <= 0) {
                    layer_.set_position(static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y));
                    break;
                }
                // The view glides there; the walk tick does not recentre it while the map is held.
                hold_then(&layer_, engine::move_to(e.seconds, {static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)}));
                return;
            case Op::Cover: {
                engine::Sprite* cover = nodes.overlay;
                if (!cover) break;
                if (!e.picture.empty()) cover->set_texture(e.picture);
                cover->set_position(layer_.record().pc_sprite1->position());
                hold_then(cover, e.name == "in" ? engine::fade_in(e.seconds) : engine::fade_out(e.seconds));
                return;
            }
            default:
                run_one(e, run, wrote);
                break;
        }
    }
    if (wrote) flush();
    if (purse_changed) {
        purse_changed = false;
        GoldLayer::Set_Gold();
        GoldLayer::Set_Ruby();
    }
    if (done) done();
}

void TalkPlace::run_one(const CEffect& e, LineRun* run, bool& wrote) {
    Common& common = talk.common();
    switch (e.op) {
        case Op::Music: common.bgm_select(e.name); break;
        case Op::StopMusic: common.bgm_select("0"); break;
        case Op::Sound: common.se_select(e.name); break;
        case Op::VoiceScene:
            // Lines store it before their speaker (Line::first); elsewhere it is stored here.
            if (!run) {
                set_int(stored::voice_event, e.number);
                wrote = true;
            }
            break;
        case Op::Set:
            for (const content::KeyValue& k : e.keys) set_int(k.key, k.value);
            wrote = true;
            break;
        case Op::Add:
            for (const content::KeyValue& k : e.keys) {
                if (k.key == stored::gold) {
                    // Money goes to the purse in force, never past the cap, and shows at once.
                    const char* purse = active_purse_key();
                    set_int(purse, capped_sum(get_int(purse), k.value, 0, max_gold()));
                    purse_changed = true;
                } else {
                    set_int(k.key, get_int(k.key) + k.value);
                    if (k.key == stored::ruby) purse_changed = true;
                }
            }
            wrote = true;
            break;
        case Op::Stage:
            set_int(stored::story_flg, e.number);
            wrote = true;
            break;
        case Op::Hold:
            set_int(stored::eventstop, 1);
            wrote = true;
            break;
        case Op::Battle: {
            if (wrote) flush();
            wrote = false;
            if (e.name == "scripted") {
                // The scripted battle picks its own fight and return.
                stop_walk_timer();
                open_scene("Battle2", 0, kBattleFade);
                break;
            }
            if (e.name == "event") {
                // A story battle on "event_battle" alone: the battle picks the return.
                stop_walk_timer();
                flush();
                open_battle(kBattleFade);
                break;
            }
            int x = e.has_at ? e.path[0].x : layer_.pc_x;
            int y = e.has_at ? e.path[0].y : layer_.pc_y;
            story_battle(talk, x, y, e.number, e.fade > 0 ? static_cast<float>(e.fade) : kBattleFade);
            break;
        }
        case Op::Shop:
            if (!run) break;
            shop_select(run->text, e.kind, e.stock);
            talk.shop_set(1);
            run->keep();
            break;
        case Op::Church:
            if (!run) break;
            church_select(run->text);
            talk.shop_set(0);
            run->keep();
            break;
        case Op::GameHall:
        case Op::CheckIn:
            // Their screens are stand-ins until they are built: the overlay shows over the line.
            if (run) run->keep();
            talk.shop_set(e.op == Op::GameHall ? 2 : 3);
            break;
        case Op::Counter:
            // The game hall's counter: coins for Ril (1) or prizes for coins (2), the line its greeting.
            if (!run) break;
            bare_casino_.Casino_select(run->text, e.name == "coins" ? 1 : 2);
            talk.shop_set(10);
            run->keep();
            break;
        case Op::CoinGame:
            // The games are scenes of their own; they find the hall again by "yuugi".
            if (wrote) flush();
            wrote = false;
            if (run) run->keep();
            stop_walk_timer();
            open_scene(e.name == "high_low" ? "Game1" : "Game2", 0, static_cast<float>(e.fade > 0 ? e.fade : 3.0));
            break;
        case Op::Ask: talk.ask(); break;
        case Op::VoiceButton:
            // A voice on a line without a plate: the button beside the window.
            if (nodes.voice_menu) {
                nodes.voice_menu->set_position(static_cast<float>(layer_.mes_x - common.voice_ofs_x),
                                               static_cast<float>(layer_.mes_y + common.namewin_ofs_y));
                nodes.voice_menu->set_visible(common.voice_select(layer_.kaiwa_cnt) == 1);
            }
            break;
        case Op::Choose: talk.ask(e.pictures); break;
        case Op::Place: {
            Figure& f = figures_[e.name];
            std::string first = sheet_picture(e.picture, e.number);
            if (!f.sprite) {
                f.sprite = engine::Sprite::create(first);
                layer_.record().field_layer->add_child(f.sprite, e.has_z ? e.z : kFigureZ);
            } else {
                f.sprite->set_texture(first);
                if (e.has_z) f.sprite->set_z(e.z);
            }
            f.sheet = e.picture;
            f.code = e.number;
            f.walk = e.kind;
            if (e.has_at) f.sprite->set_position(static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y));
            f.sprite->set_visible(e.shown);
            break;
        }
        case Op::Hide:
        case Op::Show: {
            bool v = e.op == Op::Show;
            if (e.name == "leader") {
                stage_leader_visible(v);
            } else if (e.name == "party") {
                for (int s = 0; s < 4; ++s) layer_.record().pc_sprite(s)->set_visible(v);
            } else if (engine::Sprite* m = member_sprite(e.name)) {
                m->set_visible(v);
            } else if (Human* h = person_of(e.name)) {
                h->setVis(v);
            } else if (engine::Sprite* f = figure(e.name)) {
                f->set_visible(v);
            }
            break;
        }
        case Op::Turn: {
            if (e.name == "leader") {
                turn_member(0, e.number);
                leader_walk_ = e.kind;
                break;
            }
            if (int slot = member_slot(e.name)) {
                // A member stood apart: its walk code, its picture and (with `at`) its place.
                member_dir(slot) = e.number;
                engine::Sprite* s = layer_.record().pc_sprite(slot - 1);
                s->set_texture(layer_.common.GetPlayerSprite(slot, e.number));
                if (e.has_at) {
                    Point at{static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)};
                    s->set_position(at.x, at.y);
                    layer_.pc_pos[slot - 1] = at;
                }
                break;
            }
            auto it = figures_.find(e.name);
            if (it == figures_.end() || !it->second.sprite) break;
            it->second.code = e.number;
            it->second.sprite->set_texture(sheet_picture(it->second.sheet, e.number));
            break;
        }
        case Op::Picture:
            if (e.name == "leader")
                layer_.record().pc_sprite1->set_texture(e.picture);
            else if (engine::Sprite* m = member_sprite(e.name))
                m->set_texture(e.picture);
            else if (engine::Sprite* f = figure(e.name))
                f->set_texture(e.picture);
            break;
        case Op::Leader: layer_.record().pc_sprite1->set_texture(e.name); break;
        case Op::LevelSet:
            if (wrote) flush();
            wrote = false;
            layer_.common.member_level_set(e.number);
            break;
        case Op::SnapView: snap_view(); break;
        case Op::Pad:
            show(Overlay::Pad, e.name == "show");
            show(Overlay::Menu, e.name == "show");
            break;
        case Op::CenterView:
            // `at`: the view centres that point, as if the leader stood there, until the next tick.
            if (e.has_at) layer_.pc_pos[0] = {static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)};
            layer_.setViewPointCenter();
            break;
        case Op::Reload:
        case Op::Open: {
            if (e.op == Op::Reload) set_int(stored::start_pos, e.entry);
            flush();
            wrote = false;
            stop_walk_timer();
            open_scene(e.op == Op::Reload ? layer_.def().class_name : e.name, e.entry, static_cast<float>(e.fade));
            break;
        }
        case Op::Stand: {
            // At once, and the walk state with it: the next step starts from where it stands.
            Point at{static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)};
            int slot = e.name == "leader" ? 0 : member_sprite(e.name) ? e.name[6] - '1' : -1;
            if (slot < 0) break;
            layer_.record().pc_sprite(slot)->stop_all_actions();
            layer_.record().pc_sprite(slot)->set_position(at.x, at.y);
            layer_.pc_pos[slot] = at;
            if (slot == 0) {
                layer_.pc_x = e.path[0].x;
                layer_.pc_y = e.path[0].y;
            }
            if (e.number != 0) turn_member(slot, e.number);  // facing `code`, by the party rule
            break;
        }
        case Op::Window: {
            if (e.name == "anchor") {
                // The window opens elsewhere than above the leader for the lines that follow.
                layer_.mes_x = e.path[0].x;
                layer_.mes_y = e.path[0].y;
                if (nodes.mes_window) nodes.mes_window->set_position(static_cast<float>(layer_.mes_x), static_cast<float>(layer_.mes_y));
                break;
            }
            bool shown = e.name == "show" || e.name == "resume";
            if (e.name == "resume") {
                Speaker who = speaker_of(e.who);
                talk.pc_event_set(who.name(english_now()), who.pc, who.face);
                set_int(stored::animestop, 0);
                wrote = true;
                layer_.mes_cnt = 0;
            } else if (e.name == "hold") {
                // A line typed while an action runs: taps wait until the line resumes.
                if (nodes.voice_menu) nodes.voice_menu->set_visible(false);
                set_int(stored::animestop, 1);
                wrote = true;
            }
            if (nodes.mes_label) nodes.mes_label->set_visible(shown);
            if (nodes.mes_window) nodes.mes_window->set_visible(shown);
            break;
        }
        case Op::Close:
            if (run) run->keep();
            talk.kaiwa_end();
            break;
        case Op::Talk:
            if (e.count_first) layer_.kaiwa_cnt = 1;
            open_talk(e.name, e.no, e.lead_in);
            break;
        case Op::Teleport:
            teleport_party({static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)}, {e.view.x, e.view.y});
            break;
        case Op::StandParty:
            stand_party({static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)}, e.members, {e.view.x, e.view.y});
            break;
        case Op::Chain: run_chain(e.name); break;
        case Op::Hook: {
            auto it = hooks_.find(e.name);
            if (it != hooks_.end()) it->second(run);
            break;
        }
        case Op::PeopleTimer:
            party_tick_ = e.name == "start" ? e.members : 1;
            start_figure_timer(e.name == "start");
            break;
        case Op::Cycle: cycle_figure(e.name, e.frames, e.seconds); break;
        case Op::Order:
            if (engine::Node* n = mover(e.name)) n->set_z(e.z);
            break;
        case Op::Teach:
            if (wrote) flush();
            wrote = false;
            common.sido_mahou_check(e.chara, e.number);
            break;
        case Op::Give: {
            // The next slot of the character's bag, and only while the bag has room.
            std::string count = key("pc%d_item_cnt", e.chara);
            int n = get_int(count);
            if (n < 0 || n >= get_int(stored::max_item)) break;
            set_int(key("pc%d_item%d", e.chara, n + 1), e.number);
            set_int(count, n + 1);
            wrote = true;
            break;
        }
        case Op::Record:
            // The whole record goes out with the list's other writes, in one flush.
            if (const content::RecordDef* r = content_ ? content_->record(e.number) : nullptr) {
                for (const content::KeyValue& k : r->keys) set_int(k.key, k.value);
                if (r->blessing) set_bool(key("jobchange%d", r->chara), true);
                wrote = true;
            }
            break;
        case Op::Refill:
            set_int(key("now_hp%d", e.number), hp_bound(e.number));
            set_int(key("now_mp%d", e.number), mp_bound(e.number));
            wrote = true;
            break;
        default: break;
    }
}

}  // namespace ril::place::talk
