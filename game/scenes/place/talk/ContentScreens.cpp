// The effects that leave the scene, open a screen over the line, or work the window and its
// question (see EffectSteps.hpp).
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/games/CasinoLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/scenes/place/talk/EffectSteps.hpp"
#include "game/scenes/place/talk/TalkTimeline.hpp"

namespace ril::place::talk {

using content::Op;

namespace {
constexpr float kBattleFade = 3.0f;
}  // namespace

bool EffectSteps::battle(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    c.flush_now();
    if (c.run) c.run->left = true;
    if (e.name == "scripted" || e.name == "event") {
        // The scripted battle picks its own fight and return; an event battle, on
        // "event_battle" alone, picks the return.
        p.stop_walk_timer();
        if (e.name == "scripted") p.open_scene("Battle2", 0, kBattleFade);
        else p.open_battle(kBattleFade);
        return false;
    }
    int x = e.has_at ? e.path[0].x : p.layer_.pc_x;
    int y = e.has_at ? e.path[0].y : p.layer_.pc_y;
    int dir = e.number != 0 ? e.number : p.layer_.pc_dir;  // no walk code is 0: none given
    story_battle(p.talk, x, y, dir, e.fade > 0 ? static_cast<float>(e.fade) : kBattleFade);
    return false;
}

bool EffectSteps::coin_game(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // The games are scenes of their own; they find the hall again by "yuugi".
    c.flush_now();
    if (c.run) c.run->keep();
    p.stop_walk_timer();
    p.open_scene(e.name == "high_low" ? "Game1" : "Game2", 0, static_cast<float>(e.fade > 0 ? e.fade : 3.0));
    return false;
}

bool EffectSteps::open(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    if (e.op == Op::Reload) set_int(stored::start_pos, e.entry);
    flush();
    c.wrote = false;
    if (c.run) c.run->left = true;
    p.stop_walk_timer();
    const std::string& to = e.op == Op::Reload ? p.layer_.def().class_name : e.name;
    // Through the place's leaving, so a camera glide still under way tests no exit or
    // battle once the next scene is asked for.
    p.layer_.leave_to(to, e.entry, static_cast<float>(e.fade), e.white);
    return false;
}

bool EffectSteps::shop(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    if (!c.run) return false;
    if (e.op == Op::Shop) p.shop_select(c.run->text, e.kind, e.stock);
    else p.church_select(c.run->text);
    p.talk.shop_set(e.op == Op::Shop ? 1 : 0);
    c.run->keep();
    return false;
}

bool EffectSteps::counter(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // The game hall's counter: coins for Ril (1) or prizes for coins (2), the line its greeting.
    if (!c.run) return false;
    p.bare_casino_->Casino_select(c.run->text, e.name == "coins" ? 1 : 2);
    p.talk.shop_set(10);
    c.run->keep();
    return false;
}

bool EffectSteps::ask(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.op == Op::Choose && !e.words_ja.empty()) p.talk.ask_words(english() ? e.words_en : e.words_ja, e.spacing);
    else if (e.op == Op::Choose) p.talk.ask(e.pictures, e.spacing);
    else p.talk.ask();
    return false;
}

bool EffectSteps::voice_button(TalkPlace& p, const CEffect& e, EffectCursor&) {
    // A voice on a line without a plate: the button beside the window (or the voice alone).
    if (!p.nodes.voice_menu) return false;
    p.talk.place_voice_menu();
    p.talk.drop_pending_voice();
    const bool voiced = p.talk.line_voice();
    p.nodes.voice_menu->set_visible(e.shown && voiced);
    return false;
}

