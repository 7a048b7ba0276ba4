/*
 * Turns SDL key, gamepad button and left-stick events into presses and releases of named keys. Pad
 * buttons and stick directions borrow keyboard names, so the receiver needs no gamepad code.
 * PadState, owned by the caller, must persist between calls: pad events are compared with what it
 * holds, and only changes come out.
 */
#include "engine/sdl_input.hpp"

#include <cstdlib>

namespace engine {

namespace {

const char* button_key(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Right";
        case SDL_CONTROLLER_BUTTON_A: return "Return";
        case SDL_CONTROLLER_BUTTON_B: return "Escape";
        case SDL_CONTROLLER_BUTTON_START: return "Menu";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "F";
        // The focus over the buttons, where the d-pad walks.
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_Y: return "Tab";
        default: return nullptr;
    }
}

// The arrow an axis now holds, given the one it held.
std::string stick_arrow(int value, const std::string& held, const char* minus, const char* plus) {
    const std::string side = value < 0 ? minus : plus;
    // Two thresholds stop flicker: a held arrow lasts while the value exceeds kStickRelease, but a
    // new one must pass kStickPress. The value is an int, so abs(-32768) gives 32768 without
    // overflow.
    if (held == side && std::abs(value) > kStickRelease) return held;
    if (std::abs(value) > kStickPress) return side;
    return {};
}

}  // namespace

std::vector<KeyChange> translate_input(const SDL_Event& e, PadState& state) {
    std::vector<KeyChange> out;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat would otherwise look like fresh presses, as keyboard keys are not
            // tracked in state.
            if (e.key.repeat) break;
            const char* name = SDL_GetKeyName(e.key.keysym.sym);
            if (name && *name) out.push_back({name, e.type == SDL_KEYDOWN});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = button_key(e.cbutton.button);
            if (!name) break;
            auto& held = state.pads[e.cbutton.which].buttons;
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // Left shoulder and Y share Tab: pressing one while the other holds it inserts
            // nothing, so no second press is sent.
            if (down ? held.insert(name).second : held.erase(name) > 0) out.push_back({name, down});
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) break;
            PadState::Pad& pad = state.pads[e.caxis.which];
            std::string& held = x ? pad.stick_x : pad.stick_y;
            // SDL's y axis grows downwards.
            std::string now = x ? stick_arrow(e.caxis.value, held, "Left", "Right")
                                : stick_arrow(e.caxis.value, held, "Up", "Down");
            if (now == held) break;
            // Release goes before press, so a stick flung from Left to Right in one event never
            // holds both.
            if (!held.empty()) out.push_back({held, false});
            if (!now.empty()) out.push_back({now, true});
            held = now;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = state.pads.find(e.cdevice.which);
            if (it == state.pads.end()) break;
            // An unplugged pad sends no more releases, so whatever it held is let go here before
            // its entry is erased.
            for (const std::string& b : it->second.buttons) out.push_back({b, false});
            for (const std::string* s : {&it->second.stick_x, &it->second.stick_y})
                if (!s->empty()) out.push_back({*s, false});
            state.pads.erase(it);
            break;
        }
        default:
            break;
    }
    return out;
}

}  // namespace engine
