/*
 * Builds an inn's talk as a numbered list of lines and runs the night that its last line starts.
 * The answer to the question picks the line to jump to, and only the good-rest branch reaches the
 * stay. From there each fade of the cover calls yado_set() again, with the step kept in a counter
 * the Inn holds by reference.
 */
#include "game/scenes/place/talk/Inn.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/TalkCore.hpp"

namespace ril::place::talk {

RIL_DEFAULT_MEMBERS(InnDef)

Inn::Inn(TalkCore& talk, int& yado_cnt, InnDef def) : talk_(talk), yado_cnt_(yado_cnt), def_(std::move(def)) {}

Conversation Inn::conversation() {
    auto close = [](LineRun& r) {
        r.talk.host().show(Overlay::Gold, false);
        r.talk.kaiwa_end();
    };
    Conversation c;
    c.lines = {
        say(def_.greeting.ja, def_.greeting.en,
            [this](LineRun& r) {
                if (def_.money) r.talk.host().show(Overlay::Gold, true);
                set_int(stored::eventstop, 1);
                flush();
            }),
        act([](LineRun& r) { r.talk.ask(); }),
        say(def_.come_again.ja, def_.come_again.en),
        act(close),
        say(def_.short_of_money.ja, def_.short_of_money.en),
        act(close),
        say(def_.good_rest.ja, def_.good_rest.en),
        act([this](LineRun& r) {
            TalkCore& t = r.talk;
            t.host().show(Overlay::Gold, false);
            // Stays 1 through the whole night; the last step of yado_set() puts it back to 0.
            set_int(stored::animestop, 1);
            flush();
            t.nodes().mes_label->set_visible(false);
            t.nodes().mes_window->set_visible(false);
            engine::Node* cover = t.nodes().overlay;
            if (!cover) return;
            Point at = t.host().leader_target();
            cover->set_position(at.x, at.y);
            // Set before the fade starts, since its end calls yado_set(), which does nothing at 0.
            yado_cnt_ = 1;
            after(cover, engine::fade_in(def_.cover_in), [this] { yado_set(); });
        }),
    };
    if (def_.asks_price) c.lines.insert(c.lines.begin() + 1, say(def_.price_question.ja, def_.price_question.en));
    return c;
}

void rest_party(TalkCore& talk, int price, const std::string& purse, bool gather) {
    talk.common().bgm_select("0");
    talk.common().se_select("yado.mp3");
    if (purse.empty())
        talk.common().yado(price);
    else
        talk.common().yado(price, purse);
    if (gather) talk.host().gather_party();
}

std::string Inn::purse() const { return def_.purse.empty() ? active_purse_key() : def_.purse; }

int Inn::answer(int tag) {
    if (tag == 1) {
        talk_.common().se_select("se_btn.mp3");
        // Exactly the price is enough: at price 10, a purse of 10 leads to kRest and 9 to kShort.
        return line(get_int(purse()) >= def_.price ? kRest : kShort);
    }
    talk_.common().se_select("battle_return.mp3");
    return line(kComeAgain);
}

// The fades capture this, so the Inn must still exist when they end.
void Inn::yado_set() {
    engine::Node* cover = talk_.nodes().overlay;
    switch (yado_cnt_) {
        case 1:
            yado_cnt_ = 2;
            // Runs only once the cover has faded in, so the gathering of the party is not seen.
            rest_party(talk_, def_.price, purse(), def_.gather);
            // Already opaque: the fade is the time the party sleeps.
            after(cover, engine::fade_in(def_.covered), [this] { yado_set(); });
            break;
        case 2:
            yado_cnt_ = 3;
            after(cover, engine::fade_out(def_.cover_out), [this] { yado_set(); });
            break;
        case 3:
            // The inn's own music wins; with neither set, the music stopped by rest_party() is not
            // restarted here.
            if (!def_.music.empty())
                talk_.common().bgm_select(def_.music);
            else if (def_.build_music && !def_.build_music().empty())
                talk_.common().bgm_select(def_.build_music());
            yado_cnt_ = 0;
            set_int(stored::animestop, 0);
            flush();
            talk_.kaiwa_end();
            break;
        default:
            break;
    }
}

}  // namespace ril::place::talk
