#include "tools/balance/BalanceSim.hpp"
#include "tools/balance/Policy.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/random.hpp"
#include "game/battle/engine/BattleEngine.hpp"
#include "game/battle/engine/InstantView.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/battle/rules/Growth.hpp"
#include "game/battle/rules/Lists.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/core/Common.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/services/rules/Equipment.hpp"
#include "game/services/rules/MenuEquipment.hpp"
#include "game/services/rules/ShopStock.hpp"
#include "store/cached_store.hpp"

namespace ril::balance {

using namespace ril::battle;

namespace {

// A memory store that can be copied: the whole game state is saved and put back around each
// measured battle, so measuring never moves the journey on.
class SimStore final : public engine::CachedStore {};

SimStore* g_store = nullptr;

// The random source, copyable too: measuring a place never changes the journey's draws, so a
// place's figures do not depend on which other places are measured.
class SimRandom final : public engine::RandomSource {
public:
    explicit SimRandom(std::uint64_t seed) : gen(seed) {}
    std::uint32_t next_u32() override { return gen.next_u32(); }
    engine::SeededRandom gen;
};

SimRandom* g_random = nullptr;

void install_store(std::uint64_t seed) {
    auto s = std::make_unique<SimStore>();
    g_store = s.get();
    engine::set_store(std::move(s));
    auto r = std::make_unique<SimRandom>(seed);
    g_random = r.get();
    engine::set_random_source(std::move(r));
}

constexpr int kPotion = kPotionItem;
constexpr int kPotions = 4;

// Drives one battle: commands every member by the policy at each turn, touches through the rest.
class Battler {
public:
    explicit Battler(bool story) : story_(story) { view_.engine = &e_; }

    // true: won. turns: turns fought.
    bool fight(int& turns) {
        e_.init();
        view_.settle();
        for (int guard = 0; guard < 20000 && !e_.b.return_flg; ++guard) {
            if (e_.b.turn_cnt > 60) break;  // a stalemate counts as lost
            if (e_.b.phase == 0 && e_.b.end_kind == 0 && !e_.b.mes_wait && !e_.b.anime_flg) {
                e_.touch_began();
                view_.settle();
                if (e_.b.phase != 0 || e_.b.end_kind != 0 || e_.b.return_flg) continue;
                command_turn();
                continue;
            }
            e_.touch_began();
            view_.settle();
        }
        turns = e_.b.turn_cnt + 1;
        return e_.b.end_kind == 1;
    }

private:
    InstantView view_;
    BattleEngine e_{&view_};
    bool story_;

    BattleState& b() { return e_.b; }
    void act(const std::function<void()>& f) {
        f();
        view_.settle();
    }

    // Opens the spell list and picks spell s; then the target (enemy slot or member slot).
    bool cast(int m, int s, int target) {
        act([&] { e_.PushComa2(); });
        if (b().phase != 30) return false;
        int pos = 0;
        for (int p = 1; p <= b().mahou_cnt && p < kMahouList; ++p)
            if (b().mahou_list[p] == s) pos = p;
        if (pos == 0) {
            act([&] { e_.PushReturn(); });
            return false;
        }
        for (int page = 0; page < (pos - 1) / 5; ++page) act([&] { e_.PushNext(true); });
        int row = (pos - 1) % 5;
        act([&] { e_.SelectItem(row); });
        act([&] { e_.SelectItem(row); });
        if (b().phase == 30) {  // not enough MP after all
            act([&] { e_.PushReturn(); });
            return false;
        }
        if (b().phase == 31) act([&] { e_.PushEnemy(target); });
        if (b().phase == 32) act([&] { e_.PushPc(target); });
        return b().ktype[m] != 0;
    }

    bool use_potion(int m, int pos, int target) {
        act([&] { e_.PushComa3(); });
        if (b().phase != 40) return false;
        for (int page = 0; page < (pos - 1) / 5; ++page) act([&] { e_.PushNext(true); });
        int row = (pos - 1) % 5;
        act([&] { e_.SelectItem(row); });
        act([&] { e_.SelectItem(row); });
        if (b().phase == 42) act([&] { e_.PushPc(target); });
        if (b().ktype[m] == 0 && b().phase != 10) act([&] { e_.PushReturn(); });
        return b().ktype[m] != 0;
    }

    void attack(int target) {
        act([&] { e_.PushComa1(); });
        if (b().phase == 20) act([&] { e_.PushEnemy(target); });
    }

    void command(int m) {
        for (const Choice& c : choices(b(), m, story_)) {
            switch (c.kind) {
                case Choice::Kind::Spell:
                    if (cast(m, c.spell, c.target)) return;
                    break;
                case Choice::Kind::Potion:
                    if (use_potion(m, c.bag_pos, c.target)) return;
                    break;
                case Choice::Kind::Attack:
                    return attack(c.target);
            }
        }
    }

