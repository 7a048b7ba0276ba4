#include "game/scenes/place/PlaceCore.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/timeline.hpp"
#include "game/core/CommonTrace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/scenes/content/Members.hpp"

namespace ril::place {

RIL_DEFAULT_MEMBERS(PlaceDef)

namespace {
bool down(int c) { return c >= 1 && c <= 4; }
bool left(int c) { return c >= 5 && c <= 8; }
bool up(int c) { return c >= 9 && c <= 12; }
bool right(int c) { return c >= 13 && c <= 16; }

// One grid step in the direction of a walk code.
Point step_by_code(Point p, int code) {
    if (up(code)) p.y += kStep;
    else if (down(code)) p.y -= kStep;
    else if (right(code)) p.x += kStep;
    else if (left(code)) p.x -= kStep;
    return p;
}

constexpr float kExitFade = 2.0f;
constexpr float kSpellFade = 3.0f;
constexpr float kBattleFade = 3.0f;
}  // namespace

int party_count(PartySize rule) {
    if (rule == PartySize::NoDlc) return party_size();
    int dlc = get_int(stored::dlc);
    if (rule == PartySize::DlcLineup) {
        if (dlc == 0) return party_size();
        if (dlc == 1) return get_int(stored::member_dlc1);
        return 0;
    }
    return dlc != 0 ? 0 : party_size();
}

std::string PlaceCore::party_picture(int slot, int code, bool at_build) {
    if (at_build && slot == 1 && def_.build_leader_chara != 0)
        return key("pc%d_%d.png", def_.build_leader_chara, code);
    Pictures rule = at_build ? def_.build_pictures : def_.step_pictures;
    // The slot keys name the character; only Crack's changed look in the third slot (sheet 10
    // while the stage says so) overrides them, as the shared rule does.
    if (rule == Pictures::SlotKeys)
        return key("pc%d_%d.png", slot == 3 && common.crack_check() ? 10 : get_int(keys::member(slot)), code);
    if (rule == Pictures::MemberKeys) return key("pc%d_%d.png", get_int(keys::member(slot)), code);
    return common.GetPlayerSprite(slot, code);
}

std::vector<Pos> PlaceCore::map_points() const {
    std::vector<Pos> points = named_points(def_);
    for (const WallRow& w : walls_in_force())
        for (const Area& a : w.where) area_ends(a, points);
    return points;
}

std::vector<WallRow> PlaceCore::walls_in_force() const {
    std::vector<WallRow> out;
    for (const WallRow& w : def_.walls)
        if (w.applies(part, map_no, tmx)) out.push_back(w);
    return out;
}

void PlaceCore::place_gates() {
    auto put = [this](int x, int y, std::uint32_t tile) {
        TileCoord t;
        if (!grid.tile_at(static_cast<float>(x), static_cast<float>(y), t)) return;
        grid.meta[static_cast<std::size_t>(t.y) * static_cast<std::size_t>(grid.width) + static_cast<std::size_t>(t.x)] = tile;
    };
    for (const GateRow& g : def_.gates) {
        if (g.part != 0 && g.part != part) continue;
        if (!g.run) {
            put(g.at.x, g.at.y, static_cast<std::uint32_t>(g.tile));
            continue;
        }
        // A run: every tile of its row or column inside the wall ring, open ends to the ring.
        const int lo_x = grid.origin_x + kStep, hi_x = grid.origin_x + static_cast<int>(grid.pixel_width()) - kStep - 1;
        const int lo_y = grid.origin_y + kStep + 1, hi_y = grid.origin_y + static_cast<int>(grid.pixel_height()) - kStep;
        const Area& a = g.along;
        for (int y = std::max(a.y0, lo_y); y <= std::min(a.y1, hi_y); y += kStep)
            for (int x = std::max(a.x0, lo_x); x <= std::min(a.x1, hi_x); x += kStep) put(x, y, static_cast<std::uint32_t>(g.tile));
    }
}

bool PlaceCore::door_passes(std::uint32_t gid) const {
    SceneValues v = scene_values();
    for (const GateRow& g : def_.gates)
        if (static_cast<std::uint32_t>(g.tile) == gid && (g.part == 0 || g.part == part) && g.opens(v)) return true;
    return false;
}

SceneValues PlaceCore::scene_values() const {
    SceneValues v;
    v.part = part;
    v.map = map_no;
    v.entry = entry_in_force;
    v.start = start_no;
    v.pc_x = pc_x;
    v.pc_y = pc_y;
    v.dir = pc_dir;
    v.floor = floor;
    return v;
}

PartChoice PlaceCore::part_choice(int start) { return def_.choose_part ? def_.choose_part(start) : PartChoice{}; }

void PlaceCore::build(const GridLoader& load) {
    start_no = get_int(stored::start_pos);
    if (!defines_entry(def_, start_no))
        engine::log("%s has no entry %d (its entries: %s): built at its default rows", def_.class_name, start_no,
                    entries_text(def_).c_str());
    entry_unlisted = false;
    if (def_.unlisted_entry >= 0) {
        bool listed = false;
        for (const SpawnRow& r : def_.spawns) listed = listed || r.entry == start_no;
        if (!listed) {
            start_no = def_.unlisted_entry;
            entry_unlisted = true;
        }
    }
    PartChoice choice = part_choice(start_no);
    part = choice.part;
    map_no = choice.map;
    tmx = choice.tmx;
    entry_in_force = choice.spawn.value_or(start_no);
    entry_view = choice.entry_view;
    const std::string& music = choice.music ? *choice.music : def_.music;
    build_music = music;
    if (!music.empty()) view_->play_bgm(music);

    std::optional<PlaceGrid> loaded = (load && !tmx.empty()) ? load(tmx) : std::nullopt;
    grid = loaded ? std::move(*loaded) : placeholder_grid(map_points());
    if (!loaded) {
        // The gates stand on top of the walls (a locked door in a room's wall).
        put_walls(grid, walls_in_force());
        place_gates();
    } else {
        for (const std::string& f : wall_faults(grid, walls_in_force())) engine::log("%s: %s", tmx.c_str(), f.c_str());
    }

    Point start;
    int facing;
    built_after_battle = def_.battle_return && get_int(stored::battle_flg) == 1;
    const SpawnRow& row = spawn_row(def_, entry_in_force);
    start = {static_cast<float>(row.at.x), static_cast<float>(row.at.y)};
    facing = row.facing;
    change_flg = 0;
    if (built_after_battle) {
        Point at{static_cast<float>(get_int(stored::bposx)), static_cast<float>(get_int(stored::bposy))};
        // A stored position off the map or in a wall would strand the party: the entry's spawn
        // point stands in for it.
        if (standable(at)) {
            start = at;
            facing = get_int(stored::bmove);
        }
        set_int(stored::battle_flg, 0);
        set_int(stored::start_pos, 0);
        flush();
        change_flg = 1;
    }
    pc_dir = facing;
    pc_x = static_cast<int>(start.x);
    pc_y = static_cast<int>(start.y);

    for (int s = 0; s < 4; ++s) {
        view_->party_picture(s, party_picture(s + 1, pc_dir, true));
        view_->party_place(s, start);
        pc_pos[s] = start;
    }
    int n = party_count(def_.party_size);
    view_->party_visible(0, true);
    for (int s = 1; s < 4; ++s) view_->party_visible(s, n > s);
    if (!def_.slot_rules.empty()) {
        SceneValues v = scene_values();
        for (const SlotRule& r : def_.slot_rules)
            if (r.slot >= 1 && r.slot <= 4 && !r.when.holds(v)) view_->party_visible(r.slot - 1, false);
    }
    for (int s = 0; s < 4; ++s) view_->party_z(s, 4 - s);

    pc_dir = pc_dir2 = pc_dir3 = pc_dir4 = 0;

    if (choice.view_init && (def_.view_init_always || !built_after_battle)) common.view_init(choice.map_id ? choice.map_id : def_.map_id);
    // A pad code left over from before a battle must not walk the party by itself.
    set_int(stored::move, 0);
    on_build();
    flush();

    kaiwa_cnt = 0;
    kaiwa_max = 0;
    leaving_ = false;
}

void PlaceCore::leave_to(const std::string& class_name, int entry, float fade, bool white) {
    leaving_ = true;
    view_->stop_walk_timer();
    // The view's opener fades through black; a white fade asks the registry itself.
    if (white) ril::open_scene(class_name, entry, fade, true);
    else view_->open_scene(class_name, entry, fade);
}

// The walk tick, in its order: the rubies, the class's own step, the hold, the spell gate, the
// money display, a scripted walk, a talk, the party's places, the story triggers around the
// shop's close, the menu, and the step itself.
void PlaceCore::moveupdate(float) {
    if (leaving_ || ruby_refresh()) return;
    walk_tick();
    if (get_int(stored::eventstop) == 1 || spell_gate()) return;
    if (get_int(stored::gold_hidden) == 1) {
        view_->show(Overlay::Gold, false);
        return;
    }
    // A scripted walk has the leader: the pad, the triggers and the menu wait until it ends.
    if (scripted_walk) return;
    if (!def_.walk_during_talk && kaiwa_cnt != 0) return;

    for (int s = 0; s < 4; ++s) pc_pos[s] = view_->party_position(s);

    if (story_triggers()) return;
    shop_closed();
    if (story_triggers_after_shop() || menu_open()) return;
    menu_closed();
    walk_step();
}

// Rubies changed behind the display's back: this tick only shows the new count.
bool PlaceCore::ruby_refresh() {
    if (!def_.ruby_step || get_int(stored::gps_set_ruby) != 1) return false;
    set_int(stored::gps_set_ruby, 0);
    flush();
    view_->refresh_ruby();
    return true;
}

// The warp spell or the escape spell cast from the menu.
bool PlaceCore::spell_gate() {
    switch (def_.gate) {
        case SpellGate::Warp:
        case SpellGate::Warp2:
            if (get_int(stored::ruura) == 0) return false;
            view_->stop_walk_timer();
            if (view_->warp(def_.gate)) {
                leaving_ = true;
            } else {
                // A warp no table knows: the scene keeps running.
                view_->restart_timers(false);
            }
            return true;
        case SpellGate::Escape: {
            if (get_int(stored::riremito) != 1 || !def_.escape_target) return false;
            set_int(stored::riremito, 0);
            flush();
            const bool second = def_.escape_entry2 >= 0 && get_int(stored::iriguti) != 0;
            const int entry = second ? def_.escape_entry2 : def_.escape_entry;
            const char* target = second && def_.escape_target2 ? def_.escape_target2 : def_.escape_target;
            set_int(stored::menu, 0);
            set_int(stored::start_pos, entry);
            flush();
            leave_to(target, entry, kSpellFade);
            return true;
        }
        case SpellGate::Rebuild:
            if (get_int(stored::ruura) == 0) return false;
            set_int(stored::ruura, 0);
            set_int(stored::menu, 0);
            set_int(stored::start_pos, 0);
            flush();
            leave_to(def_.class_name, 0, kSpellFade);
            return true;
        case SpellGate::None: break;
    }
    return false;
}

void PlaceCore::shop_closed() {
    bool overlays = def_.shop || def_.church || def_.casino || def_.gps;
    if (!overlays || get_int(stored::shop) != 1) return;
    set_int(stored::shop, 0);
    flush();
    for (Overlay o : {Overlay::Shop, Overlay::Church, Overlay::Casino, Overlay::Gps, Overlay::Gold}) view_->show(o, false);
    view_->show(Overlay::Pad, true);
    view_->show(Overlay::Menu, true);
}

bool PlaceCore::menu_pauses() const {
    const auto& parts = def_.menu_pause_parts;
    return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
}

bool PlaceCore::menu_open() {
    if (get_int(stored::menu) != 1) return false;
    view_->show(Overlay::Pad, false);
    view_->show(Overlay::Gold, true);
    if (menu_pauses() && get_int(stored::stopAnime) == 0) {
        set_int(stored::stopAnime, 1);
        flush();
        view_->people_pause(true);
    }
    return true;
}

void PlaceCore::menu_closed() {
    // Outside a talk the pad and the menu are back (a build that hid them for its cut-scene).
    if (kaiwa_cnt == 0) {
        view_->show(Overlay::Pad, true);
        view_->show(Overlay::Menu, true);
    }
    if (!menu_pauses()) {
        // No pause to end here, but the money display goes with the menu.
        view_->show(Overlay::Gold, false);
        return;
    }
    if (get_int(stored::stopAnime) == 1) {
        // The menu has just closed: a walking speed changed there applies from now on.
        view_->restart_timers(def_.restart_npc_timer);
        set_int(stored::stopAnime, 0);
        flush();
        view_->show(Overlay::Gold, false);
        view_->people_pause(false);
    }
    if (def_.form != Form::Town) view_->show(Overlay::Gold, false);
}

void PlaceCore::walk_step() {
    int move = get_int(stored::move);
    if (!steps_by_touch()) {
        take_step(move);
        return;
    }
    // Touches take the steps; the tick only ends a talk the pad turns from, or opens one on OK.
    if (move >= 1 && move <= 4 && kaiwa_cnt != 0) kaiwa_end();
    if (move == 5) open_spot();
}

void PlaceCore::open_spot() {
    if (kaiwa_cnt == 0) mes_posset();
    set_int(stored::move, 0);
    flush();
}

void PlaceCore::take_step(int move) {
    Point before = pc_pos[0];
    switch (move) {
        case 1: pc_pos[0].y += kStep; break;
        case 2: pc_pos[0].y -= kStep; break;
        case 3: pc_pos[0].x += kStep; break;
        case 4: pc_pos[0].x -= kStep; break;
        default: break;
    }
    if (def_.step == StepForm::Town && !(pc_pos[0] == before)) pc_pos_change();
    if (auto* tl = engine::timeline(); tl && move >= 1 && move <= 4)
        tl->event("step").add("move", move).add("at", std::to_string(static_cast<int>(pc_pos[0].x)) + "," + std::to_string(static_cast<int>(pc_pos[0].y)));

    pc_dir = common.moveReturn(pc_dir);
    pc_dir2 = common.moveReturn2(pc_dir2);
    pc_dir3 = common.moveReturn2(pc_dir3);
    pc_dir4 = common.moveReturn2(pc_dir4);
    if (def_.walk_during_talk && move >= 1 && move <= 4 && kaiwa_cnt != 0) kaiwa_end();

    if (move == 5) {
        open_spot();
        return;
    }

    const int codes[4] = {pc_dir, pc_dir2, pc_dir3, pc_dir4};
    for (int s = 0; s < 4; ++s)
        if (codes[s] != 0) view_->party_picture(s, party_picture(s + 1, codes[s], false));
    if (down(pc_dir))
        for (int s = 0; s < 4; ++s) view_->party_z(s, 4 - s);
    else if (up(pc_dir))
        for (int s = 0; s < 4; ++s) view_->party_z(s, s + 1);

    bikuri_check();
    common_trace("leader placed at (%.0f, %.0f)", pc_pos[0].x, pc_pos[0].y);
    setPlayerPosition();
}

void PlaceCore::pc_pos_change() {
    pc_pos[1] = step_by_code(pc_pos[1], pc_dir2);
    pc_pos[2] = step_by_code(pc_pos[2], pc_dir3);
    pc_pos[3] = step_by_code(pc_pos[3], pc_dir4);
}

bool PlaceCore::standable(Point p) const {
    TileCoord t;
    return grid.tile_at(p.x, p.y, t) && passable(t);
}

bool PlaceCore::passable(TileCoord t) const {
    std::uint32_t gid = grid.meta_gid(t);
    if (gid != 0 && !door_passes(gid)) return false;
    return !grid.placeholder || !stood_on(t);
}

bool PlaceCore::setPlayerPosition() {
    Point probe = common.posAdjustment(pc_pos[0], pc_dir, last_dir);
    TileCoord t;
    bool inside = grid.tile_at(probe.x, probe.y, t);
    if (def_.step == StepForm::Battle && inside) tile_pos = t;
    if (walls_block() && !scripted_walk) {
        if (!inside || !passable(t)) return false;
    }

    float amove = step_seconds();
    Point at = view_->party_position(0);
    Point d{pc_pos[0].x - at.x, pc_pos[0].y - at.y};
    bool moved = d.x != 0 || d.y != 0;
    if (def_.step == StepForm::Battle) move_vec = d;
    // A tick that takes no step starts no glide: one would hold the sprite to its square over
    // whatever places it before the next tick.
    if (moved) view_->party_move(0, pc_pos[0], amove);

    if (moved) {
        if (def_.step == StepForm::Battle) pc_pos_change();
        if (up(pc_dir)) pc_y += kStep;
        else if (down(pc_dir)) pc_y -= kStep;
        if (right(pc_dir)) pc_x += kStep;
        else if (left(pc_dir)) pc_x -= kStep;
        pc_dir4 = pc_dir3;
        pc_dir3 = pc_dir2;
        pc_dir2 = pc_dir;
        last_dir = pc_dir;
        change_flg = 0;
        on_real_step();
    }
    if (def_.step == StepForm::Town || moved)
        for (int s = 1; s < 4; ++s) view_->party_move(s, pc_pos[s], amove);
    setViewPointCenter();
    return true;
}

bool PlaceCore::step_leader_to(Point at) {
    Point from = view_->party_position(0);
    pc_pos[0] = at;
    // Already there: no step, so nothing to roll for.
    roll_while_held = from.x != at.x || from.y != at.y;
    if (!setPlayerPosition()) {
        roll_while_held = false;
        return false;
    }
    pc_x = static_cast<int>(at.x);
    pc_y = static_cast<int>(at.y);
    return true;
}

float PlaceCore::step_seconds() const { return ril::amove(); }
float PlaceCore::view_seconds() const { return ril::amove(); }

void PlaceCore::setViewPointCenter() {
    ViewPoint vp = camera_view(grid, pc_pos[0].x, pc_pos[0].y);
    common_trace("view moves to (%.0f, %.0f)", vp.x, vp.y);
    view_->camera_move(vp, view_seconds(), [this] { move_check(); });
}

void PlaceCore::move_check() {
    const bool held_roll = roll_while_held;
    roll_while_held = false;
    if (leaving_ || exits_paused() || scripted_walk || change_flg == 1) return;

    if (const ExitRow* row = find_exit(def_, part, map_no, static_cast<float>(pc_x), static_cast<float>(pc_y), scene_values())) {
        fire_exit(*row);
        return;
    }
    if (!def_.encounters) return;
    if (get_int(stored::battle_flg) != 0 || get_int(stored::encount_cancel) != 0) return;
    if (move_vec.x == 0 && move_vec.y == 0) return;
    // A story scene holding the map ("eventstop" 1) never meets a random battle, in any place,
    // but for a step the scene itself takes as a walk.
    if (get_int(stored::eventstop) == 1 && !held_roll) return;
    for (const QuietPart& q : def_.quiet_parts)
        if (q.part == part && (!q.when || q.when(scene_values()))) return;
    if (!encounter_allowed()) return;
    if (!common.battle_check(pc_x, pc_y, pc_dir)) return;

    leaving_ = true;
    view_->stop_walk_timer();
    if (def_.battle_keeps_part) set_int(stored::start_pos, start_no);
    if (def_.form == Form::WorldMap) {
        set_int(stored::encount, static_cast<int>(grid.encount_gid(tile_pos)));
        set_int(stored::topography, static_cast<int>(grid.topography_gid(tile_pos)));
    }
    flush();
    view_->open_battle(kBattleFade);
}

void PlaceCore::fire_exit(const ExitRow& row) {
    // Every exit writes its keys first, a floor change too (stairs that reset a story step); they
    // go to the store with the entry, in one flush.
    for (const auto& k : row.keys) set_int(k.key, k.value);
    if (!row.hides.empty()) view_->hide_map_layer(row.hides);
    if (row.same_place()) {
        map_change(row.entry);
        return;
    }
    if (def_.form == Form::WorldMap) {
        map_change();
    } else {
        view_->play_se("se_kaidan.mp3");
        if (def_.exit_stops_music) view_->play_bgm("0");
        change_flg = 1;
    }
    if (def_.exit_writes_start_pos) set_int(stored::start_pos, row.entry);
    flush();
    leave_to(row.to, row.entry, row.fade > 0 ? static_cast<float>(row.fade) : kExitFade);
}

void PlaceCore::map_change() {
    view_->play_se("se_kaidan.mp3");
    view_->play_bgm("0");
    view_->stop_walk_timer();
    change_flg = 1;
}

void PlaceCore::map_change(int entry) {
    view_->play_se("se_kaidan.mp3");
    if (!def_.keep_music_on_change) view_->play_bgm("0");
    change_flg = 1;
    set_int(stored::start_pos, entry);
    flush();
    leave_to(def_.class_name, entry, kExitFade);
}

}  // namespace ril::place
