#pragma once
// The steps of the effects' vocabulary, one per row of game/scenes/content/EffectTable.hpp, shared
// by the units that make them: ContentEffects.cpp (sound, store and purse, chains and hooks, and
// the list that runs them), ContentScreens.cpp (leaving, screens, the window) and ContentMoves.cpp
// (figures, the party and the view).
#include <cstddef>
#include <functional>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::place::talk {

// One effect list as it runs: where it is, the line it belongs to and its unflushed writes.
struct EffectCursor {
    const content::Effects& list;
    std::size_t at;
    LineRun* run;
    std::function<void()> done;
    bool wrote = false;

    void flush_now() {
        if (wrote) flush();
        wrote = false;
    }
};

struct EffectSteps {
    using CEffect = content::Effect;
    // A step returns true when it holds the rest of the list (it runs it when it ends).
    using Step = bool (*)(TalkPlace&, const CEffect&, EffectCursor&);

    // The rest of a list once a step that holds it ends (ContentEffects.cpp).
    static std::function<void()> rest(TalkPlace& p, const EffectCursor& c);
    static bool hold_then(TalkPlace& p, EffectCursor& c, engine::Node* node, engine::ActionPtr action);
    static bool wait_then(TalkPlace& p, EffectCursor& c, double seconds);

    // --- sound, store and purse --- (ContentEffects.cpp)
    static bool music(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool sound(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool voice_scene(TalkPlace&, const CEffect& e, EffectCursor& c);
    static bool set(TalkPlace&, const CEffect& e, EffectCursor& c);
    static bool set_flag(TalkPlace&, const CEffect& e, EffectCursor& c);
    static bool add(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool stage(TalkPlace&, const CEffect& e, EffectCursor& c);
    static bool hold(TalkPlace&, const CEffect&, EffectCursor& c);
    static bool record(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool refill(TalkPlace&, const CEffect& e, EffectCursor& c);
    static bool top_up(TalkPlace&, const CEffect& e, EffectCursor&);
    static bool teach(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool give(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool level_set(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // --- leaving the scene --- (ContentScreens.cpp)
    static bool battle(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool coin_game(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool open(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // --- screens over the line --- (ContentScreens.cpp)
    static bool shop(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool counter(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // --- the window and the question --- (ContentScreens.cpp)
    static bool ask(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool voice_button(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool window(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool close(TalkPlace& p, const CEffect&, EffectCursor& c);
    static bool talk(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool pad(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool menu(TalkPlace&, const CEffect&, EffectCursor&);
    static bool money(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool jingle(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool coupon(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool stay(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool rest(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // --- figures, people and the party --- (ContentMoves.cpp)
    static bool place(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool show_hide(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool turn(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool anime(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool picture(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool stand(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool stand_party(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool people_timer(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool cycle(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool order(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool move_then(TalkPlace& p, const CEffect& e, EffectCursor& c, engine::Node* n, engine::ActionPtr action);
    static bool move(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool fade(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool cover(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // --- the view --- (ContentMoves.cpp)
    static bool view(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool snap_view(TalkPlace& p, const CEffect&, EffectCursor&);
    static bool center_view(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool wait(TalkPlace& p, const CEffect& e, EffectCursor& c);
    static bool walk_steps(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // --- chains and hooks --- (ContentEffects.cpp)
    static bool chain(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool loop(TalkPlace& p, const CEffect& e, EffectCursor&);
    static bool hook(TalkPlace& p, const CEffect& e, EffectCursor& c);

    // The step of every row of the vocabulary, in the order of its `Op`s (ContentEffects.cpp).
    static Step step_of(content::Op op);
};

}  // namespace ril::place::talk