    void command_turn() {
        act([&] { e_.PushMenu(1); });
        for (int m = 1; m < b().pc_max; ++m) {
            if (b().phase != 10) break;
            if (b().ktype[static_cast<size_t>(m)] != 0) continue;
            act([&] { e_.PushPc(m); });
            if (b().ktype[static_cast<size_t>(m)] != 0) continue;  // down: nothing to command
            if (b().now_pc != m || b().phase != 10) continue;
            command(m);
            // A command the screen refused: fall back to defending so the turn can run.
            if (b().phase != 10 && b().phase != 100 && b().ktype[static_cast<size_t>(m)] == 0) {
                act([&] { e_.PushReturn(); });
            }
            if (b().phase == 10 && b().ktype[static_cast<size_t>(m)] == 0) act([&] { e_.PushComa4(); });
        }
    }
};

// ---- the party ----------------------------------------------------------------------------

void set_party(const std::vector<int>& party) {
    for (int s = 1; s <= 4; ++s)
        set_int(keys::member(s), s <= static_cast<int>(party.size()) ? party[static_cast<size_t>(s - 1)] : 0);
    set_int("member", static_cast<int>(party.size()));
}

// The inn between battles: HP and MP full, the potions bought again.
void rest(const std::vector<int>& party) {
    for (int c : party) {
        set_int(keys::now_hp(c), get_int(keys::max_hp(c)));
        set_int(keys::now_mp(c), get_int(keys::max_mp(c)));
        int n = get_int(keys::pc_item_cnt(c));
        int potions = 0;
        for (int p = 1; p <= n; ++p) potions += get_int(keys::pc_item(c, p)) == kPotion;
        for (; potions < kPotions && n < 15; ++potions) set_int(keys::pc_item(c, ++n), kPotion);
        set_int(keys::pc_item_cnt(c), n);
    }
    flush();
}

int gear_kind(int id) { return id / 100 - 1; }  // kWeapon .. kAccessory

// The third chapter's mall town sells only from the stage at which it opens again.
constexpr int kMall = 222, kMallOpens = 128;

// Reachable shops: the first party's towns up to `shop`, the second party's towns only in the
// second chapter (and again in the third).
std::vector<int> shop_goods(int shop, int story, int kind) {
    bool second = story >= 83 && story <= 124;
    std::set<int> ids;
    for (int town = 1; town <= shop; ++town) {
        if (second && town < 155) continue;
        if (!second && story < 83 && town >= 155) continue;
        if (town == kMall && story < kMallOpens) continue;  // closed for rebuilding until then
        if (auto goods = shop_rules::Shop_Stock(town, kind))
            for (int id : *goods) ids.insert(id);
    }
    return {ids.begin(), ids.end()};
}

const char* const kWorn[] = {"pc_buki%i", "pc_yoroi%i", "pc_tate%i", "pc_kabuto%i", "pc_akuse%i"};

// The best gear each member can wear of what the shops sell and the chests found so far gave
// (never worse than what it wears): the weapon by attack; armour, shield, helmet and accessory
// together by their defence and stat, and the spell kinds they halve. A found piece is worn by
// one member only, the first in the party that gains by it.
}  // namespace

int gear_value(int id, int c) {
    if (id >= 100 && id <= 199) return get_int(keys::equip_value(keys::Equip::Buki, id));
    if (id >= 200 && id <= 299) return get_int(keys::equip_value(keys::Equip::Yoroi, id));
    if (id >= 300 && id <= 399) return get_int(keys::equip_value(keys::Equip::Tate, id));
    if (id >= 400 && id <= 499) return get_int(keys::equip_value(keys::Equip::Kabuto, id));
    if (id >= 500 && id <= 599) {
        AkuseBonus a = akuse_bonus(id);
        if (a.stat == AkuseStat::MaxMp) return 0;  // the fighters' means are their blows and their HP
        return a.doubles_speed ? get_int(keys::old_sp(c)) : a.value;
    }
    return 0;
}

int halving(int id) {
    const int kind = id / 100 - 1;
    return Spell_Halving(kind == 1 ? id : 0, kind == 2 ? id : 0, kind == 3 ? id : 0, kind == 4 ? id : 0);
}

void outfit(const std::vector<int>& party, const Place& p) {
    std::vector<int> goods = shop_goods(p.shop, p.story, shop_rules::kWeaponShop);
    // The second party's stretch is fitted without accessories: it keeps the one it starts with.
    const bool accessories = !(p.story >= 83 && p.story <= 124);
    const int kinds = accessories ? 5 : 4;
    if (accessories)
        for (int id : shop_goods(p.shop, p.story, shop_rules::kAccessoryShop)) goods.push_back(id);
    std::set<int> finds(p.finds.begin(), p.finds.end());
    Common common;
    for (int c : party) {
        if (!menu_rules::Soubi_Change_Allowed(c)) continue;
        std::array<int, 5> best{};
        for (int k = 0; k < 5; ++k) best[static_cast<size_t>(k)] = get_int(key(kWorn[k], c));
        // Per kind, the strongest piece of each halving pattern.
        std::array<std::array<int, 4>, 5> by_pattern{};
        auto consider = [&](int id) {
            int k = gear_kind(id);
            if (k < 0 || k >= kinds || common.soubi_check(c, id) != 1) return;
            if (k == 0) {
                if (gear_value(id, c) > gear_value(best[0], c)) best[0] = id;
                return;
            }
            int& slot = by_pattern[static_cast<size_t>(k)][static_cast<size_t>(halving(id))];
            if (slot == 0 || gear_value(id, c) > gear_value(slot, c)) slot = id;
        };
        for (int k = 1; k < kinds; ++k)
            if (best[static_cast<size_t>(k)] != 0) consider(best[static_cast<size_t>(k)]);
        for (int id : goods) consider(id);
        for (int id : finds) consider(id);
        int best_score = -1;
        std::array<int, 5> pick = best;
        for (int a = 0; a < 4; ++a)
            for (int s = 0; s < 4; ++s)
                for (int h = 0; h < 4; ++h)
                    for (int x = 0; x < 4; ++x) {
                        std::array<int, 5> set{best[0], by_pattern[1][static_cast<size_t>(a)],
                                               by_pattern[2][static_cast<size_t>(s)],
                                               by_pattern[3][static_cast<size_t>(h)],
                                               by_pattern[4][static_cast<size_t>(x)]};
                        int score = 0, halves = 0;
                        for (int k = 1; k < kinds; ++k) {
                            int id = set[static_cast<size_t>(k)];
                            if (id == 0) continue;
                            score += gear_value(id, c);
                            halves |= halving(id);
                        }
                        score += kHalvingValue * (((halves & 1) != 0) + ((halves & 2) != 0));
                        if (score > best_score) best_score = score, pick = set;
                    }
        // The bag holds the gear worn and the potions.
        int n = 0;
        for (int k = 0; k < kinds; ++k)
            if (pick[static_cast<size_t>(k)] != 0) set_int(keys::pc_item(c, ++n), pick[static_cast<size_t>(k)]);
        set_int(keys::pc_item_cnt(c), n);
        for (int k = 0; k < kinds; ++k) {
            int id = pick[static_cast<size_t>(k)];
            if (id != 0) menu_rules::Soubi_Equip(k, c, id);
            finds.erase(id);
        }
    }
    flush();
}

namespace {

// ---- battles ------------------------------------------------------------------------------

struct Outcome {
    bool won;
    int turns;
};

Outcome battle(bool story) {
    Battler fighter(story);
    Outcome o{};
    o.won = fighter.fight(o.turns);
    clear_scene_requests();
    return o;
}

void prepare_random(const Place& p) {
    set_int("story_flg", p.story);
    set_int("lastmap", p.lastmap);
    set_int("encount", p.encount);
    set_int("topography", 0);
    set_int("battle_flg", 1);
    set_int("event_battle", 0);
    set_int("takara_battle", 0);
    flush();
}

void prepare_fight(const Fight& f) {
    set_int("story_flg", f.story);
    set_int("lastmap", f.lastmap);
    set_int("battle_flg", 1);
    set_int("event_battle", 1);
    set_int("takara_battle", 0);
    for (auto [k, v] : f.keys) set_int(k, v);
    if (!f.party.empty()) set_party(f.party);
    if (f.story == 54) write_guests(54);
    flush();
}

// Joins in story order: the stage at which a character's record is rebuilt for the party.
struct Join {
    int story, character;
};
constexpr int kGuests = 12;     // both guests, with their records of the castle
constexpr int kAwakening = 13;  // Crack's magic wakes at the temple: his spells and MP by level
constexpr Join kJoins[] = {{3, 2}, {10, kGuests}, {33, 4}, {41, 3}, {48, kAwakening}, {52, 4}, {83, 7}};

std::vector<int> levels_of(const std::vector<int>& party) {
    std::vector<int> out;
    for (int c : party) out.push_back(get_int(keys::lv(c)));
    return out;
}

bool wanted(const Options& o, const Place& p) {
    return o.only.empty() || std::find(o.only.begin(), o.only.end(), p.name) != o.only.end();
}

}  // namespace

std::vector<Row> run(const Options& o) {
    install_store(o.seed);
    Common_data::newgame_dataset();
    set_int("f1event", 2);
    set_int("opning", 5);
    set_int("battle_end_se", 1);
    flush();

    std::vector<Row> rows;
    size_t next_join = 0;
    for (const Place& p : journey()) {
        while (next_join < std::size(kJoins) && kJoins[next_join].story <= p.story) {
            set_int("story_flg", kJoins[next_join].story);
            flush();
            if (kJoins[next_join].character == kGuests)
                write_guests(kJoins[next_join].story);
            else if (kJoins[next_join].character == kAwakening)
                battle::awaken_crack();
            else
                Common().member_level_set(kJoins[next_join].character);
            ++next_join;
        }
        set_party(p.party);
        outfit(p.party, p);

        // On the way: the battles of the pace, with a rest after each.
        int battles = static_cast<int>(p.battles * o.pace + 0.5);
        for (int k = 0; k < battles; ++k) {
            rest(p.party);
            prepare_random(p);
            battle(false);
        }
        rest(p.party);
        if (!wanted(o, p)) continue;

        Row row;
        row.place = p.name;
        row.levels = levels_of(p.party);
        row.members = p.party;
        SimStore saved = *g_store;
        engine::SeededRandom saved_random = g_random->gen;
        if (p.battles > 0) {
            row.group = battle::encount_index(p.lastmap, p.encount);
            int wins = 0, turns = 0;
            for (int k = 0; k < o.random_runs; ++k) {
                *g_store = saved;
                prepare_random(p);
                Outcome r = battle(false);
                if (r.won) ++wins, turns += r.turns;
            }
            row.win_rate = static_cast<double>(wins) / o.random_runs;
            row.mean_turns = wins ? static_cast<double>(turns) / wins : 0;
        }
        // Fight i from the rested party: the way there first, and the fights it is chained to.
        // false: a fight before it in the chain was lost, so it is never met.
        std::function<std::optional<bool>(size_t)> play = [&](size_t i) -> std::optional<bool> {
            const Fight& f = p.fights[i];
            if (f.chained && i > 0) {
                std::optional<bool> before = play(i - 1);
                if (!before || !*before) return std::nullopt;
            } else {
                *g_store = saved;
                for (int w = 0; w < p.way; ++w) {
                    prepare_random(p);
                    battle(false);
                }
            }
            prepare_fight(f);
            return battle(true).won;
        };
        for (size_t i = 0; i < p.fights.size(); ++i) {
            int wins = 0, met = 0;
            for (int k = 0; k < o.fight_runs; ++k)
                if (std::optional<bool> won = play(i)) ++met, wins += *won;
            row.fights.push_back({p.fights[i].label, met ? static_cast<double>(wins) / met : 0.0, met});
        }
        *g_store = saved;
        g_random->gen = saved_random;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string table_tsv(const std::vector<Row>& rows) {
    std::string out;
    char line[160];
    for (const Row& r : rows) {
        double lv = 0;
        int n = 0;
        for (size_t k = 0; k < r.levels.size(); ++k)
            if (k >= r.members.size() || r.members[k] < 12) lv += r.levels[k], ++n;  // guests have no curve
        lv /= std::max(1, n);
        std::snprintf(line, sizeof line, "%s\t%d\t%.2f\t%.4f\t%.3f", r.place.c_str(), r.group, lv, r.win_rate,
                      r.mean_turns);
        out += line;
        for (const FightResult& f : r.fights) {
            std::snprintf(line, sizeof line, "\t%s=%.3f", f.label.c_str(), f.win_rate);
            out += line;
        }
        out += "\n";
    }
    return out;
}

std::string table_text(const std::vector<Row>& rows) {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%-16s %5s  %-14s %7s %6s  %s\n", "place", "group", "levels", "win", "turns",
                  "story fights (win)");
    out += line;
    for (const Row& r : rows) {
        std::string lv;
        for (size_t k = 0; k < r.levels.size(); ++k) lv += (k ? "/" : "") + std::to_string(r.levels[k]);
        std::string fights;
        for (const FightResult& f : r.fights) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s%s %.0f%%", fights.empty() ? "" : ", ", f.label.c_str(), f.win_rate * 100);
            fights += buf;
        }
        if (r.group > 0) {
            bool off = r.win_rate < kRandomWinTarget || r.mean_turns < kMinTurns || r.mean_turns > kMaxTurns;
            std::snprintf(line, sizeof line, "%-16s %5d  %-14s %6.1f%% %6.2f%s %s\n", r.place.c_str(), r.group,
                          lv.c_str(), r.win_rate * 100, r.mean_turns, off ? "*" : " ", fights.c_str());
        } else {
            std::snprintf(line, sizeof line, "%-16s %5s  %-14s %7s %6s  %s\n", r.place.c_str(), "-", lv.c_str(), "-",
                          "-", fights.c_str());
        }
        out += line;
    }
    return out;
}

}  // namespace ril::balance
