// Places that are their content: a made-up place with no C++ registered, built, walked and left
// through the registry, its innkeeper's own rows before the inn; a made-up shell with one hook;
// the form's faults by file and line; and a start-up that reads no content file; every hook a
// shell registers named by its content.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

// A made-up place with one piece of real logic: a bell the content rings by name.
class BellTower : public place::talk::TalkScene<BellTower> {
public:
    BellTower() {
        // The hook counts up instead of writing a fixed 1, so the test can tell one ring from two.
        register_hook("bell", [] { set_int("map98flg", get_int("map98flg") + 1); });
    }
    // Being static, the list can be read without building a scene. It has to name the same hooks
    // as the constructor registers.
    static std::vector<std::string> hook_names() { return {"bell"}; }
};

namespace test {
namespace {

// Two made-up places on catalogue rows of their own (map ids 900 and 901), so that the game's places
// keep their content for the other tests of the binary.
void add_made_up_rows() {
    // Several tests call this, each able to run alone or after the others, so the same rows may be
    // added again within one process.
    add_made_up_place({"Hut", 900, 900, FromId::Zero, nullptr, FromId::Zero, 900, false, false});
    add_made_up_place({"BellTower", 901, 901, FromId::Zero, nullptr, FromId::Zero, 0, false, false});
    add_made_up_place({"Lookout", 902, 902, FromId::Zero, nullptr, FromId::Zero, 0, false, false});
}

// Spot 2 has two rows at one point, and their order matters: the chat comes first and holds only
// while map99flg is 0, and the unconditional row behind it then leads to the inn. The other way
// round, the inn's row would hold first and the chat would never be reached.
constexpr const char* kHut = R"(class: Hut
form: {kind: town, yes_no: true, fade_overlay: true, overlay_at: [700, 900]}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
exits:
  - {at: [697, 630], to: Field2, entry: 4, set: {iriguti: 0}}
people:
  - {no: 1, at: [697, 810], picture: npc3.png, anime: FRONT1}
  - {no: 2, at: [787, 720], picture: npc4.png, anime: LEFT2}
spots:
  - {no: 1, at: [697, 810], talk: hermit}
  - {no: 2, at: [787, 720], talk: weather, when: "map99flg == 0"}
  - {no: 2, at: [787, 720], talk: inn}
inn:
  talk: 2
  price: 10
  greeting: {ja: いらっしゃい。, en: Welcome.}
  question: {ja: 泊まるかね？, en: "Staying?"}
  again: {ja: またどうぞ。, en: Come again.}
  short: {ja: 足りないね。, en: Not enough.}
  rest: {ja: おやすみ。, en: Good night.}
  asleep: 1
talks:
  hermit:
    - {ja: 気をつけてな。, en: Take care.}
  weather:
    - {ja: いい天気だ。, en: Fine weather.}
)";

// The guide's second yaml sample must equal this text to the character once its class is renamed,
// so a change here, even in spacing, needs the same change in docs/scenes.md.
constexpr const char* kBellTower = R"(class: BellTower
form: {kind: dungeon, escape: [Field5, 3], talk_plates: false}
parts:
  - {part: 1, map: 1, tmx: map98_1.tmx}
spawns:
  - {entry: default, at: [652, 720], facing: 13}
spots:
  - {no: 1, at: [742, 720], kind: object, talk: bell}
talks:
  bell:
    - {ja: ゴーン。, en: Bong., do: [{hook: bell}]}
)";

// A world map under a cover of its own picture, shown from the build only at stage 5 and there
// somewhere else, drawn above what the layer raises to z 10, its lines' text above the cover.
constexpr const char* kLookout = R"(class: Lookout
form: {kind: world_map, overlay_at: [700, 900], cover: {picture: dawn.jpg, shown: "story_flg == 5", at: [100, 200], z: 90}, text_z: 100}
parts:
  - {part: 1, map: 1, tmx: lookout.tmx}
spawns:
  - {entry: default, at: [697, 720]}
)";

