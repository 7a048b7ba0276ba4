#pragma once
// Mamiya Village: the smith's forging picks a member and a kind by buttons and gives the piece
// from the file's table "forged", named in the lines. Tables and talks are in Map58_1.yaml.
#include <string>
#include <vector>

#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

class Map58_1 : public place::talk::TalkScene<Map58_1> {
public:
    Map58_1();
    static std::vector<std::string> hook_names() {
        return {"chara1", "chara2", "chara3", "chara4", "weapon", "armour", "confirm", "forged"};
    }

    // The piece for the chosen member and kind (0 when the table has no row).
    int forged_item() const;

private:
    // "%s ... %s" with the member's and the piece's names, in the language in force.
    std::string named(const char* text) const;

    int gift_chara_ = 1;
    int gift_kind_ = 1;  // 1 weapon, 2 armour
};

}  // namespace ril
