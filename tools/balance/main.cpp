// ril_balance: travels the story on the real turn engine and prints the balance table.
//   ril_balance [--seed N] [--runs N] [--fights N] [--pace F] [--png FILE] [--only PLACE]... [--tsv]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/balance/BalanceSim.hpp"

// Turns the command line into one Options, runs the simulation once and feeds the same rows to the
// table on stdout and, when a file is named, to the plot. Messages go to stderr, so stdout holds
// the table alone. A bad command line exits with 2 before any run, a failed plot with 1.
int main(int argc, char** argv) {
    ril::balance::Options o;
    std::string png;
    bool tsv = false;
    for (int k = 1; k < argc; ++k) {
        // Captures k by reference and steps it past the value: for "--runs 5" at k = 1 it returns
        // argv[2], and the loop goes on at 3.
        auto value = [&]() -> const char* {
            if (k + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argv[k]);
                std::exit(2);
            }
            return argv[++k];
        };
        if (!std::strcmp(argv[k], "--seed")) o.seed = std::strtoull(value(), nullptr, 10);
        else if (!std::strcmp(argv[k], "--runs")) o.random_runs = std::atoi(value());
        else if (!std::strcmp(argv[k], "--fights")) o.fight_runs = std::atoi(value());
        else if (!std::strcmp(argv[k], "--pace")) o.pace = std::atof(value());
        else if (!std::strcmp(argv[k], "--png")) png = value();
        else if (!std::strcmp(argv[k], "--only")) o.only.push_back(value());
        else if (!std::strcmp(argv[k], "--tsv")) tsv = true;
        else {
            std::fprintf(stderr, "usage: ril_balance [--seed N] [--runs N] [--fights N] [--pace F] [--png FILE] [--only PLACE]... [--tsv]\n");
            return 2;
        }
    }
    // atoi gives 0 for text that is no number, so "--runs abc" stops here just as "--runs 0" does.
    if (o.random_runs < 1 || o.fight_runs < 1) {
        std::fprintf(stderr, "runs must be at least 1\n");
        return 2;
    }
    auto rows = ril::balance::run(o);
    // The table's temporary string lives until fputs returns, which keeps c_str() valid.
    std::fputs((tsv ? ril::balance::table_tsv(rows) : ril::balance::table_text(rows)).c_str(), stdout);
    if (!png.empty()) {
        std::string error;
        if (!ril::balance::write_plot(rows, png, &error)) {
            std::fprintf(stderr, "could not write %s: %s\n", png.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
