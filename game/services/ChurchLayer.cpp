// The church overlay: its record, set-up and the priest's dialogue for revival and blessing. The
// prices, checks and effects are the church rules'; this file only shows and times them.
#include "game/services/ChurchLayer.hpp"

#include <algorithm>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuBuild.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/services/ShopLayer.hpp"
#include "game/services/rules/Church.hpp"
#include "game/services/rules/RulesText.hpp"
#include "game/services/rules/ShopTrade.hpp"

namespace ril {

// The nodes and ch.state are shared by the overlay and the town's bare object, while taps, row_sel
// and price belong to each object. State 0 is the choice of service. Revival runs 1 pick a member,
// 2 price question, 3 wait for a tap, 4 ceremony, 5 anything else. Blessing runs 21 no orb, or 23
// introduction, 24 pick a member, 25 prayer and ceremony, 26 done, 27 anything else. State 90 is
// the farewell.
ChurchLayercls ch;

using rules_text::fmt;
using namespace church_rules;

namespace {
constexpr float kScX[5] = {0, 90, 245, 400, 555};
}

bool ChurchLayer::init() {
    open();
    ch.state = 0;
    taps = tapped = 0;
    row_sel = -1;
    ch.store = &engine::store();
    // Slots count from 1 and pc_end is one past the last, so place 0 of the five-place arrays
    // stays unused and the party may have at most four members.
    pc_end = party_size() + 1;
    for (int s = 1; s < pc_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        member_id[i] = party_member(s);
        lv[i] = get_int(keys::lv(member_id[i]));
        ch.pc_name[i] = rules_text::pc_name(member_id[i]);
    }
    ch.orbs = get_int(stored::orb);
    purse = get_int(active_purse_key());

    const float msize = static_cast<float>(text_size());
    ch.back1 = ui::sprite(this, "shop_back1.png", 320, 200);
    ch.heal_menu = ui::button(this, "heal.png", "heal.png", 80, 450, bind(&ChurchLayer::PushHeal), &ch.heal_btn);
    ch.bless_menu = ui::button(this, "syukuhuku.png", "syukuhuku.png", 235, 450, bind(&ChurchLayer::PushSyukuhuku), &ch.bless_btn);
    ch.quit_menu = ui::button(this, "yameru2.png", "yameru2.png", 545, 450, bind(&ChurchLayer::PushYameru), &ch.quit_btn);
    ch.back_menu = ui::button(this, "modoru.png", "modoru.png", 60, 60, bind(&ChurchLayer::PushReturn), &ch.back_btn);
    const bool crack = ch.common->crack_check() == 1;
    for (int s = 1; s < pc_end; ++s) {
        const size_t i = static_cast<size_t>(s);
        const std::string pic = s == 3 && crack ? std::string("sc_btn10.png") : fmt("sc_btn%i.png", member_id[i]);
        // The slot number is the button's tag, from which PushPc() learns who was tapped.
        ch.sc_menu[i] = ui::button(this, pic, pic, kScX[i], 450, bind(&ChurchLayer::PushPc), &ch.sc_btn[i], s);
    }
    ch.yes_menu = ui::button(this, "yes.png", "yes.png", 210, 450, bind(&ChurchLayer::PushYes), &ch.yes_btn);
    ch.no_menu = ui::button(this, "no.png", "no.png", 410, 450, bind(&ChurchLayer::PushNo), &ch.no_btn);
    ui::message_window(this, msize, ch.mes_window, ch.mes_label);
    ui::name_plate(this, msize, rules_text::english() ? "Priest" : "神父", ch.name_window, ch.name_label);
    ch.circle = ui::sprite(this, "syu1.png", 320, 568);
    ch.circle->set_visible(false);

    ui::show(ch.back_menu, false);
    YesNo_Visible(false);
    Char_Window_Visible(false);
    return true;
}

// ---- services of the bare object ------------------------------------------------------------

void ChurchLayer::church_select(const std::string& greeting) {
    // Runs on an object whose init() was not called, where pc_end is still 1 and the member list
    // is empty. It may therefore use just what lives in ch; a loop over the slots would do nothing
    // here.
    ch.state = 0;
    HSB_Window_Visible(true);
    Mes_Window_Visible(true);
    Set_Mes_Pos(0, greeting);
}

void ChurchLayer::Set_Mes_Pos(int line, const std::string& text) {
    ui::place_message(ch.mes_label, line == 0 ? text : Priest_Line(line));
}

void ChurchLayer::HSB_Window_Visible(bool flag) {
    ui::show(ch.heal_menu, flag);
    ui::show(ch.bless_menu, flag);
    ui::show(ch.quit_menu, flag);
}

void ChurchLayer::Mes_Window_Visible(bool flag) {
    ui::show(ch.mes_window, flag);
    ui::show(ch.name_window, flag);
    ui::show(ch.mes_label, flag);
    ui::show(ch.name_label, flag);
}

void ChurchLayer::Char_Window_Visible(bool flag) {
    for (int s = 1; s < pc_end; ++s) ui::show(ch.sc_menu[static_cast<size_t>(s)], flag);
}

void ChurchLayer::YesNo_Visible(bool flag) {
    ui::show(ch.yes_menu, flag);
    ui::show(ch.no_menu, flag);
}

// Character 3 takes picture set 10 while crack_check() gives 1, so its revival button becomes
// "sc_btn10.png" or "sc_btn_ng10.png".
static int sheet_of(int c) { return c == 3 && ch.common->crack_check() == 1 ? 10 : c; }

// Members with HP left get the "ng" picture, since there is nothing to revive. The button still
// takes taps; the refusal comes from Revive_Check() in PushPc(). Redrawing all slots also wipes an
// earlier mark().
void ChurchLayer::sc_btn_set() {
    for (int s = 1; s < pc_end; ++s) {
        const int c = character(s);
        const std::string pic = fmt(hp_now(c) != 0 ? "sc_btn_ng%d.png" : "sc_btn%d.png", sheet_of(c));
        ui::set_pictures(ch.sc_btn[static_cast<size_t>(s)], pic, pic);
        ui::show(ch.sc_menu[static_cast<size_t>(s)], true);
    }
}

// The blessing's counterpart of sc_btn_set(): here the "ng" picture follows the member's jobchange
// flag instead of HP.
void ChurchLayer::sc_btn_set2() {
    for (int s = 1; s < pc_end; ++s) {
        const int c = character(s);
        const std::string pic = fmt(get_bool(keys::jobchange(c)) ? "sc_btn_ng%d.png" : "sc_btn%d.png", sheet_of(c));
        ui::set_pictures(ch.sc_btn[static_cast<size_t>(s)], pic, pic);
        ui::show(ch.sc_menu[static_cast<size_t>(s)], true);
    }
}

// Must come after sc_btn_set() or sc_btn_set2(), which would otherwise paint over the marked
// picture.
void ChurchLayer::mark(int slot) {
    const std::string pic = fmt("sc_btn_pu%d.png", sheet_of(character(slot)));
    ui::set_pictures(ch.sc_btn[static_cast<size_t>(slot)], pic, pic);
}

void ChurchLayer::BGM_restart() { ch.common->bgm_select(Church_BGM(get_int(stored::lastmap))); }

// Brings the three services back but leaves ch.state and the message as they are; the next service
// button sets a new state.
void ChurchLayer::choice_again() {
    ui::show(ch.back_menu, false);
    HSB_Window_Visible(true);
    Mes_Window_Visible(true);
    Char_Window_Visible(false);
}

// ---- revival ----------------------------------------------------------------------------------

void ChurchLayer::PushHeal(engine::Node*) {
    ch.common->se_select("se_btn.mp3");
    // No slot has the number -1, so the first tap on a member selects and cannot pass for a
    // confirmation.
    row_sel = -1;
    ch.state = 1;
    Set_Mes_Pos(6);
    HSB_Window_Visible(false);
    ui::show(ch.back_menu, true);
    sc_btn_set();
}

// A member is chosen in two taps: the first runs the check and marks the slot, the second on the
// same slot confirms it. Tapping another slot starts again with that one. In states other than 1
// and 24 a tap plays the sound and records the slot, nothing more.
void ChurchLayer::PushPc(engine::Node* sender) {
    // character() gives 0 for a tag outside the party, which ends the call before any sound or
    // change.
    if (!sender || character(sender->tag()) == 0) return;
    ch.common->se_select("se_select.mp3");
    tapped = sender->tag();
    const int c = character(tapped);
    if (ch.state == 1) {
        if (tapped != row_sel) {
            const ReviveCheck r = Revive_Check(c);
            if (r.refusal == ReviveRefusal::Alive) {
                Set_Mes_Pos(10);
                return;
            }
            price = r.price;
            purse = get_int(active_purse_key());
            if (r.refusal == ReviveRefusal::NotEnough) {
                Set_Mes_Pos(0, Revive_Too_Poor(price));
                return;
            }
            Set_Mes_Pos(6);
            row_sel = tapped;
            sc_btn_set();
            mark(tapped);
            return;
        }
        ch.state = 2;
        Set_Mes_Pos(0, Revive_Price_Question(price));
        YesNo_Visible(true);
        Char_Window_Visible(false);
        ui::show(ch.back_menu, false);
    } else if (ch.state == 24) {
        if (tapped != row_sel) {
            // A refusal returns before row_sel changes, so a member marked earlier stays selected.
            const BlessRefusal r = Bless_Check(c);
            if (r == BlessRefusal::AlreadyBlessed) {
                Set_Mes_Pos(9);
                return;
            }
            if (r == BlessRefusal::NotNow) {
                Set_Mes_Pos(8);
                return;
            }
            Set_Mes_Pos(7);
            row_sel = tapped;
            sc_btn_set2();
            mark(tapped);
            return;
        }
        ch.state = 25;
        // The prayer in state 25 is stepped by this count, so it has to start from zero.
        taps = 0;
        Set_Mes_Pos(3);
        Char_Window_Visible(false);
        ui::show(ch.back_menu, false);
    }
}

// Called when the three-second fade started in touch_began() ends. The purse and the gold, menu
// and shop displays are refreshed after Church_Revive(), so they show the values it leaves behind.
// The music is restored and the yes/no question shown whether or not the revival succeeded.
void ChurchLayer::event_set() {
    ch.state = 5;
    const int slot = row_sel;
    if (!Church_Revive(character(slot))) {
        Set_Mes_Pos(0, Revive_Too_Poor(price));
    } else {
        Set_Mes_Pos(1);
    }
    purse = get_int(active_purse_key());
    GoldLayer::Set_Gold();
    MenuLayer::Set_HPMP(slot);
    ShopLayer::Set_HPMP(slot);
    BGM_restart();
    YesNo_Visible(true);
}

// ---- blessing -----------------------------------------------------------------------------

void ChurchLayer::PushSyukuhuku(engine::Node*) {
    ch.common->se_select("se_btn.mp3");
    row_sel = -1;
    HSB_Window_Visible(false);
    // The orb count is read afresh on each visit to the blessing, as it may have changed since
    // init().
    ch.orbs = get_int(stored::orb);
    if (Bless_Start_Check() == BlessRefusal::NoOrb) {
        ch.state = 21;
        Set_Mes_Pos(4);
    } else {
        ch.state = 23;
        Set_Mes_Pos(5);
    }
}

// Steps the circle's picture and books its own next call after a 0.1 second fade, so it keeps
// running until circle_frame is set to 0. Frames go 1 to 9 and back to 1, about 0.9 seconds a
// round. Since the step comes first, a start from 1 shows frame 2 at once.
void ChurchLayer::mjin_set() {
    if (circle_frame == 0) return;
    circle_frame = circle_frame >= 9 ? 1 : circle_frame + 1;
    ch.circle->set_texture(fmt("syu%d.png", circle_frame));
    // Runs after the new picture is set, when the previous frame may no longer be in use.
    engine::TextureCache::instance().remove_unused();
    ch.mes_label->run_action(engine::sequence(engine::fade_in(0.1), engine::call_func([this] { mjin_set(); })));
}

void ChurchLayer::event_set2() {
    ch.state = 26;
    // Zero makes the next mjin_set() return without booking another call; without it the pictures
    // would go on changing after the ceremony.
    circle_frame = 0;
    ch.circle->run_action(engine::fade_out(2));
    Church_Bless(character(row_sel));
    ch.orbs = get_int(stored::orb);
    GoldLayer::Set_Orb();
    BGM_restart();
    // State 26 counts its own taps, and the count still holds those of the prayer.
    taps = 0;
    Set_Mes_Pos(2);
}

// ---- choices, yes and no, taps ----------------------------------------------------------------

void ChurchLayer::PushYes(engine::Node*) {
    if (ch.state == 2) {
        YesNo_Visible(false);
        ch.state = 3;
        Set_Mes_Pos(3);
    } else if (ch.state == 5 || ch.state == 27) {
        YesNo_Visible(false);
        choice_again();
    }
}

// No turns the price down in state 2 and returns to the services. In states 5 and 27 it ends the
// visit with the story hint and the farewell state 90.
void ChurchLayer::PushNo(engine::Node*) {
    if (ch.state == 2) {
        YesNo_Visible(false);
        Set_Mes_Pos(1);
        choice_again();
    } else if (ch.state == 5 || ch.state == 27) {
        YesNo_Visible(false);
        ch.state = 90;
        taps = 0;
        Set_Mes_Pos(0, ch.common->story_hint());
        HSB_Window_Visible(false);
    }
}

void ChurchLayer::PushReturn(engine::Node*) {
    ch.common->se_select("battle_return.mp3");
    // The back button acts while a member is being picked, in state 1 or 24; in other states it
    // just makes its sound.
    if (ch.state != 1 && ch.state != 24) return;
    Set_Mes_Pos(1);
    choice_again();
}

void ChurchLayer::PushYameru(engine::Node*) {
    ch.common->se_select("se_btn.mp3");
    ch.state = 90;
    taps = 0;
    Set_Mes_Pos(0, ch.common->story_hint());
    // With the services hidden, none can be started from their buttons during the farewell.
    HSB_Window_Visible(false);
}

// Taps are counted in all states, even where nothing reacts, so each step that relies on the count
// sets it to zero on entry. States without a case, such as the choices and state 4, ignore the
// tap.
bool ChurchLayer::touch_began(const engine::Touch&) {
    ++taps;
    switch (ch.state) {
        case 3:
            // State 4 is set before the fade begins, so further taps during the ceremony cannot
            // start a second one.
            ch.state = 4;
            Set_Mes_Pos(15);
            ch.common->bgm_select("0");
            ch.common->se_select("se_sosei.mp3");
            ch.mes_label->run_action(engine::sequence(engine::fade_in(3), engine::call_func([this] { event_set(); })));
            break;
        case 21:
            ch.state = 0;
            Set_Mes_Pos(1);
            choice_again();
            break;
        case 23:
            ch.state = 24;
            Set_Mes_Pos(7);
            sc_btn_set2();
            ui::show(ch.back_menu, true);
            break;
        // Taps 1 to 3 step through the prayer and tap 4 starts the ceremony. The state stays 25
        // for its twelve seconds, but taps from 5 on match no branch, so event_set2() is booked
        // once.
        case 25:
            if (taps == 1) {
                Set_Mes_Pos(14);
            } else if (taps == 2) {
                // The clamp keeps the index within the five names; -1 would land on the unused
                // place 0.
                Set_Mes_Pos(0, Bless_Prayer(ch.pc_name[static_cast<size_t>(std::clamp(row_sel, 0, 4))]));
            } else if (taps == 3) {
                Set_Mes_Pos(13);
            } else if (taps == 4) {
                ch.common->bgm_select("0");
                ch.common->se_select("se_syukuhuku.mp3");
                ch.mes_label->run_action(engine::sequence(engine::fade_in(12), engine::call_func([this] { event_set2(); })));
                // Must be nonzero before mjin_set() below, which returns at once on 0.
                circle_frame = 1;
                ch.circle->set_texture("syu1.png");
                ch.circle->set_opacity(0);
                ch.circle->set_visible(true);
                ch.circle->run_action(engine::fade_in(0.1));
                mjin_set();
            }
            break;
        case 26:
            if (taps == 1) {
                Set_Mes_Pos(11);
            } else if (taps == 2) {
                ch.state = 27;
                Set_Mes_Pos(1);
                YesNo_Visible(true);
            }
            break;
        case 90:
            // In Japanese the first tap brings one more line and the second closes the church; in
            // English the first tap closes it.
            if (!rules_text::english() && taps == 1) {
                Set_Mes_Pos(12);
            } else {
                ch.state = 0;
                shop_rules::Shop_Close();
            }
            break;
        default:
            break;
    }
    return true;
}

}  // namespace ril
