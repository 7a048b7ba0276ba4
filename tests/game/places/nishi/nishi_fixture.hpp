#pragma once
// The ninth region's cave, shrine and village on the harness, with Sid, Loussier, Crack and
// Dyze, built as their callers build them at a story stage.
#include <string>
#include <vector>

#include "../minuma/minuma_fixture.hpp"

namespace ril::test {

class NishiTest : public MinumaTest {
protected:
    place::PlaceLayer* build(const char* cls, int stage, int entry, int start_pos = -1) {
        set_int("story_flg", stage);
        flush();
        return open_class(cls, start_pos < 0 ? entry : start_pos, entry);
    }
    // The scene asked for last, or an empty request.
    SceneRequest last_request() const {
        return scene_requests().empty() ? SceneRequest{} : scene_requests().back();
    }

    // The leader's sheet ("member1") at walk code `dir`.
    static std::string leader_picture(int dir) {
        return "pc" + std::to_string(get_int("member1")) + "_" + std::to_string(dir) + ".png";
    }
    // A battle left from the part whose entry is `entry`, at (x, y) facing `dir`, reopens the
    // place at entry 0 on that part and point, the battle's marks cleared.
    place::ContentPlace* check_battle_return(const char* cls, int stage, int entry, int part, int x, int y, int dir) {
        set_int("battle_flg", 1);
        set_int("bposx", x);
        set_int("bposy", y);
        set_int("bmove", dir);
        auto* p = static_cast<place::ContentPlace*>(build(cls, stage, 0, entry));
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        EXPECT_EQ(p->part, part);
        EXPECT_EQ(p->pc_x, x);
        EXPECT_EQ(p->pc_y, y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(dir));
        EXPECT_EQ(get_int("battle_flg"), 0);
        EXPECT_EQ(get_int("start_pos"), 0);
        return p;
    }

    struct EntryCase {
        int stage, entry, part;
        const char* tmx;
        int x, y, dir, lastmap;
    };
    // Each entry builds its part and tile map, stands the leader (drawn from "member1"'s sheet) on
    // its start facing its way, records the part's map id and plays the place's music.
    void check_entries(const char* cls, const char* music, const std::vector<EntryCase>& cases) {
        for (const EntryCase& c : cases) {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
            auto* p = static_cast<place::ContentPlace*>(build(cls, c.stage, c.entry));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->part, c.part);
            EXPECT_EQ(p->tmx, c.tmx);
            EXPECT_EQ(p->pc_x, c.x);
            EXPECT_EQ(p->pc_y, c.y);
            EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.dir));
            EXPECT_EQ(get_int("lastmap"), c.lastmap);
            EXPECT_EQ(g.music(), music);
        }
    }

    // The escape spell, cast from a build at `entry`, leaves for the world map's entry beside
    // the mouth "iriguti" names (0 and 1 in turn), through 3 s, the spell and the menu cleared.
    void check_escape(const char* cls, int stage, int entry, int by_iriguti0, int by_iriguti1,
                      const char* world_map = "Field9") {
        for (int iriguti : {0, 1}) {
            SCOPED_TRACE(iriguti);
            set_int("iriguti", iriguti);
            ASSERT_NE(build(cls, stage, entry), nullptr);
            set_int("riremito", 1);
            flush();
            ASSERT_TRUE(until_request(0.5));
            EXPECT_EQ(last_request(), (SceneRequest{world_map, iriguti ? by_iriguti1 : by_iriguti0, 3.0f}));
            EXPECT_EQ(get_int("riremito"), 0);
            EXPECT_EQ(get_int("menu"), 0);
        }
    }
};

}  // namespace ril::test
