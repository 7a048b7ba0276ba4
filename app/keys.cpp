/*
 * Turns key presses into touches on the running scene. A key's name is looked up in one table, and
 * the role of its row decides whether it taps a picture, steers the pad, moves the focus or acts
 * on the host. What a press did is kept with the held key, so its release lifts the same finger at
 * the same point. The pad's one finger follows the newest held arrow; before_frame has to run
 * regularly to put it down again after a change of scene and to drop the focus when the buttons
 * change.
 */
#include "app/keys.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <ostream>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/focus.hpp"
#include "engine/render.hpp"

namespace ril::host {

namespace {

// Mouse is finger 0; the pad's arrows share one finger, every button key has its own.
constexpr int kPadFinger = 1;
constexpr int kFirstButtonFinger = 2;

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The order of the row's pictures is the priority: with both yes.png and ok.png showing, Return
// gets yes.png. Null when none shows.
engine::Node* first_visible(const KeyBinding& b) {
    for (std::string_view picture : b.buttons)
        if (engine::Node* n = engine::director().find_topmost_showing(std::string(picture))) return n;
    return nullptr;
}

// The result points into the static table, so held keys may keep it. Null for a name no row lists.
const KeyBinding* binding_of(const std::string& name) {
    const std::string want = lower(name);
    for (const KeyBinding& b : key_bindings())
        for (std::string_view k : b.keys)
            if (lower(k) == want) return &b;
    return nullptr;
}

// The row's index gives the finger: Confirm is row 4, so its keys use finger 6. The pointer must
// come from key_bindings(), as the subtraction is meaningless for a copy of a row.
int finger_of(const KeyBinding* b) {
    return kFirstButtonFinger + static_cast<int>(b - key_bindings().data());
}

}  // namespace

const std::vector<KeyBinding>& key_bindings() {
    static const std::vector<KeyBinding> table = {
        {{"Up", "W"}, KeyRole::Pad, {"ue.png", "ue_pushed.png"}},
        {{"Down", "S"}, KeyRole::Pad, {"sita.png", "sita_pushed.png"}},
        {{"Left", "A"}, KeyRole::Pad, {"hidari.png", "hidari_pushed.png"}},
        {{"Right", "D"}, KeyRole::Pad, {"migi.png", "migi_pushed.png"}},
        // Confirm: a question's yes, a list's next page, the open message window (a tap there goes
        // on), then the place's OK.
        {{"Return", "Keypad Enter", "Space"},
         KeyRole::Confirm,
         {"yes.png", "next.png", "mes_window3.png", "mes_window2.png", "bmes_window2.png", "ok.png"}},
        // Back: a question's no, the back button (which also closes the menu), else the menu itself.
        {{"Escape", "Backspace"}, KeyRole::Button, {"no.png", "modoru.png", "menu.png"}},
        {{"Y"}, KeyRole::Button, {"yes.png"}},
        {{"N"}, KeyRole::Button, {"no.png"}},
        {{"Menu"}, KeyRole::Button, {"menu.png"}},
        {{"Tab"}, KeyRole::Focus, {}},
        {{"Left Shift", "Right Shift"}, KeyRole::Shift, {}},
        {{"F12"}, KeyRole::Screenshot, {}},
        {{"F11"}, KeyRole::FullScreen, {}},
        {{"F"}, KeyRole::Fast, {}, 3},
        {{"G"}, KeyRole::Fast, {}, 10},
        {{"Left Alt", "Right Alt"}, KeyRole::Alt, {}},
    };
    return table;
}

KeyMap::KeyMap(std::ostream& out, std::ostream& err, std::function<void()> full_screen)
    : out_(out), err_(err), full_screen_(std::move(full_screen)) {}

// A press acts once and is recorded in held_; its release undoes what the record says was done.
// Unknown names are ignored.
void KeyMap::key(const std::string& name, bool down) {
    const KeyBinding* b = binding_of(name);
    if (!b) return;
    const std::string id = lower(name);
    auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == id; });
    engine::Director& d = engine::director();
    if (!down) {
        // A release without a press is dropped. With the key held on two devices the count is 2:
        // the first release leaves 1 and stops here, the second reaches 0 and lets go.
        if (it == held_.end() || --it->second.count > 0) return;
        // Copied out because erase invalidates the iterator, and erased before press_pad so that
        // the pad no longer sees this key.
        Held h = it->second;
        held_.erase(it);
        if (h.binding->role == KeyRole::Pad) press_pad();
        // Ends at the point where the finger went down, even if the button has since moved or
        // gone.
        if (h.pressed) d.touch_ended(finger_of(h.binding), h.at);
        return;
    }
    // A key already down only counts up, so its action is not repeated.
    if (it != held_.end()) {
        ++it->second.count;
        return;
    }
    Held h{b};
    auto holding = [&](KeyRole r) {
        return std::any_of(held_.begin(), held_.end(), [r](const auto& e) { return e.second.binding->role == r; });
    };
    // The pad is pressed after the switch, since press_pad reads held_ and this key is not in it
    // yet.
    bool walks = false;
    switch (b->role) {
        case KeyRole::Button:
        case KeyRole::Confirm:
            // Only Return pairs with Alt; Keypad Enter and Space still tap. No finger goes down
            // here, so pressed stays false and the release sends no touch.
            if (holding(KeyRole::Alt) && id == "return") {
                if (full_screen_) full_screen_();
            } else if (confirm_point(*b, h.at)) {
                // A tap on the focused button puts the focus away: the next Enter goes on, as
                // a tap beside the buttons does, until a focus key shows it again.
                if (b->role == KeyRole::Confirm) engaged_on_.clear();
                d.touch_began(finger_of(b), h.at);
                h.pressed = true;
            }
            break;
        case KeyRole::Pad:
            walks = pad_showing();
            if (!walks) {
                static const std::pair<std::string_view, engine::FocusMove> moves[] = {
                    {"ue.png", engine::FocusMove::Up},
                    {"sita.png", engine::FocusMove::Down},
                    {"hidari.png", engine::FocusMove::Left},
                    {"migi.png", engine::FocusMove::Right}};
                // The first picture of the row tells the direction, so W moves the focus just as
                // Up does. The pictures' order in the table matters here.
                for (const auto& [arrow, move] : moves)
                    if (b->buttons.front() == arrow) move_focus(move);
            }
            break;
        case KeyRole::Focus:
            move_focus(holding(KeyRole::Shift) ? engine::FocusMove::Previous : engine::FocusMove::Next);
            break;
        case KeyRole::Screenshot:
            screenshot();
            break;
        case KeyRole::FullScreen:
            if (full_screen_) full_screen_();
            break;
        case KeyRole::Fast:
        case KeyRole::Alt:
        case KeyRole::Shift:
            break;
    }
    // Recorded even when nothing was tapped, so that later presses and the release find it.
    held_.emplace_back(id, h);
    if (walks) press_pad();
    before_frame_focus();
}

