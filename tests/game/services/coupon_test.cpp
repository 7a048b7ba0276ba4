/*
 * Exercises the coupon-book rules on stored integers and plain values. The list of held kinds is
 * built from "max_coupon" and one "coupon_get" value per kind, and the page, turn and lookup calls
 * then work on that list or on its length. Kinds and their keys count from 1, while pages and
 * places on a page count from 0.
 */
#include "game/services/rules/Coupon.hpp"
#include "RulesFixture.hpp"

using namespace ril;
using namespace ril::menu_rules;

class CouponTest : public RulesTest {
protected:
    void book(int kinds) {
        S("max_coupon", kinds);
        for (int k = 1; k <= kinds; ++k) S(keys::coupon_get(k), 1);
    }
};

TEST_F(CouponTest, OnlyHeldCouponsAreInTheBook) {
    // The new-game state: kinds 2, 4 and 5 withdrawn.
    S("max_coupon", 10);
    // Entry k - 1 is the value for kind k. A stored 1 means held, so the 2 at kinds 2, 4 and 5
    // keeps them out of the list.
    const int got[] = {1, 2, 1, 2, 2, 1, 1, 1, 1, 1};
    for (int k = 1; k <= 10; ++k) S(keys::coupon_get(k), got[k - 1]);
    S("coupon_get11", 1);  // beyond "max_coupon"
    EXPECT_EQ(Coupon_Set(), (std::vector<int>{1, 3, 6, 7, 8, 9, 10}));
}

TEST_F(CouponTest, TwelveMakeOnePageAndAThirteenthASecond) {
    book(12);
    auto kinds = Coupon_Set();
    // This is the highest page index, not a number of pages: 12 kinds give 0 and 13 give 1.
    EXPECT_EQ(Coupon_Max_Page(static_cast<int>(kinds.size())), 0);
    EXPECT_EQ(Coupon_Page(kinds, 0).size(), 12u);
    book(13);
    kinds = Coupon_Set();
    EXPECT_EQ(Coupon_Max_Page(13), 1);
    EXPECT_EQ(Coupon_Page(kinds, 1), std::vector<int>{13});
    EXPECT_EQ(Coupon_Kind_At(kinds, 1, 0), 13);
    // Page 1 holds kind 13 alone, at place 0. Place 1 is empty and answers 0, which can't be
    // confused with a kind because kinds start at 1.
    EXPECT_EQ(Coupon_Kind_At(kinds, 1, 1), 0);
    EXPECT_EQ(Coupon_Max_Page(0), 0);
    EXPECT_TRUE(Coupon_Page({}, 0).empty());
}

TEST_F(CouponTest, PageTurnsStayInsideTheBook) {
    // A fast double "previous" from page 0 (and from page 1) never goes below 0.
    EXPECT_EQ(Coupon_Page_Turn(0, -1, 13), 0);
    EXPECT_EQ(Coupon_Page_Turn(Coupon_Page_Turn(1, -1, 13), -1, 13), 0);
    EXPECT_EQ(Coupon_Page_Turn(1, +1, 13), 1);
    EXPECT_EQ(Coupon_Page_Turn(0, +1, 13), 1);
    EXPECT_EQ(Coupon_Kind_At({1, 2}, -1, 0), 0);
}

TEST_F(CouponTest, KindsHideTheirButtons) {
    struct Case {
        int kind;
        bool url, map;
    };
    for (Case c : {Case{1, true, true}, Case{3, true, false}, Case{4, false, true}, Case{5, false, true},
                   Case{6, false, false}, Case{10, true, true}}) {
        EXPECT_EQ(Coupon_Img_Buttons(c.kind).url, c.url) << c.kind;
        EXPECT_EQ(Coupon_Img_Buttons(c.kind).map, c.map) << c.kind;
    }
    EXPECT_EQ(Coupon_URL_Page(3), CouponPage::Shop);
    EXPECT_EQ(Coupon_URL_Page(4), CouponPage::General);
    EXPECT_EQ(Coupon_MAP_Page(4), CouponPage::Map);
    EXPECT_EQ(Coupon_MAP_Page(3), CouponPage::General);
}

TEST_F(CouponTest, RemovalIsStoredAtOnceAndNeverReturns) {
    book(3);
    // Taken before the removal, so the later comparison proves that Coupon_Remove flushes by
    // itself and does not leave that to its caller.
    const long flushes = engine::store().flush_count();
    Coupon_Remove(2);
    EXPECT_EQ(I("coupon_get2"), 2);
    EXPECT_GT(engine::store().flush_count(), flushes);
    EXPECT_EQ(Coupon_Set(), (std::vector<int>{1, 3}));
    Coupon_Remove(9);  // not a kind of this book
    // Kind 9 lies above the stored maximum of 3, so the call must not even create a key.
    EXPECT_FALSE(engine::store().has("coupon_get9"));
}

TEST_F(CouponTest, OnlyTheExactBodyOneOpensTheBook) {
    EXPECT_TRUE(Coupon_Version_Ok("1"));
    for (const char* body : {"", "0", "1\n", " 1", "11"}) EXPECT_FALSE(Coupon_Version_Ok(body)) << body;
    EXPECT_EQ(Coupon_Version_Alert().title, "バージョンチェック");
    S("english", 1);
    EXPECT_EQ(Coupon_Version_Alert().title, "Version Check");
    EXPECT_EQ(Coupon_Version_Alert().message, "Please update the app to the latest version.");
}
