/*
 * Runs VersionUp::version_check() on a recording store and checks which steps run, what they
 * write, and that an interrupted upgrade can be completed. The "version_check" key holds the last
 * finished step, and the steps after it run in order up to 7. The evidence comes from the store:
 * preload() fills in values without logging them, writes and flush_at record what the upgrade did,
 * and cut_at makes the store throw StoreCut to imitate a device that stops.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/core/VersionUp.hpp"
#include "recording_store.hpp"

using namespace ril;
using ril_test::RecordingStore;
using ril_test::StoreCut;
using ril_test::use_recording_store;

namespace {
// Keys each upgrade step writes (besides "version_check").
const std::map<int, std::set<std::string>> kStepKeys = {
    {1, {"item_data604", "item_data611", "item_data615", "item_data619", "item_data625", "ruura_name37"}},
    {2, {"max_coupon", "coupon_get7"}},
    {3, {"item_data313", "item_data314"}},
    {4, {"max_coupon", "coupon_get2", "coupon_get4", "coupon_get5", "coupon_get8", "coupon_get9", "coupon_get10"}},
    {5, {"reviewurl"}},
    {6, {"item110"}},
    {7, {"item626", "item_data626", "item_buy626", "item_sell626", "item_buy619", "item_sell619"}},
};
}  // namespace

TEST(VersionUp, RunsExactlyTheStepsAfterTheStoredOne) {
    struct Case {
        std::optional<int> stored;
        int first_step;  // 8: none
    };
    // A stored 9 is above the last step, so nothing runs and it isn't lowered to 7; -4 behaves
    // like an absent value.
    const Case cases[] = {{std::nullopt, 1}, {0, 1}, {3, 4}, {6, 7}, {7, 8}, {9, 8}, {-4, 1}};
    for (const auto& c : cases) {
        auto& s = use_recording_store();
        if (c.stored) s.preload("version_check", *c.stored);

        VersionUp::version_check();

        std::set<std::string> expected;
        // The expected keys are the union over the steps that run, so max_coupon, written by steps
        // 2 and 4, counts once.
        for (int step = c.first_step; step <= 7; ++step) expected.insert(kStepKeys.at(step).begin(), kStepKeys.at(step).end());
        const int steps = 8 - c.first_step;
        if (steps > 0) expected.insert("version_check");
        const char* label = c.stored ? "" : "absent";
        EXPECT_EQ(s.written_keys(), expected) << label << (c.stored ? *c.stored : 0);
        // One flush for each step: a stored 3 runs steps 4 to 7 and flushes 8 - 4 = 4 times.
        EXPECT_EQ(s.flush_at.size(), static_cast<size_t>(steps)) << label << (c.stored ? *c.stored : 0);
        EXPECT_EQ(get_int("version_check"), c.stored && *c.stored > 7 ? *c.stored : 7);
        EXPECT_FALSE(engine::store().has("coupon_get3"));
        EXPECT_FALSE(engine::store().has("coupon_get6"));
    }
}

TEST(VersionUp, ValuesOfAFullUpgrade) {
    use_recording_store();
    set_int("english", 1);  // the upgrade writes Japanese whatever the language
    VersionUp::version_check();
    EXPECT_EQ(get_string("item_data615"), "戦闘勝利後の取得リルが2倍になる\n※１人のみ有効");
    EXPECT_EQ(get_string("ruura_name37"), "老人の家");
    EXPECT_EQ(get_string("item_data314"), "素晴らしい防御力を誇る真の騎士のための聖盾");
    EXPECT_EQ(get_string("item110"), "アイアンソード");
    EXPECT_EQ(get_string("item626"), "聖霊剣装備");
    EXPECT_EQ(get_string("reviewurl"), review_page_address());
    // steps 2 then 4: the later one wins
    const std::pair<const char*, int> ints[] = {
        {"max_coupon", 10}, {"coupon_get2", 2}, {"coupon_get4", 2}, {"coupon_get5", 2}, {"coupon_get7", 1},
        {"coupon_get8", 1}, {"coupon_get10", 1}, {"item_buy626", 2}, {"item_sell626", 2}, {"item_sell619", 2}};
    // The fallback of -1 tells an absent key from a stored 0. coupon_get7 keeps its 1 from step 2,
    // because step 4 doesn't write it.
    for (const auto& [k, v] : ints) EXPECT_EQ(get_int(k, -1), v) << k;
}

TEST(VersionUp, SecondRunWritesNothing) {
    auto& s = use_recording_store();
    VersionUp::version_check();
    auto before = engine::store().entries();
    s.clear_log();
    VersionUp::version_check();
    EXPECT_TRUE(s.writes.empty());
    EXPECT_TRUE(s.flush_at.empty());
    auto after = engine::store().entries();
    // Sizes must agree before the loop indexes both lists side by side.
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
}

TEST(VersionUp, AStoreCutOffMidStepFinishesTheStepOnTheNextStart) {
    // Stop the device after every possible number of writes, restart from what was persisted,
    // and check that the upgrade still ends complete.
    use_recording_store();
    VersionUp::version_check();
    auto complete = engine::store().entries();

    // cut is the number of writes let through before the store throws.
    for (long cut = 0; cut < 30; ++cut) {
        auto& s = use_recording_store();
        s.cut_at = cut;
        bool stopped = false;
        try {
            VersionUp::version_check();
        } catch (const StoreCut&) {
            stopped = true;
        }
        // A run that got to its end made no more writes than this, so larger cuts would only
        // repeat it.
        if (!stopped) break;
        // Copied by value, because s refers to the store that the next call replaces.
        auto persisted = s.writes;
        auto& restarted = use_recording_store();
        for (const auto& w : persisted) restarted.preload(w.key, w.value);
        VersionUp::version_check();
        auto got = engine::store().entries();
        // This holds only if a step stores its number after its other keys. With the number first,
        // a cut right behind it would make the next start skip the step and leave keys missing.
        ASSERT_EQ(got.size(), complete.size()) << "cut after " << cut << " writes";
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].value, complete[i].value) << got[i].key;
    }
}
