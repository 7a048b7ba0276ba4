// The place layer on screen: its build (the party, the tile map or its drawn floor, the message
// nodes and the cast), its timers, its people, and the PlaceView it carries the walking out on.
#include "game/scenes/place/PlaceScene.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/PlaceFloor.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::place {

namespace {
// These tags are how a running action is found again: kMoveTag marks an action on a party sprite,
// kCameraTag one on the layer itself. party_position and view_heading read the tag as "still
// gliding", so any other action run on those nodes needs a different number.
constexpr int kMoveTag = 0x504d;    // a party member's step
constexpr int kCameraTag = 0x5043;  // the camera's glide and its move_check

engine::Vec2 vec(Point p) { return {p.x, p.y}; }
engine::Vec2 vec(Pos p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }
}  // namespace

PlaceLayer::PlaceLayer(const PlaceDef& def, std::unique_ptr<PlaceRecord> record)
    : PlaceCore(def), rec_(std::move(record)) {
    // The layer is core and view at once, so the core is handed this same object to act through.
    // The body runs after rec_ is filled, but the record's node pointers stay null until init.
    attach(this);
}

// The order of the steps matters: the build needs the party sprites, the drawn floor needs the
// grid and part the build settles, the message nodes are placed at the leader's position, and the
// timers start last because their ticks reach all of these.
bool PlaceLayer::init() {
    PlaceRecord& r = *rec_;
    r.field_layer = this;

    engine::TouchListener l;
    l.swallow = true;
    l.began = [this](const engine::Touch& t) { return touch_began(t); };
    add_touch_listener(std::move(l));
    r.user_default = &engine::store();

    // The party sprites exist before the build places and pictures them.
    engine::Sprite** slots[4] = {&r.pc_sprite1, &r.pc_sprite2, &r.pc_sprite3, &r.pc_sprite4};
    // All four sprites are made whatever the party's size, because the party_ methods use
    // pc_sprite(slot) without a null test. The z runs from 4 for slot 0 down to 1 for slot 3, so
    // where members overlap the leader is drawn in front.
    for (int s = 0; s < 4; ++s) {
        *slots[s] = engine::make<engine::Sprite>();
        add_child(*slots[s], 4 - s);
    }
    // The build calls this with the map's file name and gets back only the codes. The map node
    // itself is left in the record as a side effect, and a null tile_map afterwards is what tells
    // load_tile_map to draw a floor instead.
    build([this](const std::string& tmx) -> std::optional<PlaceGrid> {
        std::string error;
        engine::TileMap* map = engine::TileMap::create(tmx, &error);
        if (!map) {
            // A missing map is a missing asset (the generated floor stands in); one that is there
            // and does not load is a fault the player sees.
            if (engine::find_asset(tmx))
                engine::notice("%s", error.c_str());
            else
                engine::log("%s", error.c_str());
            return std::nullopt;
        }
        rec_->tile_map = map;
        return grid_of(map->data());
    });
    load_tile_map();
    make_cast();

    make_message_nodes(party_position(0));
    kaiwa_cnt = 0;
    kaiwa_max = 0;
    r.mes_window->set_visible(false);
    r.mes_label->set_visible(false);
    engine::TextureCache::instance().remove_unused();
    start_timers();
    return true;
}

void PlaceLayer::load_tile_map() {
    PlaceRecord& r = *rec_;
    if (!r.tile_map) {
        // The drawn floor marks the exits of the part and map variant in force and the standing
        // points, so it can only be made once the build has chosen them.
        r.tile_map = engine::TileMap::create(placeholder_map_data(grid, def_, {part, map_no, standing_points()}));
        // The drawn floor includes the margin ring, so the node is shifted left and down by the
        // margin to keep its inner squares on the grid's. With 32-point tiles and an origin of 0
        // it stands at (-480, -832), and the grid's corner square still falls on (0, 0).
        r.tile_map->set_position(static_cast<float>(grid.origin_x - kGroundMarginX * grid.tile_width),
                                 static_cast<float>(grid.origin_y - kGroundMarginY * grid.tile_height));
    }
    add_child(r.tile_map, -100);
    // These layers hold codes rather than scenery, and walking reads them from the grid, so hiding
    // them changes nothing but the picture. A map without the named layer gives null, which is
    // then what the record keeps.
    auto hidden = [&](const char* name) {
        engine::TileMapLayer* l = r.tile_map->layer(name);
        if (l) l->set_visible(false);
        return l;
    };
    r.meta_layer = hidden("meta");
    if (def_.form == Form::WorldMap) {
        r.encount_layer = hidden("encount");
        r.topography_layer = hidden("topography");
    }
}

