#include "game/places/sakura/Map26_1.hpp"

namespace ril {

using namespace place;

Map26_1cls*& m26_1 = Map26_1::live_record();

const PlaceDef& Map26_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map26_1";
        d.map_id = 46;
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Escape;
        d.escape_target = "Field4";
        d.escape_entry = 2;
        d.encounters = true;
        d.battle_return = true;
        d.fade_overlay = true;
        apply_content(d, content_of("Map26_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
