#pragma once
// The host's command line.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ril::host {

struct Options {
    std::vector<std::string> assets;  // --assets DIR, in search order
    std::string data;                 // --data DIR; empty: the XDG data folder
    bool headless = false;
    std::string replay;
    std::string shots;
    std::string timeline;             // --timeline FILE: one line per event of a headless run
    std::optional<unsigned long long> seed;
    float scale = 0;                  // window scale; 0: fit the screen
    std::string start;                // CLASS:ENTRY
    std::vector<std::pair<std::string, std::string>> settings;  // --set NAME=VALUE
    std::vector<std::pair<std::string, std::string>> puts;      // --put KEY=VALUE, into the save
    bool print_store = false;
    bool check_content = false;  // check every built-in scene content file and exit
    bool log = false;            // --log: the developer's traces on stderr
    bool help = false;
    bool version = false;
};

// Parses argv (without the program name). On a bad option returns nullopt with *error set.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error);
const char* usage();

}  // namespace ril::host
