// The setup side of a talk scene's content: the spots and inn of the class's file become the
// scene's. Its chests are made in ContentChests.cpp, the cast in ContentCast.cpp, the
// conversations in ContentConversations.cpp, ContentLines.cpp and ContentAnswers.cpp, the effects
// in ContentEffects.cpp.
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

void TalkPlace::use_inn(const content::InnDef& d) {
    InnDef inn;
    inn.price = d.price;
    inn.music = d.music;
    // No music of its own: the night ends on the music of the build (a place's music by stage).
    if (d.music.empty()) inn.build_music = [this] { return layer_.build_music; };
    inn.greeting = {d.greeting_ja, d.greeting_en};
    inn.asks_price = d.has_question;
    inn.gather = d.gather;
    inn.money = d.money;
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