// Which nodes exist depends on the place's data: without yes_no, talk_plates or fade_overlay the
// matching record pointers stay null, and code using them has to allow for that.
void PlaceLayer::make_message_nodes(Point at) {
    PlaceRecord& r = *rec_;
    const float msize = static_cast<float>(text_size());
    if (def_.yes_no) {
        auto* yes = engine::MenuItemImage::create("yes.png", "yes.png");
        yes->set_tag(1);
        auto* no = engine::MenuItemImage::create("no.png", "no.png");
        no->set_tag(2);
        r.yes_no_menu = engine::Menu::create({yes, no});
        r.yes_no_menu->set_position(vec(at));
        r.yes_no_menu->align_items_horizontally(static_cast<float>(get_int(stored::smargin, 80)));
        r.yes_no_menu->set_visible(false);
        add_child(r.yes_no_menu, 0);
    }
    if (def_.talk_plates) {
        r.voice_menu = engine::Menu::create({engine::MenuItemImage::create("se_start.png", "se_start.png")});
        r.voice_menu->set_anchor({0, 0});
        r.voice_menu->set_position(vec(at));
        r.voice_menu->set_visible(false);
        add_child(r.voice_menu, 6);
    }
    r.bikuri = engine::Sprite::create("bikuri.png");
    r.bikuri->set_visible(false);
    add_child(r.bikuri, 5);
    if (def_.talk_plates) {
        r.pc_event = engine::Sprite::create("pc1_event.png");
        r.pc_face = engine::Sprite::create("face1_1.png");
        for (engine::Sprite* s : {r.pc_event, r.pc_face}) {
            s->set_position(vec(at));
            s->set_visible(false);
            add_child(s, 5);
        }
    }
    r.mes_window = engine::Sprite::create("mes_window3.png");
    add_child(r.mes_window, 6);
    r.mes_label = engine::Label::create(def_.form == Form::WorldMap ? "" : "Touch Layer", "Verdana-Bold", msize);
    r.mes_label->set_anchor({0, 0});
    r.mes_label->set_color({0, 0, 0, 255});
    add_child(r.mes_label, def_.text_z);
    if (def_.talk_plates) {
        r.name_window = engine::Sprite::create("name_window3.png");
        add_child(r.name_window, 6);
        r.name_label = engine::Label::create("", "Verdana-Bold", msize, {}, engine::HAlign::Center);
        r.name_label->set_anchor({0, 0});
        r.name_label->set_color({255, 255, 255, 255});
        add_child(r.name_label, def_.text_z);
        // No plate stands before a line names its speaker (a line that keeps the last speaker
        // keeps none at a talk's start).
        r.name_window->set_visible(false);
        r.name_label->set_visible(false);
    }
    if (def_.fade_overlay) {
        const content::CoverDef& c = def_.cover;
        // Full-screen and seldom shown: decoded the first time a fade shows it.
        r.overlay = engine::Sprite::create_when_shown(c.picture);
        r.overlay->set_opacity(0);
        if (c.at) r.overlay->set_position(vec(*c.at));
        // An empty condition does not count as met: the cover then stays transparent at its usual
        // place. When the condition holds, the scene begins covered, and shown_at, if given,
        // replaces the position set just above.
        if (!c.shown.empty() && c.shown.holds(scene_values())) {
            if (c.shown_at) r.overlay->set_position(vec(*c.shown_at));
            r.overlay->set_opacity(255);
        }
        add_child(r.overlay, c.z);
    }
}

void PlaceLayer::start_timers() {
    // The cast names the base that owns the method, and the timer is known by that pair of object
    // and method. Every unschedule in this class passes the same pair.
    schedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate, ril::pcmove());
    schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate, ril::kaiwa());
    if (def_.has_npc_timer)
        schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::npcmoveupdate, ril::npcmove());
}

