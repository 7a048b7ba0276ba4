// The walker's rules, each broken by a small made-up place of its own: a missing figure, a covered
// window, a voice asked for twice, a talk that never ends, a portrait off the screen, a figure
// beyond the floor. A place that keeps them all shows none.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "tools/walker/Walker.hpp"

namespace ril {

// A made-up shell whose hook asks for the line's voice once more (the fault rule 3 catches).
class WalkerEcho : public place::talk::TalkScene<WalkerEcho> {
public:
    WalkerEcho() {
        register_hook("echo", [this] { talk.common().voice_select(kaiwa_cnt); });
    }
    static std::vector<std::string> hook_names() { return {"echo"}; }
};

namespace {

struct WalkerCase {
    const char* cls;
    int rule;  // 0: none broken
    int line;  // the row the fault names
    const char* what;  // a part of its message
};

std::string walker_fixture(const std::string& cls) {
    return std::string("tests/fixtures/content/walker/") + cls + ".yaml";
}

// Each made-up place on a catalogue row and content of its own, once for the binary.
void put_walker_places() {
    static const bool done = [] {
        const char* names[] = {"WalkerClean", "WalkerFigure", "WalkerCover", "WalkerEcho", "WalkerEndless", "WalkerAside", "WalkerBeyond"};
        int id = 950;
        for (const char* n : names) {
            add_made_up_place({n, id, id, FromId::Zero, nullptr, FromId::Zero, 0, false, false});
            ++id;
            std::ifstream in(std::string(RIL_FIXTURES) + "/content/walker/" + n + ".yaml");
            std::stringstream text;
            text << in.rdbuf();
            content::put_content(n, content::parse_content(walker_fixture(n), text.str()));
            if (std::string(n) != "WalkerEcho") place::register_content_place(n);
        }
        static place::ShellRegistration<WalkerEcho> echo("WalkerEcho");
        return true;
    }();
    (void)done;
}

TEST(WalkerRules, EachRuleFailsOnTheRowThatBreaksIt) {
    put_walker_places();
    const WalkerCase cases[] = {
        {"WalkerClean", 0, 0, ""},
        {"WalkerFigure", 1, 13, "move: no ghost in this build"},
        {"WalkerCover", 2, 13, "covered by \"area17.jpg\""},
        {"WalkerEcho", 3, 13, "plays its voice twice (event5_2.mp3)"},
        {"WalkerEndless", 4, 13, "does not end within 40 taps"},
        {"WalkerAside", 5, 13, "is off the screen"},
        {"WalkerBeyond", 6, 15, "\"npc4.png\" stands at 3000,720, beyond the floor"},
    };
    for (const WalkerCase& c : cases) {
        SCOPED_TRACE(c.cls);
        walker::Options o;
        o.classes = {c.cls};
        o.bounds.taps = 40;
        o.bounds.seconds = 20;
        const walker::Report r = walker::walk(o);
        EXPECT_EQ(r.places, 1);
        EXPECT_EQ(r.talks, 2) << "the spot, in both languages";
        if (c.rule == 0) {
            EXPECT_TRUE(r.faults.empty()) << r.faults.front().text();
            EXPECT_EQ(r.ended, 2);
            continue;
        }
        ASSERT_FALSE(r.faults.empty());
        for (const walker::Fault& f : r.faults) {
            EXPECT_EQ(f.rule, c.rule) << f.text();
            EXPECT_EQ(f.where, walker_fixture(c.cls) + ":" + std::to_string(c.line)) << f.text();
        }
        EXPECT_NE(r.faults.front().what.find(c.what), std::string::npos) << r.faults.front().text();
        EXPECT_EQ(r.by_rule(c.rule), static_cast<int>(r.faults.size()));
    }
}

}  // namespace
}  // namespace ril