class ContentPlaces : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        // Once for the binary: a class's tables point into its content from its first build.
        static const bool put = [] {
            // The catalogue rows go in before the contents that are put under their names.
            add_made_up_rows();
            content::put_content("Hut", content::parse_content("game/places/kawagoe/Hut.yaml", kHut));
            content::put_content("BellTower", content::parse_content("game/places/kawagoe/BellTower.yaml", kBellTower));
            content::put_content("Lookout", content::parse_content("game/places/world/Lookout.yaml", kLookout));
            return true;
        }();
        (void)put;
    }
    // Opens a place as the game would, by class name through the registry. It returns null when no
    // factory has that name, when the scene has no children or when its first child is no place
    // layer, so callers assert the result before using it.
    place::PlaceLayer* open_by_name(const char* cls, int entry) {
        // The entry is stored as well as handed to the factory, and is flushed before the scene is
        // built.
        set_int("start_pos", entry);
        flush();
        SceneFactory f = scene_factory(cls);
        if (!f) return nullptr;
        g.run(f(entry), true);
        return g.scene() && !g.scene()->children().empty()
                   ? dynamic_cast<place::PlaceLayer*>(g.scene()->children()[0])
                   : nullptr;
    }
};

TEST_F(ContentPlaces, APlaceWithNoCodeIsRegisteredBuiltWalkedAndLeft) {
    // The place must be registered before it is opened: open_by_name asks the registry for a
    // factory and gives null without one.
    place::register_content_place(find_place("Hut")->class_name);
    place::PlaceLayer* hut = open_by_name("Hut", 0);
    ASSERT_NE(hut, nullptr);
    auto* layer = dynamic_cast<place::ContentPlace*>(hut);
    ASSERT_NE(layer, nullptr) << "played by the content scene";

    // The form: a town with the yes/no menu and the cover where the file puts it; the map id
    // is the catalogue's.
    EXPECT_EQ(hut->def().form, place::Form::Town);
    EXPECT_NE(layer->rec().yes_no_menu, nullptr);
    ASSERT_NE(layer->rec().overlay, nullptr);
    EXPECT_EQ(layer->rec().overlay->position(), (engine::Vec2{700, 900}));
    EXPECT_EQ(get_int("lastmap"), 900);
    EXPECT_EQ(hut->pc_x, 697);

    // A step up to the hermit, then down and out through the exit row.
    walk(hut, 1, 1);
    ASSERT_EQ(hut->kaiwa_no, 1);
    EXPECT_EQ(hut->kaiwa_max, 1);
    ok();
    EXPECT_EQ(layer->talk.text(), "気をつけてな。");
    // The cap of 20 presses keeps a talk that never closes from hanging the test; the check after
    // the loop then reports it.
    for (int i = 0; i < 20 && hut->kaiwa_cnt != 0; ++i) next();
    EXPECT_EQ(hut->kaiwa_cnt, 0);
    walk(hut, 2, 3);
    ASSERT_FALSE(scene_requests().empty());
    // The exit row writes no fade time, yet the request carries 2 seconds: that is the time an
    // exit gets when nothing else is said.
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field2", 4, 2.0f}));
    EXPECT_EQ(get_int("iriguti"), 0);

    // The innkeeper chats while her own row holds and keeps the inn for the row that names it.
    for (int flag : {0, 1}) {
        // With 0 the weather row answers, a talk of one line; with 1 that row fails and the inn's
        // talk opens, which has more than one. The place is opened anew for each value.
        set_int("map99flg", flag);
        place::PlaceLayer* inn = open_by_name("Hut", 0);
        ASSERT_NE(inn, nullptr);
        walk(inn, 3, 1);
        ASSERT_EQ(inn->kaiwa_no, 2) << flag;
        ok();
        EXPECT_EQ(dynamic_cast<place::ContentPlace*>(inn)->talk.text(), flag ? "いらっしゃい。" : "いい天気だ。");
        EXPECT_EQ(inn->kaiwa_max > 1, flag == 1);
    }
}

