#pragma once
// Continue from the title: clears the hand-over keys and opens the scene the stored state resumes
// in (the second party's chapter opening, a church town for a knocked-out party, or the place of
// "lastmap"), always through a 1 s fade.

namespace ril {

inline constexpr float kContinueFade = 1.0f;
inline constexpr int revival_entry = 99;

enum class ContinueResult {
    NotStarted,  // "opning" 0: there is nothing to continue
    Opened,      // a scene change was asked for
};

ContinueResult continue_game();

// Opens the church town of "death_return" at its revival entry: where a place no table knows
// falls back to, so the game can always go on.
void open_revival_town(float fade);

}  // namespace ril
