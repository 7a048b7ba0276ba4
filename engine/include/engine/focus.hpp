#pragma once
// A keyboard's focus over the buttons a finger can tap: the enabled buttons of enabled menus
// whose button, menu and every ancestor are visible and that nothing drawn above hides (a button
// over its centre, a picture or colour layer over the whole of it), on the topmost layer (direct
// child of the running scene, in drawing order) that shows any. A button is where its picture
// draws (a clear margin is not part of it). The arrows move it to the nearest button in
// their direction, Tab walks them in reading order; a tap on the focused button is a finger's
// tap at its centre. The director draws a frame round it while it is shown.
#include <vector>

#include "engine/menu.hpp"

namespace engine {

struct FocusTarget {
    MenuItemImage* item = nullptr;
    Rect box;  // the drawn part, in design points
};

enum class FocusMove { Up, Down, Left, Right, Next, Previous };

// Every shown, enabled button under `root`, in drawing order (bottom first), on any layer.
std::vector<FocusTarget> shown_buttons(Node* root);

// The targets under `root` in reading order: rows top to bottom (a button whose centre lies in
// the height of a row's first one is on that row), each left to right.
std::vector<FocusTarget> focus_targets(Node* root);

// The index `move` goes to from `from` among `boxes`. An arrow goes to the nearest box that lies
// that way, one in line with `from` (overlapping it across the arrow) before any other (distance
// along the arrow plus twice the gap across it), and stays at the edge (a box lies that way when
// it starts past `from`'s centre); Next and Previous step through the list and wrap round. -1 when `boxes` is empty;
// a `from` out of range starts at the first.
int focus_step(const std::vector<Rect>& boxes, int from, FocusMove move);

class Focus {
public:
    static Focus& instance();

    // The running scene's targets now.
    std::vector<FocusTarget> targets() const;
    // The focused button: the one it had if still a target, else the last one it had on this
    // scene that is a target again, else the first. Null when there is none.
    MenuItemImage* current();
    bool move(FocusMove m);
    // Focuses `item` when it is a target.
    bool focus(const MenuItemImage* item);

    // Whether the frame is drawn (the host shows it once keys are in use).
    void set_shown(bool s) { shown_ = s; }
    bool shown() const { return shown_; }
    void draw(Canvas& c);
    // Forgets everything (tests, a new game).
    void reset();

private:
    Focus() = default;
    void remember(const MenuItemImage* item);
    const void* scene_ = nullptr;
    const MenuItemImage* current_ = nullptr;
    std::vector<const MenuItemImage*> had_;  // on this scene, the latest last
    bool shown_ = false;
};

inline Focus& focus() { return Focus::instance(); }

}  // namespace engine
