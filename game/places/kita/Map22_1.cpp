#include "game/places/kita/Map22_1.hpp"

namespace ril {

using namespace place;

Map22_1cls*& m22_1 = Map22_1::live_record();

const PlaceDef& Map22_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map22_1";
        d.map_id = 39;
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.encounters = true;
        d.battle_return = true;
        // The cave writes "lastmap" on every build, after a battle too.
        d.view_init_always = true;
        // One floor: the battle's return needs no entry.
        d.battle_keeps_part = false;
        d.gate = SpellGate::Escape;
        d.escape_target = "Field3";
        d.escape_entry = 6;   // "iriguti" 0: the west mouth
        d.escape_entry2 = 7;  // "iriguti" 1: the east mouth
        d.talk_plates = false;
        d.music = "bgm_d4.mp3";
        apply_content(d, content_of("Map22_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
