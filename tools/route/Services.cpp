// The shop, the church and the party menu's equipment page, played on their own buttons. The
// player reads the stock, the bags and the gear's figures to decide, as a player reads the screen.
#include <algorithm>
#include <climits>

#include "game/core/Common.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/services/ChurchLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/ShopLayer.hpp"
#include "game/services/rules/MenuEquipment.hpp"
#include "game/services/rules/ShopStock.hpp"
#include "game/services/rules/ShopTrade.hpp"
#include "tools/balance/Policy.hpp"
#include "tools/route/Runner.hpp"

namespace ril::route {

namespace {

bool shown(const engine::Node* n) { return n && n->visible_in_tree(); }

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

// What a piece would add to a member over the best of its kind the member wears or carries
// (INT_MIN + 1: the member cannot wear it).
int gear_gain(int c, int id) {
    Common common;
    if (common.soubi_check(c, id) != 1) return INT_MIN + 1;
    const int kind = gear_kind(id);
    int have = menu_rules::Soubi_St_Set(0, c, kind).st_old;
    for (int other : menu_rules::Soubi_Set(kind, c))
        if (other) have = std::max(have, menu_rules::Soubi_St_Set(other, c, kind).st_new);
    return menu_rules::Soubi_St_Set(id, c, kind).st_new - have;
}

}  // namespace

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

int Runner::service_spot(bool church, int item) const {
    place::PlaceLayer* p = g_.place();
    if (!p) return 0;
    const content::PlaceContent* c = content::place_content(p->def().class_name);
    if (!c) return 0;
    content::SceneValues v = p->scene_values();
    for (const content::SpotDef& d : c->spots) {
        if ((d.part && d.part != p->part) || !d.when.holds(v)) continue;
        auto t = c->talks.find(d.talk);
        if (t == c->talks.end()) continue;
        for (const content::LineRow& r : t->second.rows)
            for (const content::Effect& e : r.effects) {
                if (church && e.op == content::Op::Church) return d.no;
                if (church || e.op != content::Op::Shop || e.kind == shop_rules::kAbilityShop) continue;
                if (item == 0) return d.no;
                auto stock = shop_rules::Shop_Stock(e.stock, e.kind);
                if (stock && holds(*stock, item)) return d.no;
            }
    }
    return 0;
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
        int carrier = 0, best = INT_MIN;
        for (int m = 1; m < s->pc_end; ++m) {
            int c = s->member_id[static_cast<size_t>(m)];
            if (bag_count(c) >= max_item()) continue;
            int score;
            if (gear(item)) {
                score = gear_gain(c, item);
            } else {
                int have = 0;
                for (int q = 1; q <= bag_count(c); ++q) have += get_int(key("pc%d_item%d", c, q)) == item;
                score = -(have * 100 + bag_count(c));
            }
            if (score > best) best = score, carrier = m;
        }
        if (!carrier || (gear(item) && best <= 0)) break;  // no room, or it would help no one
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
            if (sh.mode != 20 && !press(sh.sell_btn)) break;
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
        if (get_int(key("now_hp%d", get_int(key("member%d", m)))) == 0) fallen.push_back(m);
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
    if (!press(ml.menu_btn)) return fail("no menu button in " + g_.where());
    frame(10);
    MenuLayer* menu = ml.layer;
    if (!menu || !press(ml.com_btn[4]) || menu->cno != MenuLayer::kEquipment)
        return fail("the menu's equipment page did not open in " + g_.where());
    int changed = 0;
    for (int m = 1; m < menu->pc_end; ++m) {
        const int c = menu->member_id[static_cast<size_t>(m)];
        if (!menu_rules::Soubi_Change_Allowed(c)) continue;
        if (menu->pc_sel != m) press(ml.win_btn[static_cast<size_t>(m)]);
        if (menu->pc_sel != m) return fail("the menu did not choose member " + std::to_string(m));
        for (int kind = 0; kind <= gear_kind(499); ++kind) {  // weapon, armour, shield, helmet
            int best = 0, value = menu_rules::Soubi_St_Set(0, c, kind).st_old;
            for (int id : menu_rules::Soubi_Set(kind, c))
                if (id) {
                    int v = menu_rules::Soubi_St_Set(id, c, kind).st_new;
                    if (v > value) best = id, value = v;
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
    for (int k = 0; k < 4 && shown(ml.back_btn) && !shown(ml.menu_btn); ++k) press(ml.back_btn);
    frame(10);
    if (!settle()) return false;
    note("menu", "equipped " + std::to_string(changed) + " pieces");
    return true;
}

}  // namespace ril::route
