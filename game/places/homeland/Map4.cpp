#include "game/places/homeland/Map4.hpp"

namespace ril {

using namespace place;

Map4cls*& m4 = Map4::live_record();

const PlaceDef& Map4::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map4";
        d.map_id = 8;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1120};
        apply_content(d, content_of("Map4"));
        return d;
    }();
    return d;
}

Map4::Map4() {
    register_choice("tonic_check", [this] { return tonic_.check(); });
    register_hook("tonic_add", [this] { tonic_.add(); });
}

}  // namespace ril
