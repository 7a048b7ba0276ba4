#include "game/places/greatshrine/Map15_1.hpp"

#include "game/scenes/place/ContentTables.hpp"

namespace ril {

using namespace place;

Map15_1cls*& m15_1 = Map15_1::live_record();

const PlaceDef& Map15_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map15_1";
        d.map_id = 25;
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Escape;
        d.escape_target = "Field2";
        d.escape_entry = 5;
        d.encounters = true;
        d.battle_return = true;
        // The woods record "lastmap" on every build, after a battle too; a battle here leaves
        // "start_pos" as it is.
        d.view_init_always = true;
        d.battle_keeps_part = false;
        apply_content(d, content_of("Map15_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
