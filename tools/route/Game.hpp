#pragma once
// The game run in-process as the host runs it headless (a fresh save in a data folder, seeded
// random numbers, frames of exactly 1/60 s), driven only by what a player has: touches on the
// screen, in design points, through the director as a replay's touches go (or, played by keys,
// the key presses a keyboard player would make for them).
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace ril {
class Battle;
class Battle2;
namespace place {
class PlaceLayer;
}
}  // namespace ril

namespace ril::route {

class KeyPlayer;

class Game {
public:
    struct Setup {
        std::uint64_t seed = 1;
        std::string data;                 // the data folder (made fresh by the caller)
        std::vector<std::string> assets;  // empty: "assets" beside the working or program folder
    };

    Game() = default;
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The store, the random source and the game's start-up, as the host does them.
    bool start(const Setup& s, std::string* why);

    // Frames of 1/60 s; a network request in flight is answered first, as headless runs do.
    void frame(int n = 1);
    void wait(double seconds) { frame(static_cast<int>(seconds * 60 + 0.5)); }
    double time() const { return static_cast<double>(frames_) / 60.0; }

    // From now on every touch is played as key presses (null: as touches again).
    void play_by_keys(KeyPlayer* keys) { keys_ = keys; }

    // One finger.
    void press(engine::Vec2 p);
    void move(engine::Vec2 p);
    void release();
    bool held() const { return down_; }
    // Press, a frame, release, a frame (a replay's tap).
    void tap(engine::Vec2 p);
    void tap(const engine::Node* n);
    bool tap_picture(const std::string& picture);
    engine::Node* picture(const std::string& picture) const;

    // The running scene's parts.
    engine::Scene* scene() const;
    bool in_transition() const;
    place::PlaceLayer* place() const;
    Battle* battle() const;
    Battle2* battle2() const;
    // The place class in force, "Battle", "Battle2", or the last scene class asked for.
    std::string where() const;

    bool shot(const std::string& path);
    // What the platform printed (alerts, addresses), for the failure messages.
    std::string platform_output() const { return out_.str(); }

private:
    std::uint64_t frames_ = 0;
    bool down_ = false;
    engine::Vec2 at_{};
    KeyPlayer* keys_ = nullptr;
    std::unique_ptr<engine::AppDelegate> delegate_;
    std::unique_ptr<engine::Canvas> canvas_;
    std::ostringstream out_;
    bool started_ = false;
};

}  // namespace ril::route