// The people tick is left running; restart_timers removes it itself when asked to.
void PlaceLayer::stop_timers() {
    unschedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate);
    unschedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate);
}

void PlaceLayer::stage_party(Point at, int members, Pos view) {
    int* codes[4] = {&pc_dir, &pc_dir2, &pc_dir3, &pc_dir4};
    // Only the first four members can be staged, and slots from `members` on keep their old target
    // and walk code.
    for (int s = 0; s < members && s < 4; ++s) {
        pc_pos[s] = at;
        *codes[s] = 0;
    }
    // The grid position drops any fraction: a leader staged at x 112.5 gets pc_x 112, while pc_pos
    // keeps 112.5.
    pc_x = static_cast<int>(at.x);
    pc_y = static_cast<int>(at.y);
    set_position(static_cast<float>(view.x), static_cast<float>(view.y));
    setPlayerPosition();
}

bool PlaceLayer::touch_began(const engine::Touch&) { return true; }
// start_timers schedules this tick for every place, so the base needs a body even where nobody
// talks. The people tick below is scheduled only with has_npc_timer.
void PlaceLayer::kaiwaupdate(float) {}
void PlaceLayer::npcmoveupdate(float) {}

void PlaceLayer::bikuri_check() {
    kaiwa_no = 0;
    // The sprite does not exist until make_message_nodes has run, hence the test.
    if (rec_->bikuri) rec_->bikuri->set_visible(false);
}

bool PlaceLayer::on_square(const engine::Node& n, TileCoord t) const {
    TileCoord at;
    // A node outside the map stands on no square: tile_at returns false and `at` is not compared.
    return grid.tile_at(n.position().x, n.position().y, at) && at == t;
}

bool PlaceLayer::stood_on(TileCoord t) const {
    // Where a person walks, its closed square goes with it; one hidden frees it.
    for (const Human* h : rec_->hum)
        if (h && h->figure()->visible() && on_square(*h->figure(), t)) return true;
    return false;
}

Human* PlaceLayer::HumCreate(int number, float x, float y, const std::string& picture, const std::string& name) {
    PlaceRecord& r = *rec_;
    Human* h = Human::create(picture, number);
    // A negative number gives a person that is neither recorded, placed nor added to the layer;
    // all of that is left to the caller.
    if (number < 0) return h;
    std::size_t slot = static_cast<std::size_t>(number);
    // Numbers may come in any order. Making person 3 first grows both lists to four entries and
    // leaves slots 0 to 2 null, so loops over hum must skip nulls. The lists grow together because
    // people_pause uses one index for both.
    if (r.hum.size() <= slot) {
        r.hum.resize(slot + 1, nullptr);
        r.hum_anime.resize(slot + 1);
    }
    // A number made again replaces the earlier person.
    if (r.hum[slot]) {
        // The figure is a node of its own beside the person, so both have to be taken out of the
        // tree.
        r.hum[slot]->figure()->remove_from_parent();
        r.hum[slot]->remove_from_parent();
    }
    r.hum[slot] = h;
    r.hum_anime[slot] = name;
    h->setPosition({x, y});
    h->addParent(this, name);
    add_child(h);
    return h;
}

// ---- PlaceView ----

// Where the member stands, or the square its step is gliding to: a walk tick between two ticks'
// glides (a step begun off the beat, by a talk) takes the square, never a point on the way.
Point PlaceLayer::party_position(int slot) const {
    engine::Sprite* s = rec_->pc_sprite(slot);
    // party_to_ means something only while a tagged step runs. For a step from (64, 96) to (96,
    // 96), halfway the sprite is at (80, 96) but the answer is already (96, 96).
    if (s->action_by_tag(kMoveTag)) return party_to_[slot];
    engine::Vec2 p = s->position();
    return {p.x, p.y};
}

// Placed, not gliding: a step still under way would carry it back to where it went.
void PlaceLayer::party_place(int slot, Point at) {
    engine::Sprite* s = rec_->pc_sprite(slot);
    s->stop_action_by_tag(kMoveTag);
    s->set_position(vec(at));
}

