/*
 * Checks what a language switch writes to the store and when. lang_change_jp and lang_change_eng
 * rewrite one shared group of text keys, taking class names from the jobchange flags, while
 * select_language stores the choice and runs a switch only when the language really changes. The
 * tests read the results back through the store, and the recording store's log shows the number,
 * order and flushes of the writes.
 */
#include <gtest/gtest.h>

#include "game/core/Keys.hpp"
#include "game/core/LangTables.hpp"
#include "game/core/data/TextTables.hpp"
#include "recording_store.hpp"

using namespace ril;
using ril_test::use_recording_store;

TEST(Lang, EachSwitchRewritesTheWholeTextGroupWithOneFlush) {
    auto& s = use_recording_store();
    set_int("member", 3);
    // Drops the write of member from the log, so the later check that member is absent looks only
    // at what the switch wrote.
    s.clear_log();
    lang_change_jp();
    auto jp_keys = s.written_keys();
    // As many distinct keys as writes means that no key is written twice. The flush entry is the
    // number of writes logged before it, so a single 588 puts the one flush after the last text.
    EXPECT_EQ(s.writes.size(), 588u);
    EXPECT_EQ(jp_keys.size(), 588u);
    EXPECT_EQ(s.flush_at, std::vector<size_t>{588});
    s.clear_log();

    lang_change_eng();
    // The same key set in both directions means no text of the previous language is left behind
    // after a switch.
    EXPECT_EQ(s.written_keys(), jp_keys);
    EXPECT_EQ(s.flush_at, std::vector<size_t>{588});
    for (const auto& w : s.writes) EXPECT_TRUE(std::holds_alternative<std::string>(w.value)) << w.key;
    EXPECT_EQ(jp_keys.count("member"), 0u);
    // family order, ids ascending
    EXPECT_EQ(s.writes.front().key, "job1");
    // Nine writes, starting with job1, come before the first pcname.
    EXPECT_EQ(s.writes[9].key, "pcname1");
    EXPECT_EQ(s.writes.back().key, "casino_data4");
}

TEST(Lang, ClassNamesFollowTheBlessingAtTheMomentOfTheSwitch) {
    use_recording_store();
    struct Case {
        int pc;
        bool blessed;
        const char* eng;
        const char* jp;
    };
    const Case cases[] = {
        {1, false, "Soldier of Kita kingdom", "ノースノース兵士"},
        {1, true, "swordsman of Susanoo", "オサノスの剣士"},
        {3, false, "Brother of Grand Sorcerer", "大魔道士の弟"},
        {3, true, "Grand Sorcerer", "百識の賢者"},
        {4, true, "Knight with true loyalty", "覇剣の騎士"},
        {6, true, "swordsman of Susanoo", "オサノスの剣士"},
        {5, true, "Grand Sorcerer", "百識の賢者"},  // no variant: the flag changes nothing
        {7, false, "Saint lady of Kushinada", "クシナーダの聖女"},
        {13, true, "Magic Swordsman", "魔法剣士"},
    };
    for (const auto& c : cases) {
        // The flag has to be set before the switches, since they pick the class name from it.
        // Character 1 appears with both values in the same store, so the second case also shows
        // the old name being replaced.
        set_bool(keys::jobchange(c.pc), c.blessed);
        lang_change_eng();
        EXPECT_EQ(get_string(keys::job(c.pc)), c.eng) << c.pc << " " << c.blessed;
        lang_change_jp();
        EXPECT_EQ(get_string(keys::job(c.pc)), c.jp) << c.pc << " " << c.blessed;
    }
}

