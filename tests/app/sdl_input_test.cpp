// The window's keyboard and gamepad events as key names, and the window loop's ending.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/keys.hpp"
#include "engine/sdl_input.hpp"
#include "engine/sdl_window.hpp"
#include "harness/harness.hpp"

namespace {

using engine::KeyChange;
using Changes = std::vector<KeyChange>;

// The event starts zeroed, so fields a helper leaves alone have a known value.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// Pad 7 is just a default that keeps button and axis events on one device; the removal test passes
// its own ids to tell two pads apart.
SDL_Event button(Uint32 type, Uint8 b, SDL_JoystickID pad = 7) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = b;
    return e;
}

SDL_Event axis(Uint8 a, Sint16 value, SDL_JoystickID pad = 7) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = a;
    e.caxis.value = value;
    return e;
}

SDL_Event removed(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    return e;
}

TEST(SdlInput, KeysGoByTheirSdlNamesAndRepeatsAreDropped) {
    struct Case {
        SDL_Event e;
        Changes want;
    } cases[] = {
        {key(SDL_KEYDOWN, SDLK_RIGHT), {{"Right", true}}},
        {key(SDL_KEYUP, SDLK_RIGHT), {{"Right", false}}},
        {key(SDL_KEYDOWN, SDLK_RETURN), {{"Return", true}}},
        {key(SDL_KEYDOWN, SDLK_KP_ENTER), {{"Keypad Enter", true}}},
        {key(SDL_KEYDOWN, SDLK_ESCAPE), {{"Escape", true}}},
        {key(SDL_KEYDOWN, SDLK_w), {{"W", true}}},
        {key(SDL_KEYDOWN, SDLK_F12), {{"F12", true}}},
        {key(SDL_KEYDOWN, SDLK_LALT), {{"Left Alt", true}}},
        {key(SDL_KEYDOWN, SDLK_UP, 1), {}},
        {key(SDL_KEYDOWN, SDLK_UNKNOWN), {}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh state, so no key held by an earlier case can affect the next.
        engine::PadState s;
        EXPECT_EQ(engine::translate_input(c.e, s), c.want) << c.e.key.keysym.sym;
    }
}

TEST(SdlInput, GamepadButtonsSpeakAsTheKeyboard) {
    struct Case {
        Uint8 button;
        const char* key;  // null: not ours
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
        {SDL_CONTROLLER_BUTTON_A, "Return"},       {SDL_CONTROLLER_BUTTON_B, "Escape"},
        {SDL_CONTROLLER_BUTTON_START, "Menu"},     {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "F"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Tab"}, {SDL_CONTROLLER_BUTTON_Y, "Tab"},
        {SDL_CONTROLLER_BUTTON_X, nullptr},        {SDL_CONTROLLER_BUTTON_BACK, nullptr},
    };
    for (const Case& c : cases) {
        engine::PadState s;
        Changes down = c.key ? Changes{{c.key, true}} : Changes{};
        Changes up = c.key ? Changes{{c.key, false}} : Changes{};
        // The state remembers what is held: the first press reports the key, a second press
        // without a release reports nothing, and the same goes for releases. Buttons with a null
        // key give no changes in all four calls.
        EXPECT_EQ(engine::translate_input(button(SDL_CONTROLLERBUTTONDOWN, c.button), s), down) << int(c.button);
        EXPECT_EQ(engine::translate_input(button(SDL_CONTROLLERBUTTONDOWN, c.button), s), Changes{}) << "held once";
        EXPECT_EQ(engine::translate_input(button(SDL_CONTROLLERBUTTONUP, c.button), s), up) << int(c.button);
        EXPECT_EQ(engine::translate_input(button(SDL_CONTROLLERBUTTONUP, c.button), s), Changes{});
    }
}

TEST(SdlInput, TheLeftStickHoldsAnArrowPastItsTravelAndLetsGoNearTheMiddle) {
    // One state runs through all the steps, so their order matters: the same 12000 presses nothing
    // from rest, yet keeps Right held after 20000 has pressed it. The gap between the press and
    // release points stops a stick resting near one limit from flickering.
    engine::PadState s;
    const Uint8 x = SDL_CONTROLLER_AXIS_LEFTX, y = SDL_CONTROLLER_AXIS_LEFTY;
    struct Step {
        Uint8 axis;
        Sint16 value;
        Changes want;
    } steps[] = {
        {x, 12000, {}},                                 // not far enough to press
        {x, 20000, {{"Right", true}}},
        {x, 12000, {}},                                 // not back far enough to let go
        {x, 32767, {}},
        {x, -32768, {{"Right", false}, {"Left", true}}},  // straight across
        {x, 0, {{"Left", false}}},
        {y, -20000, {{"Up", true}}},                    // SDL's y grows downwards
        {y, 20000, {{"Up", false}, {"Down", true}}},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, {}},        // the right stick is not ours
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, {}},
    };
    for (const Step& st : steps)
        EXPECT_EQ(engine::translate_input(axis(st.axis, st.value), s), st.want) << int(st.axis) << " " << st.value;
}

