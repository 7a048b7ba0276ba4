#include "game/scenes/place/PlaceScene.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/Overlays.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::place {

namespace {
constexpr int kMoveTag = 0x504d;    // a party member's step
constexpr int kCameraTag = 0x5043;  // the camera's glide and its move_check
constexpr const char* kGroundPicture = "place_ground.png";

engine::Vec2 vec(Point p) { return {p.x, p.y}; }
engine::Vec2 vec(Pos p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// Floor, wall and mark tiles for a scene whose tile map is missing, so the generated map can be
// seen without the cut floor sets: tile 3 on is floor with a pale square (an exit's mark).
constexpr int kPlainTiles = 3;
void put_ground_tiles() {
    constexpr int w = kPlainTiles * kStep, h = kStep;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int tile = x / kStep, lx = x % kStep;
            const bool edge = lx == 0 || y == 0;
            const bool mark = tile == 2 && lx > 12 && lx < kStep - 12 && y > 12 && y < kStep - 12;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            if (tile == 1) {
                p[0] = edge ? 40 : 70, p[1] = edge ? 40 : 64, p[2] = edge ? 48 : 60;
            } else if (mark) {
                p[0] = 220, p[1] = 210, p[2] = 150;
            } else {
                p[0] = edge ? 96 : 112, p[1] = edge ? 132 : 150, p[2] = edge ? 84 : 96;
            }
            p[3] = 255;
        }
    engine::TextureCache::instance().put(kGroundPicture,
                                         std::make_shared<engine::Texture>(kGroundPicture, w, h, std::move(px)));
}

// The drawn form of a generated grid: a "ground" layer of floor and wall tiles reaching a margin
// past the map on every side, and the hidden code layers. The floor set of the place's kind when
// the build cut one, else the plain tiles (where a world map's hills and sea are wall).
engine::TileMapData placeholder_map_data(const PlaceGrid& g, const PlaceDef& def, const FloorMarks& marks) {
    std::string picture = floor_picture(floor_kind(def));
    engine::TexturePtr set = engine::TextureCache::instance().find_picture(picture);
    bool plain = !set || set->height() != kStep || set->width() < 2 * kStep;
    if (plain) {
        put_ground_tiles();
        picture = kGroundPicture;
        set = engine::TextureCache::instance().get(picture);
    }
    Ground ground = floor_ground(g, def, marks);
    engine::TileMapData d;
    d.width = ground.width;
    d.height = ground.height;
    d.tile_width = g.tile_width;
    d.tile_height = g.tile_height;
    engine::TileSet ts;
    ts.first_gid = 1;
    ts.name = "ground";
    ts.image = picture;
    ts.tile_width = kStep;
    ts.tile_height = kStep;
    ts.image_width = set->width();
    ts.image_height = kStep;
    ts.columns = set->width() / kStep;
    ts.tile_count = ts.columns;
    d.tilesets.push_back(ts);
    auto layer = [&](const char* name, std::vector<std::uint32_t> gids, bool visible) {
        engine::TileLayerData l;
        l.name = name;
        l.width = d.width;
        l.height = d.height;
        l.visible = visible;
        l.gids = std::move(gids);
        d.layers.push_back(std::move(l));
    };
    // The code layers hold the map alone, in its place inside the margin.
    auto inset = [&](const std::vector<std::uint32_t>& codes) {
        std::vector<std::uint32_t> out(ground.tiles.size(), 0);
        for (int ry = 0; ry < g.height; ++ry)
            for (int cx = 0; cx < g.width; ++cx) {
                const std::size_t from = static_cast<std::size_t>(ry) * static_cast<std::size_t>(g.width) + static_cast<std::size_t>(cx);
                const std::size_t to = static_cast<std::size_t>(ry + kGroundMarginY) * static_cast<std::size_t>(d.width) +
                                       static_cast<std::size_t>(cx + kGroundMarginX);
                if (from < codes.size()) out[to] = codes[from];
            }
        return out;
    };
    const bool world = def.form == Form::WorldMap;
    for (auto& t : ground.tiles) {
        if (plain && world && t > 2) t = t > 4 ? 3 : 2;  // hills and sea as wall, the door marks as marks
        else if (plain) t = std::min<std::uint32_t>(t, kPlainTiles);
        else t = std::min<std::uint32_t>(t, static_cast<std::uint32_t>(ts.tile_count));
    }
    std::vector<std::uint32_t> meta = inset(g.meta), encount = inset(g.encount), topography = inset(g.topography);
    layer("ground", std::move(ground.tiles), true);
    layer("meta", std::move(meta), false);
    layer("encount", std::move(encount), false);
    layer("topography", std::move(topography), false);
    return d;
}
}  // namespace

