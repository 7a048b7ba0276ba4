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
#include "game/services/GoldLayer.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril::place::talk {

using content::Effects;
using content::Op;

namespace {
constexpr int kChestZ = -50;
constexpr double kRareHold = 7.0;

bool english_now() { return english(); }
}  // namespace

// "{key}" in a sheet is the number a stored key holds ("pc{event36_pc2}_%d.png": whoever the
// split put there); while that key holds 0 no character is named, so there is no picture ("").
std::string TalkPlace::sheet_picture(const std::string& sheet, int code) {
    if (sheet.rfind("party ", 0) == 0) return member_picture(std::atoi(sheet.c_str() + 6), code);
    std::string s = sheet;
    if (std::size_t open = s.find('{'); open != std::string::npos) {
        std::size_t close = s.find('}', open);
        if (close == std::string::npos) return "";
        int who = get_int(s.substr(open + 1, close - open - 1));
        if (who == 0) return "";
        s.replace(open, close - open + 1, std::to_string(who));
    }
    if (s.find('%') == std::string::npos) return s;
    char buf[128];
    std::snprintf(buf, sizeof buf, s.c_str(), code);
    return buf;
}

void TalkPlace::repicture(Figure& f) {
    std::string file = sheet_picture(f.sheet, f.code);
    if (f.sprite && !file.empty()) f.sprite->set_texture(file);
}

void TalkPlace::use_content(const content::PlaceContent* c) {
    content_ = c;
    if (!c) return;
    for (const std::string& e : c->errors) engine::log("%s", e.c_str());
    use_chests(*c);
    for (const content::SpotDef& d : c->spots) content_spots_.push_back(content_spot(*c, d));
    use_chest_spots(*c);
    use_doors(*c);
    if (c->inn.present) use_inn(c->inn);
    fired_.assign(c->triggers.size(), 0);
}

