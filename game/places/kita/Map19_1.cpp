/*
 * Fills a blank PlaceDef by hand instead of taking a preset, so form, warp gate, yes/no and fade
 * overlay all have to be named here.
 */
#include "game/places/kita/Map19_1.hpp"

namespace ril {

using namespace place;

Map19_1cls*& m19_1 = Map19_1::live_record();

const PlaceDef& Map19_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map19_1";
        d.map_id = 34;
        d.form = Form::Town;
        d.gate = SpellGate::Warp;
        d.yes_no = true;
        d.fade_overlay = true;
        apply_content(d, content_of("Map19_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
