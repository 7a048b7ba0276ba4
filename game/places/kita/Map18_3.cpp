#include "game/places/kita/Map18_3.hpp"

namespace ril {

using namespace place;

Map18_3cls*& m18_3 = Map18_3::live_record();

const PlaceDef& Map18_3::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map18_3";
        d.map_id = 33;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        apply_content(d, content_of("Map18_3"));
        return d;
    }();
    return d;
}

}  // namespace ril
