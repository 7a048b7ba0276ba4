/*
 * Builds chest rows and turns each into a conversation that gives the contents and, when monsters
 * are set, leads into a battle. Money and story rows start as item rows with item 0, and the
 * conversation tells the three kinds apart by testing the found line first and the item id second.
 * The stored takara_check flag links the steps: it decides whether a monster chest goes on to its
 * fight and whether a rare find plays its jingle. Battles receive their data through stored keys,
 * which are flushed before the battle scene opens.
 */
#include "game/scenes/place/talk/Chests.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/TalkCore.hpp"

namespace ril::place::talk {

RIL_DEFAULT_MEMBERS(Chest)

namespace {
constexpr float kBattleFade = 3.0f;
constexpr double kRareHold = 7.0;
}

bool Chest::opened() const { return get_int(key) != 0; }

// The sprite's default place comes from the talk spot: a spot at y 300 gives sprite_y 280, with
// the same x. An item id of 0 would make chest_conversation treat the row as money.
Chest item_chest(int no, int part, int talk, std::string key, int x, int y, int item) {
    Chest c;
    c.no = no;
    c.part = part;
    c.talk = talk;
    c.key = std::move(key);
    c.x = c.sprite_x = x;
    c.y = y;
    c.sprite_y = y - kChestSpriteBelowSpot;
    c.item = item;
    return c;
}

Chest money_chest(int no, int part, int talk, std::string key, int x, int y, int amount, std::string shown_ja,
                  std::string shown_en) {
    Chest c = item_chest(no, part, talk, std::move(key), x, y, 0);
    c.amount = amount;
    c.shown_ja = std::move(shown_ja);
    c.shown_en = std::move(shown_en);
    return c;
}

// Item and amount both stay 0, so the non-empty found_ja is what marks a story row. With an empty
// found_ja the conversation would fall through to a money chest of amount 0.
Chest story_chest(int no, int part, int talk, std::string key, int x, int y, std::string found_ja,
                  std::string found_en, std::vector<std::pair<std::string, int>> writes) {
    Chest c = item_chest(no, part, talk, std::move(key), x, y, 0);
    c.found_ja = std::move(found_ja);
    c.found_en = std::move(found_en);
    c.writes = std::move(writes);
    return c;
}

// Setting the flag raises chest_lines from 1 to 3, which must match the number of lines
// chest_conversation pushes: contents, monster line, battle.
Chest with_monsters(Chest c, ChestMonsters m) {
    c.monster = true;
    c.monsters = m;
    return c;
}

// The line effects capture the chest by value, so the conversation stays usable after the row it
// was made from has gone.
Conversation chest_conversation(const Chest& c) {
    Conversation talk;
    talk.lines.push_back(Line{{}, {}, {}, [c](LineRun& r) {
        // A monster chest holds the map from its first line: the fight it leads to must not be
        // walked away from.
        if (c.monster) {
            set_int(stored::eventstop, 1);
            flush();
        }
        if (!c.found_ja.empty()) {
            // The pattern writes the chest's key and flushes right after, with these.
            for (const auto& [k, v] : c.writes) set_int(k, v);
            // A story find has no item that could fail to fit, so it raises the flag itself;
            // add_rare_find skips its jingle while this is false.
            set_bool(stored::takara_check, true);
            r.text = r.english ? c.found_en : c.found_ja;
        } else {
            r.text = c.item != 0 ? r.talk.common().takarabako(c.item)
                                 : r.talk.common().takarabako2(c.amount, r.english ? c.shown_en : c.shown_ja);
        }
        // An item with no room stays in its chest, and so does its monster: the notice ends it.
        if (c.monster && c.item != 0 && !get_bool(stored::takara_check)) r.talk.refs().kaiwa_max = 1;
    }, {}});
    if (c.monster) {
        const Common common;
        talk.lines.push_back(say(common.takara_enemy_mes, common.takara_enemy_mes_en));
        talk.lines.push_back(act([c](LineRun& r) {
            TalkHost& host = r.talk.host();
            host.stop_walk_timer();
            const ChestMonsters& m = c.monsters;
            r.talk.common().takara_enemy_deta(m.eno5, m.eno6, m.eno7, m.egr1, m.egr2, m.egr3, m.count,
                                              host.leader_x(), host.leader_y(), host.leader_dir());
            set_int(stored::start_pos, host.start_no());
            set_int(stored::takara_battle, 1);
            // The line-up, position and battle keys go out together before the scene changes,
            // since the battle reads its hand-over from the store.
            flush();
            host.open_battle(kBattleFade);
        }));
    }
    return talk;
}

// Wraps the effect of the first line and leaves a conversation without lines alone. The talk and
// nodes are captured by reference, so both must outlive the conversation.
void add_rare_find(Conversation& c, TalkCore& talk, const TalkNodes& nodes, std::function<void()> then) {
    if (c.lines.empty()) return;
    // Copied before the line's effect is replaced, because the new effect has to call the old one
    // first to learn whether the chest gave anything.
    Effect give = c.lines[0].effect;
    c.lines[0].effect = [&talk, &nodes, give, then](LineRun& r) {
        if (give) give(r);
        if (!get_bool(stored::takara_check)) return;
        talk.common().bgm_select("0");
        talk.common().se_select("se_rare.mp3");
        set_int(stored::eventstop, 1);
        // Both stops remain set when this effect returns; nothing here clears them.
        set_int(stored::animestop, 1);
        flush();
        after(nodes.mes_label, engine::fade_in(kRareHold), then);
    };
}

// Unlike the chest battle this writes no monster line-up, just the battle flags and the place and
// facing for afterwards.
void story_battle(TalkCore& talk, int x, int y, int dir, float fade) {
    TalkHost& host = talk.host();
    host.stop_walk_timer();
    set_int(stored::event_battle, 1);
    set_int(stored::battle_flg, 1);
    set_int(stored::bposx, x);
    set_int(stored::bposy, y);
    set_int(stored::bmove, dir);
    flush();
    host.open_battle(fade);
}

}  // namespace ril::place::talk
