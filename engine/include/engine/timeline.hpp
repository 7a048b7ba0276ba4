#pragma once
// The timeline of a run: one line per event, stamped with the game time, for comparing a run
// with what it should show frame by frame (texts, pictures, z-orders, sounds, stored keys).
//
// A line is `T=<seconds, 3 decimals> <kind> key=value ...`; a value with a space, a quote, an
// '=' or nothing in it is written in double quotes ("\"" and "\\" escaped, a new line as \n).
//
// Process-wide and optional: when no timeline is installed every hook is one test of a null
// pointer, so the timeline costs nothing when it is off. Hooks read it as
//     if (auto* tl = engine::timeline()) tl->event("kind").add("key", value);
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/node.hpp"

namespace engine {

class Timeline {
public:
    // Lines go to `out`, which must outlive the timeline. Times count from now (a host makes it
    // before the first frame, so they are the run's game time).
    explicit Timeline(std::ostream& out);
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // One line, written when the last copy goes out of scope (at the end of the statement).
    class Event {
    public:
        Event(Event&& o) noexcept : tl_(std::exchange(o.tl_, nullptr)), text_(std::move(o.text_)) {}
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
        ~Event();
        Event& add(std::string_view key, std::string_view value);
        Event& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
        Event& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
        Event& add(std::string_view key, int value) { return add(key, static_cast<long long>(value)); }
        Event& add(std::string_view key, long value) { return add(key, static_cast<long long>(value)); }
        Event& add(std::string_view key, long long value);
        Event& add(std::string_view key, bool value) { return add(key, value ? 1LL : 0LL); }
        Event& add(std::string_view key, double value);
        Event& add(std::string_view key, float value) { return add(key, static_cast<double>(value)); }
        // `x,y`
        Event& add(std::string_view key, Vec2 p);
        // The node's short name (see describe), or "-" for none.
        Event& add(std::string_view key, const Node* n);

    private:
        friend class Timeline;
        Event(Timeline* tl, std::string text) : tl_(tl), text_(std::move(text)) {}
        Timeline* tl_;
        std::string text_;
    };

    // Starts a line of `kind` at the director's game time.
    Event event(std::string_view kind);

    // Gives a node the name the timeline calls it by (a scene's class, a figure's name in a talk).
    void name(const Node* n, std::string_view name);
    // What the timeline calls a node: the name given above, else the node's own name, its
    // picture, its text (cut short) or its kind, with its tag when it has one.
    std::string describe(const Node* n) const;
    // A label whose text the game tells itself (a typewriter's line): its changes are not listed.
    void quiet_text(const Node* n);

    // Tells `n` as a "window" line whenever its picture, place (on the screen), z, or what covers
    // it changes while it shows, and when it hides.
    void watch(const Node* n, std::string_view name);

    // The opaque, visible pictures and colour layers drawn above `n` in its scene that cover its
    // whole box, in drawing order, and "fade" while a scene fade's cover is up; empty when none.
    std::vector<const Node*> covers(const Node* n) const;
    bool fade_covers() const;
    // covers() and the fade as a line's value: "a,b,fade", or "-" for none.
    std::string cover_list(const Node* n) const;
    // Where a node's anchor stands in design points.
    static Vec2 on_screen(const Node* n);

    // Lists what changed in the running scene's tree (and a fading-out one's) since the last call:
    // nodes made, removed, shown, hidden, moved, faded, reordered or given another picture. The
    // director calls it at the end of every frame and every touch.
    void diff_nodes();

    // A path inside the data folder as "$DATA/NAME", so that one run in two folders reads the same.
    static std::string in_data_folder(std::string value);
    // A node is its address and the serial it was made with (an address may be reused).
    using Key = std::pair<const Node*, std::uint64_t>;

    // Formats a value as it appears in a line (quoted when it must be).
    static std::string quote(std::string_view value);

private:
    struct Seen;
    void write(const std::string& line);
    void tell_watched();

    std::ostream& out_;
    double origin_ = 0;
    static Key key_of(const Node* n);
    std::map<Key, std::string> names_;
    std::set<Key> quiet_;
    std::map<Key, std::string> watched_;  // the state last told
    std::unique_ptr<std::map<Key, Seen>> seen_;
    std::map<Key, long> ids_;
    long next_id_ = 1;
};

// The installed timeline, or null when it is off (read inline: a hook is one test when off).
inline Timeline* installed_timeline = nullptr;
inline Timeline* timeline() { return installed_timeline; }
// Installs `t` (null turns the timeline off); the caller keeps ownership.
inline void set_timeline(Timeline* t) { installed_timeline = t; }

}  // namespace engine
