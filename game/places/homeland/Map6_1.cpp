#include "game/places/homeland/Map6_1.hpp"

namespace ril {

using namespace place;

Map6_1cls*& m6_1 = Map6_1::live_record();

const PlaceDef& Map6_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map6_1";
        d.map_id = 11;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.fade_overlay = true;
        apply_content(d, content_of("Map6_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
