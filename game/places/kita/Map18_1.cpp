#include "game/places/kita/Map18_1.hpp"

namespace ril {

using namespace place;

Map18_1cls*& m18_1 = Map18_1::live_record();

const PlaceDef& Map18_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map18_1";
        d.map_id = 31;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1126};
        apply_content(d, content_of("Map18_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
