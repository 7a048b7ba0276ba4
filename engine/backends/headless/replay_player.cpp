/*
 * Feeds a parsed replay to the running game, one call of before_frame ahead of each director step.
 * Events that are due become touches on the director, key changes on KeyInput or pictures of the
 * canvas. A tap or a key press spans two calls: the press ends the first, and the release opens
 * the next, so the game steps one frame with it held. A false return stops the replay, with the
 * reason in error_.
 */
#include <filesystem>

#include "engine/director.hpp"
#include "engine/keys.hpp"
#include "engine/menu.hpp"
#include "engine/replay.hpp"

namespace engine {

// The events must be in order of time, since playing stops at the first one not yet due. keys may
// be null as long as the script has no key events.
ReplayPlayer::ReplayPlayer(std::vector<ReplayEvent> events, std::string shots_dir, KeyInput* keys)
    : events_(std::move(events)), dir_(std::move(shots_dir)), keys_(keys) {}

// A pending release counts as unfinished, so a script that ends in a tap still gets its finger
// lifted.
bool ReplayPlayer::finished() const { return next_ >= events_.size() && !lift_pending_ && key_pending_.empty(); }

bool ReplayPlayer::before_frame(double now, Canvas& canvas) {
    Director& d = director();
    // Releases come before new events, so a tap due now finds finger 0 already up.
    if (lift_pending_) {
        d.touch_ended(0, Vec2{lift_x_, lift_y_});
        lift_pending_ = false;
    }
    if (!key_pending_.empty()) {
        // keys_ cannot be null here: a key becomes pending only after the null test below.
        keys_->key(key_pending_, false);
        key_pending_.clear();
    }
    // Half a frame of slack so "at 1.5" is the frame starting at 1.5 s despite rounding.
    while (!quit_ && next_ < events_.size() && events_[next_].at <= now + 1e-6) {
        const ReplayEvent& ev = events_[next_++];
        auto where = "replay line " + std::to_string(ev.line) + ": ";
        Vec2 p{ev.x, ev.y};
        switch (ev.kind) {
            case ReplayEvent::Kind::TapPicture: {
                // Looked up when the event plays, so the picture must be showing in the scene as
                // it stands at that moment.
                Node* n = d.find_topmost_showing(ev.name);
                if (!n) {
                    error_ = where + "nothing visible shows \"" + ev.name + "\"";
                    return false;
                }
                p = rect_center(tap_box(n));
                [[fallthrough]];
            }
            case ReplayEvent::Kind::Tap:
                d.touch_began(0, p);
                lift_pending_ = true;
                lift_x_ = p.x;
                lift_y_ = p.y;
                return true;  // the finger lifts next frame; later events wait for it
            case ReplayEvent::Kind::Down:
                d.touch_began(ev.id, p);
                break;
            case ReplayEvent::Kind::Move:
                d.touch_moved(ev.id, p);
                break;
            case ReplayEvent::Kind::Up:
                d.touch_ended(ev.id, p);
                break;
            case ReplayEvent::Kind::Shot: {
                // Without a shots folder the shot is skipped and the replay goes on.
                if (dir_.empty()) break;
                std::error_code ec;
                std::filesystem::create_directories(dir_, ec);
                std::string path = (std::filesystem::path(dir_) / (ev.name + ".png")).string();
                // Shows the effect of events already sent in this call, but not of this frame's
                // step, which comes later.
                d.draw(canvas);
                std::string why;
                if (!canvas.write_png(path, &why)) {
                    error_ = where + "cannot write the shot: " + why;
                    return false;
                }
                shots_.push_back(path);
                break;
            }
            case ReplayEvent::Kind::Key:
            case ReplayEvent::Kind::KeyDown:
            case ReplayEvent::Kind::KeyUp:
                if (!keys_) {
                    error_ = where + "keys are not taken here";
                    return false;
                }
                keys_->key(ev.name, ev.kind != ReplayEvent::Kind::KeyUp);
                if (ev.kind == ReplayEvent::Kind::Key) {
                    key_pending_ = ev.name;
                    return true;  // released next frame, as a tap lifts
                }
                break;
            case ReplayEvent::Kind::Quit:
                // run_headless tests quit() right after this call, so the frame is not stepped.
                quit_ = true;
                break;
        }
    }
    return true;
}

}  // namespace engine
