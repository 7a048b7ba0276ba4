/*
 * Checks the in-memory store, the key formatter and the random sources, with no file involved.
 * Typed setters fill a store, and typed getters read it back with a default for what is absent or
 * cannot be converted. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>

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
    // The earlier read of smargin with a default stored nothing, so only the five keys that were
    // set are counted.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].key, "a");  // sorted
}

// A number read under another type converts only when it fits; otherwise the reader's default.
TEST(MemoryStore, MismatchedReadsConvertWhenTheValueFits) {
    auto s = engine::make_memory_store();
    s->set_float("f_small", 2.75f);
    s->set_float("f_huge", 3.0e9f);
    s->set_float("f_nan", std::numeric_limits<float>::quiet_NaN());
    s->set_double("d_neg", -2147483648.0);
    s->set_double("d_over", 2147483648.0);
    s->set_double("d_wide", 1e300);
    s->set_string("text", "12");
    struct Case {
        const char* key;
        int as_int;
    };
    // Conversion cuts toward zero, so 2.75 reads as 2. The smallest int fits, but 2147483648.0 is
    // one past the largest and gives the reader's -1, as does the text "12", which is not parsed.
    const Case cases[] = {{"f_small", 2}, {"f_huge", -1}, {"f_nan", -1}, {"d_neg", -2147483647 - 1},
                          {"d_over", -1}, {"d_wide", -1}, {"text", -1}};
    for (const auto& c : cases) EXPECT_EQ(s->get_int(c.key, -1), c.as_int) << c.key;
    EXPECT_EQ(s->get_float("d_wide", 0.5f), 0.5f);
    EXPECT_DOUBLE_EQ(s->get_double("f_small"), 2.75);
    EXPECT_TRUE(s->get_bool("f_small"));
}

TEST(Keys, PatternIsTheSameKeyAsTheLiteral) {
    EXPECT_EQ(ril::key("member%d", 2), "member2");
    EXPECT_EQ(ril::key("pc%i_item%i", 1, 15), "pc1_item15");
    // 200 characters and one digit make 201, so a result cut to a short fixed buffer would show
    // here.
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
