#include "game/places/homeland/Map8_1.hpp"

namespace ril {

using namespace place;

Map8_1cls*& m8_1 = Map8_1::live_record();

const PlaceDef& Map8_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map8_1";
        d.map_id = 15;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1125};
        d.talk_plates = false;
        apply_content(d, content_of("Map8_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
