#include "game/places/homeland/Map7_1.hpp"

namespace ril {

using namespace place;

Map7_1cls*& m7_1 = Map7_1::live_record();

const PlaceDef& Map7_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map7_1";
        d.map_id = 13;
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Escape;
        d.escape_target = "Field1";
        d.escape_entry = 7;
        d.encounters = true;
        d.battle_return = true;
        d.music = "bgm_d1.mp3";
        d.fade_overlay = true;  // the crest's fanfare waits on it
        apply_content(d, content_of("Map7_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
