/*
 * Turns a replay script into a list of timed events, one command a line, for ReplayPlayer to play.
 * A time given with "at" stays in force for the lines after it until the next "at", and may not go
 * back, so the list comes out ordered by time. The first bad line rejects the whole script with
 * its line number. load_replay reads a file, hands its text to parse_replay and puts the path in
 * front of any parse error.
 */
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/replay.hpp"

namespace engine {

namespace {

// Takes the token only if all of it is a number, so "1.5s" fails. from_chars does not accept a
// leading '+', so it is skipped first; it does accept "inf" and "nan", which isfinite turns away.
bool number(const std::string& tok, double& out) {
    const char* b = tok.data();
    const char* e = b + tok.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return b != e && ec == std::errc() && p == e && std::isfinite(out);
}

// No '+' is skipped here, so "+1" fails. A minus sign passes, and the caller checks the range.
bool integer(const std::string& tok, int& out) {
    auto [p, ec] = std::from_chars(tok.data(), tok.data() + tok.size(), out);
    return !tok.empty() && ec == std::errc() && p == tok.data() + tok.size();
}

// Shot names become file names: keep them plain so a script cannot write outside the shots folder.
bool shot_name(const std::string& s) {
    // The test for a leading dot rules out "." and ".." as well as hidden files.
    if (s.empty() || s.size() > 100 || s[0] == '.') return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

// Empty text, or text of comments only, gives an empty list and not an error. error may be null
// and is written only on failure.
std::optional<std::vector<ReplayEvent>> parse_replay(std::string_view text, std::string* error) {
    std::vector<ReplayEvent> out;
    double now = 0;
    int line_no = 0;
    std::size_t pos = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "replay line " + std::to_string(line_no) + ": " + why;
        return std::nullopt;
    };
    // The bound includes text.size() so that the text after the last newline, even if empty,
    // counts as a line.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(pos, end - pos));
        pos = end + 1;
        ++line_no;
        // Cut before the line is split into words, so no name in a script can hold a '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::vector<std::string> t;
        // Splitting on whitespace also drops the '\r' of Windows line ends.
        for (std::string w; in >> w;) t.push_back(w);
        std::size_t i = 0;
        if (t.empty()) {
            if (end == text.size()) break;
            continue;
        }
        // The time may stand alone or before a command. "at 1.5 tap 320 568" leaves i = 2, so the
        // command is "tap" and its arguments are 320 and 568; "at 1.5" alone only moves the clock.
        if (t[0] == "at") {
            double s;
            if (t.size() < 2 || !number(t[1], s)) return fail("'at' needs a time in seconds");
            if (s < 0) return fail("a time cannot be negative");
            if (s < now) return fail("time goes back from " + std::to_string(now) + " to " + t[1]);
            now = s;
            i = 2;
            if (i == t.size()) {
                if (end == text.size()) break;
                continue;
            }
        }
        ReplayEvent ev;
        ev.at = now;
        ev.line = line_no;
        const std::string& cmd = t[i];
        std::vector<std::string> a(t.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.end());
        // Reads a[k] and a[k + 1] without a check, so callers must test the argument count first.
        auto point = [&](std::size_t k) {
            double x, y;
            if (!number(a[k], x) || !number(a[k + 1], y)) return false;
            ev.x = static_cast<float>(x);
            ev.y = static_cast<float>(y);
            return true;
        };
        if (cmd == "tap") {
            // The count of words decides the meaning, so a picture name with a space in it would
            // be read as X Y and refused.
            if (a.size() == 2) {
                ev.kind = ReplayEvent::Kind::Tap;
                if (!point(0)) return fail("'tap X Y' needs two numbers");
            } else if (a.size() == 1) {
                ev.kind = ReplayEvent::Kind::TapPicture;
                ev.name = a[0];
            } else {
                return fail("'tap' takes X Y or a picture name");
            }
        } else if (cmd == "down" || cmd == "move" || cmd == "up") {
            ev.kind = cmd == "down" ? ReplayEvent::Kind::Down
                      : cmd == "move" ? ReplayEvent::Kind::Move
                                      : ReplayEvent::Kind::Up;
            // The order matters: the size test guards a[0] and the two values that point(1) reads.
            if (a.size() != 3 || !integer(a[0], ev.id) || ev.id < 0 || !point(1))
                return fail("'" + cmd + "' needs a finger id and X Y");
        } else if (cmd == "shot") {
            if (a.size() != 1 || !shot_name(a[0]))
                return fail("'shot' needs one name of letters, digits, '_', '-' or '.'");
            ev.kind = ReplayEvent::Kind::Shot;
            ev.name = a[0];
        } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
            // Key names may hold spaces ("Keypad Enter"); the rest of the line is the name.
            if (a.empty()) return fail("'" + cmd + "' needs a key name");
            ev.kind = cmd == "key" ? ReplayEvent::Kind::Key
                      : cmd == "keydown" ? ReplayEvent::Kind::KeyDown
                                         : ReplayEvent::Kind::KeyUp;
            // Words are joined with one space each, however many the script has between them.
            for (const std::string& w : a) ev.name += (ev.name.empty() ? "" : " ") + w;
        } else if (cmd == "quit") {
            if (!a.empty()) return fail("'quit' takes nothing");
            ev.kind = ReplayEvent::Kind::Quit;
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        out.push_back(std::move(ev));
        if (end == text.size()) break;
    }
    return out;
}

std::optional<std::vector<ReplayEvent>> load_replay(const std::string& path, std::string* error) {
    std::error_code ec;
    // Tested before opening because on Linux a folder can be opened as a stream and then yields
    // nothing, which would pass for an empty replay.
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = "cannot read replay " + path + (std::filesystem::is_directory(path, ec) ? ": a folder, not a file" : "");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read replay " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    auto r = parse_replay(ss.str(), &why);
    if (!r && error) *error = path + ": " + why;
    return r;
}

}  // namespace engine
