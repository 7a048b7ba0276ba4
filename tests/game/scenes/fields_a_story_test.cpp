// World maps two, three, four and six on the engine: their story triggers, conversations in both
// languages, and the title card that carries the party into the temple.
#include <algorithm>

#include "engine/files.hpp"
#include "engine/random.hpp"
#include "harness/places.hpp"


#include "talk_scene_fixture.hpp"

namespace ril::test {
namespace {

using namespace place;

struct KeyWrite {
    const char* key;
    int value;
};

struct Live {
    PlaceLayer* field = nullptr;
    talk::TalkCore* talk = nullptr;
    PlaceRecord* rec = nullptr;
};

template <class Cls>
Live open_field(harness::Game& g, int entry) {
    set_int("start_pos", entry);
    flush();
    g.run(Cls::createScene(entry), true);
    auto* r = Cls::live_record();
    if (!r) return {};
    auto* f = static_cast<Cls*>(r->field_layer);
    return {f, &f->talk, r};
}
// A world map without C++ of its own.
template <ClassName N>
Live open_content_field(harness::Game& g, int entry) {
    set_int("start_pos", entry);
    flush();
    g.run(scene_of<N>(entry), true);
    ContentPlace* f = live_place();
    if (!f) return {};
    return {f, &f->talk, &f->record()};
}

class FieldsAStory : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        set_int("member", 2);
        flush();
        // Every roll would start a battle: a story scene must not let one in.
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(400, 49)));
    }
    static bool shown(const engine::Node* n) { return n && n->visible(); }
    std::string voice(int scene, int line) const { return engine::data_folder() + key("event%d_%d.mp3", scene, line); }
};

struct LeadInCase {
    const char* name;
    Live (*open)(harness::Game&, int);
    int entry;
    std::vector<KeyWrite> keys;      // the story state that starts the talk
    bool english;
    Pos stands;                      // where the leader stands while the talk runs
    int voice_scene;
    const char* first_line;
    const char* speaker;
    const char* portrait;
    const char* face;                // "" : no face shown
    int lines;
    std::vector<KeyWrite> after;     // the story state the talk leaves
};