TEST_F(ContentPlaces, AnInnsNightIsAsShortAsItsContentSays) {
    place::register_content_place(find_place("Hut")->class_name);
    // The flag takes the chat row out of play, so the innkeeper's spot leads straight to the inn.
    set_int("map99flg", 1);
    // 50 covers the price of 10, which keeps the short-of-money line out of the way.
    set_int("gold", 50);
    place::PlaceLayer* inn = open_by_name("Hut", 0);
    ASSERT_NE(inn, nullptr);
    walk(inn, 3, 1);
    ok();
    // The number of lines before the question isn't fixed here: the talk is advanced until the
    // button shows, five presses at most, and the tap below fails if it never does.
    for (int i = 0; i < 5 && !g.find_picture("yes.png"); ++i) next();
    ASSERT_TRUE(g.tap_picture("yes.png"));
    g.advance();
    // The night begins once yado_cnt leaves 0. From there 1 is the darkening, 2 the sleep and 3
    // the waking.
    for (int i = 0; i < 5 && inn->yado_cnt == 0; ++i) next();
    ASSERT_EQ(inn->yado_cnt, 1);
    engine::Sprite* cover = dynamic_cast<place::ContentPlace*>(inn)->rec().overlay;
    g.advance_seconds(2.1);  // fallen dark
    ASSERT_EQ(inn->yado_cnt, 2);
    // Content with "asleep: 1" must wake within 1.1 s of the dark.
    g.advance_seconds(1.1);  // one second asleep, not four
    EXPECT_EQ(inn->yado_cnt, 3);
    // Below full opacity, the cover has already begun to lift.
    EXPECT_LT(cover->opacity(), 255);
}

TEST_F(ContentPlaces, AFormsCoverIsItsPictureShownFromTheBuildWhereItsConditionHolds) {
    place::register_content_place(find_place("Lookout")->class_name);
    EXPECT_TRUE(content::check_content(*content::place_content("Lookout")).empty());
    struct Case {
        int stage;
        engine::Vec2 at;
        int opacity;
    } cases[] = {
        {5, {100, 200}, 255},  // shown, where `at` puts it
        {4, {700, 900}, 0},    // waiting clear where the cover waits
        {6, {700, 900}, 0},
    };
    for (const Case& c : cases) {
        // The condition is judged when the place is built, so the stage is set before the scene
        // opens. Stages 4 and 6 stand on either side of 5, so a comparison with "at least" or "at
        // most" would fail one of them.
        set_int("story_flg", c.stage);
        place::PlaceLayer* l = open_by_name("Lookout", 0);
        ASSERT_NE(l, nullptr);
        engine::Sprite* cover = l->record().overlay;
        ASSERT_NE(cover, nullptr) << "the cover is made without fade_overlay written";
        EXPECT_EQ(cover->picture(), "dawn.jpg");
        EXPECT_EQ(cover->position(), c.at) << c.stage;
        EXPECT_EQ(cover->opacity(), c.opacity) << c.stage;
        EXPECT_EQ(cover->z(), 90) << "drawn at the z its form gives";
        // From back to front the order is window 6, cover 90, text 100: lines can be read on the
        // dawn picture while their window is hidden behind it.
        EXPECT_EQ(l->record().mes_label->z(), 100) << "the text is drawn above the cover";
        EXPECT_EQ(l->record().mes_window->z(), 6) << "while the window stays under it";
    }
}

TEST_F(ContentPlaces, AShellWithOneHookRegistersItselfAndItsContentCallsTheHook) {
    // Constructing this object does the registering: the class gets its factory and its hook names
    // are declared, as the next two checks show.
    place::ShellRegistration<BellTower> registration("BellTower");
    // The factory must be the shell's own createScene. A place registered as content alone would
    // build a layer without the bell hook.
    EXPECT_EQ(scene_factory("BellTower"), SceneFactory(&BellTower::createScene));
    ASSERT_NE(content::declared_hooks("BellTower"), nullptr);
    EXPECT_TRUE(content::check_content(*content::place_content("BellTower")).empty());

    place::PlaceLayer* tower = open_by_name("BellTower", 0);
    ASSERT_NE(dynamic_cast<BellTower*>(tower), nullptr);
    EXPECT_EQ(tower->def().form, place::Form::Dungeon);
    EXPECT_STREQ(tower->def().escape_target, "Field5");
    EXPECT_EQ(get_int("lastmap"), 901);
    walk(tower, 3, 1);
    ASSERT_EQ(tower->kaiwa_no, 1);
    ok();
    // The talk is played to its end before the count is read, so a hook called again on a later
    // press would show as 2.
    for (int i = 0; i < 20 && tower->kaiwa_cnt != 0; ++i) next();
    EXPECT_EQ(get_int("map98flg"), 1) << "the bell rang once";
}