TEST(SdlInput, ARemovedGamepadLetsGoOfWhatItHeldAndNoOtherPads) {
    engine::PadState s;
    // Pad 1 holds Return by its button and Left by its stick, while pad 2 holds Escape. The
    // changes returned here are ignored, as only the state they leave matters.
    engine::translate_input(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A, 1), s);
    engine::translate_input(axis(SDL_CONTROLLER_AXIS_LEFTX, -30000, 1), s);
    engine::translate_input(button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B, 2), s);
    EXPECT_EQ(engine::translate_input(removed(1), s), (Changes{{"Return", false}, {"Left", false}}));
    // The first removal forgot the pad's keys, so a second one has nothing left to release.
    EXPECT_EQ(engine::translate_input(removed(1), s), Changes{});
    // Pad 2's release still reports Escape, which shows that removing pad 1 left its held key in
    // the state.
    EXPECT_EQ(engine::translate_input(button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B, 2), s),
              (Changes{{"Escape", false}}));
}

// Counts what reaches the host's side.
struct SeenKeys final : engine::KeyInput {
    void key(const std::string& name, bool down) override { keys.push_back({name, down}); }
    void before_frame() override { ++frames; }
    Changes keys;
    int frames = 0;
};

// The real loop in SDL's window-less video driver, fed with pushed events.
class WindowLoop : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video starts, so it has to be set before open_window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        opts.scale = 0.25f;
        opts.sound = false;
        // The options hold a bare pointer to the fixture's own recorder, which outlives the window
        // because TearDown closes it before the members are destroyed.
        opts.keys = &seen;
        std::string why;
        // A machine where the window can't open skips the test with the reason instead of failing
        // it. GoogleTest still calls TearDown after a skip in SetUp.
        if (!engine::open_window(opts, &why)) GTEST_SKIP() << why;
    }
    void TearDown() override {
        engine::close_window();
        unsetenv("SDL_VIDEODRIVER");
    }
    harness::Game g;
    SeenKeys seen;
    engine::WindowOptions opts;
};

TEST_F(WindowLoop, EscapeGoesToTheKeysAndClosingTheWindowQuits) {
    // SDL copies pushed events into its queue, so the loop variable may go away; both events wait
    // there until run_window polls them.
    for (SDL_Event e : {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}) SDL_PushEvent(&e);
    // The replay's quit ends the first run, as Escape is expected not to.
    auto events = engine::parse_replay("at 0.25 quit");
    opts.replay = *events;
    std::string why;
    ASSERT_TRUE(engine::run_window(opts, &why)) << why;
    EXPECT_EQ(seen.keys, (Changes{{"Escape", true}, {"Escape", false}}));
    // A quarter of a second at 60 frames a second is 15 frames, so a run that stopped at Escape
    // would fall short.
    EXPECT_GE(seen.frames, 15) << "Escape did not end the run";

    // With the replay emptied, no scripted quit remains, and the SDL_QUIT event is what lets the
    // second run return.
    opts.replay.clear();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(engine::run_window(opts, &why)) << why;
}

}  // namespace
