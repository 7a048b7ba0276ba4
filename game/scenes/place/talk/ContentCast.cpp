// The cast of a talk scene's content: the file's people, figures, captions and chest sprites on
// the field, its shut doors (a spot to talk to and a sprite), and its story triggers by slot.
#include "engine/timeline.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

namespace {
constexpr int kChestZ = -50;
}  // namespace

// Puts people, then figures and captions, then sprite chests on the field for the current part. A
// row with part 0 belongs to any part, while a row with part 2 is skipped unless layer_.part is 2.
void TalkPlace::make_content_cast() {
    if (!content_) return;
    SceneValues v = layer_.scene_values();
    for (const content::PersonDef& p : content_->people) {
        if (p.part != 0 && p.part != layer_.part) continue;
        if (!p.when.holds(v)) continue;
        Human* h = layer_.HumCreate(p.no, static_cast<float>(p.at.x), static_cast<float>(p.at.y), p.picture, p.anime);
        // A person whose `when` fails is not created at all, but one failing here exists and is
        // hidden, so it can be shown later. An empty `bound` hides nobody; a filled one hides the
        // person while it does not hold.
        if (h && (!p.shown || (!p.bound.empty() && !p.bound.holds(v)))) h->setVis(false);
        // The person's number is used directly as an index, so it must be a valid slot of
        // hum_anime.
        if (h && !p.menu_anime.empty()) layer_.record().hum_anime[static_cast<std::size_t>(p.no)] = p.menu_anime;
    }
    for (const content::FigureDef& d : content_->figures) {
        if (d.part != 0 && d.part != layer_.part) continue;
        if (!d.when.holds(v)) continue;
        // A row with a caption becomes a label and ends at the continue below, so it gets no entry
        // in figures_ and its hides_leader and closes settings have no effect.
        if (!d.caption.empty()) {
            // A caption waits clear until a fade brings it in.
            auto* label = engine::Label::create(content_->text(d.caption, english()), "Verdana-Bold",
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
        // Names should be unique among the figures present: a second row with the same name
        // overwrites this record, and the first sprite stays on the field without it.
        Figure& f = figures_[d.name];
        f.sheet = d.picture;
        f.code = d.code;
        f.walk = d.walk;
        std::string first = sheet_picture(d.picture, d.code);
        // With no first picture a blank sprite stands in, so the figure still has a node to place,
        // name and show.
        f.sprite = first.empty() ? engine::make<engine::Sprite>() : engine::Sprite::create(first);
        f.sprite->set_position(static_cast<float>(d.at.x), static_cast<float>(d.at.y));
        f.sprite->set_visible(d.shown);
        layer_.record().field_layer->add_child(f.sprite, d.z);
        if (auto* tl = engine::timeline()) tl->name(f.sprite, d.name);
        // Tested apart from `shown`, so a figure that starts hidden still hides the leader.
        if (d.hides_leader) stage_leader_visible(false);
        if (d.closes) closing_figures_.push_back(f.sprite);
    }
    // Chests drawn as sprites show open from their stored key.
    for (const Chest& c : content_chests_) {
        if (!c.sprite || (c.part != 0 && c.part != layer_.part)) continue;
        engine::Sprite* s = engine::Sprite::create(c.opened() ? "takara2.png" : "takara1.png");
        s->set_position(static_cast<float>(c.sprite_x), static_cast<float>(c.sprite_y));
        // Below the people and the party.
        layer_.record().field_layer->add_child(s, kChestZ);
        // Kept by chest number so that show_chest_opened can swap the picture during play.
        chest_sprites_[c.no] = s;
    }
}

// The key is read once, when the sprites are made, so a door already opened gets none. A door
// without a picture gets no sprite either, though use_doors still gives it a spot.
void TalkPlace::make_content_things() {
    if (!content_) return;
    engine::Layer* field = layer_.record().field_layer;
    if (!field) return;
    for (const content::DoorDef& d : content_->doors) {
        if ((d.part != 0 && d.part != layer_.part) || get_int(d.key) != 0 || d.picture.empty()) continue;
        auto* s = engine::Sprite::create(d.picture);
        s->set_position(static_cast<float>(d.at.x), static_cast<float>(d.at.y));
        field->add_child(s, d.z);
        // The row's address is the key, so content_->doors must not be reallocated while this
        // entry is in use.
        door_sprites_[&d] = s;
    }
}

// A shut door is a thing to talk to (the bang mark, 90 above it) until its key is set.
void TalkPlace::use_doors(const content::PlaceContent& c) {
    for (const content::DoorDef& d : c.doors) {
        TalkSpot s = person(d.no, d.at.x, d.at.y, 1);
        s.part = d.part;
        s.mark = "bikuri.png";
        // Reads the key afresh on each test, so the spot closes as soon as the key is set. The
        // key's name is copied, leaving the test independent of the row.
        s.when = [k = d.key] { return get_int(k) == 0; };
        content_spots_.push_back(std::move(s));
    }
}

// Several rows may share a number, and one matching row with the flag is enough. Their `when`
// conditions are not looked at.
bool TalkPlace::keeps_moving(int no) const {
    if (!content_) return false;
    for (const content::PersonDef& p : content_->people)
        if (p.no == no && p.keeps_moving && (p.part == 0 || p.part == layer_.part)) return true;
    return false;
}

// Runs the slot's triggers in file order until one without go_on has fired. If A has go_on and B
// does not, A and B run, a later C does not, and the result is true. If A alone holds, it runs and
// the result is still false, so false does not mean that nothing happened.
bool TalkPlace::content_triggers(content::TriggerDef::Slot slot) {
    if (!content_) return false;
    SceneValues v = layer_.scene_values();
    for (std::size_t i = 0; i < content_->triggers.size(); ++i) {
        const content::TriggerDef& t = content_->triggers[i];
        if (t.slot != slot || fired_[i]) continue;
        if (!t.when.holds(v)) continue;
        // Marked before the effects run, so an effect that leads back here cannot fire the same
        // trigger again. Triggers with Once::Never stay unmarked and can fire on each call.
        if (t.once != content::TriggerDef::Once::Never) fired_[i] = 1;
        run_effects(t.effects, 0, nullptr);
        if (!t.go_on) return true;
    }
    return false;
}

// Rearms the triggers limited to once per step; other spent triggers stay spent.
void TalkPlace::content_real_step() {
    if (!content_) return;
    for (std::size_t i = 0; i < content_->triggers.size(); ++i)
        if (content_->triggers[i].once == content::TriggerDef::Once::Step) fired_[i] = 0;
}

}  // namespace ril::place::talk
