// Cut-scenes draw the party, and the figures standing in for it, with the party's own sheets by
// the place's rule (the costume set where the place shows it, the slot keys where the place reads
// those), or with the fixed sheets a scene names. Each case sets a costume set that only the
// party's rule would show.
#include <functional>
#include <string>
#include <vector>

#include "game/places/homeland/Map2_1.hpp"
#include "game/places/world/Map10_1.hpp"
#include "talk_scene_fixture.hpp"

namespace ril::test {
namespace {

class PartySheets : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("encount_cancel", 1);
        set_int("member", 3);
        set_int("dlc", 1);
        for (int s = 1; s <= 3; ++s) set_int(key("member%d_dlc1", s), 6 + s);  // sheets 7, 8, 9
        flush();
    }
    static std::string picture(engine::Sprite* s) { return s ? s->picture() : "(no sprite)"; }
    // The picture's sheet: "pc8_13.png" is sheet 8.
    static int sheet(const std::string& picture) { return std::atoi(picture.c_str() + 2); }
};

TEST_F(PartySheets, CutScenesDrawThePartysOwnSheetsOrTheSheetsTheyName) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> state;
        std::function<place::PlaceLayer*()> open;
        const char* who;  // "leader", "member2", "member3" or a figure
        int sheet;
        const char* picture = nullptr;  // the whole picture, where the walk code is fixed too
    };
    auto place = [this](const char* cls, int entry) {
        return [this, cls, entry]() -> place::PlaceLayer* { return open_place(cls, entry, entry); };
    };
    auto castle = [this](int entry) { return [this, entry]() -> place::PlaceLayer* { return open<Map2_1>(entry, entry); }; };
    // The warp shrine pictures the party from the slot keys, whatever the costume set.
    auto shrine_room_8 = [this]() -> place::PlaceLayer* {
        set_int("area_map", 8);
        set_int("member1", 4);
        flush();
        return open<Map10_1>(1, 8);
    };
    const Case cases[] = {
        {"the stranger in the shrine", {{"story_flg", 38}}, shrine_room_8, "leader", 4, "pc4_9.png"},
        {"the throne at the alarm", {{"story_flg", 7}}, castle(4), "leader", 7},
        {"the throne at the farewell", {{"story_flg", 10}}, castle(4), "figure0", 8},
        // These scenes name their own sheets: the first party as it set out, whatever the
        // costume set or the slots hold.
        {"the farewell in the lobby", {{"story_flg", 37}, {"map24flg", 7}}, place("Map24_3", 1), "leader", 1, "pc1_9.png"},
        {"Loussier waits by the door", {{"story_flg", 37}, {"map24flg", 9}, {"member2", 5}}, place("Map24_2", 0), "lou", 2},
        {"the camp at the fire", {{"story_flg", 45}, {"map26flg", 2}}, place("Map26_1", 5), "leader", 1, "pc1_1.png"},
        {"the camp at the fire", {{"story_flg", 45}, {"map26flg", 2}}, place("Map26_1", 5), "member2", 2, "pc2_13.png"},
        {"the camp at the fire", {{"story_flg", 45}, {"map26flg", 2}}, place("Map26_1", 5), "member3", 10, "pc10_5.png"},
        {"the temple's stand-ins", {{"story_flg", 48}}, place("Map28_1", 0), "sid", 1},
        {"the temple's stand-ins", {{"story_flg", 48}}, place("Map28_1", 0), "lou", 2},
        {"the temple's stand-ins", {{"story_flg", 48}}, place("Map28_1", 0), "crack", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.who);
        engine::set_store(engine::make_memory_store());
        SetUp();
        for (const auto& [k, v] : c.state) set_int(k, v);
        flush();
        place::PlaceLayer* l = c.open();
        ASSERT_NE(l, nullptr);
        g.advance_seconds(1.0);  // the story's first steps, and a walk frame or two
        const std::string who = c.who;
        const int slot = who == "leader" ? 1 : who == "member2" ? 2 : who == "member3" ? 3 : 0;
        auto* talk = dynamic_cast<place::talk::TalkPlace*>(l);
        ASSERT_NE(talk, nullptr);
        const std::string shown = picture(slot ? l->record().pc_sprite(slot - 1) : talk->figure(who));
        EXPECT_EQ(sheet(shown), c.sheet) << shown;
        if (c.picture) {
            EXPECT_EQ(shown, c.picture);
        }
    }
}

}  // namespace
}  // namespace ril::test
