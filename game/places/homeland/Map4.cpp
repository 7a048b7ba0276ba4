#include "game/places/homeland/Map4.hpp"

#include <algorithm>

namespace ril {

using namespace place;

Map4cls*& m4 = Map4::live_record();

namespace {
constexpr int kVitalTonic = 2;
constexpr int kMostTonics = 3;
}  // namespace

const PlaceDef& Map4::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map4";
        d.map_id = 8;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        d.overlay_at = Pos{787, 1120};
        apply_content(d, content_of("Map4"));
        return d;
    }();
    return d;
}

Map4::Map4() {
    register_choice("tonic_check", [this] { return tonic_check(); });
    register_hook("tonic_add", [this] { tonic_add(); });
}

int Map4::tonic_check() {
    int owned = 0, room = 0;
    int members = std::clamp(get_int("member"), 1, 4);
    int max_item = get_int("max_item");
    for (int s = 1; s <= members; ++s) {
        int pc = get_int(key("member%d", s));
        int count = std::clamp(get_int(key("pc%d_item_cnt", pc)), 0, std::max(max_item, 0));
        for (int i = 1; i <= count; ++i)
            if (get_int(key("pc%d_item%d", pc, i)) == kVitalTonic) ++owned;
        room += max_item - count;
    }
    tonic_owned_ = owned;
    if (owned >= kMostTonics) return 2;
    if (room < kMostTonics - owned) return 3;
    return 1;
}

void Map4::tonic_add() {
    int give = kMostTonics - tonic_owned_;
    int members = std::clamp(get_int("member"), 1, 4);
    int max_item = get_int("max_item");
    for (int s = 1; s <= members && give > 0; ++s) {
        int pc = get_int(key("member%d", s));
        for (int count = get_int(key("pc%d_item_cnt", pc)); count < max_item && give > 0; ++count, --give) {
            set_int(key("pc%d_item%d", pc, count + 1), kVitalTonic);
            set_int(key("pc%d_item_cnt", pc), count + 1);
        }
    }
    // The medicine given is one action: one flush.
    flush();
}

}  // namespace ril
