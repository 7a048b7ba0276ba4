#include "game/places/greatshrine/Map13_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;

Map13_1::Map13_1() {
    auto loussier = [this]() -> Human* {
        auto& hum = rec().hum;
        return hum.size() > kLoussier ? hum[kLoussier] : nullptr;
    };
    register_hook("lou_faces_down", [loussier] {
        if (Human* h = loussier()) h->ranAnime("FRONT1");
    });
    register_hook("lou_hidden", [loussier] {
        if (Human* h = loussier()) h->setVis(false);
    });
    // The leader turns down in the picture of whoever leads (the party's own rule for slot 1).
    register_hook("leader_faces_down", [this] {
        pc_dir = 1;
        rec().pc_sprite1->set_texture(PlaceCore::party_picture(1, pc_dir, false));
    });
}

RIL_PLACE_SHELL(Map13_1)

}  // namespace ril
