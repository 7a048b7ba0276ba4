// The setup side of a talk scene's content: the spots, chests and inn of the class's file become
// the scene's. The cast is made in ContentCast.cpp, the conversations in
// ContentConversations.cpp, ContentLines.cpp and ContentAnswers.cpp, the effects in
// ContentEffects.cpp.
#include <algorithm>
#include <memory>

#include "engine/log.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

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
        return cv ? cv->count(english()) : 0;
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

}  // namespace ril::place::talk
