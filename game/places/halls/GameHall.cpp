#include "game/places/halls/GameHall.hpp"

namespace ril::halls {

using namespace place;

PlaceDef game_hall(const char* class_name, int map_id, std::initializer_list<Overlay> overlays, bool plates) {
    PlaceDef d;
    d.class_name = class_name;
    d.map_id = map_id;
    d.form = Form::Town;
    d.step = StepForm::Town;
    d.gate = SpellGate::Warp;
    d.talk_plates = plates;  // only a story talk names its speakers
    d.yes_no = true;
    d.fade_overlay = true;
    d.overlay_order = overlays;
    for (Overlay o : overlays) {
        d.shop = d.shop || o == Overlay::Shop;
        d.church = d.church || o == Overlay::Church;
        d.casino = d.casino || o == Overlay::Casino;
    }
    apply_content(d, content_of(class_name));
    return d;
}

}  // namespace ril::halls