void PlaceLayer::party_move(int slot, Point to, float seconds) {
    engine::Sprite* s = rec_->pc_sprite(slot);
    // The earlier step is stopped first, so a sprite has at most one tagged step and party_to_
    // always belongs to it.
    s->stop_action_by_tag(kMoveTag);
    party_to_[slot] = to;
    s->run_action(engine::move_to(seconds, vec(to)))->set_tag(kMoveTag);
}

void PlaceLayer::party_picture(int slot, const std::string& picture) { rec_->pc_sprite(slot)->set_texture(picture); }

void PlaceLayer::party_z(int slot, int z) {
    engine::Sprite* s = rec_->pc_sprite(slot);
    if (s->z() != z) s->set_z(z);
}

void PlaceLayer::party_visible(int slot, bool visible) { rec_->pc_sprite(slot)->set_visible(visible); }

Point PlaceLayer::view_heading() const {
    if (action_by_tag(kCameraTag)) return {camera_to_.x, camera_to_.y};
    return {position().x, position().y};
}

// The camera is the layer's own position: map, party and people move with it, while the overlays,
// its siblings under the root scene, stay put. A new move cuts off the one under way, and since
// `arrived` is the last part of the sequence, the cut-off move's callback does not run.
void PlaceLayer::camera_move(ViewPoint to, float seconds, std::function<void()> arrived) {
    stop_action_by_tag(kCameraTag);
    camera_to_ = to;
    run_action(engine::sequence(engine::move_to(seconds, {to.x, to.y}), engine::call_func(std::move(arrived))))
        ->set_tag(kCameraTag);
}

void PlaceLayer::show(Overlay which, bool visible) {
    PlaceRecord& r = *rec_;
    engine::Node* n = nullptr;
    switch (which) {
        case Overlay::Pad: n = r.key_layer; break;
        case Overlay::Menu: n = r.menu_layer; break;
        case Overlay::Gold: n = r.gold_layer; break;
        case Overlay::Shop: n = r.shop_layer; break;
        case Overlay::Church: n = r.church_layer; break;
        case Overlay::Casino: n = r.casino_layer; break;
        case Overlay::Gps: n = r.gps_layer; break;
    }
    // An overlay the place was built without is null, and showing or hiding it does nothing.
    if (n) n->set_visible(visible);
}

void PlaceLayer::people_pause(bool paused) {
    PlaceRecord& r = *rec_;
    for (std::size_t i = 0; i < r.hum.size(); ++i) {
        if (!r.hum[i]) continue;
        if (paused)
            r.hum[i]->stopAnime();
        else
            r.hum[i]->ranAnime(r.hum_anime[i]);
    }
}

// Only walking stops here; the typewriter tick goes on, so a line can still be written out.
void PlaceLayer::stop_walk_timer() { unschedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate); }

void PlaceLayer::restart_timers(bool people) {
    // Each timer is removed before it is scheduled again, so none runs twice, and the intervals
    // are asked for afresh. With `people` false the people tick is left as it was, running or not.
    stop_timers();
    if (people) unschedule(static_cast<PlaceLayer*>(this), &PlaceLayer::npcmoveupdate);
    schedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate, ril::pcmove());
    schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate, ril::kaiwa());
    if (people && def_.has_npc_timer)
        schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::npcmoveupdate, ril::npcmove());
}

void PlaceLayer::play_se(const std::string& name) { common.se_select(name); }
void PlaceLayer::hide_map_layer(const std::string& name) {
    // A loaded map is in the record as soon as the build has read it, but a drawn floor only from
    // load_tile_map on; before that the call does nothing.
    if (!rec_->tile_map) return;
    if (engine::TileMapLayer* l = rec_->tile_map->layer(name)) l->set_visible(false);
}
void PlaceLayer::play_bgm(const std::string& name) { common.bgm_select(name); }

void PlaceLayer::open_scene(const std::string& class_name, int entry, float fade_seconds) {
    // The qualifier is needed: the bare name would find this method and call it without end.
    ril::open_scene(class_name, entry, fade_seconds);
}

void PlaceLayer::open_battle(float fade_seconds) { ril::open_scene("Battle", 0, fade_seconds); }

// Any gate other than Warp2 takes the rapido path; the result goes back to the core unchanged.
bool PlaceLayer::warp(SpellGate gate) { return gate == SpellGate::Warp2 ? common.rapido2() : common.rapido(); }

}  // namespace ril::place
