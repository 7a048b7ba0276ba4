#pragma once
// Line shapes the conversations share: the voice scene stored before the first line speaks, the
// music a line starts, a silent beat with the window put away, the closing step that moves the
// story on, and the greetings that open the shop and church screens.
#include <string>
#include <utility>

#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/Script.hpp"
#include "game/scenes/place/talk/TalkCore.hpp"

namespace ril::place::talk {

// "voice_event" := scene, flushed before the line's speaker is set (so its voice plays).
inline Effect voice_scene(int scene) {
    return [scene](LineRun&) {
        set_int("voice_event", scene);
        flush();
    };
}

// Plays `name` when the line is produced ("0" stops the music).
inline Effect music(std::string name) {
    return [name = std::move(name)](LineRun& r) { r.talk.common().bgm_select(name); };
}

// Hides (or shows again) the message window and its label.
inline void window_shown(LineRun& r, bool shown) {
    if (r.talk.nodes().mes_label) r.talk.nodes().mes_label->set_visible(shown);
    if (r.talk.nodes().mes_window) r.talk.nodes().mes_window->set_visible(shown);
}

// A beat without words: the window is put away and the line's text is empty.
inline Line silent_beat(Effect also = {}) {
    return say("", "", [also = std::move(also)](LineRun& r) {
        window_shown(r, false);
        if (also) also(r);
    });
}

// A spoken line that brings the window back after a silent beat.
inline Line after_beat(Speaker who, std::string ja, std::string en) {
    return say(std::move(who), std::move(ja), std::move(en), [](LineRun& r) { window_shown(r, true); });
}

// The step after the last line: the keys of the ending, then the talk closes.
inline Line close_talk(std::function<void(LineRun&)> before = {}) {
    return act([before = std::move(before)](LineRun& r) {
        if (before) before(r);
        r.talk.kaiwa_end();
    });
}
// The closing step that first stores `key` := value (flushed).
inline Line close_setting(std::string key, int value) {
    return close_talk([key = std::move(key), value](LineRun&) {
        set_int(key, value);
        flush();
    });
}
inline Line close_at_stage(int stage) { return close_setting("story_flg", stage); }

// A greeting that opens the shop screen (kind and stock as the screen takes them) or the
// church screen in place of a line of its own; the greeting shows on the screen.
inline Line shop_greeting(std::string ja, std::string en, int kind, int stock) {
    return say(std::move(ja), std::move(en), [kind, stock](LineRun& r) {
        r.talk.host().shop_select(r.text, kind, stock);
        r.talk.shop_set(1);
        r.keep();
    });
}
inline Line church_greeting(std::string ja, std::string en) {
    return say(std::move(ja), std::move(en), [](LineRun& r) {
        r.talk.host().church_select(r.text);
        r.talk.shop_set(0);
        r.keep();
    });
}

}  // namespace ril::place::talk
