#include "game/places/homeland/Map5_1.hpp"

namespace ril {

using namespace place;

Map5_1cls*& m5_1 = Map5_1::live_record();

const PlaceDef& Map5_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map5_1";
        d.map_id = 9;
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Escape;
        d.escape_target = "Field1";
        d.escape_entry = 5;
        d.encounters = true;
        d.battle_return = true;
        d.fade_overlay = true;  // the herb's fanfare waits on it
        d.talk_plates = false;
        apply_content(d, content_of("Map5_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
