// Desktop backend: the canvas shown through a streaming texture, letter-boxed; the mouse is finger 0,
// keys and gamepads go by name to the host's key input.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/application.hpp"
#include "engine/audio.hpp"
#include "engine/director.hpp"
#include "engine/keys.hpp"
#include "engine/render.hpp"
#include "engine/sdl_audio.hpp"
#include "engine/sdl_input.hpp"
#include "engine/sdl_window.hpp"
#include "engine/standing_box.hpp"

namespace engine {

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool sound = false;
    bool pads = false;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
};

Window& win() {
    static Window w;
    return w;
}

// The largest window of the design's shape that fits the usable screen (never above 1:1).
void initial_size(float scale, int& w, int& h) {
    if (scale <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        scale = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            // Leave room for the title bar.
            scale = std::min({1.0f, usable.w * 0.95f / kDesignWidth, (usable.h - 40) * 0.95f / kDesignHeight});
            scale = std::max(scale, 0.2f);
        }
    }
    w = std::max(1, static_cast<int>(std::lround(kDesignWidth * scale)));
    h = std::max(1, static_cast<int>(std::lround(kDesignHeight * scale)));
}

Vec2 mouse_to_design(int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win().window, &ww, &wh);
    return window_to_design(letterbox(ww, wh), static_cast<float>(x), static_cast<float>(y));
}

void present(const Canvas& canvas) {
    Window& w = win();
    SDL_UpdateTexture(w.texture, nullptr, canvas.pixels(), canvas.width() * 4);
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(w.renderer, &ow, &oh);  // pixels, which may exceed window points
    Viewport v = letterbox(ow, oh);
    SDL_Rect dst{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                 static_cast<int>(std::lround(v.w)), static_cast<int>(std::lround(v.h))};
    SDL_RenderCopy(w.renderer, w.texture, nullptr, &dst);
    SDL_RenderPresent(w.renderer);
}

}  // namespace

bool open_window(const WindowOptions& opts, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        close_window();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display");
    // Without a display SDL can fall back to drivers that show nothing; a window nobody sees would
    // run for ever, so say so unless such a driver was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy") && !asked) {
        SDL_SetError("only a driver that shows nothing is available");
        return fail("no display");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    int w, h;
    initial_size(opts.scale, w, h);
    Window& s = win();
    s.window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) return fail("cannot open a window");
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) return fail("cannot draw in the window");
    s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                  static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    if (!s.texture) return fail("cannot make the frame texture");
    // Gamepads are a nicety: a machine without the subsystem still plays with keys and mouse.
    s.pads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (opts.sound) {
        if (auto backend = make_sdl_audio_backend()) {
            set_audio_backend(std::move(backend));
            s.sound = true;
        }
    }
    return true;
}

void close_window() {
    Window& s = win();
    if (s.sound) set_audio_backend(nullptr);
    for (auto& [id, c] : s.controllers) SDL_GameControllerClose(c);
    if (s.pads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    s = Window{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void toggle_full_screen() {
    Window& s = win();
    if (!s.window) return;
    const bool full = (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(s.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool show_window_alert(const std::string& title, const std::string& message) {
    StandingBox standing;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), win().window) == 0;
}

bool run_window(const WindowOptions& opts, std::string* error) {
    Window& s = win();
    if (!s.window) {
        if (error) *error = "no window";
        return false;
    }
    Canvas canvas;
    ReplayPlayer player(opts.replay, opts.shots_dir, opts.keys);
    PadState pads;
    const bool replaying = !opts.replay.empty();
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    std::uint64_t frame = 0;
    bool mouse_down = false, minimised = false;
    // The window shows the canvas as it was at its last present; a still screen presents nothing
    // (a software GL spends most of a core on presents). The window's own events ask for the
    // same frame again: it was uncovered, resized or restored, or lost its textures.
    bool show_again = true;
    std::uint64_t shown = 0;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (opts.keys)
                for (const KeyChange& k : translate_input(e, pads)) opts.keys->key(k.name, k.down);
            switch (e.type) {
                case SDL_QUIT:  // every change is saved as it happens
                    return true;
                case SDL_CONTROLLERDEVICEADDED:
                    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
                        if (!s.controllers.emplace(id, c).second) SDL_GameControllerClose(c);
                    }
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    if (auto it = s.controllers.find(e.cdevice.which); it != s.controllers.end()) {
                        SDL_GameControllerClose(it->second);
                        s.controllers.erase(it);
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && !mouse_down) {
                        mouse_down = true;
                        SDL_CaptureMouse(SDL_TRUE);
                        director().touch_began(0, mouse_to_design(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouse_down) director().touch_moved(0, mouse_to_design(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouse_down) {
                        mouse_down = false;
                        SDL_CaptureMouse(SDL_FALSE);
                        director().touch_ended(0, mouse_to_design(e.button.x, e.button.y));
                    }
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    show_again = true;
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SHOWN:
                        case SDL_WINDOWEVENT_EXPOSED:
                        case SDL_WINDOWEVENT_RESIZED:
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                        case SDL_WINDOWEVENT_MAXIMIZED:
                        case SDL_WINDOWEVENT_RESTORED:
                            show_again = true;
                            break;
                        default:
                            break;
                    }
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                        minimised = true;
                        if (opts.delegate) opts.delegate->did_enter_background();
                    } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                e.window.event == SDL_WINDOWEVENT_SHOWN) && minimised) {
                        minimised = false;
                        if (opts.delegate) opts.delegate->will_enter_foreground();
                    }
                    break;
                default:
                    break;
            }
        }
        // Fast forward steps several game frames for one shown; the replay's clock is game time.
        const int steps = opts.keys ? std::clamp(opts.keys->speed(), 1, 20) : 1;
        for (int i = 0; i < steps; ++i) {
            if (replaying) {
                if (!player.before_frame(static_cast<double>(frame) * kFrameSeconds, canvas)) {
                    if (error) *error = player.error();
                    return false;
                }
                if (player.quit()) return true;
            }
            if (opts.keys) opts.keys->before_frame();
            director().step_frame(kFrameSeconds);
            ++frame;
        }
        if (!minimised) {
            director().draw_if_changed(canvas);
            // A replay's shot may have drawn the canvas already: it still has to be shown.
            if (show_again || canvas.fingerprint() != shown) {
                present(canvas);
                shown = canvas.fingerprint();
                show_again = false;
            }
        }
        // Wall-clock pacing; after a long stall (a breakpoint, a slow disk) start afresh
        // instead of running a burst of frames.
        next += period;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now > next + 4 * period) {
            next = now;
        } else if (next > now) {
            Uint32 ms = static_cast<Uint32>((next - now) * 1000 / freq);
            if (ms > 0) SDL_Delay(ms);
        }
    }
}

}  // namespace engine
