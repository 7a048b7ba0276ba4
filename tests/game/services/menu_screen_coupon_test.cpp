// The coupon book against a loopback server: the version check before every opening, page turn,
// return and removal; pages of twelve; the buttons of each kind; late answers.
#include "engine/platform.hpp"
#include "support/http_server.hpp"
#include "ScreenFixture.hpp"
#include "game/services/MenuLayer.hpp"

namespace ril::test {
namespace {

// Plays the book through the real menu scene, with one party member and three coupons to start
// with. The tests follow the menu by its cno value: 0 at the top or closed, 80 in the book, 81 on
// a single coupon and 82 on the removal question.
class CouponBook : public ScreenTest {
protected:
    void SetUp() override {
        party({1});
        coupons(3);
    }
    // Kinds 1..n in the book.
    void coupons(int n) {
        set_int("max_coupon", n);
        for (int k = 1; k <= n; ++k) set_int(keys::coupon_get(k), 1);
        flush();
    }
    // Sets the reply for the checks that follow and may be called again in mid-test to change it.
    // A delay keeps the request pending while the test does something else.
    void answer(const std::string& body, double delay = 0) {
        testsupport::HttpRoute r;
        r.body = body;
        r.delay_seconds = delay;
        g.http().route("/version3.txt", r);
        engine::set_setting("coupon_version_url", g.http().url("/version3.txt"));
    }
    // Starts a new menu scene on each call, so a layer pointer from an earlier call must be
    // replaced by the one returned. The version check has finished by then, and the book is either
    // open or refused.
    MenuLayer* open_book() {
        g.run(MenuLayer::scene());
        g.advance(1);
        tap(ml.menu_btn);
        tap(ml.coupon_btn);
        settle_http();
        return ml.layer;
    }
    int thumbs_shown() {
        int n = 0;
        for (auto* t : ml.thumb_menu) n += shown(t) ? 1 : 0;
        return n;
    }
};

TEST_F(CouponBook, OnlyTheAnswerOneOpensTheBook) {
    answer("1");
    MenuLayer* m = open_book();
    EXPECT_EQ(m->cno, 80);
    EXPECT_EQ(thumbs_shown(), 3);
    // The gold display is hidden for as long as the book is open, and leaving the book must bring
    // it back.
    EXPECT_EQ(get_int("gold_hidden"), 1);
    EXPECT_EQ(ml.back_img->picture(), "area21.png");
    EXPECT_TRUE(g.alerts().empty());
    tap(ml.back_btn);
    EXPECT_EQ(m->cno, 0);
    EXPECT_EQ(get_int("gold_hidden"), 0);
    EXPECT_EQ(thumbs_shown(), 0);
}

TEST_F(CouponBook, AnyOtherAnswerShowsTheUpdateAlertInTheCurrentLanguage) {
    // The alert as the player sees it, byte for byte, after the real answer (or no server).
    constexpr const char* kTitleEn = "Version Check";
    constexpr const char* kMessageEn = "Please update the app to the latest version.";
    constexpr const char* kTitleJa = "バージョンチェック";
    constexpr const char* kMessageJa = "アプリのバージョンを最新のものにアップデートして下さい";
    struct Case {
        const char* body;  // null: no server at all
        int english;
        const char* title;
        const char* message;
    } cases[] = {
        {"0", 1, kTitleEn, kMessageEn},
        {"", 2, kTitleEn, kMessageEn},
        {"1\n", 0, kTitleJa, kMessageJa},
        {nullptr, 1, kTitleEn, kMessageEn},
        {nullptr, 0, kTitleJa, kMessageJa},
    };
    // What a host's alert handler is handed, as well as what the engine records.
    struct Shown : engine::PlatformHandler {
        std::vector<engine::Alert>* out;
        explicit Shown(std::vector<engine::Alert>* o) : out(o) {}
        void open_url(const std::string&) override {}
        void show_alert(const std::string& t, const std::string& m) override { out->push_back({t, m}); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Alerts recorded in the previous case would otherwise add up and break the count of
        // exactly one below.
        engine::clear_platform_records();
        std::vector<engine::Alert> handed;
        engine::set_platform_handler(std::make_unique<Shown>(&handed));
        if (c.body) {
            answer(c.body);
        } else {
            // Nothing is expected to listen on this loopback port, so the request fails. A failed
            // request must end in the same alert as a wrong body.
            engine::set_setting("coupon_version_url", "http://127.0.0.1:1/version3.txt");
        }
        // Any value other than 0 selects the English text here, which is why the cases use both 1
        // and 2.
        set_int("english", c.english);
        MenuLayer* m = open_book();
        EXPECT_EQ(m->cno, 0);
        // A refused opening leaves the player at the top of the menu with its buttons still
        // showing.
        EXPECT_TRUE(shown(ml.com_btn[1]));
        ASSERT_EQ(g.alerts().size(), 1u);
        EXPECT_EQ(g.alerts()[0].title, c.title);
        EXPECT_EQ(g.alerts()[0].message, c.message);
        // The handler writes through a pointer to this case's local list, so it is removed before
        // that list goes out of scope.
        engine::set_platform_handler(nullptr);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].title, c.title);
        EXPECT_EQ(handed[0].message, c.message);
    }
}

TEST_F(CouponBook, TwelveCouponsFillOnePageAndAThirteenthOpensASecond) {
    answer("1");
    coupons(12);
    MenuLayer* m = open_book();
    EXPECT_EQ(thumbs_shown(), 12);
    EXPECT_FALSE(shown(ml.next_menu));
    coupons(13);
    m = open_book();
    EXPECT_EQ(thumbs_shown(), 12);
    ASSERT_TRUE(shown(ml.next_menu));
    tap(ml.next_btn);
    // A page turn sends a check of its own, and the thumbnails are compared only after its answer
    // has arrived.
    settle_http();
    EXPECT_EQ(m->page, 1);
    EXPECT_EQ(thumbs_shown(), 1);
    // The twelve thumbnail buttons are reused on every page: button 0 on page 1 shows kind 12 + 0
    // + 1 = 13.
    EXPECT_EQ(ml.thumb_btn[0]->picture(), "tcoupon13.jpg");
    EXPECT_FALSE(shown(ml.next_menu));
    EXPECT_TRUE(shown(ml.prev_menu));
}

TEST_F(CouponBook, EachKindShowsItsOwnPageButtons) {
    answer("1");
    coupons(6);
    struct Case {
        int kind;
        bool url, map;
    } cases[] = {{3, true, false}, {4, false, true}, {5, false, true}, {6, false, false}, {1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MenuLayer* m = open_book();
        // Kinds 1 to 6 are all held, so kind k sits at index k - 1 of the first page.
        ml.thumb_btn[static_cast<size_t>(c.kind - 1)]->activate();  // thumbnails are photographs, full-screen stand-ins
        g.advance(1);
        ASSERT_EQ(m->cno, 81);
        EXPECT_EQ(ml.coupon_img->picture(), "coupon_img" + std::to_string(c.kind) + ".jpg");
        EXPECT_EQ(shown(ml.curl_menu), c.url);
        EXPECT_EQ(shown(ml.cmap_menu), c.map);
    }
}

TEST_F(CouponBook, PagesOpenFromTheBuildSettingsOnly) {
    answer("1");
    // The %d is filled with the kind of the open coupon, which is 1 for the first thumbnail.
    engine::set_setting("coupon_shop_url", "https://shops.example/%d/page");
    engine::set_setting("coupon_map_url", "https://maps.example/?k=%d");
    set_string("coupon_url1", "file:///etc/passwd");  // a stored address is never used
    MenuLayer* m = open_book();
    ml.thumb_btn[0]->activate();
    g.advance(1);
    tap(ml.curl_btn);
    tap(ml.cmap_btn);
    EXPECT_EQ(g.opened_urls(), (std::vector<std::string>{"https://shops.example/1/page", "https://maps.example/?k=1"}));
    tap(ml.cdel_btn);
    EXPECT_EQ(m->cno, 82);
    tap(ml.curl_btn);  // ignored while the question is shown
    EXPECT_EQ(g.opened_urls().size(), 2u);
}

TEST_F(CouponBook, ARemovalStandsEvenWhenTheCheckThenFails) {
    answer("1");
    MenuLayer* m = open_book();
    ml.thumb_btn[1]->activate();
    g.advance(1);
    tap(ml.cdel_btn);
    // The reply changes after the book has opened, so the check that follows the removal is the
    // one that fails.
    answer("0");
    tap(ml.yes_btn);
    settle_http();
    // The removal is stored whatever the check answers; only the return to the book depends on the
    // answer.
    EXPECT_EQ(get_int("coupon_get2"), 2);
    // The menu stays on the single-coupon state, but the picture is gone because that coupon is no
    // longer held.
    EXPECT_EQ(m->cno, 81);
    EXPECT_FALSE(shown(ml.coupon_img));
    EXPECT_EQ(g.alerts().size(), 1u);
    answer("1");
    tap(ml.back_btn);  // back sends the check again
    settle_http();
    EXPECT_EQ(m->cno, 80);
    // Reaching the book again rebuilds the list, which now leaves out kind 2.
    EXPECT_EQ(m->coupon_kind, (std::vector<int>{1, 3}));
    EXPECT_EQ(thumbs_shown(), 2);
}

TEST_F(CouponBook, AFastDoublePreviousNeverReadsAPageBelowZero) {
    answer("1");
    coupons(13);
    MenuLayer* m = open_book();
    tap(ml.next_btn);
    settle_http();
    ASSERT_EQ(m->page, 1);
    ml.prev_btn->activate();
    // The second press comes before the check of the first one is answered. The page already reads
    // 0 at that point, so the turn takes effect on the press and the second has to stop at 0.
    ml.prev_btn->activate();
    EXPECT_EQ(m->page, 0);
    settle_http();
    EXPECT_EQ(m->page, 0);
    EXPECT_EQ(thumbs_shown(), 12);
    EXPECT_EQ(ml.thumb_btn[0]->picture(), "tcoupon1.jpg");
}

TEST_F(CouponBook, ALateAnswerAfterTheMenuClosedChangesNothing) {
    answer("1", 0.3);
    g.run(MenuLayer::scene());
    g.advance(1);
    tap(ml.menu_btn);
    tap(ml.coupon_btn);
    tap(ml.back_btn);  // the menu closes before the answer
    settle_http();
    MenuLayer* m = ml.layer;
    EXPECT_EQ(m->cno, 0);
    EXPECT_EQ(get_int("menu"), 0);
    // A late "1" would normally open the book and hide the gold display. With the menu closed it
    // must do neither, or the display would stay hidden in play.
    EXPECT_EQ(get_int("gold_hidden"), 0);
    EXPECT_EQ(thumbs_shown(), 0);
    EXPECT_FALSE(shown(ml.back_btn));
    EXPECT_TRUE(shown(ml.menu_btn));
}

TEST_F(CouponBook, AnAnswerForAMenuThatIsGoneIsDropped) {
    answer("1", 0.3);
    g.run(MenuLayer::scene());
    g.advance(1);
    tap(ml.menu_btn);
    tap(ml.coupon_btn);
    // Replacing the scene destroys the menu layer while its request is pending, so the answer must
    // not reach the old object.
    g.run(engine::Scene::create());  // the place changes while the check runs
    settle_http();
    EXPECT_EQ(ml.layer, nullptr);
    EXPECT_EQ(get_int("gold_hidden"), 0);
}

}  // namespace
}  // namespace ril::test