void TalkPlace::use_chests(const content::PlaceContent& c) {
    for (const content::ChestDef& d : c.chests) {
        std::vector<std::pair<std::string, int>> writes;
        for (const content::KeyValue& k : d.writes) writes.emplace_back(k.key, k.value);
        Chest ch = !d.found_ja.empty() ? story_chest(d.no, d.part, d.talk, d.key, d.at.x, d.at.y, d.found_ja,
                                                     d.found_en, std::move(writes))
                   : d.item != 0 ? item_chest(d.no, d.part, d.talk, d.key, d.at.x, d.at.y, d.item)
                                 : money_chest(d.no, d.part, d.talk, d.key, d.at.x, d.at.y, d.money, d.shown_ja,
                                               d.shown_en);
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
}

TalkSpot TalkPlace::content_spot(const content::PlaceContent& c, const content::SpotDef& d) {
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
    for (const content::PersonDef& p : c.people)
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
    return s;
}

void TalkPlace::use_chest_spots(const content::PlaceContent& c) {
    for (std::size_t i = 0; i < content_chests_.size(); ++i) {
        const Chest& ch = content_chests_[i];
        TalkSpot s = object(ch.talk, ch.x, ch.y, ch.key);
        s.part = ch.part;
        s.lines = chest_lines(ch);
        if (const auto& m = c.chests[i].mark_at) s.mark_at = Pos{m->x, m->y};
        if (const content::Expr* w = &c.chests[i].when; !w->empty())
            s.when = [this, w] { return w->holds(layer_.scene_values()); };
        if (const content::Expr* h = &c.chests[i].mark_hidden; !h->empty())
            s.unmarked = [this, h] { return h->holds(layer_.scene_values()); };
        content_spots_.push_back(std::move(s));
    }
}

// A shut door is a thing to talk to (the bang mark, 90 above it) until its key is set.
void TalkPlace::use_doors(const content::PlaceContent& c) {
    for (const content::DoorDef& d : c.doors) {
        TalkSpot s = person(d.no, d.at.x, d.at.y, 1);
        s.part = d.part;
        s.mark = "bikuri.png";
        s.when = [k = d.key] { return get_int(k) == 0; };
        content_spots_.push_back(std::move(s));
    }
}

void TalkPlace::use_inn(const content::InnDef& d) {
    InnDef inn;
    inn.price = d.price;
    inn.music = d.music;
    // No music of its own: the night ends on the music of the build (a place's music by stage).
    if (d.music.empty()) inn.build_music = [this] { return layer_.build_music; };
    inn.greeting = {d.greeting_ja, d.greeting_en};
    inn.asks_price = d.has_question;
    inn.gather = d.gather;
    inn.covered = static_cast<float>(d.asleep);
    inn.price_question = {d.question_ja, d.question_en};
    inn.come_again = {d.again_ja, d.again_en};
    inn.short_of_money = {d.short_ja, d.short_en};
    inn.good_rest = {d.rest_ja, d.rest_en};
    inn_ = std::make_unique<Inn>(talk, layer_.yado_cnt, std::move(inn));
}

const std::vector<TalkSpot>& TalkPlace::talk_spots() const {
    static const std::vector<TalkSpot> none;
    return content_ ? content_spots_ : none;
}

const std::vector<Chest>* TalkPlace::chest_table() const { return content_ ? &content_chests_ : nullptr; }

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

int TalkPlace::answer(int no, int tag) {
    if (!content_) return 0;
    std::string name = talk_for(no);
    if (name == "inn") return inn_->answer(tag);
    const content::TalkDef* t = content_->talk(name);
    if (!t) return 0;
    bool en = english_now();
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
    if (held < a.pay) return t.line_of(a.short_to, english_now());
    set_int(purse, held - a.pay);
    for (const content::KeyValue& k : a.keys) set_int(k.key, k.value);
    flush();
    return line;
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
        for (const content::Effect& e : *list) voice = voice || e.op == Op::VoiceScene;
        if (voice)
            l.first = [list](LineRun&) {
                for (const content::Effect& e : *list)
                    if (e.op == Op::VoiceScene) set_int(stored::voice_event, e.number);
                flush();
            };
        bool action = !r.has_text;
        // A line with no words and no speaker puts the plate away too, effects or not (only an
        // action row leaves the speaker of the text on screen).
        bool unspoken = r.has_text && l.who.empty() && r.ja.empty() && r.en.empty();
        const auto* alts = &r.alts;
        if (!list->empty() || action || !alts->empty())
            l.effect = [this, list, action, unspoken, alts](LineRun& run) {
                if (action) run.keep();
                if (unspoken) talk.pc_event_set("", 0, 0);
                for (const content::LineRow::Alt& a : *alts) {
                    if (!a.when.holds(layer_.scene_values())) continue;
                    if (run.english ? a.has_en : a.has_ja) run.text = run.english ? a.en : a.ja;
                    if (a.has_who) {
                        Speaker w = speaker_of(a.who);
                        talk.pc_event_set(w.name(run.english), w.pc, w.face);
                    }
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
        if (!d.caption.empty()) {
            // A caption waits clear until a fade brings it in.
            auto* label = engine::Label::create(content_->text(d.caption, english_now()), "Verdana-Bold",
                                                static_cast<float>(text_size()),
                                                {static_cast<float>(d.box.x), static_cast<float>(d.box.y)});
            label->set_anchor({0, 0});
            label->set_color({255, 255, 255, 255});
            label->set_opacity(0);
            label->set_position(static_cast<float>(d.at.x), static_cast<float>(d.at.y));
            layer_.record().field_layer->add_child(label, d.z);
            name_node(d.name, label);
            continue;
        }
        Figure& f = figures_[d.name];
        f.sheet = d.picture;
        f.code = d.code;
        f.walk = d.walk;
        std::string first = sheet_picture(d.picture, d.code);
        f.sprite = first.empty() ? engine::make<engine::Sprite>() : engine::Sprite::create(first);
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
    if (name == "cover") return nodes.overlay;
    if (name == "label") return nodes.mes_label;
    if (auto it = named_nodes_.find(name); it != named_nodes_.end()) return it->second;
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
        // A hidden figure whose sheet names its character by a key keeps its step but asks for no
        // picture: the key may name nobody yet.
        if (f.sprite->visible() || f.sheet.find('{') == std::string::npos) repicture(f);
    }
    // Members a story scene stands apart keep facing where their walk codes say.
    for (int slot = 2; slot <= std::min(party_tick_, 4); ++slot) {
        int& d = member_dir(slot);
        d = layer_.common.moveReturn2(d);
        layer_.record().pc_sprite(slot - 1)->set_texture(member_picture(slot, d));
    }
}

void TalkPlace::cycle_figure(const std::string& name, int frames, double seconds) {
    auto it = figures_.find(name);
    if (it == figures_.end() || !it->second.sprite) return;
    Figure& f = it->second;
    f.frames = frames;
    if (frames <= 0) return;  // stops at its next frame
    f.code = 1;
    repicture(f);
    after(f.sprite, engine::delay_time(seconds), [this, name, seconds] { cycle_tick(name, seconds); });
}

// One picture on, then again after `seconds`, until the cycle is stopped.
void TalkPlace::cycle_tick(const std::string& name, double seconds) {
    auto it = figures_.find(name);
    if (it == figures_.end() || it->second.frames <= 0 || !it->second.sprite) return;
    Figure& f = it->second;
    f.code = f.code >= f.frames ? 1 : f.code + 1;
    repicture(f);
    engine::TextureCache::instance().remove_unused();
    after(f.sprite, engine::delay_time(seconds), [this, name, seconds] { cycle_tick(name, seconds); });
}

}  // namespace ril::place::talk
