#pragma once
// The initial game state, written by the title right before a new game (or new game plus) opens.
#include <string>

namespace ril {

// Address of the review page opened by the ending: the build setting "review_page" (the host's
// --set review_page=...), with a default of the build.
std::string review_page_address();

class Common_data {
public:
    // New game, or new game plus while "newgameplus" is non-zero: keeps the characters, purses,
    // coins, rubies, orbs, bought abilities, "gameclear" and "encount_cancel"; rewrites the rest.
    static void newgame_dataset();
};

}  // namespace ril