// The lookup is dereferenced untested: the table must keep a key named Return.
bool KeyMap::enter_point(engine::Vec2& at) { return confirm_point(*binding_of("Return"), at); }

bool KeyMap::pad_showing() const {
    for (const KeyBinding& b : key_bindings())
        if (b.role == KeyRole::Pad && first_visible(b)) return true;
    return false;
}

namespace {
// The items serve only as identities to compare. Order counts too, so the same buttons in another
// order are a different set.
std::vector<const void*> shown_targets() {
    std::vector<const void*> v;
    for (const engine::FocusTarget& t : engine::focus().targets()) v.push_back(t.item);
    return v;
}
}  // namespace

// An empty list is never engaged, so a focus key pressed with no targets on screen leaves the
// focus off.
bool KeyMap::focus_engaged() const { return !engaged_on_.empty() && engaged_on_ == shown_targets(); }

// The first press only records the buttons shown and does not move; the next one moves, as long as
// those buttons are still the ones shown.
void KeyMap::move_focus(engine::FocusMove m) {
    if (focus_engaged()) {
        engine::focus().move(m);
        return;
    }
    engaged_on_ = shown_targets();
    engine::focus().current();
}

// Tries the focused button, then the row's pictures, then a bare spot on the screen. The order
// matters: the focus has to win over a named button that shows at the same time.
bool KeyMap::confirm_point(const KeyBinding& b, engine::Vec2& at) {
    if (b.role == KeyRole::Confirm && focus_engaged())
        if (engine::MenuItemImage* n = engine::focus().current()) {
            at = engine::rect_center(n->drawn_box());
            return true;
        }
    if (engine::Node* n = first_visible(b)) {
        at = engine::rect_center(engine::tap_box(n));
        return true;
    }
    // Only a confirming key may tap the bare screen; Escape with none of its pictures showing does
    // nothing.
    if (b.role != KeyRole::Confirm) return false;
    // A tap that goes on: somewhere no button and no arrow of the pad covers.
    std::vector<engine::Rect> covered;
    for (const engine::FocusTarget& t : engine::shown_buttons(engine::director().running_scene()))
        covered.push_back(t.box);
    for (const KeyBinding& k : key_bindings())
        if (k.role == KeyRole::Pad)
            if (engine::Node* n = first_visible(k)) covered.push_back(engine::tap_box(n));
    static const engine::Vec2 spots[] = {{320, 568}, {320, 760}, {620, 1125}, {20, 1125}, {20, 20}, {620, 20}};
    // The first uncovered spot wins, starting from the middle of the 640 x 1136 screen (320, 568).
    // If a button covers that, (320, 760) is next, then the corners. With all six covered there is
    // no tap.
    for (engine::Vec2 p : spots)
        if (std::none_of(covered.begin(), covered.end(), [p](const engine::Rect& r) { return engine::rect_contains(r, p); })) {
            at = p;
            return true;
        }
    return false;
}

