// ril_walker: walks every talk of every place (tools/walker/Walker.hpp) and prints the counts and
// each fault as "file:line: rule N: what". Exit status 0 only when it found none.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "tools/walker/Walker.hpp"

// Parses the options, runs the whole walk once, prints its report, then turns the faults into an
// exit status: 0 for a pass, 1 for faults that count, 2 for a bad command line or an unreadable
// --unmended file.
int main(int argc, char** argv) {
    ril::walker::Options o;
    std::string unmended;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Captures i by reference and moves it on, so the loop doesn't read the value as an
        // option: for "--seed 7" it returns "7" and the next pass starts after it. The next
        // argument is taken whatever it looks like, even another option.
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
        else if (a == "--unmended") unmended = value();
        else if (a == "--seconds") o.bounds.seconds = std::atof(value().c_str());
        else if (a == "--help") {
            std::puts("ril_walker [--region FOLDER] [--class CLASS]... [--assets DIR]... [--seed N] [--progress] [--trace] [--context]\n"
                      "           [--unmended FILE] [--seconds S]\n"
                      "Opens every talk, chest and trigger of every place at every entry and story band, in both\n"
                      "languages, taps each to its end and prints the faults of the six rules. With --unmended,\n"
                      "the faults FILE lists (one \"file:line: rule N: what\" a line) are known and not mended yet:\n"
                      "only others fail the run.");
            return 0;
        } else {
            std::fprintf(stderr, "ril_walker: unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }
    ril::walker::Report r = ril::walker::walk(o);
    ril::walker::print(r, std::cout, o.context);
    if (unmended.empty()) return r.faults.empty() ? 0 : 1;
    std::set<std::string> known;
    // Opened only after the walk, so a wrong path shows up once the report is already printed.
    std::ifstream in(unmended);
    if (!in) {
        std::fprintf(stderr, "ril_walker: cannot read %s\n", unmended.c_str());
        return 2;
    }
    // Lines are kept whole and matched exactly; a trailing space is enough to make a listed fault
    // count as new.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') known.insert(line);
    int fresh = 0;
    // text() leaves out `seen`, so a match doesn't depend on which build met the fault first. It
    // does hold the line number, so a listed fault whose source line shifts becomes new.
    for (const ril::walker::Fault& f : r.faults)
        if (!known.count(f.text())) {
            std::cout << "walker: new fault: " << f.text() << "\n";
            ++fresh;
        }
    std::cout << "walker: " << fresh << " faults not in " << unmended << "\n";
    // Not the count itself, since a status keeps only its low 8 bits on POSIX and 256 faults would
    // read as 0.
    return fresh == 0 ? 0 : 1;
}
