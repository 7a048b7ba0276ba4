// The party menu's items page: a member's bag five to a page, use, give and throw away; the
// page buttons of every list; the target buttons of items and spells.
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/rules/Coupon.hpp"
#include "game/services/rules/MenuItems.hpp"
#include "game/services/rules/MenuSpells.hpp"
#include "game/services/rules/MenuStatus.hpp"
#include "game/services/rules/RulesText.hpp"

namespace ril {

using rules_text::fmt;
using rules_text::Text2;
using rules_text::tr;

namespace {
constexpr Text2 kThrowQuestion{"本当に捨てますか？", "Would you really like to throw\nthis away?"};
}

// Sound and slot choice shared by the member windows of every page.
static void member_press_sound(MenuLayer& m) {
    // Setting silent to 1 mutes a single press, as it is cleared straight after. The sound depends
    // on refresh, so callers must run this before they set refresh back to 0.
    if (m.silent != 1) ml.common->se_select(m.refresh == 0 ? "se_btn.mp3" : "se_select.mp3");
    m.silent = 0;
}

void MenuLayer::item_pc(bool by_tag, engine::Node* sender) {
    member_press_sound(*this);
    // A press on a member window starts over at the first page with no row chosen. Without by_tag
    // the page and choice are kept and only the rows are drawn again.
    if (by_tag) {
        page = 0;
        row_sel = -1;
        ui::show(ml.prev_menu, false);
        Set_Mes_Pos("");
        // A sender whose slot is not in the party leaves the earlier member selected, so pc_sel
        // still fits the window array below.
        if (sender && party().has_slot(sender->tag())) pc_sel = sender->tag();
        c_win_init();
        ml.win_back[static_cast<size_t>(pc_sel)]->set_texture("c_win_back2.png");
        back_pc_change(pc_sel);
        for (int s = 1; s < pc_end; ++s) ui::show(ml.bless_mark[static_cast<size_t>(s)], false);
    }
    refresh = 0;
    draw_item_rows();
}

void MenuLayer::draw_item_rows() {
    hide_rows();
    // The mark belongs to a row on one page. A row picked on page 0 gets no mark while page 1 is
    // drawn, and gets it back when page 0 is drawn with row_sel kept.
    mark_row(row_sel >= 0 && row_page == page ? row_sel : -1);
    const int c = selected_character();
    Get_Max_Page(bag_count(c), 5);
    for (const menu_rules::BagRow& r : menu_rules::Bag_Rows(c, page)) {
        // Bag positions count from 1 through the whole bag. Position 7 gives (7 - 1) % 5 = 1, the
        // second row of its page.
        const size_t k = static_cast<size_t>((r.position - 1) % 5);
        ml.row_label[k]->set_text(r.name);
        ml.row_icon[k]->set_texture(fmt("item_icon%d.png", r.icon));
        ui::show(ml.row_emark[k], r.equipped);
        ui::show(ml.row_icon[k], true);
        ui::show(ml.row_menu[k], true);
        ui::show(ml.row_label[k], true);
    }
}

void MenuLayer::select_bag_row() {
    const int c = selected_character();
    // The first press on a row describes the item and the second opens its actions. The page is
    // compared as well, because the same five row numbers come back on every page.
    if (row_push != row_sel || row_page != page) {
        ml.common->se_select("se_select.mp3");
        // Row and page are stored before selected_position() is called below, so that it works
        // from the new choice and not the previous one.
        row_sel = row_push;
        row_page = page;
        mark_row(row_sel);
        item_sel = get_int(keys::pc_item(c, selected_position()));
        // Items below 100 have a stored description and nobody can wear them differently, so the
        // windows go back to plain. Items 101 to 599 get a description from the rules and a mark
        // for each member. Other numbers leave the message and windows as they are.
        if (item_sel < 100) {
            Set_Mes_Pos(get_string(keys::item_data(item_sel)));
            c_win_init();
            for (int s = 1; s < pc_end; ++s) ui::show(ml.bless_mark[static_cast<size_t>(s)], false);
        } else if (item_sel >= 101 && item_sel <= 599) {
            Set_Mes_Pos(menu_rules::Item_Describe(item_sel));
            // The marks are read by party slot, which starts at 1. The frame tells whether the
            // member can wear the item, and the blessing mark is shown or hidden independently of
            // it.
            const auto marks = menu_rules::Item_Wear_Marks(party(), item_sel);
            for (int s = 1; s < pc_end; ++s) {
                const size_t i = static_cast<size_t>(s);
                ml.win_back[i]->set_texture(marks[i].cannot_wear ? "c_win_back3.png" : "c_win_back.png");
                ui::show(ml.bless_mark[i], marks[i].needs_blessing);
            }
        }
        return;
    }
    ml.common->se_select("se_btn.mp3");
    // This state opens PushCom2 to presses. The rows and page buttons go away, so the chosen item
    // cannot change under the action buttons.
    cno = kItemActions;
    hide_rows();
    ui::show(ml.prev_menu, false);
    ui::show(ml.next_menu, false);
    ui::set_pictures(ml.use_btn, "com_tukau.png", "com_tukau_pushed.png");
    ui::set_pictures(ml.give_btn, "com_watasu.png", "com_watasu_pushed.png");
    ui::set_pictures(ml.throw_btn, "com_suteru.png", "com_suteru_pushed.png");
    TWS_Btn_Visible(true);
}

bool MenuLayer::Menu_Soubi_Check() { return menu_rules::Menu_Soubi_Check(selected_character(), selected_position()); }

void MenuLayer::item_delete() { menu_rules::item_delete(selected_character(), selected_position(), item_sel); }

void MenuLayer::PushCom2(engine::Node* sender) {
    if (cno != kItemActions) return;
    ml.common->se_select("se_btn.mp3");
    const int c = selected_character();
    // A missing sender counts as tag 0, which falls to the default case and changes nothing.
    switch (sender ? sender->tag() : 0) {
        case 1: {  // use
            // An empty text means the item may be used. Otherwise the reason is shown and cno
            // stays at kItemActions, so the player can pick another action at once.
            const std::string refusal = menu_rules::Item_Use_Refusal(item_sel);
            if (!refusal.empty()) {
                Set_Mes_Pos(refusal);
                Mes_Window_Visible(true);
                return;
            }
            // Remembers the action for the steps that follow: 1 for use, 2 for give and 3 for
            // throw away.
            item_act = 1;
            // Warp and escape items need no target member, so they go straight to their own
            // states. Any other usable item waits for PushPc2 to name the member.
            switch (menu_rules::Item_Use_Kind(item_sel)) {
                case menu_rules::ItemUse::Warp:
                    TWS_Btn_Visible(false);
                    Command_Visible(false);
                    Mes_Window_Visible(true);
                    cno = kItemWarp;
                    Ruura_Set();
                    break;
                case menu_rules::ItemUse::Escape:
                    TWS_Btn_Visible(false);
                    Command_Visible(false);
                    Mes_Window_Visible(true);
                    cno = kItemEscape;
                    Set_Mes_Pos(menu_rules::Escape_Gem_Text(c));
                    break;
                default:
                    cno = kItemUseOn;
                    // Slots count from 1, so 0 means that no target has been chosen yet.
                    target_sel = 0;
                    show_targets(true);
                    TWS_Btn_Visible(false);
                    break;
            }
            break;
        }
        case 2:  // give
            // A worn item is refused before any state changes, so the action buttons stay in use.
            // Throwing away applies the same check.
            if (Menu_Soubi_Check()) {
                Set_Mes_Pos(menu_rules::Item_Throw_Refusal(c, selected_position()));
                Mes_Window_Visible(true);
                return;
            }
            cno = kItemGiveTo;
            item_act = 2;
            target_sel = 0;
            show_targets(true);
            TWS_Btn_Visible(false);
            break;
        case 3:  // throw away
            if (Menu_Soubi_Check()) {
                Set_Mes_Pos(menu_rules::Item_Throw_Refusal(c, selected_position()));
                Mes_Window_Visible(true);
                return;
            }
            // Nothing leaves the bag yet; this only puts the question and shows the yes and no
            // buttons.
            cno = kItemThrowAsk;
            item_act = 3;
            Set_Mes_Pos(tr(kThrowQuestion));
            ui::show(ml.yes_menu, true);
            ui::show(ml.no_menu, true);
            TWS_Btn_Visible(false);
            Command_Visible(false);
            Mes_Window_Visible(true);
            break;
        default:
            break;
    }
}

// Redraws a member window's HP and MP from the store.
static void window_hpmp(MenuLayer& m, int slot) {
    // Slot 0 stands for nobody, and pc_end is one past the last member. Both are turned away
    // before the window arrays are read.
    if (slot < 1 || slot >= m.pc_end) return;
    const size_t i = static_cast<size_t>(slot);
    const int c = m.member_id[i];
    const int hp = hp_now(c);
    ml.hp_label[i]->set_text(fmt("HP %d", hp));
    ml.mp_label[i]->set_text(fmt("MP %d", mp_now(c)));
    // The mark is only taken away here, when the member has HP again. At 0 HP it is left as it
    // was.
    if (hp != 0) ui::show(ml.dead_img[i], false);
}

void MenuLayer::PushPc2(engine::Node* sender) {
    const int slot = sender ? sender->tag() : 0;
    if (!party().has_slot(slot)) return;
    // A member press counts as a target only in these three states; in any other it is ignored
    // before the sound plays.
    if (cno != kItemGiveTo && cno != kItemUseOn && cno != kSpellTarget) return;
    ml.common->se_select("se_btn.mp3");
    target_sel = slot;
    const int user = selected_character();
    const int target = party().character(slot);
    // The ending shared by the three successful outcomes. It leaves cno alone, so each branch sets
    // its own finished state after calling it.
    auto finish = [this](const std::string& message) {
        show_targets(false);
        Command_Visible(false);
        Mes_Window_Visible(true);
        Set_Mes_Pos(message);
    };
    if (cno == kItemUseOn) {
        const menu_rules::ItemResult r = menu_rules::Item_Use(user, selected_position(), target);
        // A refusal returns without calling finish or changing cno. The targets stay up and
        // another member can be tried.
        if (!r.done) {
            Set_Mes_Pos(r.message);
            return;
        }
        ml.common->se_select("efse99.mp3");
        // The window reads HP and MP from the store, so it is redrawn after Item_Use has run, and
        // only when the result says those values changed.
        if (r.hpmp_changed) {
            window_hpmp(*this, slot);
            HPMP_Change(slot);
        }
        finish(r.message);
        cno = kItemDone;
    } else if (cno == kItemGiveTo) {
        const menu_rules::ItemResult r = menu_rules::Item_Give(user, selected_position(), target);
        if (!r.done) {
            Set_Mes_Pos(r.message);
            Mes_Window_Visible(true);
            return;
        }
        finish(r.message);
        cno = kItemDone;
    } else {
        // For spells item_sel holds the spell's number, and caster and target are passed as party
        // slots, unlike the item calls above, which take characters.
        const menu_rules::TargetResult r = menu_rules::Spell_Target(party(), pc_sel, item_sel, slot);
        if (!r.done) {
            Set_Mes_Pos(r.message);
            return;
        }
        ml.common->se_select("efse99.mp3");
        window_hpmp(*this, slot);
        HPMP_Change(slot);
        // The caster's window is redrawn too, since casting can change the caster's MP. When
        // caster and target are the same member this just repeats the same values.
        window_hpmp(*this, pc_sel);
        HPMP_Change(pc_sel);
        finish(r.message);
        cno = kSpellDone;
    }
}

void MenuLayer::PushNext(engine::Node* sender) {
    // Only a sender with tag 0 turns back; any other tag, or no sender, turns forward.
    const int delta = sender && sender->tag() == 0 ? -1 : 1;
    switch (cno) {
        case kItemBag:
        case kSpellList:
            page = std::max(0, page + delta);
            // The turn runs through the member press handler, with the first window as sender.
            // Refresh at 1 marks it as a redraw, which also gives it the page sound instead of the
            // button sound.
            refresh = 1;
            PushPc(ml.win_btn[1]);
            break;
        case kStatus:
            page = menu_rules::Status_Page_Turn(page, delta);
            refresh = 1;
            PushPc(ml.win_btn[1]);
            break;
        case kItemWarp:
        case kSpellWarp:
            ml.common->se_select("se_select.mp3");
            // Warp places have their own page counter, so browsing them leaves the bag or spell
            // page where it was.
            warp_page = std::clamp(warp_page + delta, 0, warp_max_page);
            draw_warp_rows();
            break;
        case kEquipmentChoice:
        case kAbilityChoice:
            ml.common->se_select("se_select.mp3");
            // The limit was set when the candidate list was made in SelectSoubi or SelectAbi, so
            // the list and max_page have to belong together.
            page = std::clamp(page + delta, 0, max_page);
            if (cno == kEquipmentChoice)
                draw_candidate_rows("はずす", "Remove equipment");
            else
                draw_candidate_rows("はずす", "Remove Ability");
            break;
        case kCoupons:
            ml.common->se_select("se_select.mp3");
            // The page changes first and the book is drawn only when the version answer arrives.
            // Refresh at 1 keeps the callback from going back to page 0.
            page = menu_rules::Coupon_Page_Turn(page, delta, coupon_cnt);
            refresh = 1;
            PushCoupon(nullptr);
            break;
        default:
            break;
    }
}

}  // namespace ril