PlaceLayer::PlaceLayer(const PlaceDef& def, std::unique_ptr<PlaceRecord> record)
    : PlaceCore(def), rec_(std::move(record)) {
    attach(this);
}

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
    for (int s = 0; s < 4; ++s) {
        *slots[s] = engine::make<engine::Sprite>();
        add_child(*slots[s], 4 - s);
    }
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
        r.tile_map = engine::TileMap::create(placeholder_map_data(grid, def_, {part, map_no, standing_points()}));
        r.tile_map->set_position(static_cast<float>(grid.origin_x - kGroundMarginX * grid.tile_width),
                                 static_cast<float>(grid.origin_y - kGroundMarginY * grid.tile_height));
    }
    add_child(r.tile_map, -100);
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
    add_child(r.mes_label, 6);
    if (def_.talk_plates) {
        r.name_window = engine::Sprite::create("name_window3.png");
        add_child(r.name_window, 6);
        r.name_label = engine::Label::create("", "Verdana-Bold", msize, {}, engine::HAlign::Center);
        r.name_label->set_anchor({0, 0});
        r.name_label->set_color({255, 255, 255, 255});
        add_child(r.name_label, 6);
    }
    if (def_.fade_overlay) {
        const content::CoverDef& c = def_.cover;
        // Full-screen and seldom shown: decoded the first time a fade shows it.
        r.overlay = engine::Sprite::create_when_shown(c.picture);
        r.overlay->set_opacity(0);
        if (c.at) r.overlay->set_position(vec(*c.at));
        if (!c.shown.empty() && c.shown.holds(scene_values())) {
            if (c.shown_at) r.overlay->set_position(vec(*c.shown_at));
            r.overlay->set_opacity(255);
        }
        add_child(r.overlay, 6);
    }
}

void PlaceLayer::start_timers() {
    schedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate, ril::pcmove());
    schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate, ril::kaiwa());
    if (def_.has_npc_timer)
        schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::npcmoveupdate, ril::npcmove());
}

void PlaceLayer::stop_timers() {
    unschedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate);
    unschedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate);
}

void PlaceLayer::stage_party(Point at, int members, Pos view) {
    int* codes[4] = {&pc_dir, &pc_dir2, &pc_dir3, &pc_dir4};
    for (int s = 0; s < members && s < 4; ++s) {
        pc_pos[s] = at;
        *codes[s] = 0;
    }
    pc_x = static_cast<int>(at.x);
    pc_y = static_cast<int>(at.y);
    set_position(static_cast<float>(view.x), static_cast<float>(view.y));
    setPlayerPosition();
}

engine::Scene* PlaceLayer::assemble(int entry) {
    PlaceRecord& r = *rec_;
    r.root_scene = engine::Scene::create();
    r.root_scene->add_child(this);
    if (!def_.no_overlays) {
        r.key_layer = KeyLayer::scene();
        r.menu_layer = MenuLayer::scene();
        if (def_.shop) r.shop_layer = ShopLayer::scene();
        if (def_.church) r.church_layer = ChurchLayer::scene();
        if (def_.casino) r.casino_layer = CasinoLayer::scene();
        if (def_.gps) r.gps_layer = GPSLayer::scene();
        r.gold_layer = GoldLayer::scene();
        for (engine::Node* n : {r.key_layer, r.menu_layer}) r.root_scene->add_child(n, 0);
        std::vector<Overlay> order = def_.overlay_order;
        if (order.empty()) order = {Overlay::Shop, Overlay::Church, Overlay::Casino, Overlay::Gps, Overlay::Gold};
        for (Overlay o : order) {
            engine::Node* n = o == Overlay::Shop     ? r.shop_layer
                              : o == Overlay::Church ? r.church_layer
                              : o == Overlay::Casino ? r.casino_layer
                              : o == Overlay::Gps    ? r.gps_layer
                              : o == Overlay::Gold   ? r.gold_layer
                                                     : nullptr;
            if (n) r.root_scene->add_child(n, 0);
        }
        for (engine::Node* n : {r.shop_layer, r.church_layer, r.casino_layer, r.gps_layer, r.gold_layer})
            if (n) n->set_visible(false);
        if (def_.pad_hidden_at_start)
            for (engine::Node* n : {r.key_layer, r.menu_layer}) n->set_visible(false);
    }
    // The factory's entry sets the view, unless the part rewrote the entry: then the view is
    // the one of the entry in force, where the party stands. A view no row gives is clamped to
    // the tile map the build loaded.
    Pos offset = entry_offset(def_, (entry_in_force != start_no && !entry_view) || entry_unlisted ? entry_in_force : entry,
                              map_size(grid));
    set_position(static_cast<float>(offset.x), static_cast<float>(offset.y));
    return r.root_scene;
}

