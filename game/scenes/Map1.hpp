#pragma once
// The first town: a village with an item shop, an inn and, down a stair, a church. The saint
// joins the party here.
#include <map>
#include <vector>

#include "game/scenes/place/talk/Inn.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril {

struct Map1cls : place::PlaceRecord {};

class Map1 : public place::talk::TalkScene<Map1, Map1cls> {
public:
    Map1();
    static const place::PlaceDef& data();

    bool init();
    // The party-join's last step: the town rebuilt with the party of two.
    void event_set();
    void yado_set() { inn_.yado_set(); }
    void shop_set(int kind) { talk.shop_set(kind); }

protected:
    void make_cast() override;
    void on_build() override;
    void people_pause(bool paused) override;
    const std::vector<place::talk::TalkSpot>& talk_spots() const override;
    const std::vector<place::talk::Chest>* chest_table() const override;
    const place::talk::Conversation* conversation(int no) override;
    int answer(int no, int tag) override;

private:
    place::talk::Inn inn_;
    std::map<int, place::talk::Conversation> village_, church_;
    place::talk::Conversation chief_, join_;
};

// The live build's record (null while no Map1 lives).
extern Map1cls*& m1;

// The party-join conversation at the chief's (78 lines; the last step rebuilds the town).
place::talk::Conversation map1_join_conversation(Map1& scene);

}  // namespace ril
