/*
 * Fills the form field by field from a default PlaceDef, with no town helper, once on the first
 * call of data().
 */
#include "game/places/greatshrine/Map14_1.hpp"

#include "game/scenes/place/ContentTables.hpp"

namespace ril {

using namespace place;

Map14_1cls*& m14_1 = Map14_1::live_record();

const PlaceDef& Map14_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map14_1";
        d.map_id = 24;
        d.form = Form::Town;
        d.gate = SpellGate::Warp;
        apply_content(d, content_of("Map14_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
