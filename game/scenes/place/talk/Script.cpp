/*
 * Builds the speaker of a line from a party number, pairing the name held by Common with a fixed
 * English one.
 */
#include "game/scenes/place/talk/Script.hpp"

#include "game/core/Common.hpp"

namespace ril::place::talk {

namespace {
// The party's names as the English lines show them.
constexpr const char* kEnglishNames[] = {"", "Sid", "Loussier", "Crack", "Dyze", "Crowley", "Zuzize", "Kaya", "Solvite"};
}

// Both name tables carry a blank entry 0, so pc 1 to 8 indexes them directly; any other number
// gives an empty Speaker.
Speaker party_speaker(int pc, int face) {
    static const Common names;
    const char* ja[] = {"",
                        names.chara_name1,
                        names.chara_name2,
                        names.chara_name3,
                        names.chara_name4,
                        names.chara_name5,
                        names.chara_name6,
                        names.chara_name7,
                        names.chara_name8};
    if (pc < 1 || pc > 8) return Speaker{};
    return Speaker{ja[pc], kEnglishNames[pc], pc, face};
}

}  // namespace ril::place::talk