// The talks that open after a 2-second lead-in: placed, held, voiced, closed with their keys.
TEST_F(FieldsAStory, StoryTalksOpenAfterTheirLeadInAndMoveTheStoryOn) {
    const LeadInCase cases[] = {
        {"Field2 arrival", open_content_field<"Field2">, 0, {{"story_flg", 16}}, false, {3127, 3375}, 32,
         "ここがラージシュライン公国か…。", "シ ド", "pc1_event.png", "", 2, {{"story_flg", 17}}},
        {"Field2 arrival in English", open_content_field<"Field2">, 10, {{"story_flg", 16}}, true, {3127, 3375}, 32,
         "So this is Omiya Kingdom...", "Sid", "pc1_event.png", "", 2, {{"story_flg", 17}}},
        {"Field3 arrival", open_content_field<"Field3">, 3, {{"story_flg", 25}}, false, {1147, 1125}, 46, "ねえシド。", "ルーシェ",
         "pc2_event.png", "face2_1.png", 6, {{"story_flg", 26}}},
        {"Field3 stolen box on part 2", open_content_field<"Field3">, 9, {{"story_flg", 28}}, true, {1822, 3735}, 49,
         "Um, Sid what do you think?", "Loussier", "pc2_event.png", "face2_10.png", 14, {{"story_flg", 29}}},
        {"Field4 Crack's story", open_content_field<"Field4">, 0, {{"story_flg", 43}}, false, {2722, 1350}, 70,
         "ふたりとも悪かったね。  \nお城の雰囲気、少しつらかったろう？", "クラック", "pc3_event2.png", "face10_4.png", 33,
         {{"story_flg", 44}}},
        {"Field6 secret entrance", open_content_field<"Field6">, 12, {{"map38flg", 1}, {"story_flg", 60}}, true, {3352, 945}, 87,
         "Aww.\nIt's a huge number of monsters.", "Crack", "pc3_event.png", "face3_1.png", 7,
         {{"map38flg", 2}, {"story_flg", 60}}},
    };
    for (const LeadInCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::set_store(engine::make_memory_store());
        SetUp();
        for (const KeyWrite& k : c.keys) set_int(k.key, k.value);
        set_int("english", c.english ? 1 : 0);
        g.clear_audio();
        Live f = c.open(g, c.entry);
        ASSERT_NE(f.field, nullptr);
        g.advance(10);  // the first walk tick fires the trigger
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_FALSE(shown(f.rec->key_layer));
        EXPECT_FALSE(shown(f.rec->menu_layer));
        EXPECT_FALSE(shown(f.rec->mes_window));
        tap();  // taps before the window has opened do nothing
        tap();
        g.advance_seconds(1.6);
        EXPECT_EQ(f.field->kaiwa_cnt, 0);
        EXPECT_FALSE(shown(f.rec->mes_window));
        EXPECT_EQ(f.rec->pc_sprite1->position(), (engine::Vec2{float(c.stands.x), float(c.stands.y)}));
        EXPECT_EQ(f.field->pc_x, c.stands.x);
        EXPECT_EQ(f.field->pc_y, c.stands.y);

        g.advance_seconds(0.45);
        ASSERT_EQ(f.field->kaiwa_cnt, 1);
        EXPECT_TRUE(shown(f.rec->mes_window));
        EXPECT_EQ(f.talk->text(), c.first_line);
        EXPECT_EQ(f.rec->name_label->text(), c.speaker);
        EXPECT_EQ(f.rec->pc_event->picture(), c.portrait);
        EXPECT_EQ(std::string(c.face).empty() ? "" : f.rec->pc_face->picture(), c.face);
        EXPECT_EQ(shown(f.rec->pc_face), !std::string(c.face).empty());
        EXPECT_EQ(get_int("voice_event"), c.voice_scene);
        EXPECT_TRUE(g.played("play_effect", voice(c.voice_scene, 1)));
        set_int("move", 3);  // the pad does not walk away from a story talk
        g.advance_seconds(0.5);
        set_int("move", 0);
        EXPECT_EQ(f.field->kaiwa_cnt, 1);

        int lines = 1;
        while (f.field->kaiwa_cnt != 0 && lines < 60) {
            next();
            if (f.field->kaiwa_cnt == 0) break;
            ++lines;
            const std::string& text = f.talk->text();
            EXPECT_FALSE(text.empty()) << "line " << lines;
            EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 2) << "line " << lines;
            EXPECT_TRUE(shown(f.rec->name_label)) << "line " << lines;
            EXPECT_TRUE(g.played("play_effect", voice(c.voice_scene, lines))) << "line " << lines;
        }
        EXPECT_EQ(lines, c.lines);
        for (const KeyWrite& k : c.after) EXPECT_EQ(get_int(k.key), k.value) << k.key;
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_TRUE(shown(f.rec->key_layer));
        EXPECT_FALSE(shown(f.rec->mes_window));
        EXPECT_TRUE(scene_requests().empty()) << scene_requests()[0].class_name;

        // The talk is told once.
        g.advance_seconds(2.5);
        EXPECT_EQ(f.field->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

TEST_F(FieldsAStory, OtherStagesOpenNoTalk) {
    struct Case {
        Live (*open)(harness::Game&, int);
        std::vector<KeyWrite> keys;
    } cases[] = {
        {open_content_field<"Field2">, {{"story_flg", 17}}},
        {open_content_field<"Field2">, {{"story_flg", 18}, {"map13flg", 3}}},
        {open_content_field<"Field3">, {{"story_flg", 26}}},
        {open_content_field<"Field4">, {{"story_flg", 44}}},
        {open_content_field<"Field6">, {{"map38flg", 2}}},
    };
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        for (const KeyWrite& k : c.keys) set_int(k.key, k.value);
        Live f = c.open(g, 0);
        g.advance_seconds(2.5);
        EXPECT_EQ(f.field->kaiwa_cnt, 0) << c.keys[0].key << " " << c.keys[0].value;
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_TRUE(shown(f.rec->key_layer));
    }
}

// After the tower the talk opens at once on a silent beat, then the window comes back.
TEST_F(FieldsAStory, Field2AfterTheTowerBeginsWithASilentBeat) {
    set_int("story_flg", 18);
    set_int("map13flg", 4);
    Live f = open_content_field<"Field2">(g, 0);
    g.advance(10);
    ASSERT_EQ(f.field->kaiwa_cnt, 1);
    EXPECT_EQ(f.field->kaiwa_max, 8);  // derived from its 8 rows (the written count said 9)
    EXPECT_FALSE(shown(f.rec->mes_window));
    EXPECT_FALSE(shown(f.rec->mes_label));
    EXPECT_EQ(f.talk->text(), "");
    EXPECT_EQ(get_int("voice_event"), 37);
    g.advance_seconds(0.3);  // the leader and the second member glide to the tower's door
    EXPECT_EQ(f.rec->pc_sprite1->position(), (engine::Vec2{1732, 2430}));
    EXPECT_EQ(f.rec->pc_sprite2->position(), (engine::Vec2{1732, 2430}));
    next();
    EXPECT_EQ(row_id(f.field), "lou_cheers");
    EXPECT_TRUE(shown(f.rec->mes_window));
    EXPECT_TRUE(shown(f.rec->mes_label));
    EXPECT_EQ(f.talk->text(), "すごいすごい！シド！  \n光魔法を覚えたんだね！すごい！");
    EXPECT_EQ(f.rec->pc_face->picture(), "face2_2.png");
    for (int i = 0; i < 20 && f.field->kaiwa_cnt != 0; ++i) next();
    EXPECT_EQ(get_int("story_flg"), 19);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_TRUE(scene_requests().empty());
}

// Stage 47: the card fades in over the view, the temple's name comes and goes, and the party is
// carried into the temple; no tap, pad press or encounter gets in the way.
TEST_F(FieldsAStory, Field4TitleCardCannotBeTappedThrough) {
    set_int("story_flg", 47);
    g.clear_audio();
    Live f = open_content_field<"Field4">(g, 5);
    auto* card = static_cast<ContentPlace*>(f.field);
    PlaceRecord& r = *f.rec;
    auto* caption = dynamic_cast<engine::Label*>(card->named_node("caption"));
    EXPECT_EQ(g.music(), "");  // built silent
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "サニープレイス");
    EXPECT_EQ(caption->opacity(), 0);
    g.advance(10);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_FALSE(shown(r.key_layer));
    EXPECT_FALSE(shown(r.menu_layer));
    EXPECT_FALSE(shown(r.mes_window));
    EXPECT_EQ(card->kaiwa_cnt, 1);
    EXPECT_EQ(r.overlay->position(), (engine::Vec2{2452, 945}));
    EXPECT_EQ(caption->position(), (engine::Vec2{2352, 745}));

    auto poke = [&] {
        tap();
        set_int("move", 1);
        g.advance_seconds(0.25);
        set_int("move", 5);
        g.advance_seconds(0.25);
    };
    for (int i = 0; i < 3; ++i) poke();  // 1.5 s: the card's first step (of four) still runs
    EXPECT_EQ(card->event_cnt, 1);
    EXPECT_GT(r.overlay->opacity(), 100);
    g.advance_seconds(0.6);
    EXPECT_EQ(card->event_cnt, 2);
    EXPECT_EQ(r.overlay->opacity(), 255);
    EXPECT_TRUE(shown(caption));
    for (int i = 0; i < 4; ++i) poke();  // the name has faded in and begun to fade out
    EXPECT_EQ(card->event_cnt, 3);
    EXPECT_GT(caption->opacity(), 200);
    for (int i = 0; i < 3; ++i) poke();  // and out
    EXPECT_TRUE(scene_requests().empty());
    g.advance_seconds(0.6);
    EXPECT_EQ(card->event_cnt, 4);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map28_1", 1, 1.0f}));
    EXPECT_EQ(get_int("map28flg"), 1);
    // (The temple is built with the request: it has read "start_pos" already and cleared it.)
    // The taps never moved the talk on nor closed it; the next place clears the locks.
    EXPECT_EQ(card->kaiwa_cnt, 1);
    EXPECT_EQ(card->pc_x, 2452);
    EXPECT_EQ(card->pc_y, 945);
    g.finish_transition();
    EXPECT_EQ(scene_requests().size(), 1u);
}