TEST(Lang, TextsAreStoredByteForByte) {
    use_recording_store();
    const std::pair<const char*, const char*> eng[] = {
        {"item0", "ー"},
        {"item17", "ぎんのたてごと"},
        {"item_data17", "ぎんのたてごと"},
        {"item605", "HP+10%"},
        {"item20", "Ability Rubies×3"},
        {"item_data6", "Move to a place you’ve already been to."},
        {"item_data100", ""},
        {"item_data600", ""},
        {"mahou0", ""},
        {"mahou_data0", ""},
        {"mahou210", "Sleep Mist"},
        {"mahou_data7", "Escape from the dungeon."},
        {"ruura_name37", "OldMan’sHouse"},
        {"ruura_name110", "NishiCastleEstate"},
        {"casino_data4", "coins for casino ×3000"},
        {"pcname13", "Minamo"},
    };
    lang_change_eng();
    // The "?" default tells a missing key from a stored empty text: item_data100 must exist and be
    // empty, so reading "?" there fails.
    for (const auto& [k, v] : eng) EXPECT_EQ(get_string(k, "?"), v) << k;
    EXPECT_FALSE(engine::store().has("mahou_data201"));

    const std::pair<const char*, const char*> jp[] = {
        {"item17", "ぎんのたてごと"},
        {"item_data17", "モンスターを呼び寄せる"},
        {"item_data604", "装備できるアビリティが2つ増える\n※類似アビリティの重複なし"},
        {"item_data615", "戦闘勝利後の取得リルが2倍になる\n※1人のみ有効"},
        {"ruura_name23", "ベイカーム図書館 "},
        {"pcname6", "ロビカ"},
        {"item153", "紅の聖剣"},
        {"mahou72", "スロウ"},
    };
    lang_change_jp();
    for (const auto& [k, v] : jp) EXPECT_EQ(get_string(k, "?"), v) << k;
}

TEST(Lang, EveryItemAndSpellHasADescriptionInBothLanguages) {
    use_recording_store();
    for (bool eng : {false, true}) {
        eng ? lang_change_eng() : lang_change_jp();
        for (const auto& t : data::item_names()) {
            // Ids that are multiples of 100, such as 0, 100 and 600, must have an empty
            // description, and all other items a non-empty one.
            bool placeholder = t.id % 100 == 0;
            EXPECT_EQ(get_string(keys::item_data(t.id)).empty(), placeholder) << t.id << " eng=" << eng;
        }
        for (const auto& t : data::spell_names()) {
            // Spell ids above 200 can have a name without a description: mahou210 is stored as
            // Sleep Mist, while mahou_data201 is not stored at all.
            if (t.id > 200) continue;
            EXPECT_FALSE(get_string(keys::mahou_data(t.id)).empty()) << t.id << " eng=" << eng;
        }
    }
    // Our own tables only fill gaps: none of them shadows a fixed wording or names an unknown id.
    auto known_item = [](int id) {
        for (const auto& t : data::item_names())
            if (t.id == id) return true;
        return false;
    };
    for (const auto& own : data::own_item_descriptions()) {
        EXPECT_TRUE(known_item(own.id)) << own.id;
        // An id found in both tables would have two competing descriptions, so the two must stay
        // disjoint.
        for (const auto& q : data::quoted_item_descriptions()) EXPECT_NE(own.id, q.id);
    }
    for (const auto& own : data::own_spell_descriptions())
        for (const auto& q : data::quoted_spell_descriptions()) EXPECT_NE(own.id, q.id);
}

TEST(Lang, ChoosingTheLanguageInForceWritesNothing) {
    auto& s = use_recording_store();
    EXPECT_FALSE(select_language(false));  // absent "english" is Japanese
    EXPECT_TRUE(s.writes.empty());
    EXPECT_TRUE(s.flush_at.empty());

    EXPECT_TRUE(select_language(true));
    EXPECT_EQ(get_int("english"), 1);
    EXPECT_EQ(get_string("item1"), "Healing potion");
    EXPECT_EQ(s.writes.front().key, "english");
    EXPECT_EQ(s.flush_at.size(), 2u);  // the choice, then the texts
    // With the log emptied, choosing English again must leave it empty, because english already
    // holds 1.
    s.clear_log();
    EXPECT_FALSE(select_language(true));
    EXPECT_TRUE(s.writes.empty());

    EXPECT_TRUE(select_language(false));
    // Going back stores 0 and does not rely on the key being absent, although both read as
    // Japanese.
    EXPECT_EQ(get_int("english"), 0);
    EXPECT_EQ(get_string("item1"), "きずぐすり");
}
