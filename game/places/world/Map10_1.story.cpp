// The shrine's cut-scene chains: the opening of a new game, the ambush in room 8, the reunion and
// the gathering in room 20, and the crossing from the second-chapter room.
#include "game/core/Keys.hpp"
#include "game/places/world/Map10_1.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

void Map10_1::hide_window() {
    Map10_1cls& r = rec();
    r.mes_label->set_visible(false);
    r.mes_window->set_visible(false);
    r.voice_menu->set_visible(false);
    set_int("animestop", 1);
    flush();
}

// A chain step calls this when the figures are done and the talk should go on. The speaker is set
// before the window is shown, so it does not open with the last speaker's name.
void Map10_1::resume_line(const Speaker& ja, const Speaker& en) {
    Map10_1cls& r = rec();
    bool eng = english();
    const Speaker& who = eng ? en : ja;
    talk.pc_event_set(who.name(eng), who.pc, who.face);
    r.mes_label->set_visible(true);
    r.mes_window->set_visible(true);
    set_int("animestop", 0);
    flush();
    mes_cnt = 0;
}

// The callback runs when the move ends, which is how one chain step starts the next. Time is
// given, not speed: in chain6_ 45 units take 0.3 s and 90 take 0.6 s, so a longer path needs more
// seconds to keep the pace.
void Map10_1::move_figure(engine::Sprite* s, float seconds, int x, int y, std::function<void()> then) {
    after(s, engine::move_to(seconds, {static_cast<float>(x), static_cast<float>(y)}), std::move(then));
}

void Map10_1::cover(bool in, float seconds, std::function<void()> then) {
    Map10_1cls& r = rec();
    // The overlay is moved onto the leader's sprite first, so that the fade is centred where the
    // party stands.
    r.overlay->set_position(r.pc_sprite1->position());
    after(r.overlay, in ? engine::fade_in(seconds) : engine::fade_out(seconds), std::move(then));
}

// Runs one step of the chain that belongs to the current conversation: 3, 4 or 5. Any other number
// does nothing and leaves event_cnt alone.
void Map10_1::event_set() {
    Chain* c = kaiwa_no == 3 ? &chain3_ : kaiwa_no == 4 ? &chain4_ : kaiwa_no == 5 ? &chain5_ : nullptr;
    if (!c) return;
    c->next();
    event_cnt = c->count();
}

void Map10_1::event_set2() {
    chain6_.next();
    event_cnt = chain6_.count();
}

void Map10_1::event_set3() {
    chain7_.next();
    event_cnt = chain7_.count();
}

void Map10_1::event_set4() {
    chain9_.next();
    event_cnt = chain9_.count();
}

