#include "game/places/world/Map1.hpp"

namespace ril {

using namespace place;

Map1cls*& m1 = Map1::live_record();

const PlaceDef& Map1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map1";
        d.map_id = 1;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        apply_content(d, content_of("Map1"));
        return d;
    }();
    return d;
}

bool Map1::init() {
    if (!TalkScene::init()) return false;
    if (rec().overlay) rec().overlay->set_position(787, 1125);
    return true;
}

}  // namespace ril
