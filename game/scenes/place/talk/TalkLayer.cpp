// The talk layer's half of the pattern's hooks: one build for every class with conversations.
#include "game/scenes/place/talk/TalkScene.hpp"

#include "engine/store.hpp"

namespace ril::place::talk {

// PlaceLayer is the first base, so it is already built when TalkPlace receives *this and picks
// fields such as kaiwa_no and mes_x out of it. Swapping the bases would hand over fields that are
// not alive yet.
TalkLayer::TalkLayer(const PlaceDef& def, std::unique_ptr<PlaceRecord> record, TalkRules rules)
    : PlaceLayer(def, std::move(record)), TalkPlace(*this, rules) {}

bool TalkLayer::init() {
    if (!PlaceLayer::init()) return false;
    // The record's node pointers are filled by the build, so they can be taken over only once
    // PlaceLayer::init has succeeded.
    adopt_nodes(record());
    talk.set_chests(chest_table());
    return true;
}

bool TalkLayer::touch_began(const engine::Touch&) { return talk.touch_began(); }
void TalkLayer::kaiwaupdate(float dt) { talk.kaiwaupdate(dt); }
void TalkLayer::event_start() { talk.mes_posset(); }

void TalkLayer::open_after_lead_in(int no, int max, double seconds) {
    kaiwa_no = no;
    kaiwa_max = max;
    PlaceLayer::show(Overlay::Pad, false);
    PlaceLayer::show(Overlay::Menu, false);
    // The lead-in runs on the message label. The callback goes through the virtual event_start, so
    // a class's override is what opens the talk.
    after(record().mes_label, engine::fade_in(seconds), [this] { event_start(); });
}

void TalkLayer::make_cast() {
    make_content_cast();
    make_content_things();
}
bool TalkLayer::story_triggers() { return content_triggers(content::TriggerDef::Slot::BeforeShop); }
bool TalkLayer::story_triggers_after_shop() { return content_triggers(content::TriggerDef::Slot::AfterShop); }
void TalkLayer::on_real_step() { content_real_step(); }
void TalkLayer::on_build() {
    if (content()) run_effects(content()->build, 0, nullptr);
}

void TalkLayer::people_pause(bool paused) {
    PlaceRecord& r = record();
    for (std::size_t i = 0; i < r.hum.size(); ++i) {
        // Empty slots are skipped. A person who keeps moving is left out of the resume as well as
        // the pause, so a running animation is not started a second time.
        if (!r.hum[i] || keeps_moving(static_cast<int>(i))) continue;
        if (paused)
            r.hum[i]->stopAnime();
        else
            r.hum[i]->ranAnime(r.hum_anime[i]);
    }
}

void TalkLayer::start_figure_timer(bool on) {
    if (on)
        // The same clamped paces as the walk and the people, so a missing key never ticks every frame.
        schedule("figures", [this](float) { step_figures(); }, figures_walk_pace_ ? ril::pcmove() : ril::npcmove());
    else
        unschedule("figures");
}

void TalkLayer::restart_timers(bool people) {
    PlaceLayer::restart_timers(people);
    // A class that restarts its people tick on the menu's close restarts only one that runs.
    if (people && is_scheduled("figures")) {
        // Scheduling afresh makes start_figure_timer choose the pace again from
        // figures_walk_pace_.
        unschedule("figures");
        start_figure_timer(true);
    }
}

void TalkLayer::snap_view() {
    ViewPoint vp = camera_view(grid, pc_pos[0].x, pc_pos[0].y);
    set_position(vp.x, vp.y);
}
void TalkLayer::stage_leader_visible(bool v) { record().pc_sprite1->set_visible(v); }

void TalkLayer::turn_member(int slot, int code) {
    // Slots count from 0 here, but pictures count from 1: turn_member(1, 4) sets pc_dir2 to 4 and
    // asks for member_picture(2, 4), which is pc2_4.png while party_cast_ is set. Other slots are
    // ignored, which keeps the array index in range.
    if (slot < 0 || slot > 3) return;
    int* codes[4] = {&pc_dir, &pc_dir2, &pc_dir3, &pc_dir4};
    *codes[slot] = code;
    record().pc_sprite(slot)->set_texture(member_picture(slot + 1, code));
}
std::string TalkLayer::member_picture(int slot, int code) {
    return party_cast_ ? key("pc%d_%d.png", slot, code) : party_picture(slot, code, false);
}
int TalkLayer::member_code(int slot) const {
    const int codes[4] = {pc_dir, pc_dir2, pc_dir3, pc_dir4};
    // A slot outside 0 to 3 gives 0, which is also a real walk code (gather_party sets it), so the
    // result does not tell a caller that the slot was bad.
    return slot >= 0 && slot < 4 ? codes[slot] : 0;
}
void TalkLayer::stand_party(Point at, int members, Pos view) { stage_party(at, members, view); }

void TalkLayer::teleport_party(Point at, Pos view) {
    set_position(static_cast<float>(view.x), static_cast<float>(view.y));
    pc_x = static_cast<int>(at.x);
    pc_y = static_cast<int>(at.y);
    // The followers' grid spots too, or the position update would walk them back.
    for (int s = 0; s < 4; ++s) {
        pc_pos[s] = at;
        PlaceLayer::party_place(s, at);
    }
    // Runs last because it works from the spots set above.
    setPlayerPosition();
}

std::vector<Pos> TalkLayer::map_points() const {
    std::vector<Pos> points = PlaceLayer::map_points();
    add_talk_points(points);
    return points;
}
std::vector<Pos> TalkLayer::standing_points() const { return cast_points(); }
// Chest sprites count whether visible or not, while a closing figure counts only as long as it
// shows. The chest map may hold null sprites; the figure list is used unchecked and must not.
bool TalkLayer::stood_on(TileCoord t) const {
    if (PlaceLayer::stood_on(t)) return true;
    for (const auto& [no, s] : chest_sprites())
        if (s && on_square(*s, t)) return true;
    for (const engine::Sprite* s : closing_figures())
        if (s->visible() && on_square(*s, t)) return true;
    return false;
}

// The second pass happens at most once per check, since forget_forced_talk clears the forced talk
// before it returns true.
void TalkLayer::bikuri_check() {
    talk.bikuri_check(talk_spots(), mark_pictures());
    // The count just found was the script's talk's: count the spot's own.
    if (forget_forced_talk()) talk.bikuri_check(talk_spots(), mark_pictures());
}
void TalkLayer::mes_posset() { talk.mes_posset(); }
void TalkLayer::kaiwa_end() { talk.kaiwa_end(); }

// These carry out TalkHost's requests. The PlaceLayer qualifier is needed: a plain call would come
// back to the same override and recurse without end.
void TalkLayer::show(Overlay which, bool visible) { PlaceLayer::show(which, visible); }
void TalkLayer::stop_walk_timer() { PlaceLayer::stop_walk_timer(); }
void TalkLayer::open_scene(const std::string& c, int entry, float fade) { PlaceLayer::open_scene(c, entry, fade); }
void TalkLayer::open_battle(float fade) { PlaceLayer::open_battle(fade); }
void TalkLayer::chest_opened(const Chest& c) { show_chest_opened(c); }

void TalkLayer::gather_party() {
    // The leader's own spot stays, and the three followers are stacked on it before the sprites
    // are placed.
    for (int s = 1; s < 4; ++s) pc_pos[s] = pc_pos[0];
    PlaceLayer::party_z(0, 4);
    setPlayerPosition();
    pc_dir = pc_dir2 = pc_dir3 = pc_dir4 = 0;
}

}  // namespace ril::place::talk
