#include "game/places/homeland/Map3_1.hpp"

namespace ril {

using namespace place;

Map3_1cls*& m3_1 = Map3_1::live_record();

const PlaceDef& Map3_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map3_1";
        d.map_id = 6;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1120};
        d.talk_plates = false;
        apply_content(d, content_of("Map3_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
