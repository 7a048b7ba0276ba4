#include "game/places/kita/Map20_1.hpp"

namespace ril {

using namespace place;

Map20_1cls*& m20_1 = Map20_1::live_record();

const PlaceDef& Map20_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map20_1";
        d.map_id = 35;
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Escape;
        d.escape_target = "Field3";
        d.escape_entry = 3;
        d.encounters = true;
        d.battle_return = true;
        d.fade_overlay = true;
        apply_content(d, content_of("Map20_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
