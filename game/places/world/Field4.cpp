/*
 * Creates the caption label invisible in init and registers, in the constructor, a hook that moves
 * it over the leader; the hook must not run before init has succeeded, because init is what
 * creates the label.
 */
#include "game/places/world/Field4.hpp"

#include "game/scenes/place/ContentPlace.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field4cls*& f4 = Field4::live_record();

namespace {
constexpr int kCardZ = 7;
}  // namespace

Field4::Field4() {
    // The temple's name stands over the leader, wherever the card finds the party.
    register_hook("caption_over_leader", [this] {
        // A leader at (700, 500) puts the caption at (600, 300).
        Point at = pc_pos[0];
        rec().caption->set_position(at.x - 100, at.y - 200);
    });
}

bool Field4::init() {
    if (!TalkScene::init()) return false;
    Field4cls& r = rec();
    r.caption = engine::Label::create(content()->text("temple", english()), "Verdana-Bold", static_cast<float>(text_size()), {700, 200});
    r.caption->set_anchor({0, 0});
    r.caption->set_color({255, 255, 255, 255});
    r.caption->set_opacity(0);
    add_child(r.caption, kCardZ);
    name_node("caption", r.caption);
    return true;
}

RIL_PLACE_SHELL(Field4)

}  // namespace ril
