// Who stands still while the party menu is open: most people freeze, and some places keep theirs
// moving (the storehouse's minister, the railway line's and the barrier's researchers, Bikuni by
// her shrine, the gate keeper), while the flames of the sanctuary's hall freeze like people.
#include <string>

#include "nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

using MenuPeople = NishiTest;

TEST_F(MenuPeople, SomePlacesKeepTheirPeopleMovingUnderTheMenu) {
    struct Case { const char* cls; int stage, entry, person; const char* anime; bool keeps; } cases[] = {
        {"Map40_1", 60, 0, 1, "FRONT1", true},
        {"Map97_1", 127, 0, 1, "FRONT1", true},  {"Map97_1", 127, 0, 2, "RIGHT2", true},
        {"Map98_1", 127, 0, 1, "BACK1", true},   {"Map98_1", 127, 0, 2, "LEFT2", true},
        {"Map57_1", 80, 10, 1, "FRONT1", true},  {"Map21_1", 30, 1, 1, "FRONT1", true},
        {"Map80_1", 120, 34, 1, "FRONT1", false}, {"Map50_1", 72, 0, 1, "LEFT1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " person " + std::to_string(c.person));
        auto* p = static_cast<place::ContentPlace*>(build(c.cls, c.stage, c.entry));
        ASSERT_NE(p, nullptr);
        const auto& hum = p->rec().hum;
        ASSERT_LT(static_cast<std::size_t>(c.person), hum.size());
        ASSERT_NE(hum[c.person], nullptr);
        g.advance_seconds(0.3);
        ASSERT_EQ(get_int("eventstop"), 0) << "no story holds the map";
        set_int("menu", 1);
        flush();
        g.advance_seconds(0.3);
        EXPECT_EQ(hum[c.person]->anime(), c.keeps ? c.anime : "");
        set_int("menu", 0);
        flush();
        g.advance_seconds(0.3);
        EXPECT_EQ(hum[c.person]->anime(), c.anime);
    }
}

}  // namespace
}  // namespace ril::test
