// The cast of a talk scene's content: the file's people, figures, captions, chest sprites and
// shut doors on the field, the nodes effects move by name, and the figures' walks and cycles.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

namespace {
constexpr int kChestZ = -50;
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