// Puts the pad's finger on the arrow of the last held direction key, or lifts it.
void KeyMap::press_pad() {
    engine::Director& d = engine::director();
    if (pad_down_ && !d.finger_down(kPadFinger)) pad_down_ = false;  // a new scene took the finger away
    const Held* top = nullptr;
    // held_ is in press order, so the last match is the newest arrow. With Up then Left held this
    // is Left; once Left is released it is Up again, and the finger slides there without lifting.
    for (const auto& [name, h] : held_)
        if (h.binding->role == KeyRole::Pad) top = &h;
    if (!top) {
        if (pad_down_) d.touch_ended(kPadFinger, pad_at_);
        pad_down_ = false;
        return;
    }
    engine::Node* n = first_visible(*top->binding);
    if (!n) return;  // no pad on screen: the key does nothing (yet)
    const engine::Vec2 p = engine::rect_center(engine::tap_box(n));
    if (pad_down_) {
        if (!(p == pad_at_)) d.touch_moved(kPadFinger, p);
        pad_at_ = p;
        return;
    }
    if (d.in_transition()) return;  // touches wait for the fade; before_frame tries again
    d.touch_began(kPadFinger, p);
    pad_at_ = p;
    // Asks the director whether the finger was really taken, so that pad_down_ does not claim a
    // touch the scene refused.
    pad_down_ = d.finger_down(kPadFinger);
    // A scene that does not take the finger is not asked again every frame.
    if (!pad_down_) pad_failed_scene_ = d.running_scene();
}

void KeyMap::before_frame_focus() {
    // Pressing a focus key fills the list and a change of buttons empties it, so the focus does
    // not carry over to a different set.
    if (!engaged_on_.empty() && engaged_on_ != shown_targets()) engaged_on_.clear();  // a new screen
    engine::focus().set_shown(!engaged_on_.empty());
}

// A direction held through a change of scene walks on once the new scene's pad shows.
void KeyMap::before_frame() {
    before_frame_focus();
    engine::Director& d = engine::director();
    if (pad_down_ && d.finger_down(kPadFinger)) return;
    // A scene that refused the finger is skipped here, but a fresh arrow press still tries it
    // through key().
    if (d.in_transition() || d.running_scene() == pad_failed_scene_) return;
    if (std::any_of(held_.begin(), held_.end(), [](const auto& h) { return h.second.binding->role == KeyRole::Pad; }))
        press_pad();
}

// The highest factor held wins and they do not add up: F with G gives 10, neither gives 1.
int KeyMap::speed() const {
    int s = 1;
    for (const auto& [name, h] : held_)
        if (h.binding->role == KeyRole::Fast) s = std::max(s, h.binding->speed);
    return s;
}

void KeyMap::screenshot() {
    namespace fs = std::filesystem;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The name is appended directly, so data_folder() has to end in a slash for the picture to
    // land inside it.
    const std::string base = engine::data_folder() + "screenshot-" + stamp;
    std::string path = base + ".png";
    std::error_code ec;
    // A second picture within the same second gets "-2", then "-3", so none is overwritten. If the
    // check itself fails, exists returns false, the loop ends and write_png is left to report the
    // trouble.
    for (int n = 2; fs::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + ".png";
    engine::Canvas canvas;
    engine::director().draw(canvas);
    std::string why;
    if (canvas.write_png(path, &why))
        out_ << "screenshot " << path << std::endl;
    else
        err_ << "ril: cannot write the screenshot " << path << ": " << why << std::endl;
}

}  // namespace ril::host