TEST_F(FieldsAStory, Field4TitleCardNamesTheTempleInEnglish) {
    set_int("story_flg", 47);
    set_int("english", 1);
    Live card = open_content_field<"Field4">(g, 0);
    auto* caption = dynamic_cast<engine::Label*>(static_cast<ContentPlace*>(card.field)->named_node("caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Hinata Fudo Temple");
    set_int("story_flg", 46);
    set_int("english", 0);
    open_content_field<"Field4">(g, 0);
    EXPECT_EQ(g.music(), "bgm_f1.mp3");
}

// Each map opens through the registry on the part its entry names.
TEST_F(FieldsAStory, TheMapsOpenThroughTheRegistry) {
    struct Case {
        const char* cls;
        int entry;
        int map_id;
        engine::Vec2 view;
    } cases[] = {
        {"Field2", 11, 401, {-557, -647}},
        {"Field3", 7, 402, {-1637, 0}},
        {"Field4", 10, 403, {-2267, 0}},
        {"Field6", 4, 405, {-3860, 0}},
    };
    for (const Case& c : cases) {
        clear_scene_requests();
        set_int("start_pos", c.entry);
        flush();
        ASSERT_TRUE(open_scene(c.cls, c.entry, 0));
        g.advance(1);
        EXPECT_EQ(get_int("lastmap"), c.map_id) << c.cls;
        EXPECT_EQ(g.scene()->children()[0]->position(), c.view) << c.cls;
        EXPECT_EQ(g.music(), "bgm_f1.mp3") << c.cls;
    }
}

}  // namespace
}  // namespace ril::test
