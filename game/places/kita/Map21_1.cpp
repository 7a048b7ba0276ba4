#include "game/places/kita/Map21_1.hpp"

namespace ril {

using namespace place;

Map21_1cls*& m21_1 = Map21_1::live_record();

const PlaceDef& Map21_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map21_1";
        d.map_id = 38;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.yes_no = true;
        // The keeper's talk shows no speaker.
        d.talk_plates = false;
        apply_content(d, content_of("Map21_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