// Fills the chains that the hooks set going. A step that hands next to a move or fade goes on by
// itself; a step that ends in resume_line stops there until the chain is called again. Hooks and
// steps therefore pair by position: adding or removing a step shifts what each later call runs.
void Map10_1::make_chains() {
    // The lambdas outlive this call, but r refers to the scene's record and not to a local object,
    // so the captures hold as long as the record does.
    Map10_1cls& r = rec();
    // event_set looks kaiwa_no up again at the end of each move, so the number must stay the same
    // until the chain has finished.
    auto next = [this] { event_set(); };
    auto next2 = [this] { event_set2(); };
    auto next3 = [this] { event_set3(); };
    auto next4 = [this] { event_set4(); };

    // Room 8: Crowley walks round to the party, then the healing flash.
    chain3_ = Chain({
        [this, &r, next] {
            figure_dir1 = 13;
            r.figure1->set_texture("pc5_13.png");
            move_figure(r.figure1, 0.3f, 742, 855, next);
        },
        [this, &r, next] {
            figure_dir1 = 9;
            r.figure1->set_texture("pc5_9.png");
            move_figure(r.figure1, 0.5f, 742, 945, next);
        },
        [this] { resume_line(party_speaker(1, 13)); },
        [&r, next] { after(r.overlay, engine::fade_out(1.0), next); },
        [this] { resume_line(content_speaker("unknown")); },
    });
    // Room 8: the pause after Crowley joins.
    chain4_ = Chain({[] {
        set_int("animestop", 0);
        flush();
    }});
    // Room 20: time passes under the cover, then Dyze joins and the room is built again.
    chain5_ = Chain({
        [this, next] { cover(false, 2.0f, next); },
        [this] {
            common.bgm_select("bgm_e2.mp3");
            resume_line(party_speaker(4, 18));
        },
        [this] {
            // The keys are flushed before open_scene because the new build reads them: part_choice
            // turns area 0 into spawn 0, and room 20 into part 20 / 2 + 1 = 11.
            stop_walk_timer();
            stop_people_timer(1);
            common.member_level_set(4);
            set_int("story_flg", 52);
            set_int("member", 4);
            set_int("area", 0);
            flush();
            open_scene("Map10_1", 20, 3.0f);
        },
    });
    // Room 20 at the gathering: Dyze walks up; later the four leave through the circle in turn.
    chain6_ = Chain({
        [this, &r] {
            figure_dir4 = 1;
            r.figure4->set_texture("pc4_1.png");
            resume_line(party_speaker(4, 18));
        },
        [] {
            // No move and no next here, so the chain waits. The step after it hides figure2, which
            // first_pair_leaves has to send to the circle first.
            set_int("animestop", 0);
            flush();
        },
        [this, &r, next2] {
            common.se_select("se_hokora.mp3");
            r.figure2->set_visible(false);
            move_figure(r.figure1, 1.2f, 652, 1080, next2);
        },
        [this, &r, next2] {
            figure_dir1 = 13;
            r.figure1->set_texture("pc1_13.png");
            move_figure(r.figure1, 0.3f, 697, 1080, next2);
        },
        [this, &r, next2] {
            common.se_select("se_hokora.mp3");
            r.figure1->set_visible(false);
            move_figure(r.figure3, 0.6f, 742, 990, next2);
        },
        [this, &r] {
            figure_dir3 = 5;
            r.figure3->set_texture("pc3_5.png");
            figure_dir4 = 13;
            r.figure4->set_texture("pc4_13.png");
            resume_line(party_speaker(4, 18));
        },
        [this, &r, next2] {
            figure_dir3 = 5;
            r.figure3->set_texture("pc3_5.png");
            move_figure(r.figure3, 0.3f, 697, 1080, next2);
        },
        [this, &r, next2] {
            common.se_select("se_hokora.mp3");
            r.figure3->set_visible(false);
            figure_dir4 = 9;
            r.figure4->set_texture("pc4_9.png");
            move_figure(r.figure4, 0.6f, 697, 1080, next2);
        },
        [this, &r] {
            common.se_select("se_hokora.mp3");
            r.figure4->set_visible(false);
            set_int("story_flg", 64);
            set_int("member", 4);
            set_int("area", 1);
            // The arrival side and room of the next build: area 1 gives spawn 1, and area_map 23
            // picks row 23 / 2 = 11 of the rooms.
            set_int("area_map", 23);
            flush();
            stop_walk_timer();
            stop_people_timer(2);
            open_scene("Map10_1", 23, 3.0f);
        },
    });
    // The second-chapter room: the prince steps off, the girl comes in, the two cross together.
    chain7_ = Chain({
        [this] { resume_line(party_speaker(6, 9)); },
        [this] {
            common.bgm_select("bgm_e9.mp3");
            resume_line(content_speaker("unknown"));
        },
        [this, &r, next3] {
            r.figure3->set_visible(false);
            figure_dir1 = 9;
            r.figure1->set_texture("pc6_9.png");
            move_figure(r.figure1, 0.3f, 697, 1080, next3);
        },
        [this, &r, next3] {
            common.se_select("se_hokora.mp3");
            r.figure1->set_visible(false);
            cover(true, 2.0f, next3);
        },
        [this, &r, next3] {
            common.bgm_select("bgm_f6.mp3");
            // The overlay has finished fading in by now, so the figures can return and the room's
            // person can vanish behind it.
            r.figure1->set_visible(true);
            r.figure3->set_visible(true);
            if (r.hum) r.hum->setVis(false);
            figure_dir1 = 1;
            r.figure1->set_texture("pc6_1.png");
            figure_dir3 = 1;
            r.figure3->set_texture("npc29_1.png");
            cover(false, 2.0f, next3);
        },
        [this] { resume_line(content_speaker("unknown")); },
        [this] {
            // 123 keeps the shrine on its second-chapter variant (85 to 124) and is the stage at
            // which warp_question can ask about the gift field.
            set_int("story_flg", 123);
            set_int("start_pos", 11);
            flush();
            open_scene("Field12", 11, 0.0f);
        },
    });
    // The opening: the second character shows on the circle and walks out of the door.
    chain9_ = Chain({
        [this, &r, next4] {
            r.figure1->set_visible(true);
            common.se_select("se_hokora.mp3");
            // The opening hook has hidden this label, so its fade shows nothing and only serves as
            // a three-second wait.
            after(r.mes_label, engine::fade_in(3.0), next4);
        },
        [&r, next4] { after(r.figure1, engine::move_to(2.4, {697, 720}), next4); },
        [this] {
            // With the hook's 2 s, the 3 s wait and the 2.4 s walk, this step comes about 7.4 s
            // after the opening begins.
            stop_walk_timer();
            stop_people_timer(4);
            set_int("eventstop", 0);
            flush();
            open_scene("Field1", 0, 2.0f);
        },
    });
}

}  // namespace ril
