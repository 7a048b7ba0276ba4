#include "game/places/homeland/Map3_2.hpp"

namespace ril {

using namespace place;

Map3_2cls*& m3_2 = Map3_2::live_record();

const PlaceDef& Map3_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map3_2";
        d.map_id = 7;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1120};
        apply_content(d, content_of("Map3_2"));
        return d;
    }();
    return d;
}

}  // namespace ril
