#pragma once
// The money display: the purse in force, orbs and rubies across the top of the screen.
// The texts are formed here; the layer shows them in its three labels.
#include <string>

namespace ril {

class GoldLayer {
public:
    // "%d R" of the purse in force ("gold2" in the second party's chapter).
    static std::string gold_text();
    // "×%d" of "orb" and "ruby".
    static std::string orb_text();
    static std::string ruby_text();
};

}  // namespace ril
