// The chests of a talk scene's content: the file's rows made into the scene's chest table, the
// spots they are opened from, and a sprite chest shown open.
#include <algorithm>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

// Appends one chest per row in the file's order, which use_chest_spots relies on. A found line
// wins over an item, and an item over money, so a row with both an item and money becomes an item
// chest.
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
        // Applied after the factory call, because that call has already set the default sprite
        // place from the talk spot.
        if (d.sprite_apart) {
            ch.sprite_x = d.sprite_at.x;
            ch.sprite_y = d.sprite_at.y;
        }
        if (!d.monsters.empty()) {
            ChestMonsters m;
            int* slots[3] = {&m.eno5, &m.eno6, &m.eno7};
            // Monsters 4 and 7 fill eno5 and eno6, leave eno7 at 0 and give a count of 2. A fourth
            // monster is ignored and the count stops at 3.
            for (std::size_t i = 0; i < d.monsters.size() && i < 3; ++i) *slots[i] = d.monsters[i];
            m.count = static_cast<int>(std::min<std::size_t>(d.monsters.size(), 3));
            // Groups are taken as a full set of three; with any other number all three stay 0.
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

// Pairs content_chests_[i] with c.chests[i], so it must follow use_chests for the same content,
// with no other chests in the table.
void TalkPlace::use_chest_spots(const content::PlaceContent& c) {
    for (std::size_t i = 0; i < content_chests_.size(); ++i) {
        const Chest& ch = content_chests_[i];
        TalkSpot s = object(ch.talk, ch.x, ch.y, ch.key);
        s.part = ch.part;
        s.lines = chest_lines(ch);
        if (const auto& m = c.chests[i].mark_at) s.mark_at = Pos{m->x, m->y};
        // The tests keep pointers into c, so the content must outlive the spots. An empty
        // expression installs no test.
        if (const content::Expr* w = &c.chests[i].when; !w->empty())
            s.when = [this, w] { return w->holds(layer_.scene_values()); };
        if (const content::Expr* h = &c.chests[i].mark_hidden; !h->empty())
            s.unmarked = [this, h] { return h->holds(layer_.scene_values()); };
        content_spots_.push_back(std::move(s));
    }
}

// Does nothing for a chest without a sprite on the field. It changes the picture, not the stored
// key.
void TalkPlace::show_chest_opened(const Chest& c) {
    auto it = chest_sprites_.find(c.no);
    if (it != chest_sprites_.end() && it->second) it->second->set_texture("takara2.png");
}

}  // namespace ril::place::talk