// Every value written under a `hook:` key anywhere in a content tree.
void collect_hooks(const content::Node& n, std::set<std::string>& out) {
    // A sequence hands on each of its items and a map each of its values; a scalar matches neither
    // branch, which ends the recursion.
    if (n.IsSequence())
        for (const content::Node& item : n) collect_hooks(item, out);
    if (n.IsMap())
        for (const auto& kv : n) {
            // Only a plain value counts as a hook's name, but the value is searched either way, so
            // hooks nested below it are found too.
            if (kv.first.view() == "hook" && kv.second.IsScalar()) out.insert(kv.second.Scalar());
            collect_hooks(kv.second, out);
        }
}

// A hook a shell still registers after its content stopped naming it is dead code that keeps a
// shell alive for nothing (a place whose hooks all went is its content alone).
TEST(ContentShells, EveryHookAShellRegistersIsNamedByItsContent) {
    // Hooks named in the shared folder count for each shell, since a shell's own file need not
    // repeat them.
    std::set<std::string> shared;
    for (const content::EmbeddedFile& f : content::embedded_files())
        if (std::string_view(f.path).rfind(content::kSharedFolder, 0) == 0) collect_hooks(f.tree.root(), shared);
    int shells = 0;
    for (const content::EmbeddedFile& f : content::embedded_files()) {
        // The class is the file's name without folder and extension:
        // game/places/kawagoe/Map62_1.yaml gives Map62_1.
        std::string cls = std::filesystem::path(f.path).stem().string();
        const std::vector<std::string>* hooks = content::declared_hooks(cls);
        if (!hooks) continue;
        ++shells;
        // A copy for each shell, so that names found in one place's file don't excuse a hook of
        // the next.
        std::set<std::string> named = shared;
        collect_hooks(f.tree.root(), named);
        for (const std::string& h : *hooks)
            EXPECT_TRUE(named.count(h)) << cls << " registers \"" << h << "\", which its content no longer names";
    }
    // Without this, a binary in which no shell had registered would pass with nothing compared.
    EXPECT_GT(shells, 0) << "the shells registered their hooks at start-up";
}

