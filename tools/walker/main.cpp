// ril_walker: walks every talk of every place (tools/walker/Walker.hpp) and prints the counts and
// each fault as "file:line: rule N: what". Exit status 0 only when it found none.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/walker/Walker.hpp"

int main(int argc, char** argv) {
    ril::walker::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "ril_walker: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--region") o.region = value();
        else if (a == "--class") o.classes.push_back(value());
        else if (a == "--assets") o.assets.push_back(value());
        else if (a == "--seed") o.seed = std::strtoull(value().c_str(), nullptr, 10);
        else if (a == "--progress") o.progress = true;
        else if (a == "--trace") o.trace = true;
        else if (a == "--context") o.context = true;
        else if (a == "--help") {
            std::puts("ril_walker [--region FOLDER] [--class CLASS]... [--assets DIR]... [--seed N] [--progress] [--trace] [--context]\n"
                      "Opens every talk, chest and trigger of every place at every entry and story band, in both\n"
                      "languages, taps each to its end and prints the faults of the five rules.");
            return 0;
        } else {
            std::fprintf(stderr, "ril_walker: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    ril::walker::Report r = ril::walker::walk(o);
    ril::walker::print(r, std::cout, o.context);
    return r.faults.empty() ? 0 : 1;
}
