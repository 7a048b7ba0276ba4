#pragma once
// The check-in shrine: one room with three entrances (from Field2, Field8 and Field13_1), four
// people, and the keeper who opens the check-in overlay. Tables, people and talks are in
// Map116_1.yaml; the opening of the overlay is the shell's.
#include <string>
#include <vector>

#include "game/games/GPSLayer.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map116_1cls : place::PlaceRecord {
    // The overlay object the keeper's line prepares the overlay on; never set up nor added.
    GPSLayer gps_obj;
};

class Map116_1 : public place::talk::TalkScene<Map116_1, Map116_1cls> {
public:
    Map116_1();
    static std::vector<std::string> hook_names() { return {"keeper"}; }

    bool init();
    // Shows the overlay over the scene and holds the map for it.
    void gps_set();

    int area_map_no = 0;
    int dlc_flag = 0;

private:
    // The keeper's second line: the overlay, or (in Japanese with DLC content) the end of the talk.
    void keeper();
};

// The live build's record (null while no Map116_1 lives).
extern Map116_1cls*& m116_1;

}  // namespace ril