TEST(ContentForm, EachFaultOfTheFormIsNamedByFileAndLine) {
    add_made_up_rows();
    struct Case {
        // The value written after "form:", as YAML.
        const char* form;
        // A piece of the message expected; the path and line before it are checked apart from it.
        const char* fault;
    };
    const Case cases[] = {
        {"{kind: castle}", "form kind \"castle\" is none of"},
        {"{kind: town, gate: teleport}", "form gate \"teleport\" is none of"},
        {"{kind: dungeon}", "a dungeon's form needs escape"},
        {"{kind: dungeon, escape: Field5}", "form escape should be [WORLD_MAP, ENTRY]"},
        {"{kind: dungeon, escape: [Nowhere, 3]}", "escape to \"Nowhere\", which is not in the place catalogue"},
        {"{kind: town, escape: [Field5, 3]}", "only a dungeon's form has escape:"},
        {"{kind: town, overlay_at: 787}", "form overlay_at should be a point [x, y]"},
        {"{kind: town, overlay_order: [gold, bank]}", "form overlay_order \"bank\" is none of"},
        {"{kind: town, cover: dawn.jpg}", "form cover should be a map such as {picture: FILE"},
        {"{kind: town, cover: {picture: dawn.jpg, size: 2}}", "form cover takes picture, shown, at and z, not \"size\""},
        {"{kind: town, cover: {z: high}}", "cover z"},
        {"{kind: town, cover: {shown: \"story_flg ==\"}}", "form cover shown:"},
        {"{kind: town, cover: {shown: \"no_such_key == 1\"}}", "unknown key \"no_such_key\""},
        {"{kind: town, cover: {at: 100}}", "form cover at should be a point [x, y]"},
        {"{kind: town, cover: {picture: dawn.jpg}, fade_overlay: false}", "form cover makes the cover, which fade_overlay: false"},
        {"{kind: town, talk_plates: perhaps}", "form talk_plates should be true or false"},
        {"{kind: town, build_leader_chara: 12}", "form build_leader_chara should be a character 1-8"},
        {"{kind: town, factory_entries: -1}", "form factory_entries should be a count of entries"},
        {"{kind: town, party_size: crowd}", "form party_size \"crowd\" is none of"},
        {"{kind: town, portraits: huge}", "form portraits \"huge\" is none of"},
        {"{kind: town, crack_journey_look: no_such_key}", "unknown key \"no_such_key\""},
        {"{kind: town, quiet_parts: [{part: 3, when: \"no_such_key == 1\"}]}", "unknown key \"no_such_key\""},
        {"{kind: town, quiet_parts: [{part: 3, when: \"story_flg ==\"}]}", "form quiet_parts condition"},
        {"{kind: town, quiet_parts: [{when: \"story_flg == 3\"}]}", "form quiet_parts row needs its part"},
        {"{kind: town, quiet_parts: [{part: 3, unless: story_flg}]}", "form quiet_parts takes part and when"},
        {"{kind: town, map_id: 12}", "map_id: the place catalogue gives Hut its map ids"},
        {"{kind: town, color: red}", "unknown field \"color\" in form"},
        {"town", "form should be a map"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("# a made-up place\nclass: Hut\nform: ") + c.form + "\n";
        content::PlaceContent pc = content::parse_content("game/places/kawagoe/Hut.yaml", text);
        std::vector<std::string> faults = content::check_content(pc);
        // One matching fault is enough: a broken form may raise others beside it, and those are
        // printed only when the expected one is missing.
        bool found = false;
        for (const std::string& f : faults)
            found = found || (f.rfind("game/places/kawagoe/Hut.yaml:3: ", 0) == 0 && f.find(c.fault) != std::string::npos);
        EXPECT_TRUE(found) << c.form << " gave " << ::testing::PrintToString(faults);
    }
    // A form without faults.
    content::PlaceContent good = content::parse_content(
        "game/places/kawagoe/Hut.yaml",
        "class: Hut\nform: {kind: church_town, overlay_at: [787, 1125], crack_journey_look: map28flg2}\n"
        "parts:\n  - {part: 1, map: 1, tmx: map99_1.tmx}\n");
    EXPECT_TRUE(content::check_content(good).empty()) << ::testing::PrintToString(content::check_content(good));
}

TEST(ContentForm, TheKindsGiveTheirForms) {
    // Goes straight from the parsed form to the place definition, without the check, so the
    // made-up class X needs no catalogue row.
    auto form = [](const char* text) {
        return content::place_def_of(content::parse_content("f.yaml", std::string("class: X\nform: ") + text).form);
    };
    place::PlaceDef church = form("{kind: church_town}");
    EXPECT_TRUE(church.shop && church.church && church.yes_no && church.fade_overlay);
    // The two town kinds differ in the church: both bring the shop, only church_town adds the
    // other.
    place::PlaceDef shop = form("{kind: shop_town}");
    EXPECT_TRUE(shop.shop && !shop.church);
    place::PlaceDef field = form("{kind: world_map, music: bgm_f1.mp3, preset: prince}");
    EXPECT_EQ(field.form, place::Form::WorldMap);
    // No gate is written in this form, so Warp2 comes from its kind or preset. The next case shows
    // a written gate being taken.
    EXPECT_EQ(field.gate, place::SpellGate::Warp2);
    EXPECT_EQ(form("{kind: town, gate: rebuild}").gate, place::SpellGate::Rebuild);
    EXPECT_EQ(field.build_leader_chara, 0) << "only his world maps name him leading";
    // A field written beside the preset is kept: the preset alone left this at 0.
    EXPECT_EQ(form("{kind: world_map, preset: prince, build_leader_chara: 6}").build_leader_chara, 6);
    EXPECT_EQ(field.party_size, place::PartySize::NoDlc);
    EXPECT_EQ(field.music, "bgm_f1.mp3");
    EXPECT_FALSE(field.exit_writes_start_pos);
    place::PlaceDef hall = form("{kind: town, overlay_order: [gold, casino, shop]}");
    // Listing an overlay also switches it on, so shop and casino are there without a kind that
    // brings them, while the church, not listed, stays off.
    EXPECT_TRUE(hall.shop && hall.casino && !hall.church);
    EXPECT_EQ(hall.overlay_order, (std::vector<place::Overlay>{place::Overlay::Gold, place::Overlay::Casino, place::Overlay::Shop}));
    // The cover: written at its defaults it reads as the switch alone; a field written wins.
    place::PlaceDef plain = form("{kind: town, fade_overlay: true, overlay_at: [787, 1125]}");
    place::PlaceDef spelt = form("{kind: town, overlay_at: [787, 1125], cover: {picture: area17.jpg}}");
    EXPECT_TRUE(plain.fade_overlay && spelt.fade_overlay);
    // The first form writes no picture and still compares equal, so area17.jpg is the cover's
    // default.
    EXPECT_EQ(plain.cover, spelt.cover);
    EXPECT_EQ(plain.cover.z, 6) << "with the window's z unless written";
    EXPECT_FALSE(form("{kind: town}").fade_overlay);
    place::PlaceDef dawn = form("{kind: town, cover: {picture: dawn.jpg, shown: \"story_flg == 5\", at: [1, 2]}}");
    EXPECT_EQ(dawn.cover.picture, "dawn.jpg");
    EXPECT_FALSE(dawn.cover.at) << "no waiting point: where the sprite is made";
    EXPECT_EQ(dawn.cover.shown_at, (content::Point2{1, 2}));
    EXPECT_FALSE(dawn.cover.shown.empty());
    // The three values of escape are the world map, the entry there and a second entry; the case
    // further down leaves the second entry out.
    place::PlaceDef cave = form("{kind: dungeon, escape: [Field3, 6, 7], battle_keeps_part: false}");
    EXPECT_EQ(cave.escape_entry, 6);
    EXPECT_EQ(cave.escape_entry2, 7);
    EXPECT_FALSE(cave.battle_keeps_part);
    // Encounters are on for a dungeon without being written.
    EXPECT_TRUE(cave.encounters);
    // A quiet part is quiet always, or only while its condition holds.
    place::PlaceDef altar = form("{kind: dungeon, escape: [Field3, 6], quiet_parts: [12, {part: 3, when: \"story_flg == 3\"}]}");
    // Both entries are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(altar.quiet_parts.size(), 2u);
    EXPECT_EQ(altar.quiet_parts[0].part, 12);
    EXPECT_FALSE(altar.quiet_parts[0].when);
    EXPECT_EQ(altar.quiet_parts[1].part, 3);
    // A bare number gives a quiet part with no condition. Here there must be one, because it is
    // called below.
    ASSERT_TRUE(altar.quiet_parts[1].when);
    // This test has no fixture to provide a store, so it sets one in memory before it writes
    // story_flg.
    engine::set_store(engine::make_memory_store());
    for (int stage : {2, 3, 4}) {
        set_int("story_flg", stage);
        EXPECT_EQ(altar.quiet_parts[1].when(content::SceneValues{}), stage == 3) << stage;
    }
}

TEST(ContentParts, TheBuildTakesTheFirstPartRowThatHoldsWholeAsItWasRead) {
    content::PlaceContent c = content::parse_content(
        "f.yaml",
        "class: X\nparts:\n"
        "  - {when: \"$start == 3\", part: 2, map: 3, tmx: b.tmx, music: \"\", spawn: 7, map_id: 45, view_init: false, entry_view: true}\n"
        "  - {part: 1, map: 1, tmx: a.tmx}\n");
    ASSERT_EQ(c.parts.size(), 2u);
    // At start 3 both rows would hold, since the second has no condition, and the first one wins.
    // At start 0 the first fails and the second is taken. The comparison covers the whole row, so
    // a field lost on the way shows up.
    EXPECT_EQ(place::choose_part(c, 3), c.parts[0]);
    EXPECT_EQ(place::choose_part(c, 0), c.parts[1]);
    // Content without part rows still gives a choice: part 1 on map 1, with neither music nor a
    // spawn set.
    place::PartChoice none = place::choose_part(content::PlaceContent{}, 3);
    EXPECT_EQ(none, (place::PartChoice{1, 1, ""}));
    EXPECT_FALSE(none.music || none.spawn);
}

// The yaml samples of docs/scenes.md, in order.
std::vector<std::string> doc_samples() {
    // A guide that can't be opened gives no lines and so no samples, which the caller's count of
    // at least two turns into a failure.
    std::ifstream in(std::filesystem::path(RIL_FIXTURES) / ".." / ".." / "docs" / "scenes.md");
    std::vector<std::string> out;
    std::string line, block;
    bool inside = false;
    while (std::getline(in, line)) {
        // The fence must be exactly this line: a block in another language, or with a space after
        // the word, is passed over.
        if (!inside && line == "```yaml") {
            inside = true;
            block.clear();
        } else if (inside && line == "```") {
            inside = false;
            out.push_back(block);
        } else if (inside) {
            // getline drops the line break, so it is put back; the sample compared with kBellTower
            // has to match to its last character.
            block += line + "\n";
        }
    }
    return out;
}

TEST(ContentDocs, TheSamplesOfTheGuideReadAndCheckClean) {
    std::vector<std::string> samples = doc_samples();
    ASSERT_GE(samples.size(), 2u) << "the guide shows a place of content alone and a place with a hook";
    // The guide writes them on real rows; here they go on the made-up ones.
    add_made_up_rows();
    for (std::string& s : samples) {
        // Each occurrence is replaced, and the loop ends because neither new name contains the old
        // one. The search minds case, so the file name map98_1.tmx in the hook sample stays as it
        // is.
        for (auto [real, made_up] : {std::pair{"Map99_1", "Hut"}, std::pair{"Map98_1", "BellTower"}})
            for (size_t at; (at = s.find(real)) != std::string::npos;) s.replace(at, std::string(real).size(), made_up);
    }
    // Declared by hand, so the check knows the hook "bell" even when this test runs without the
    // one that registers the shell.
    content::declare_hooks("BellTower", {"bell"});
    const char* files[] = {"game/places/kawagoe/Hut.yaml", "game/places/kawagoe/BellTower.yaml"};
    // The first two samples are checked, in the order in which the guide shows them; any after
    // them are not parsed here.
    for (int i = 0; i < 2; ++i) {
        content::PlaceContent c = content::parse_content(files[i], samples[i]);
        EXPECT_TRUE(c.form.present) << files[i];
        EXPECT_TRUE(content::check_content(c).empty()) << ::testing::PrintToString(content::check_content(c));
    }
    // The hook sample is the one the made-up shell above plays.
    EXPECT_EQ(samples[1], kBellTower);
}

TEST(ContentStartUp, RegisteringAndTheFirstFrameReadNoContentFile) {
    harness::Game g;
    // The counter belongs to the whole process and other tests may have raised it, so only the
    // difference is judged.
    const int before = content::content_parses();
    ASSERT_TRUE(g.start_app());
    g.advance(2);
    EXPECT_NE(scene_factory("Map2_1"), nullptr);
    EXPECT_NE(scene_factory("Field5"), nullptr);
    // Read after the two lookups, so asking the registry for a factory must not parse anything
    // either.
    EXPECT_EQ(content::content_parses(), before) << "start-up parsed content";
    // The first build of a place parses its file, once.
    const int at_first = content::content_parses();
    place::place_def("Map3_2");
    place::place_def("Map3_2");
    // At most one more, not exactly one: an earlier test may already have had Map3_2 read, which
    // leaves the count as it was. Two more would mean that the second call parsed again.
    EXPECT_LE(content::content_parses(), at_first + 1);
}

}  // namespace
}  // namespace test
}  // namespace ril

namespace ril::test {
namespace {

// A free rest has no short-of-money line; an inn with a price must have one.
TEST(ContentInn, OnlyAFreeInnMayLeaveOutItsShortOfMoneyLine) {
    add_made_up_rows();
    for (int price : {0, 10}) {
        // The text leaves out the "short" line at both prices, so the price alone decides whether
        // its absence is a fault.
        std::string text = "class: Hut\ninn:\n  talk: 2\n  price: " + std::to_string(price) +
                           "\n  greeting: {ja: いらっしゃい。, en: Welcome.}\n  again: {ja: またどうぞ。, en: Come again.}\n"
                           "  rest: {ja: おやすみ。, en: Good night.}\n";
        std::vector<std::string> faults =
            content::check_content(content::parse_content("game/places/kawagoe/Hut.yaml", text));
        // Only this one message is looked for; other faults of the shortened inn don't affect the
        // result.
        bool short_named = false;
        for (const std::string& f : faults) short_named = short_named || f.find("no \"short\" line") != std::string::npos;
        // Price 0 must not name the missing line, price 10 must.
        EXPECT_EQ(short_named, price != 0) << price << ": " << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace ril::test
