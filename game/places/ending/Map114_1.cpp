#include "game/places/ending/Map114_1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

namespace {
constexpr float kStepSeconds = 0.21f;
constexpr float kViewSeconds = 0.23f;
}  // namespace

// The paces this scene writes, read back as the shared timer reader holds any stored time.
float Map114_1::step_seconds() const { return ril::stored_seconds(stored::amove, kStepSeconds, 0.01f, 1.0f); }
float Map114_1::view_seconds() const { return ril::stored_seconds(stored::amove2, kViewSeconds, 0.01f, 1.0f); }

bool Map114_1::init() {
    if (!TalkScene::init()) return false;
    // The pad above writes "move" from the same touches first; these start and end the steps.
    remove_touch_listeners();
    engine::TouchListener l;
    l.swallow = true;
    l.began = [this](const engine::Touch& t) {
        if (get_int(stored::menu) == 1 || get_int(stored::animestop) == 1) return true;
        TalkScene::touch_began(t);
        step();
        return true;
    };
    l.moved = [this](const engine::Touch&) { step(); };
    l.ended = [](const engine::Touch&) {
        set_int(stored::move, 0);
        flush();
    };
    add_touch_listener(std::move(l));
    return true;
}

void Map114_1::on_build() {
    TalkScene::on_build();
    set_int(stored::old_move, 0);
    set_float(stored::amove, kStepSeconds);
    set_float(stored::amove2, kViewSeconds);
    flush();
}

void Map114_1::step() {
    const int move = get_int(stored::move);
    if (get_int(stored::old_move) != 0 || move < 1 || move > 4) return;
    set_int(stored::old_move, move);
    flush();
    // From where the sprites stand: a step begun as the last one ends starts on its square.
    for (int slot = 0; slot < 4; ++slot) pc_pos[slot] = party_position(slot);
    take_step(move);
    // The leader's move itself calls for the next step when it ends, so each starts on a square.
    engine::Sprite* leader = rec().pc_sprite1;
    const Point to = pc_pos[0];
    leader->stop_all_actions();
    leader->run_action(engine::sequence(engine::move_to(step_seconds(), {to.x, to.y}), engine::call_func([this] { step_ended(); })));
}

void Map114_1::step_ended() {
    set_int(stored::old_move, 0);
    flush();
    step();
}

RIL_PLACE_SHELL(Map114_1)

}  // namespace ril
