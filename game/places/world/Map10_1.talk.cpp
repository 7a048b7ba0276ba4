// The shrine's named hooks: what its conversations (Map10_1.yaml) do beyond the vocabulary —
// the circle's question of the room, the figures' walks that the chains take up, the healing
// flash, the lumberjack's turn and the opening's lead-in.
#include "game/core/Keys.hpp"
#include "game/places/world/Map10_1.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// Each name must match a registration in make_hooks letter for letter, as the content calls the
// hooks by name.
std::vector<std::string> Map10_1::hook_names() {
    return {"warp_question",   "event_set",       "event_set2",       "crowley_steps_in", "crowley_heals",
            "dyze_walks_up",   "first_pair_leaves", "crack_to_circle", "prince_steps_back", "girl_comes_in",
            "girl_to_circle",  "prince_walks_out", "turn_lumberjack",  "stop_people_timer1", "opening"};
}

// A hook that moves a figure calls an event_set method on arrival, and the matching chain from
// make_chains takes over there: event_set for room 8, event_set2 for the gathering, event_set3 for
// the second-chapter room.
void Map10_1::make_hooks() {
    Map10_1cls& r = rec();
    // The question of this room's circle (the gift field's at the second chapter's end).
    register_line_hook("warp_question", [this](LineRun* run) {
        // The stop and the asked mark are set before the room is looked up, so they hold even when
        // there is no row or no run.
        set_int("eventstop", 1);
        flush();
        warp_asked = 1;
        const ShrineRoom* row = shrine_room(shrine_no());
        if (!row || !run) return;
        // Both rooms of a pair share a question: 8 and 9 each give "question4". At stage 123 rooms
        // 30 and 31 give "question_gift" instead. story_stage is the value read when the room was
        // built.
        bool gift_field = story_stage == 123 && shrine_no() >= 30;
        std::string name = gift_field ? "question_gift" : "question" + std::to_string(shrine_no() / 2);
        run->text = content()->text(name, run->english);
    });
    register_hook("event_set", [this] { event_set(); });
    register_hook("event_set2", [this] { event_set2(); });
    register_hook("crowley_steps_in", [this, &r] {
        r.figure1->set_visible(true);
        move_figure(r.figure1, 1.0f, 697, 855, [this] { event_set(); });
    });
    register_hook("crowley_heals", [this, &r] {
        common.se_select("efse99.mp3");
        // Only characters 1 and 2 are filled up; the one flush after the loop covers all four
        // keys.
        for (int c = 1; c <= 2; ++c) {
            set_int(key("now_hp%d", c), get_int(key("max_hp%d", c)));
            set_int(key("now_mp%d", c), get_int(key("max_mp%d", c)));
        }
        flush();
        // The picture is swapped before cover fades the overlay in; the next step of chain3_ fades
        // it out again.
        r.overlay->set_texture("area21.png");
        cover(true, 1.0f, [this] { event_set(); });
    });
    register_hook("dyze_walks_up", [this, &r] { move_figure(r.figure4, 1.2f, 697, 990, [this] { event_set2(); }); });
    register_hook("first_pair_leaves",
                  [this, &r] { move_figure(r.figure2, 1.2f, 697, 1080, [this] { event_set2(); }); });
    register_hook("crack_to_circle", [this, &r] {
        // This walk ends at x 742, beside the circle at 697; the chain's next step covers the last
        // 45.
        figure_dir3 = 9;
        r.figure3->set_texture("pc3_9.png");
        move_figure(r.figure3, 0.6f, 742, 1080, [this] { event_set2(); });
    });
    register_hook("prince_steps_back", [this, &r] {
        figure_dir1 = 1;
        r.figure1->set_texture("pc6_1.png");
        move_figure(r.figure1, 0.3f, 697, 1035, [this] { event_set3(); });
    });
    register_hook("girl_comes_in", [this, &r] {
        r.figure3->set_visible(true);
        figure_dir3 = 5;
        move_figure(r.figure3, 1.5f, 697, 945, [this] { event_set3(); });
    });
    register_hook("girl_to_circle", [this, &r] { move_figure(r.figure3, 0.9f, 697, 1080, [this] { event_set3(); }); });
    register_hook("prince_walks_out", [this, &r] { move_figure(r.figure1, 2.7f, 697, 675, [this] { event_set3(); }); });
    register_hook("turn_lumberjack", [&r] {
        if (!r.hum) return;
        r.hum->stopAnime();
        r.hum->ranAnime("RIGHT1");
    });
    register_hook("stop_people_timer1", [this] { stop_people_timer(1); });
    // The opening's lead-in: the window stays shut for two seconds, then the chain runs.
    register_hook("opening", [this, &r] {
        // Rewound so that the opening starts from the chain's first step.
        chain9_.reset();
        event_cnt = 0;
        set_int("animestop", 1);
        flush();
        r.mes_label->set_visible(false);
        r.mes_window->set_visible(false);
        after(r.mes_label, engine::fade_in(2.0), [this] { event_set4(); });
    });
}

}  // namespace ril