bool PlaceLayer::touch_began(const engine::Touch&) { return true; }
void PlaceLayer::kaiwaupdate(float) {}
void PlaceLayer::npcmoveupdate(float) {}

void PlaceLayer::bikuri_check() {
    kaiwa_no = 0;
    if (rec_->bikuri) rec_->bikuri->set_visible(false);
}

Human* PlaceLayer::HumCreate(int number, float x, float y, const std::string& picture, const std::string& name) {
    PlaceRecord& r = *rec_;
    Human* h = Human::create(picture, number);
    if (number < 0) return h;
    std::size_t slot = static_cast<std::size_t>(number);
    if (r.hum.size() <= slot) {
        r.hum.resize(slot + 1, nullptr);
        r.hum_anime.resize(slot + 1);
    }
    // A number made again replaces the earlier person.
    if (r.hum[slot]) {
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

Point PlaceLayer::party_position(int slot) const {
    engine::Vec2 p = rec_->pc_sprite(slot)->position();
    return {p.x, p.y};
}

void PlaceLayer::party_place(int slot, Point at) { rec_->pc_sprite(slot)->set_position(vec(at)); }

void PlaceLayer::party_move(int slot, Point to, float seconds) {
    engine::Sprite* s = rec_->pc_sprite(slot);
    s->stop_action_by_tag(kMoveTag);
    s->run_action(engine::move_to(seconds, vec(to)))->set_tag(kMoveTag);
}

void PlaceLayer::party_picture(int slot, const std::string& picture) { rec_->pc_sprite(slot)->set_texture(picture); }

void PlaceLayer::party_z(int slot, int z) {
    engine::Sprite* s = rec_->pc_sprite(slot);
    if (s->z() != z) s->set_z(z);
}

void PlaceLayer::party_visible(int slot, bool visible) { rec_->pc_sprite(slot)->set_visible(visible); }

void PlaceLayer::camera_move(ViewPoint to, float seconds, std::function<void()> arrived) {
    stop_action_by_tag(kCameraTag);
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

void PlaceLayer::stop_walk_timer() { unschedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate); }

void PlaceLayer::restart_timers(bool people) {
    stop_timers();
    if (people) unschedule(static_cast<PlaceLayer*>(this), &PlaceLayer::npcmoveupdate);
    schedule(static_cast<PlaceCore*>(this), &PlaceCore::moveupdate, ril::pcmove());
    schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate, ril::kaiwa());
    if (people && def_.has_npc_timer)
        schedule(static_cast<PlaceLayer*>(this), &PlaceLayer::npcmoveupdate, ril::npcmove());
}

void PlaceLayer::play_se(const std::string& name) { common.se_select(name); }
void PlaceLayer::hide_map_layer(const std::string& name) {
    if (!rec_->tile_map) return;
    if (engine::TileMapLayer* l = rec_->tile_map->layer(name)) l->set_visible(false);
}
void PlaceLayer::play_bgm(const std::string& name) { common.bgm_select(name); }

void PlaceLayer::open_scene(const std::string& class_name, int entry, float fade_seconds) {
    ril::open_scene(class_name, entry, fade_seconds);
}

void PlaceLayer::open_battle(float fade_seconds) { ril::open_scene("Battle", 0, fade_seconds); }

bool PlaceLayer::warp(SpellGate gate) { return gate == SpellGate::Warp2 ? common.rapido2() : common.rapido(); }

void PlaceLayer::refresh_ruby() { GoldLayer::Set_Ruby(); }

}  // namespace ril::place
