// The shop, the church and the party menu's equipment page, played on their own buttons. The
// player reads the stock, the bags and the gear's figures to decide, as a player reads the screen.
#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <tuple>
#include <utility>

#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/core/WarpTables.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/services/ChurchLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ShopLayer.hpp"
#include "game/services/rules/MenuEquipment.hpp"
#include "game/services/rules/MenuSpells.hpp"
#include "game/services/rules/ShopStock.hpp"
#include "game/services/rules/ShopTrade.hpp"
#include "tools/balance/BalanceSim.hpp"
#include "tools/balance/Policy.hpp"
#include "tools/route/Runner.hpp"
#include "tools/route/SceneWay.hpp"

namespace ril::route {

namespace {

// Away from every button of the overlays: their lines go on with a touch here.
const engine::Vec2 kAnywhere{620, 1125};

bool holds(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Pieces of gear (not consumables, not abilities).
bool gear(int id) { return id >= 100 && id < 600; }

// Potions a bag keeps when its junk is sold: enough for the fights to the next shop; of each
// other consumable (the drops pile up) a couple.
constexpr long kPotionsKept = 6;
constexpr long kOthersKept = 2;

// The kind of equipment row a piece goes in: weapon, armour, shield, helmet, accessory.
int gear_kind(int id) { return id / 100 - 1; }

// The piece a member wears of a kind.
int worn(int c, int kind) {
    static const char* const kKeys[] = {"pc_buki%d", "pc_yoroi%d", "pc_tate%d", "pc_kabuto%d", "pc_akuse%d"};
    return get_int(key(kKeys[kind], c));
}

// Armour, shield, helmet and accessory are chosen together, by the balance tool's measure: each
// piece's worth, and the worth of each kind of enemy spell one of them halves.
constexpr int kFirstSetKind = 1, kLastSetKind = 4;

struct WornSet {
    int score = 0;
    std::array<int, 5> pick{};  // by kind; the weapon's stays 0
};

int set_score(const std::array<int, 5>& pick, int c) {
    int score = 0, halves = 0;
    for (int k = kFirstSetKind; k <= kLastSetKind; ++k)
        if (int id = pick[static_cast<size_t>(k)]) score += balance::gear_value(id, c), halves |= balance::halving(id);
    return score + balance::kHalvingValue * (((halves & 1) != 0) + ((halves & 2) != 0));
}

// The best set of what the member wears, carries and may wear, with `extra` (a piece it would
// get) besides; what it wears stands unless another set is worth more.
WornSet best_set(int c, int extra = 0) {
    Common common;
    std::array<std::vector<int>, 5> cand;
    WornSet best;
    for (int k = kFirstSetKind; k <= kLastSetKind; ++k) {
        auto& v = cand[static_cast<size_t>(k)];
        v = menu_rules::Soubi_Set(k, c);
        best.pick[static_cast<size_t>(k)] = worn(c, k);
        if (!holds(v, worn(c, k))) v.push_back(worn(c, k));
        if (extra && gear_kind(extra) == k && common.soubi_check(c, extra) == 1) v.push_back(extra);
    }
    best.score = set_score(best.pick, c);
    std::array<int, 5> at{};
    for (const int& a : cand[1])
        for (const int& b : cand[2])
            for (const int& h : cand[3])
                for (const int& x : cand[4]) {
                    at = {0, a, b, h, x};
                    if (int score = set_score(at, c); score > best.score) best.score = score, best.pick = at;
                }
    return best;
}

// A member's attack as it stands, and with a weapon in hand.
int attack_now(int c) { return menu_rules::Soubi_St_Set(0, c, menu_rules::kWeapon).st_old; }
int weapon_attack(int c, int id) { return menu_rules::Soubi_St_Set(id, c, menu_rules::kWeapon).st_new; }

// The strongest weapon the member carries, the first of equal ones; {0, floor} when none gives
// more attack than `floor`.
struct Weapon {
    int id = 0;
    int attack = 0;
};
Weapon strongest_weapon(int c, int floor) {
    Weapon best{0, floor};
    for (int id : menu_rules::Soubi_Set(menu_rules::kWeapon, c))
        if (id)
            if (int v = weapon_attack(c, id); v > best.attack) best = {id, v};
    return best;
}

// What a piece would add to a member over what it wears or carries: a weapon's attack over the
// best weapon's, else the best set's worth (INT_MIN + 1: the member cannot wear it).
int gear_gain(int c, int id) {
    Common common;
    if (common.soubi_check(c, id) != 1) return INT_MIN + 1;
    const int kind = gear_kind(id);
    if (kind != menu_rules::kWeapon) return best_set(c, id).score - best_set(c).score;
    const int have = strongest_weapon(c, attack_now(c)).attack;
    return weapon_attack(c, id) - have;
}

// Whether the member would wear the piece it carries: the weapon of the highest attack, a piece
// of the best set.
bool uses(int c, int id) {
    const int kind = gear_kind(id);
    if (kind != menu_rules::kWeapon) return best_set(c).pick[static_cast<size_t>(kind)] == id;
    return weapon_attack(c, id) >= strongest_weapon(c, 0).attack;
}

// A member below this share of its HP is cured from the menu.
constexpr double kCureBelow = 0.6;

// One cure of the party menu: a spell of a member's list or an item of a member's bag, given to a
// member (0: the whole party, a group spell).
struct Cure {
    bool spell = false;
    int user = 0;    // the party slot of the caster or of the bag
    int what = 0;    // the spell, or the item's place in the bag (from 1)
    int target = 0;  // a party slot; 0: everyone
};

int member_at(int slot) { return get_int(keys::member(slot)); }
int hp_at(int slot) { return get_int(keys::now_hp(member_at(slot))); }
int max_hp_at(int slot) { return get_int(keys::max_hp(member_at(slot))); }

// The spell's place in the member's list (from 0), or -1 when not learned.
int spell_place(int c, int spell) {
    const menu_rules::SpellList l = menu_rules::Mahou_Set(c);
    for (int k = 0; k < l.spell_cnt && k < menu_rules::kSpellListMax; ++k)
        if (l.spell_list[static_cast<size_t>(k)] == spell) return k;
    return -1;
}

// The living member who knows the spell and has the MP for it, the one with most MP; 0: none.
int caster_of(int spell) {
    int best = 0, best_mp = -1;
    for (int s = 1; s <= party_size(); ++s) {
        const int c = member_at(s), mp = get_int(keys::now_mp(c));
        if (hp_at(s) > 0 && spell_place(c, spell) >= 0 && mp >= menu_rules::Spell_Cost(c, spell) && mp > best_mp)
            best = s, best_mp = mp;
    }
    return best;
}

// The first bag (by slot) holding the item: its slot and the item's place; {0, 0}: none.
std::pair<int, int> bag_with(int item) {
    for (int s = 1; s <= party_size(); ++s)
        for (int q = 1; q <= bag_count(member_at(s)); ++q)
            if (get_int(keys::pc_item(member_at(s), q)) == item) return {s, q};
    return {0, 0};
}

// What a player gives next: a fallen member a revive, the group cure when two are low, else the
// lowest member the cheapest spell that makes up its loss (the strongest when none does), else a
// potion (the tonic for a deep wound). Nothing when no one needs it or nothing is left.
std::optional<Cure> next_cure() {
    const int n = party_size();
    for (int d = 1; d <= n; ++d) {
        if (hp_at(d) > 0 || max_hp_at(d) <= 0) continue;
        for (int spell : {10, 9})
            if (int c = caster_of(spell)) return Cure{true, c, spell, d};
        if (auto [s, q] = bag_with(10); s) return Cure{false, s, q, d};
    }
    int low = 0, lows = 0;
    double low_share = 1;
    for (int t = 1; t <= n; ++t) {
        if (hp_at(t) <= 0 || max_hp_at(t) <= 0) continue;
        const double share = static_cast<double>(hp_at(t)) / max_hp_at(t);
        if (share >= kCureBelow) continue;
        ++lows;
        if (share < low_share) low = t, low_share = share;
    }
    if (!low) return std::nullopt;
    if (lows >= 2)
        for (int spell : {5, 4})
            if (int c = caster_of(spell)) return Cure{true, c, spell, 0};
    const int loss = max_hp_at(low) - hp_at(low);
    struct Heal {
        int spell, least;  // the least it cures
    };
    for (Heal h : {Heal{1, 45}, Heal{2, 125}, Heal{3, INT_MAX}})
        if (h.least >= loss)
            if (int c = caster_of(h.spell)) return Cure{true, c, h.spell, low};
    for (int spell : {3, 2, 1})
        if (int c = caster_of(spell)) return Cure{true, c, spell, low};
    constexpr int kTonic = 2;  // cures every point
    const bool deep = loss > 125;
    for (int item : {deep ? kTonic : balance::kPotionItem, deep ? balance::kPotionItem : kTonic})
        if (auto [s, q] = bag_with(item); s) return Cure{false, s, q, low};
    return std::nullopt;
}

constexpr int kEscapeSpell = 7;
constexpr int kEscapeGem = 7;

// The party's HP and MP, to tell whether a cure took.
long party_points() {
    long sum = 0;
    for (int s = 1; s <= party_size(); ++s)
        sum += 100000L * hp_at(s) + get_int(keys::now_mp(member_at(s)));
    return sum;
}

}  // namespace

int held(int chara, int item) {
    int n = 0;
    for (int q = 1; q <= bag_count(chara); ++q) n += get_int(keys::pc_item(chara, q)) == item;
    return n;
}

bool Runner::press(engine::Node* n) {
    if (!shown(n)) return false;
    g_.tap(n);
    frame(3);
    return true;
}

void Runner::tap_on() {
    g_.tap(kAnywhere);
    frame(3);
}

bool Runner::service_open() const {
    place::PlaceLayer* p = g_.place();
    return p && (shown(p->record().shop_layer) || shown(p->record().church_layer));
}

namespace {

// The first spot of the part in force, standing now, with an effect of its talk that `wanted`
// takes; 0 when none.
template <class Wanted>
int spot_with(place::PlaceLayer* p, Wanted wanted) {
    if (!p) return 0;
    const content::PlaceContent* c = content::place_content(p->def().class_name);
    if (!c) return 0;
    content::SceneValues v = p->scene_values();
    for (const content::SpotDef& d : c->spots) {
        if ((d.part && d.part != p->part) || !d.when.holds(v)) continue;
        auto t = c->talks.find(d.talk);
        if (t == c->talks.end()) continue;
        for (const content::LineRow& r : t->second.rows)
            for (const content::Effect& e : r.effects)
                if (wanted(e)) return d.no;
    }
    return 0;
}

}  // namespace

int Runner::service_spot(bool church, int item) const {
    return spot_with(g_.place(), [&](const content::Effect& e) {
        if (church) return e.op == content::Op::Church;
        if (e.op != content::Op::Shop || e.kind == shop_rules::kAbilityShop) return false;
        if (item == 0) return true;
        auto stock = shop_rules::Shop_Stock(e.stock, e.kind);
        return stock && holds(*stock, item);
    });
}

int Runner::counter_spot(const char* which) const {
    return spot_with(g_.place(), [&](const content::Effect& e) { return e.op == content::Op::Counter && e.name == which; });
}

int Runner::spring_spot() const {
    return spot_with(g_.place(), [](const content::Effect& e) { return e.op == content::Op::Rest; });
}

bool Runner::open_service(int spot) {
    if (!talk(spot, true)) return false;
    return service_open() || fail("spot " + std::to_string(spot) + " in " + g_.where() + " opened no shop or church");
}

bool Runner::leave_shop() {
    // Back to the shopkeeper's choice from wherever the dialogue stands, then goodbye.
    if (sh.mode == 6) press(sh.no_btn);  // anything else? no
    if (sh.mode == 1 || sh.mode == 20) press(sh.back_btn);
    if (sh.mode != 90) press(sh.quit_btn);
    for (int k = 0; k < 4 && sh.mode == 90 && service_open(); ++k) tap_on();
    return leave_service();
}

bool Runner::leave_service() {
    for (int k = 0; k < 600 && service_open(); ++k) frame();
    if (service_open())
        return fail("the shop or church in " + g_.where() + " did not close (shop step " + std::to_string(sh.mode) +
                    ", church step " + std::to_string(ch.state) + ")");
    return settle();
}

bool Runner::buy(int item, int count) {
    if (!settle() || !wait_place(60)) return false;
    int spot = service_spot(false, item);
    if (!spot) return fail("no shop in " + g_.where() + " sells item " + std::to_string(item));
    const int gold = get_int(active_purse_key());
    if (!open_service(spot)) return false;
    ShopLayer* s = sh.layer;
    if (!s) return fail("no shop overlay lives in " + g_.where());
    int bought = 0;
    while (bought < count && shop_rules::Item_Price(item, true) <= get_int(active_purse_key())) {
        // Who carries it: for gear the member it helps most, else the one with the fewest of it.
        // A piece for a member whose bag is full goes to the bag with the most room, to be handed
        // over by `equip best`.
        int carrier = 0, best = INT_MIN, gain = INT_MIN, roomiest = 0, room = 0;
        for (int m = 1; m < s->pc_end; ++m) {
            int c = s->member_id[static_cast<size_t>(m)];
            if (gear(item)) gain = std::max(gain, gear_gain(c, item));
            if (bag_count(c) >= max_item()) continue;
            if (max_item() - bag_count(c) > room) room = max_item() - bag_count(c), roomiest = m;
            int score;
            if (gear(item)) {
                score = gear_gain(c, item);
            } else {
                score = -(held(c, item) * 100 + bag_count(c));
            }
            if (score > best) best = score, carrier = m;
        }
        if (gear(item) && best < gain) carrier = roomiest, count = bought + 1;  // one to hand over at a time
        if (!carrier || (gear(item) && gain <= 0)) break;  // no room, or it would help no one
        if (!press(sh.buy_btn) || sh.mode != 1) break;
        auto at = std::find(s->list.begin(), s->list.end(), item);
        if (at == s->list.end()) return fail("the shop's list has no item " + std::to_string(item));
        int pos = static_cast<int>(at - s->list.begin());
        for (int page = 0; page < pos / 5; ++page) press(sh.next_btn);
        auto row = static_cast<size_t>(pos % 5);
        press(sh.row_btn[row]);
        press(sh.row_btn[row]);
        if (sh.mode != 2) {
            press(sh.back_btn);
            break;
        }
        tap_on();
        tap_on();
        press(sh.yes_btn);
        if (sh.mode != 4 || !press(sh.sc_btn[static_cast<size_t>(carrier)]) || sh.mode != 5)
            return fail("buying item " + std::to_string(item) + " stopped at the shop's step " + std::to_string(sh.mode));
        ++bought;
        tap_on();
        press(sh.yes_btn);  // anything else? yes: back to buy, sell, leave (not with a full bag)
        if (sh.mode != 0) break;
    }
    if (!leave_shop()) return false;
    note("shop", "bought " + std::to_string(bought) + " of item " + std::to_string(item) + " in " + g_.where() + " (" +
                     std::to_string(gold - get_int(active_purse_key())) + " Ril)");
    return true;
}

bool Runner::sell(int item) {
    if (!settle() || !wait_place(60)) return false;
    int spot = service_spot(false, 0);
    if (!spot) return fail("no shop in " + g_.where());
    const int gold = get_int(active_purse_key());
    if (!open_service(spot)) return false;
    ShopLayer* s = sh.layer;
    if (!s) return fail("no shop overlay lives in " + g_.where());
    Common common;
    int sold = 0;
    for (int m = 1; m < s->pc_end; ++m) {
        const int c = s->member_id[static_cast<size_t>(m)];
        for (int tries = 0; tries < 40; ++tries) {
            // The shop's return shows its top again but keeps the selling step: Sell once more.
            const bool listing = sh.mode == 20 && shown(sh.win_btn[static_cast<size_t>(m)]);
            if (!listing && !press(sh.sell_btn)) break;
            if (s->sell_slot != m) press(sh.win_btn[static_cast<size_t>(m)]);
            if (sh.mode != 20 || s->sell_slot != m) break;
            // The first of the bag that goes: the item asked for, or junk: a piece of gear no one
            // wears, a consumable past the few of its kind a bag keeps.
            auto junk = [&](int id) {
                if (gear(id)) return true;
                if (id <= 0 || id >= 100) return false;
                const auto n = std::count(s->list.begin(), s->list.end(), id);
                return n > (id == balance::kPotionItem ? kPotionsKept : kOthersKept);
            };
            int pos = -1;
            for (int q = 0; q < static_cast<int>(s->list.size()) && pos < 0; ++q) {
                int id = s->list[static_cast<size_t>(q)];
                bool wanted = item ? id == item : junk(id);
                if (wanted && common.emark_check(c, q + 1) != 1) pos = q;
            }
            if (pos < 0) break;
            for (int page = 0; page < pos / 5; ++page) press(sh.next_btn);
            auto row = static_cast<size_t>(pos % 5);
            press(sh.row_btn[row]);
            press(sh.row_btn[row]);
            if (sh.mode != 21) break;
            tap_on();
            tap_on();
            press(sh.yes_btn);
            if (sh.mode != 5) return fail("selling stopped at the shop's step " + std::to_string(sh.mode));
            ++sold;
            tap_on();
            press(sh.yes_btn);
            if (sh.mode != 0) break;
        }
        if (sh.mode == 20) press(sh.back_btn);
        if (sh.mode != 0 && sh.mode != 1 && sh.mode != 20) break;
    }
    if (!leave_shop()) return false;
    note("shop", "sold " + std::to_string(sold) + (item ? " of item " + std::to_string(item) : std::string(" pieces")) +
                     " in " + g_.where() + " (" + std::to_string(get_int(active_purse_key()) - gold) + " Ril)");
    return true;
}

bool Runner::revive() {
    if (!settle() || !wait_place(60)) return false;
    if (!party_fallen()) return note("church", "no one to revive"), true;
    std::vector<int> fallen;
    for (int m = 1; m <= party_size(); ++m)
        if (get_int(keys::now_hp(get_int(keys::member(m)))) == 0) fallen.push_back(m);
    int spot = service_spot(true, 0);
    if (!spot) return fail("no church in " + g_.where() + " part " + std::to_string(g_.place()->part));
    const int gold = get_int(active_purse_key());
    if (!open_service(spot)) return false;
    int revived = 0;
    for (int m : fallen) {
        if (!press(ch.heal_btn) || ch.state != 1) break;
        auto i = static_cast<size_t>(m);
        press(ch.sc_btn[i]);
        press(ch.sc_btn[i]);
        if (ch.state != 2) {  // too poor: back to the priest's choice
            press(ch.back_btn);
            break;
        }
        press(ch.yes_btn);
        tap_on();
        for (int k = 0; k < 600 && ch.state != 5; ++k) frame();
        if (ch.state != 5) return fail("the revival did not end (church step " + std::to_string(ch.state) + ")");
        ++revived;
        press(ch.yes_btn);  // anything else? yes: back to the priest's choice
    }
    press(ch.quit_btn);
    for (int k = 0; k < 10 && service_open(); ++k) tap_on();
    if (!leave_service()) return false;
    note("church", "revived " + std::to_string(revived) + " in " + g_.where() + " (" +
                       std::to_string(gold - get_int(active_purse_key())) + " Ril)");
    return true;
}

bool Runner::equip_best() {
    if (!settle() || !wait_place(60)) return false;
    if (!hand_over()) return false;
    MenuLayer* menu = open_menu();
    if (!menu) return false;
    if (!press(ml.com_btn[4]) || menu->cno != MenuLayer::kEquipment)
        return fail("the menu's equipment page did not open in " + g_.where());
    int changed = 0;
    for (int m = 1; m < menu->pc_end; ++m) {
        const int c = menu->member_id[static_cast<size_t>(m)];
        if (!menu_rules::Soubi_Change_Allowed(c)) continue;
        if (menu->pc_sel != m) press(ml.win_btn[static_cast<size_t>(m)]);
        if (menu->pc_sel != m) return fail("the menu did not choose member " + std::to_string(m));
        const WornSet set = best_set(c);
        for (int kind = menu_rules::kWeapon; kind <= kLastSetKind; ++kind) {
            int best = 0;
            if (kind == menu_rules::kWeapon) {
                best = strongest_weapon(c, attack_now(c)).id;
            } else if (set.pick[static_cast<size_t>(kind)] != worn(c, kind)) {
                best = set.pick[static_cast<size_t>(kind)];
            }
            if (!best) continue;
            if (!press(ml.soubi_btn[static_cast<size_t>(kind)]) || menu->cno != MenuLayer::kEquipmentChoice) continue;
            auto at = std::find(menu->cand_list.begin(), menu->cand_list.end(), best);
            if (at != menu->cand_list.end()) {
                int pos = static_cast<int>(at - menu->cand_list.begin());
                for (int page = 0; page < pos / 5; ++page) press(ml.next_btn);
                auto row = static_cast<size_t>(pos % 5);
                press(ml.row_btn[row]);
                press(ml.row_btn[row]);
                changed += menu->cno == MenuLayer::kEquipment;
            }
            if (menu->cno != MenuLayer::kEquipment) press(ml.back_btn);
        }
    }
    close_menu();
    if (!settle()) return false;
    note("menu", "equipped " + std::to_string(changed) + " pieces");
    return true;
}

bool Runner::give(int from, int pos, int to) {
    MenuLayer* menu = ml.layer;
    const int receiver = member_at(to), before = bag_count(receiver);
    menu_pick(false, from, pos - 1, ml.give_btn);
    if (menu->cno == MenuLayer::kItemGiveTo) press(ml.sc_btn[static_cast<size_t>(to)]);
    if (menu->cno == MenuLayer::kItemDone) tap_on();  // the message
    for (int b = 0; b < 4 && menu->cno != MenuLayer::kTop && shown(ml.back_btn); ++b) press(ml.back_btn);
    return bag_count(receiver) == before + 1;
}

bool Runner::make_room(bool for_chest, int chara) {
    // One character's bag when the gift is for that one (of the party), else any bag.
    int only = 0;
    for (int s = 1; s <= party_size(); ++s)
        if (member_at(s) == chara) only = s;
    int held[100] = {};
    for (int s = 1; s <= party_size(); ++s) {
        if (only && s != only) continue;
        if (bag_count(member_at(s)) < max_item()) return true;
        for (int q = 1; q <= bag_count(member_at(s)); ++q)
            if (int id = get_int(keys::pc_item(member_at(s), q)); id > 0 && id < 100) ++held[id];
    }
    // The common drops (antidotes, cakes, the stones for sleep and panic, medicine), the most held
    // first, then a potion; never the revival, escape or warp items nor the waters.
    int drop = 0;
    for (int id : {3, 4, 5, 8, 9, 18})
        if (held[id] > (drop ? held[drop] : 0)) drop = id;
    if (!drop && held[balance::kPotionItem]) drop = balance::kPotionItem;
    if (!drop && !for_chest) return true;  // a talk's gift waits for a bag with room, as a player's does
    if (!drop) return fail("every bag in " + g_.where() + " is full, with nothing to throw away for a chest");
    auto [slot, pos] = bag_with(drop);
    if (only) {
        slot = only;
        for (int q = 1; q <= bag_count(member_at(only)); ++q)
            if (get_int(keys::pc_item(member_at(only), q)) == drop) pos = q;
    }
    MenuLayer* menu = open_menu();
    if (!menu) return false;
    const int before = bag_count(member_at(slot));
    menu_pick(false, slot, pos - 1, ml.throw_btn);
    if (menu->cno == MenuLayer::kItemThrowAsk) press(ml.yes_btn);
    if (menu->cno == MenuLayer::kItemDone) tap_on();  // the message
    for (int b = 0; b < 4 && menu->cno != MenuLayer::kTop && shown(ml.back_btn); ++b) press(ml.back_btn);
    close_menu();
    if (bag_count(member_at(slot)) != before - 1) return fail("item " + std::to_string(drop) + " was not thrown away");
    note("menu", "threw away item " + std::to_string(drop) + (for_chest ? " for a chest's room" : " for a gift's room"));
    return settle();
}

bool Runner::hand_over() {
    Common common;
    auto carried_piece = [&](int slot) {  // a piece the member carries and gains nothing by: {place, id}
        const int c = member_at(slot);
        for (int q = 1; q <= bag_count(c); ++q) {
            const int id = get_int(keys::pc_item(c, q));
            if (!gear(id) || gear_kind(id) > kLastSetKind || worn(c, gear_kind(id)) == id) continue;
            if (common.soubi_check(c, id) != 1 || !uses(c, id)) return std::pair{q, id};
        }
        return std::pair{0, 0};
    };
    MenuLayer* menu = nullptr;
    int given = 0;
    for (int slot = 1; slot <= party_size(); ++slot) {
        for (int tries = 0; tries < 8; ++tries) {
            auto [q, id] = carried_piece(slot);
            if (!q) break;
            int to = 0, best = 0;
            for (int t = 1; t <= party_size(); ++t)
                if (t != slot && menu_rules::Soubi_Change_Allowed(member_at(t)))
                    if (int g = gear_gain(member_at(t), id); g > best) best = g, to = t;
            if (!to) break;  // it helps no one: the shop's junk
            if (!menu && !(menu = open_menu())) return false;
            // A full bag makes room first: one of its potions or other consumables goes the other way.
            if (bag_count(member_at(to)) >= max_item()) {
                int spare = 0;
                for (int p = bag_count(member_at(to)); p >= 1 && !spare; --p)
                    if (!gear(get_int(keys::pc_item(member_at(to), p)))) spare = p;
                if (!spare || bag_count(member_at(slot)) >= max_item() || !give(to, spare, slot)) break;
                std::tie(q, id) = carried_piece(slot);
            }
            if (!give(slot, q, to)) break;
            ++given;
        }
    }
    if (!menu) return true;
    close_menu();
    if (!settle()) return false;
    note("menu", "handed over " + std::to_string(given) + (given == 1 ? " piece" : " pieces"));
    return true;
}

MenuLayer* Runner::open_menu() {
    if (!press(ml.menu_btn)) return fail("no menu button in " + g_.where()), nullptr;
    frame(10);
    MenuLayer* menu = ml.layer;
    if (!menu || menu->cno != MenuLayer::kTop) return fail("the menu did not open in " + g_.where()), nullptr;
    return menu;
}

void Runner::close_menu() {
    for (int k = 0; k < 4 && shown(ml.back_btn) && !shown(ml.menu_btn); ++k) press(ml.back_btn);
    frame(10);
}

void Runner::menu_pick(bool spell, int user, int pos, engine::Node* action) {
    MenuLayer* menu = ml.layer;
    press(ml.com_btn[spell ? 2 : 1]);
    if (menu->pc_sel != user) press(ml.win_btn[static_cast<size_t>(user)]);
    for (int page = 0; page < pos / 5; ++page) press(ml.next_btn);
    const auto row = static_cast<size_t>(pos % 5);
    press(ml.row_btn[row]);
    press(ml.row_btn[row]);
    if (!spell && menu->cno == MenuLayer::kItemActions) press(action ? action : ml.use_btn);
}

bool Runner::heal(bool on_the_way) {
    if (!next_cure()) return true;
    // A battle's return may go on with a talk of its own: read first; a question left open is the
    // route's to answer.
    if (!settle() || !wait_place(60)) return false;
    if (on_the_way && question_open()) return true;
    if (on_the_way && !shown(ml.menu_btn)) return true;
    MenuLayer* menu = open_menu();
    if (!menu) return false;
    int cures = 0;
    std::string why;
    for (int k = 0; k < 40 && why.empty(); ++k) {
        const std::optional<Cure> c = next_cure();
        if (!c) break;
        const long before = party_points();
        menu_pick(c->spell, c->user, c->spell ? spell_place(member_at(c->user), c->what) : c->what - 1);
        if (menu->cno == MenuLayer::kItemUseOn || menu->cno == MenuLayer::kSpellTarget)
            press(ml.sc_btn[static_cast<size_t>(c->target)]);
        if (menu->cno == MenuLayer::kItemDone || menu->cno == MenuLayer::kSpellDone) tap_on();  // the message
        if (party_points() != before)
            ++cures;
        else if (c->spell)
            why = "spell " + std::to_string(c->what) + " did nothing (menu step " + std::to_string(menu->cno) + ")";
        else
            why = "the item in bag place " + std::to_string(c->what) + " did nothing (menu step " +
                  std::to_string(menu->cno) + ")";
        for (int b = 0; b < 4 && menu->cno != MenuLayer::kTop && shown(ml.back_btn); ++b) press(ml.back_btn);
    }
    close_menu();
    if (!why.empty()) return fail("curing from the menu in " + g_.where() + ": " + why);
    if (!settle()) return false;
    note("menu", "cured " + std::to_string(cures) + (cures == 1 ? " time" : " times") + " in " + g_.where());
    return true;
}

bool Runner::escape() {
    if (!settle() || !wait_place(60)) return false;
    const std::string from = g_.where();
    const int caster = caster_of(kEscapeSpell);
    const auto [holder, at] = bag_with(kEscapeGem);
    // With neither, the way out is walked: the next goal's.
    if (!caster && !holder) return note("menu", "no escape from " + from + ": no one has the spell's MP, nor its gem"), true;
    MenuLayer* menu = open_menu();
    if (!menu) return false;
    menu_pick(caster != 0, caster ? caster : holder, caster ? spell_place(member_at(caster), kEscapeSpell) : at - 1);
    if (menu->cno == MenuLayer::kSpellDone || menu->cno == MenuLayer::kItemEscape) tap_on();  // the touch that goes
    if (menu->cno != MenuLayer::kLeaving) {
        const int step = menu->cno;
        for (int k = 0; k < 6 && !shown(ml.menu_btn); ++k) {
            if (shown(ml.back_btn)) press(ml.back_btn); else tap_on();
        }
        return fail("the escape went nowhere in " + from + " (menu step " + std::to_string(step) + ")");
    }
    for (int k = 0; k < 600 && g_.place() && g_.where() == from; ++k) frame();
    if (!wait_place(120)) return false;
    if (g_.where() == from) return fail("the escape left the party in " + from);
    note("menu", "escaped from " + from + " to " + g_.where());
    return settle();
}

bool Runner::warp_toward(const std::string& cls, int entry, bool& warped) {
    warped = false;
    constexpr int kWarpSpell = 6, kWarpGem = 6;
    if (!g_.place() || menu_rules::is_dungeon_place(get_int("lastmap"))) return true;
    // Of the places the menu offers, the one with the fewest scene changes on to the target.
    const std::vector<WayEdge> edges = content_edges();
    const std::vector<int> offered = menu_rules::Ruura_Set();
    int best = -1;
    size_t best_len = SIZE_MAX;
    std::string to;
    for (size_t k = 0; k < offered.size(); ++k)
        for (auto table : {first_world_warps(), second_world_warps()})
            for (const WarpRow& row : table) {
                if (row.number != offered[k]) continue;
                size_t len = 0;
                if (row.class_name != cls || (entry >= 0 && row.entry != entry)) {
                    auto way = find_way(edges, {row.class_name, part_for(row.class_name, row.entry)}, cls, entry);
                    if (!way) continue;
                    len = way->size();
                }
                if (len < best_len) best = static_cast<int>(k), best_len = len, to = row.class_name;
            }
    if (best < 0) return true;
    const int caster = caster_of(kWarpSpell);
    const auto [holder, at] = bag_with(kWarpGem);
    if (!caster && !holder) return note("menu", "no warp toward " + cls + ": no one has the spell's MP, nor its gem"), true;
    const std::string from = g_.where();
    MenuLayer* menu = open_menu();
    if (!menu) return false;
    menu_pick(caster != 0, caster ? caster : holder, caster ? spell_place(member_at(caster), kWarpSpell) : at - 1);
    if (menu->cno != MenuLayer::kSpellWarp && menu->cno != MenuLayer::kItemWarp) {
        const int step = menu->cno;
        close_menu();
        return fail("the warp offered no places in " + from + " (menu step " + std::to_string(step) + ")");
    }
    for (int page = 0; page < best / 5; ++page)
        if (!ml.next_menu->children().empty()) press(ml.next_menu->children().front());
    const auto row = static_cast<size_t>(best % 5);
    press(ml.warp_btn[row]);
    press(ml.warp_btn[row]);
    if (menu->cno == MenuLayer::kSpellDone || menu->cno == MenuLayer::kItemEscape) tap_on();  // the touch that goes
    if (menu->cno != MenuLayer::kLeaving) {
        const int step = menu->cno;
        for (int k = 0; k < 6 && !shown(ml.menu_btn); ++k) {
            if (shown(ml.back_btn)) press(ml.back_btn); else tap_on();
        }
        return fail("the warp to " + to + " went nowhere from " + from + " (menu step " + std::to_string(step) + ")");
    }
    for (int k = 0; k < 600 && g_.place() && g_.where() == from; ++k) frame();
    if (!wait_place(120)) return false;
    warped = true;
    note("menu", "warped from " + from + " to " + g_.where() + " on the way to " + cls);
    return settle();
}

}  // namespace ril::route
