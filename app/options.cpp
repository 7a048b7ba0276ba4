/*
 * Turns the command line into an Options, or into one message about the first thing wrong with it.
 * Each argument is split at an inline "=", matched by name, and its value checked on the spot, so
 * the host can use numbers and names without testing them again. Rules between two options wait
 * until all arguments are read. Nothing is opened or changed here. The usage text is written by
 * hand, so an option added to the parser has to be added there as well.
 */
#include "app/options.hpp"

#include <charconv>
#include <cmath>

#include "engine/launch.hpp"

namespace ril::host {

const char* usage() {
    return "usage: ril [options]\n"
           "  --assets DIR        a folder of pictures, tile maps, sounds and fonts (repeatable,\n"
           "                      searched in order)\n"
           "  --data DIR          the writable folder: the save (ril.sqlite) and downloaded voices\n"
           "                      (default $XDG_DATA_HOME/ril or ~/.local/share/ril)\n"
           "  --headless          no window: step frames at 1/60 s, for replays and screenshots\n"
           "  --replay FILE       play a replay script (at SECONDS, tap X Y | tap PICTURE,\n"
           "                      down/move/up ID X Y, key/keydown/keyup NAME, shot NAME, quit)\n"
           "  --shots DIR         write each replay 'shot NAME' as DIR/NAME.png\n"
           "  --timeline FILE     with --headless: write one line per event (lines shown, nodes,\n"
           "                      sounds, stored keys, taps, scenes and fades) with its game time\n"
           "  --seed N            seeded random numbers (repeatable runs)\n"
           "  --scale F           window size as a factor of 640 x 1136 (default: fit the screen)\n"
           "  --start CLASS:ENTRY open that scene first (e.g. Map1:1)\n"
           "  --set NAME=VALUE    override a build setting (also RIL_SET_NAME=VALUE in the environment)\n"
           "  --put KEY=VALUE     write a key into the save before the game starts (the key keeps\n"
           "                      its stored type; a new key is an int, or a string if not a number)\n"
           "  --print-store       print every stored key as \"key type value\", sorted, and exit\n"
           "  --check-content     check the built-in scene content (file:line per fault) and exit\n"
           "  --log               print the developer's traces on stderr (also RIL_LOG=1)\n"
           "  --help, --version\n";
}

// On failure the options read so far are dropped and the reason goes to error, which may be null.
// A repeated single value such as --data keeps the last one, while --assets, --set and --put
// collect in order.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error) {
    Options o;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string inline_value;
        bool has_inline = false;
        if (a.rfind("--", 0) == 0) {
            // Splits at the first "=" only: --put=gold=5 becomes the option --put with the value
            // gold=5, which is split again further down.
            if (auto eq = a.find('='); eq != std::string::npos) {
                inline_value = a.substr(eq + 1);
                a.resize(eq);
                has_inline = true;
            }
        }
        // Moves i past the value it takes, so call it once per option. The next argument is taken
        // whatever it looks like: in "--replay --log" the file is named --log.
        auto value = [&]() -> std::optional<std::string> {
            if (has_inline) return inline_value;
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        auto flag = [&](bool& f) {
            // A flag takes no value: --headless=1 is refused here and ends up as an unknown
            // option.
            if (has_inline) return false;
            f = true;
            return true;
        };
        if (a == "--assets" || a == "--data" || a == "--replay" || a == "--shots" || a == "--start" || a == "--timeline" ||
            a == "--seed" || a == "--scale" || a == "--set" || a == "--put") {
            auto v = value();
            if (!v) return fail(a + " needs a value");
            if (a == "--assets") {
                if (v->empty()) return fail("--assets needs a folder");
                o.assets.push_back(*v);
            } else if (a == "--data") {
                if (v->empty()) return fail("--data needs a folder");
                o.data = *v;
            } else if (a == "--replay") {
                o.replay = *v;
            } else if (a == "--shots") {
                o.shots = *v;
            } else if (a == "--timeline") {
                if (v->empty()) return fail("--timeline needs a file");
                o.timeline = *v;
            } else if (a == "--start") {
                if (!engine::parse_start_override(*v)) {
                    // A class and a number too large for an entry: the entry is what is wrong.
                    const std::size_t colon = v->find(':');
                    // Skips the colon and one minus sign. Without a colon, npos + 1 wraps to 0,
                    // and the test of colon below then makes digits false.
                    const std::size_t from = colon + (colon + 1 < v->size() && (*v)[colon + 1] == '-' ? 2 : 1);
                    const bool digits = colon != std::string::npos && from < v->size() &&
                                        v->find_first_not_of("0123456789", from) == std::string::npos;
                    // Swaps the entry for 0 to see whether the class part is good.
                    // Map1:99999999999 fails as a whole, but Map1:0 parses, so the entry is
                    // blamed.
                    if (digits && engine::parse_start_override(v->substr(0, colon + 1) + "0"))
                        return fail("--start " + *v + ": the entry is out of range");
                    return fail("--start needs CLASS:ENTRY, e.g. Map1:1");
                }
                // Kept as text and parsed again by the host, which dereferences the result
                // untested; the check above is what allows that.
                o.start = *v;
            } else if (a == "--seed") {
                unsigned long long n = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                // The whole text must be used up: "12x" stops at the x and is refused. A minus
                // sign is refused too, as from_chars does not accept one for an unsigned type.
                if (v->empty() || ec != std::errc() || p != v->data() + v->size())
                    return fail("--seed needs a whole number, not '" + *v + "'");
                o.seed = n;
            } else if (a == "--scale") {
                float f = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), f);
                // from_chars also reads "nan", which would pass both range tests because
                // comparisons with it are false; isfinite stops it.
                if (v->empty() || ec != std::errc() || p != v->data() + v->size() || !std::isfinite(f) ||
                    f <= 0 || f > 8)
                    return fail("--scale needs a number above 0 and at most 8, not '" + *v + "'");
                o.scale = f;
            } else {  // --set, --put
                auto eq = v->find('=');
                const bool set = a == "--set";
                // The name may not be empty but the value may: "a=" is accepted. Later equals
                // signs belong to the value, so "a=b=c" gives a and b=c.
                if (eq == std::string::npos || eq == 0)
                    return fail(a + (set ? " needs NAME=VALUE" : " needs KEY=VALUE") + ", not '" + *v + "'");
                (set ? o.settings : o.puts).emplace_back(v->substr(0, eq), v->substr(eq + 1));
            }
        } else if ((a == "--headless" && flag(o.headless)) || (a == "--print-store" && flag(o.print_store)) ||
                   (a == "--check-content" && flag(o.check_content)) || (a == "--log" && flag(o.log)) ||
                   ((a == "--help" || a == "-h") && flag(o.help)) || (a == "--version" && flag(o.version))) {
        } else {
            // Quotes the argument as it was typed, since a has lost its inline value by now.
            return fail("unknown option '" + args[i] + "'");
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (!o.shots.empty() && o.replay.empty())
        return fail("--shots needs --replay (the replay's 'shot NAME' lines say when)");
    if (!o.timeline.empty() && !o.headless)
        return fail("--timeline needs --headless (its times are the headless run's exact frames)");
    return o;
}

}  // namespace ril::host
