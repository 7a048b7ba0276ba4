#include <gtest/gtest.h>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/core/Keys.hpp"

TEST(MemoryStore, TypedValuesAndDefaults) {
    auto s = engine::make_memory_store();
    EXPECT_EQ(s->get_int("smargin", 80), 80);
    s->set_int("a", 7);
    s->set_float("pcmove", 0.135f);
    s->set_string("pcname1", "シド");
    s->set_bool("takara_check", true);
    s->set_double("gpsla", 35.681236);
    EXPECT_EQ(s->get_int("a"), 7);
    EXPECT_FLOAT_EQ(s->get_float("pcmove"), 0.135f);
    EXPECT_EQ(s->get_string("pcname1"), "シド");
    EXPECT_TRUE(s->get_bool("takara_check"));
    EXPECT_DOUBLE_EQ(s->get_double("gpsla"), 35.681236);
    auto e = s->entries();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].key, "a");  // sorted
}

TEST(Keys, PatternIsTheSameKeyAsTheLiteral) {
    EXPECT_EQ(ril::key("member%d", 2), "member2");
    EXPECT_EQ(ril::key("pc%i_item%i", 1, 15), "pc1_item15");
    std::string longer = ril::key("%s%d", std::string(200, 'x').c_str(), 1);
    EXPECT_EQ(longer.size(), 201u);
}

TEST(Random, SeededRepeatsAndScriptedComesFirst) {
    engine::SeededRandom a(42), b(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.next_u32(), b.next_u32());
    engine::ScriptedRandom r({3, 9});
    EXPECT_EQ(r.next_u32(), 3u);
    EXPECT_EQ(r.next_u32(), 9u);
    EXPECT_EQ(r.left(), 0u);
}
