// The figures of a talk scene's content as effects reach them: the nodes they move by name, the
// pictures of walk sheets, and the figures' walks and picture cycles on the people timer.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/timeline.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/content/Faults.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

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
    engine::Sprite* f = figure(name);
    // A figure an effect reaches for that the place never made.
    if (!f && engine::timeline()) engine::timeline()->event("figure.missing").add("name", name);
    return f;
}

void TalkPlace::effect_fault(const content::Effect& e, const std::string& what) const {
    const std::string file = !e.file.empty() ? e.file : content_ ? content_->file : std::string(layer_.def().class_name);
    content::run_fault(file, e.line, what);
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
