#pragma once
// Line shapes the story conversations share: the voice scene stored before the first line
// speaks, a silent beat with the window put away, and the closing step that moves the story on.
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
inline Line close_at_stage(int stage) {
    return close_talk([stage](LineRun&) {
        set_int("story_flg", stage);
        flush();
    });
}

}  // namespace ril::place::talk
