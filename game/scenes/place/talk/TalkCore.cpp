#include "game/scenes/place/talk/TalkCore.hpp"

#include <algorithm>

#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/render.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/Chests.hpp"
#include "game/scenes/place/talk/TalkTimeline.hpp"

namespace ril::place::talk {

std::string TalkHost::portrait_picture(int pc) const { return key("pc%d_event.png", pc); }
// Set and face number make the name: (3, 2) gives "face3_2.png", and the journey look passes set
// 10 for "face10_2.png".
std::string TalkHost::face_picture(int pc, int face) const { return key("face%d_%d.png", pc, face); }

// kaiwa_max must already be set, since only the number is checked here. The window is placed
// before kaiwa_set() because the speaker's portrait, plate and voice button are positioned from
// mes_x and mes_y.
void TalkCore::mes_posset() {
    if (r_.kaiwa_no == 0) return;
    r_.kaiwa_cnt = 1;
    nodes_.mes_label->set_visible(true);
    nodes_.mes_window->set_visible(true);
    Point at = host_.leader_target();
    place_window(static_cast<int>(at.x), static_cast<int>(at.y) - common_.mes_ofs_y);
    host_.show(Overlay::Pad, false);
    host_.show(Overlay::Menu, false);
    window_open_ = true;
    kaiwa_set();
}

void TalkCore::place_window(int x, int y, bool keep_on_screen) {
    // With the view held at a map's edge the leader stands off the screen's centre, and a window
    // centred on him would run past the edge.
    if (!nodes_.mes_window || !keep_on_screen) {
        r_.mes_x = x;
        r_.mes_y = y;
        if (nodes_.mes_window) nodes_.mes_window->set_position(static_cast<float>(x), static_cast<float>(y));
        return;
    }
    const engine::Size size = nodes_.mes_window->content_size();
    const engine::Vec2 anchor = nodes_.mes_window->anchor();
    const Point view = host_.view_offset();
    // Limits one axis in map coordinates, where screen position is map position plus view offset.
    // With a 480 wide screen, a 300 wide window anchored at its middle and an offset of -100, lo
    // is 250 and hi is 430, so x 200 becomes 250. A window larger than the screen gives lo > hi,
    // which std::clamp does not accept, so the point is kept as it is.
    auto keep = [](int at, float offset, float below, float above, float screen) {
        const float lo = below - offset, hi = screen - above - offset;
        return lo > hi ? at : static_cast<int>(std::clamp(static_cast<float>(at), lo, hi));
    };
    r_.mes_x = keep(x, view.x, size.width * anchor.x, size.width * (1 - anchor.x), engine::kDesignWidth);
    r_.mes_y = keep(y, view.y, size.height * anchor.y, size.height * (1 - anchor.y), engine::kDesignHeight);
    nodes_.mes_window->set_position(static_cast<float>(r_.mes_x), static_cast<float>(r_.mes_y));
}

void TalkCore::bikuri_check(const std::vector<TalkSpot>& spots, MarkPictures pictures) {
    // Cleared first, so that with nothing in reach the number stays 0 and mes_posset() opens
    // nothing.
    r_.kaiwa_no = 0;
    MarkHit hit = find_mark(common_, spots, host_.current_part(), host_.leader_x(), host_.leader_y(), host_.leader_dir());
    if (!hit.found) {
        nodes_.bikuri->set_visible(false);
        return;
    }
    r_.kaiwa_no = hit.no;
    // A spot without a line count is a one-line talk, so the first tap after its text is complete
    // ends it.
    r_.kaiwa_max = hit.max > 0 ? hit.max : 1;
    // The number and count are already stored at this point, so an unmarked spot can still be
    // opened.
    if (hit.unmarked) {
        nodes_.bikuri->set_visible(false);
        return;
    }
    // The spot's own picture goes before the scene's rule. AlwaysBang has no branch: the node
    // keeps the picture it already has.
    if (!hit.mark.empty())
        nodes_.bikuri->set_texture(hit.mark);
    else if (pictures == MarkPictures::ByKind)
        nodes_.bikuri->set_texture(hit.object ? "bikuri.png" : "hanasu.png");
    else if (pictures == MarkPictures::AlwaysTalk)
        nodes_.bikuri->set_texture("hanasu.png");
    nodes_.bikuri->set_position(static_cast<float>(hit.x), static_cast<float>(hit.y));
    nodes_.bikuri->set_visible(true);
}

void TalkCore::start(int no, int max) {
    r_.kaiwa_no = no;
    r_.kaiwa_max = max;
    mes_posset();
}

// The order matters: the `first` effect runs, then the speaker is set, then the line's effect,
// then the voice, and last the text is stored for typing. Effects work on run.text, so a change
// they make is what gets typed.
void TalkCore::kaiwa_set() {
    if (r_.kaiwa_no == 0) return;
    using P = TalkRules::Portraits;
    // This picture is the starting point for the line; pc_event_set() replaces it, and a row that
    // skips that call keeps it.
    const bool portrait_first = rules_.portraits == P::PortraitWindow || rules_.portraits == P::PortraitFrame;
    nodes_.mes_window->set_texture(portrait_first ? "mes_window2.png" : "mes_window3.png");
    bool en = english();
    const Conversation* talk = host_.conversation(r_.kaiwa_no);
    // Without a conversation or a row the pointer is null: no speaker or effect runs, and the text
    // comes out empty.
    const Line* line = talk ? talk->line(r_.kaiwa_cnt, en) : nullptr;

    LineRun run{*this, {}, en};
    voice_pending_ = false;
    voiced_ = false;
    if (line) {
        run.text = en ? line->en : line->ja;
        if (line->first) line->first(run);
        if (!line->who.empty()) {
            // The row's voice waits for its effects: a line that hides its window for an action
            // is voiced once, when the window comes back with its speaker.
            defer_voice_ = true;
            pc_event_set(line->who.name(en), line->who.pc, line->who.face, true);
            // A row with an effect but no text in either language, as act() and silent_beat()
            // make, leaves the previous speaker showing; other rows without a speaker clear it.
            defer_voice_ = false;
        } else if (!line->keeps_speaker && (line->effect == nullptr || !line->ja.empty() || !line->en.empty())) {
            pc_event_set("", 0, 0);
            // pc_event_set() has just put up the plain window, so the portrait window has to be
            // set again after it.
            if (rules_.portraits == P::PortraitFrame && !line->nameless) nodes_.mes_window->set_texture("mes_window2.png");
        }
        // An effect may end the talk or move to another line. The voice is chosen by the current
        // kaiwa_cnt, so playing it after such a change would voice the wrong line.
        const int no = r_.kaiwa_no, cnt = r_.kaiwa_cnt;
        if (line->effect) line->effect(run);
        if (voice_pending_ && r_.kaiwa_no == no && r_.kaiwa_cnt == cnt) play_voice();
        voice_pending_ = false;
    }
    // A kept line leaves mes_text and the typing counters alone, and it does not reach the chest
    // step below.
    if (run.kept) return;

    // The key is stored as 1 before the host shows the chest open; a spot with that chest key is
    // in reach only while the key is 0.
    if (const Chest* c = chest_of_talk(r_.kaiwa_no); c && get_bool(stored::takara_check)) {
        set_int(c->key, 1);
        flush();
        host_.chest_opened(*c);
    }
    mes_text = run.text;
    // Typing restarts from nothing; kaiwaupdate() reveals the text until mes_cnt reaches mes_len.
    r_.mes_cnt = 0;
    r_.mes_len = typewriter_len(mes_text);
    if (engine::timeline()) timeline_line(nodes_, r_.kaiwa_no, r_.kaiwa_cnt, mes_text, en);
}

// The label gets only the part typed so far, while its height is worked out from the whole text,
// so the position does not depend on how much is typed.
void TalkCore::place_label() {
    nodes_.mes_label->set_text(typewriter_shown(mes_text, r_.mes_cnt));
    nodes_.mes_label->set_position(static_cast<float>(r_.mes_x - common_.mes_ofs_x),
                                   static_cast<float>(common_.setMessageWindow(mes_text, r_.mes_y)));
}

void TalkCore::kaiwaupdate(float) {
    if (r_.mes_cnt >= r_.mes_len) return;
    r_.mes_cnt = typewriter_step(mes_text, r_.mes_cnt, r_.mes_len, english(), rules_.quotes);
    place_label();
}

bool TalkCore::touch_began() {
    const int no = r_.kaiwa_no, row = r_.kaiwa_cnt;
    if (get_int(stored::menu) == 1 && !(rules_.menu_taps_on_hold && get_int(stored::eventstop) == 1)) return timeline_tap(false, "menu", no, row);
    if (rules_.taps_read_animestop && get_int(stored::animestop) == 1) return timeline_tap(false, "animestop", no, row);
    // Nothing of ours is on screen (no conversation, or one whose window a lead-in has not
    // opened yet): the tap is not ours to act on, and "eventstop" may belong to someone else.
    if (!window_open_) return timeline_tap(false, get_int(stored::eventstop) == 1 ? "eventstop" : "no-window", no, row);
    if (r_.mes_cnt < r_.mes_len) {
        timeline_tap(true, "finish-typing", no, row);
        r_.mes_cnt = r_.mes_len;
        // kaiwaupdate() does nothing once the count is full, so the complete text has to be put on
        // the label here.
        place_label();
        return true;
    }
    if (r_.kaiwa_cnt >= r_.kaiwa_max) {
        timeline_tap(true, "end", no, row);
        kaiwa_end();
    } else if (r_.kaiwa_cnt != 0) {
        timeline_tap(true, "next", no, row);
        ++r_.kaiwa_cnt;
        kaiwa_set();
    } else {
        timeline_tap(true, "nothing", no, row);
    }
    return true;
}

// Resets the line count and position but leaves kaiwa_no as it is. The speaker is cleared first,
// which also hides the plate and the voice button.
void TalkCore::kaiwa_end() {
    if (rules_.portraits != TalkRules::Portraits::NoPortrait) pc_event_set("", 0, 0);
    host_.show(Overlay::Pad, true);
    host_.show(Overlay::Menu, true);
    nodes_.mes_label->set_visible(false);
    nodes_.mes_window->set_visible(false);
    nodes_.mes_label->set_text("");
    r_.kaiwa_cnt = 0;
    r_.kaiwa_max = 0;
    // A line cut short must not type on under the next conversation's first overlay.
    r_.mes_cnt = r_.mes_len;
    window_open_ = false;
    if (rules_.end_clears_eventstop) {
        set_int(stored::eventstop, 0);
        flush();
    }
}

namespace {
// Scenes need not have every talk node; these two helpers skip a null one.
void set_shown(engine::Node* n, bool v) {
    if (n) n->set_visible(v);
}
void set_at(engine::Node* n, float x, float y) {
    if (n) n->set_position(x, y);
}
}  // namespace

// Without a key name the look holds for good; with one, it ends as soon as the stored value is no
// longer 0.
bool TalkCore::crack_look(int pc) const {
    if (!rules_.crack_journey_look || pc != 3) return false;
    return !rules_.crack_journey_until || get_int(rules_.crack_journey_until) == 0;
}

// Hides portrait, face and voice button first, then shows only what this speaker needs, so nothing
// of the previous speaker remains. Adding mes_ofs_y undoes the subtraction in mes_posset(): a
// leader at y 300 with an offset of 80 has his window at 220 and his portrait back at 300.
void TalkCore::pc_event_set(const std::string& name, int pc, int face, bool named) {
    // The portrait stands on the leader as his window opens over him; where the window stands
    // elsewhere (kept on the screen at a map's edge, anchored for a cut-scene), it goes with the
    // window, never off the screen.
    const Point at{static_cast<float>(r_.mes_x), static_cast<float>(r_.mes_y + common_.mes_ofs_y)};
    set_at(nodes_.pc_event, at.x, at.y);
    set_at(nodes_.pc_face, at.x, at.y);
    set_shown(nodes_.pc_event, false);
    set_shown(nodes_.pc_face, false);
    set_shown(nodes_.voice_menu, false);

    using P = TalkRules::Portraits;
    if (pc != 0 && rules_.portraits != P::NoPortrait) {
        bool plain = rules_.portraits == P::PlainWindow;
        nodes_.mes_window->set_texture(plain ? "mes_window3.png" : "mes_window2.png");
        if (rules_.portraits != P::FaceOnly && nodes_.pc_event) {
            const bool journey = crack_look(pc) || (rules_.crack_journey_portrait && pc == 3);
            nodes_.pc_event->set_texture(journey ? std::string("pc3_event2.png") : host_.portrait_picture(pc));
            nodes_.pc_event->set_visible(true);
        }
        if (face != 0 && nodes_.pc_face) {
            nodes_.pc_face->set_texture(host_.face_picture(crack_look(pc) ? 10 : pc, face));
            nodes_.pc_face->set_visible(true);
            engine::TextureCache::instance().remove_unused();
        }
        place_voice_menu();
        // While kaiwa_set() sets the row's speaker the voice is only noted. A call from an effect
        // comes with defer_voice_ off, so it plays at once and clears the note.
        if (defer_voice_) voice_pending_ = true;
        else play_voice();
    } else {
        // Only a line that sets no speaker keeps it; a speaker without a name in this language
        // takes the plain window, as a named one does.
        const bool unnamed_keeps_portrait = rules_.portraits == P::PortraitWindow && name.empty() && !named;
        nodes_.mes_window->set_texture(unnamed_keeps_portrait ? "mes_window2.png" : "mes_window3.png");
        // Setting a speaker without a portrait drops the noted voice, which is how an effect that
        // clears the speaker keeps the line silent.
        voice_pending_ = false;
    }

    if (name.empty() || !nodes_.name_label) {
        set_shown(nodes_.name_window, false);
        set_shown(nodes_.name_label, false);
        return;
    }
    // The usual offsets are distances to the left, hence the minus on x, while a plate rule gives
    // signed offsets that are added unchanged.
    const Point plate = rules_.plate ? rules_.plate->at : Point{float(-common_.namewin_ofs_x), float(common_.namewin_ofs_y)};
    const Point label = rules_.plate ? rules_.plate->name_at : Point{float(-common_.name_ofs_x), float(common_.name_ofs_y)};
    if (nodes_.name_window && rules_.plate && !rules_.plate->picture.empty())
        nodes_.name_window->set_texture(rules_.plate->picture);
    set_at(nodes_.name_window, static_cast<float>(r_.mes_x) + plate.x, static_cast<float>(r_.mes_y) + plate.y);
    set_shown(nodes_.name_window, true);
    nodes_.name_label->set_position(static_cast<float>(r_.mes_x) + label.x, static_cast<float>(r_.mes_y) + label.y);
    nodes_.name_label->set_visible(true);
    nodes_.name_label->set_text(name);
}

void TalkCore::play_voice() {
    voice_pending_ = false;
    set_shown(nodes_.voice_menu, line_voice());
}

// The first call for a line asks for the voice and remembers the result; later calls return that
// result without starting it again. kaiwa_set() resets voiced_ for the next line.
bool TalkCore::line_voice() {
    if (voiced_) return voice_playing_;
    voiced_ = true;
    voice_playing_ = common_.voice_select(r_.kaiwa_cnt) == 1;
    return voice_playing_;
}

void TalkCore::place_voice_menu() {
    const Point at = rules_.plate ? rules_.plate->voice_at : Point{float(-common_.voice_ofs_x), float(common_.namewin_ofs_y)};
    set_at(nodes_.voice_menu, static_cast<float>(r_.mes_x) + at.x, static_cast<float>(r_.mes_y) + at.y);
}

// Goes past the remembered result of line_voice(), so each call asks for the current line's voice
// again.
void TalkCore::VoiceSelect() { common_.voice_select(r_.kaiwa_cnt); }

// The stored flag makes touch_began() refuse taps where the rules read it, so the talk cannot
// advance past the question; PushSelect() sets it back to 0.
void TalkCore::ask() {
    set_int(stored::animestop, 1);
    flush();
    if (!nodes_.yes_no_menu) return;
    Point at = host_.leader_target();
    nodes_.yes_no_menu->set_position(at.x, at.y - static_cast<float>(common_.select_ofs_y));
    nodes_.yes_no_menu->set_visible(true);
}

void TalkCore::ask(const std::vector<std::string>& pictures, int spacing) { ask_buttons(pictures, {}, spacing); }

void TalkCore::ask_words(const std::vector<std::string>& words, int spacing) { ask_buttons({}, words, spacing); }

void TalkCore::ask_buttons(const std::vector<std::string>& pictures, const std::vector<std::string>& words,
                           int spacing) {
    set_int(stored::animestop, 1);
    flush();
    if (nodes_.choice_menu) nodes_.choice_menu->remove_from_parent();
    // Cleared before the early return below, so the pointer never refers to the menu just removed.
    nodes_.choice_menu = nullptr;
    const std::size_t count = pictures.empty() ? words.size() : pictures.size();
    if (!nodes_.layer || count == 0) return;
    std::vector<engine::MenuItemImage*> items;
    for (std::size_t i = 0; i < count; ++i) {
        int tag = static_cast<int>(i) + 1;
        const std::string picture = pictures.empty() ? std::string() : pictures[i];
        // The callback holds this object's address, so the object must outlive the menu. Tags
        // start at 1: the button at index 0 answers with 1.
        auto* item = engine::MenuItemImage::create(picture, picture, [this, tag](engine::Node*) { PushSelect(tag); });
        item->set_tag(tag);
        if (pictures.empty()) {
            // A word button: the word is the button, in the message font.
            auto* label = engine::Label::create(words[i], "Verdana-Bold", static_cast<float>(text_size()));
            const engine::Size s = label->content_size();
            // A word button has no picture to take a size from, so it gets the label's size, and
            // the label is centred in it.
            item->set_content_size(s);
            label->set_anchor({0.5f, 0.5f});
            label->set_position(s.width / 2, s.height / 2);
            item->add_child(label);
        }
        items.push_back(item);
    }
    nodes_.choice_menu = engine::Menu::create(std::move(items));
    Point at = host_.leader_target();
    nodes_.choice_menu->set_position(at.x, at.y - static_cast<float>(common_.select_ofs_y));
    nodes_.choice_menu->align_items_horizontally(static_cast<float>(spacing < 0 ? smargin() : spacing));
    nodes_.layer->add_child(nodes_.choice_menu, 0);
}

void TalkCore::PushSelect(int tag) {
    int to = host_.answer(r_.kaiwa_no, tag);
    if (to != 0) r_.kaiwa_cnt = to;
    if (nodes_.yes_no_menu) nodes_.yes_no_menu->set_visible(false);
    if (nodes_.choice_menu) nodes_.choice_menu->set_visible(false);
    // The menus are hidden and the hold released before kaiwa_set(), because the new line may ask
    // a question itself; the other way round, its menu would vanish and its hold would be lost.
    set_int(stored::animestop, 0);
    flush();
    kaiwa_set();
}

// The talk stays open beneath the overlay: kaiwa_cnt and window_open_ are not touched, and the two
// stored flags hold the scene meanwhile.
void TalkCore::shop_set(int kind) {
    // 1 shop, 0 church, 10 the game hall's counter.
    Overlay which = kind == 1 ? Overlay::Shop : kind == 10 ? Overlay::Casino : Overlay::Church;
    host_.show(which, true);
    host_.show(Overlay::Gold, true);
    host_.show(Overlay::Pad, false);
    host_.show(Overlay::Menu, false);
    nodes_.mes_window->set_visible(false);
    set_int(stored::eventstop, 1);
    set_int(stored::animestop, 1);
    flush();
}

// The first row that fits wins, and part 0 fits every part. The result points into the scene's own
// chest table, so it is valid only while that table is unchanged.
const Chest* TalkCore::chest_of_talk(int no) const {
    if (!chests_) return nullptr;
    int part = host_.current_part();
    for (const Chest& c : *chests_)
        if (c.talk == no && (c.part == 0 || c.part == part)) return &c;
    return nullptr;
}

}  // namespace ril::place::talk
