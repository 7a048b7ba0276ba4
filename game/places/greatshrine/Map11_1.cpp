#include "game/places/greatshrine/Map11_1.hpp"

#include "game/scenes/place/ContentTables.hpp"

namespace ril {

using namespace place;

Map11_1cls*& m11_1 = Map11_1::live_record();

const PlaceDef& Map11_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map11_1";
        d.map_id = 17;
        d.form = Form::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        apply_content(d, content_of("Map11_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
