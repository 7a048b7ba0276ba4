// The factory's half after init: the overlays stacked over a place, their order and visibility,
// and the entry's view.
#include "game/scenes/place/PlaceScene.hpp"

#include "game/scenes/place/Overlays.hpp"

namespace ril::place {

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

void PlaceLayer::refresh_ruby() { GoldLayer::Set_Ruby(); }

}  // namespace ril::place
