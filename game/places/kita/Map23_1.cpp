#include "game/places/kita/Map23_1.hpp"

namespace ril {

using namespace place;

Map23_1cls*& m23_1 = Map23_1::live_record();

const PlaceDef& Map23_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map23_1";
        d.map_id = 40;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1125};
        apply_content(d, content_of("Map23_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