bool EffectSteps::window(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    if (e.name == "anchor") {
        // The window opens elsewhere than above the leader for the lines that follow, at the
        // point the content gives: the view a cut-scene moves there shows it (kept on the screen
        // where the view stood, it would leave with the view).
        p.talk.place_window(e.path[0].x, e.path[0].y, false);
        return false;
    }
    if (e.name == "resume") {
        Speaker who = p.speaker_of(e.who);
        p.talk.pc_event_set(who.name(english()), who.pc, who.face, !who.empty());
        set_int(stored::animestop, 0);
        c.wrote = true;
        p.layer_.mes_cnt = 0;
    } else if (e.name == "hold") {
        // A line typed while an action runs: taps wait until the line resumes, which names
        // its speaker again; the plate and the portrait go with the window meanwhile.
        p.talk.pc_event_set("", 0, 0);
        set_int(stored::animestop, 1);
        c.wrote = true;
    }
    bool shown = e.name == "show" || e.name == "resume";
    if (p.nodes.mes_label) p.nodes.mes_label->set_visible(shown);
    if (p.nodes.mes_window) p.nodes.mes_window->set_visible(shown);
    if (e.name == "resume" && engine::timeline())
        timeline_line(p.nodes, p.layer_.kaiwa_no, p.layer_.kaiwa_cnt, p.talk.text(), english());
    return false;
}

bool EffectSteps::close(TalkPlace& p, const CEffect&, EffectCursor& c) {
    if (c.run) c.run->keep();
    p.talk.kaiwa_end();
    return false;
}

bool EffectSteps::talk(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.count_first) p.layer_.kaiwa_cnt = 1;
    p.open_talk(e.name, e.no, e.lead_in);
    return false;
}

bool EffectSteps::pad(TalkPlace& p, const CEffect& e, EffectCursor&) {
    p.show(Overlay::Pad, e.name == "show");
    p.show(Overlay::Menu, e.name == "show");
    return false;
}

// A story trigger that fires while the party menu is open closes it first: its talk would
// hide the menu with "menu" still 1, and no tap could reach either.
bool EffectSteps::menu(TalkPlace&, const CEffect&, EffectCursor&) {
    MenuLayer::close_open_menu();
    return false;
}

// The money display over the map, as the inn's own lines show and hide it.
bool EffectSteps::money(TalkPlace& p, const CEffect& e, EffectCursor&) {
    p.show(Overlay::Gold, e.name == "show");
    return false;
}

bool EffectSteps::jingle(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    if (auto* tl = engine::timeline()) tl->event("jingle").add("seconds", e.seconds);
    p.talk.common().bgm_select("0");
    set_int(stored::animestop, 1);
    flush();
    c.wrote = false;
    p.talk.common().se_select("se_rare.mp3");
    // The cover is clear: its fade only waits for the jingle. Without a cover the wait must
    // not fade the floor itself out of sight.
    if (p.nodes.overlay) return hold_then(p, c, p.nodes.overlay, engine::fade_out(static_cast<float>(e.seconds)));
    return wait_then(p, c, e.seconds);
}

bool EffectSteps::coupon(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // A partner's coupon, once: the fanfare line closes itself after 4 s; owned, the talk
    // closes at once without the line.
    std::string k = keys::coupon_get(e.number);
    if (get_int(k) != 0) {
        if (c.run) c.run->keep();
        c.flush_now();
        p.talk.kaiwa_end();
        return true;
    }
    p.talk.common().bgm_select("0");
    p.talk.common().se_select("se_hb_win.mp3");
    set_int(k, 1);
    set_int(stored::eventstop, 1);
    set_int(stored::animestop, 1);
    flush();
    c.wrote = false;
    after(p.nodes.mes_label, engine::fade_in(4.0f), [&p, back = e.music_back, rest = rest(p, c)] {
        if (!back.empty()) p.talk.common().bgm_select(back);
        set_int(stored::animestop, 0);
        flush();
        p.talk.kaiwa_end();
        rest();
    });
    return true;
}

bool EffectSteps::stay(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // The night under the cover: 4 s asleep, 2 s to uncover (or dark still, where the night
    // leads into another scene), then the rest of the list.
    c.flush_now();
    rest_party(p.talk, e.number);
    if (!p.nodes.overlay) return false;
    if (!e.uncover) {
        after(p.nodes.overlay, engine::fade_in(4.0f), rest(p, c));
        return true;
    }
    after(p.nodes.overlay, engine::sequence(engine::fade_in(4.0f), engine::fade_out(2.0f)), rest(p, c));
    return true;
}

// A rest without a night: the living members are restored where they stand.
bool EffectSteps::rest(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    c.flush_now();
    p.talk.common().yado(e.number);
    return false;
}

}  // namespace ril::place::talk
