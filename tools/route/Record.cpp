/*
 * Turns the events of a played trip into a markdown page and a plot of levels, and memory samples
 * into a table and a plot of their own. write_record builds the page with record_markdown, which
 * draws on stage_table and grind_shares, and then has write_plot draw the picture; write_memory
 * stands apart and shares the Axes frame. Events are expected in the order they happened, since
 * stages, grinds and runs of battles are found by comparing neighbours. Nothing is kept between
 * calls except what the written page itself holds.
 */
#include "tools/route/Record.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/balance/BalanceSim.hpp"
#include "tools/balance/Image.hpp"

namespace ril::route {

namespace {
std::string levels_text(const std::vector<int>& lv) {
    std::string s;
    // {12, 11, 9} gives "12/11/9", and an empty list gives an empty text.
    for (size_t k = 0; k < lv.size(); ++k) s += (k ? "/" : "") + std::to_string(lv[k]);
    return s;
}

// A panel's frame on the plot: the title over it, a grid line and a label each `y_step` up the
// side, a tick each `x_step` along the bottom, and the unit under it.
struct Axes {
    // The image is borrowed, so it must outlive the frame. max_x and max_y are divided by and must
    // not be zero; the callers start their maxima at 1 or more.
    balance::Image& img;
    int L, R, T, B;
    double max_x, max_y;
    int X(double v) const { return L + static_cast<int>((img.w - L - R) * v / max_x); }
    // Picture rows grow downwards, so the value is taken off the bottom edge: with T 80, B 620 and
    // max_y 50, a value of 25 lands on row 350.
    int Y(double v) const { return B - static_cast<int>((B - T) * v / max_y); }
    void draw(const std::string& title, const std::string& unit, double x_step, double y_step) const {
        const engine::Color4 ink{40, 40, 40, 255}, grid{220, 220, 220, 255};
        img.text(title, L, T - 40, 18, ink);
        // The top edge gets its line when max_y is a multiple of y_step, which is why the callers
        // round it up to whole steps.
        for (double v = 0; v <= max_y; v += y_step) {
            img.line(L, Y(v), img.w - R, Y(v), grid);
            img.text(std::to_string(static_cast<int>(v)), 24, Y(v) - 9, 14, ink);
        }
        for (double v = 0; v <= max_x; v += x_step) {
            img.line(X(v), B, X(v), B + 6, ink);
            img.text(std::to_string(static_cast<int>(v)), X(v) - 8, B + 10, 14, ink);
        }
        img.text(unit, img.w - R - 120, B + 30, 14, ink);
        img.line(L, B, img.w - R, B, ink);
    }
};

}  // namespace

std::vector<StageRow> stage_table(const std::vector<Event>& record) {
    std::vector<StageRow> rows;
    int battles = 0;
    for (const Event& e : record) {
        // Counted before the row is made, so a battle that opens a new stage is in that stage's
        // running total.
        if (e.kind == "battle") ++battles;
        // Compared with the last row alone: a story value that comes back after another one opens
        // a second row.
        if (!rows.empty() && rows.back().story == e.story) continue;
        rows.push_back({e.story, e.place, e.time, e.levels, e.gold, battles});
    }
    return rows;
}

std::string record_markdown(const std::vector<Event>& record, const std::string& summary, const PlayedWith& played) {
    std::string s = "# The story route, played\n\n"
                    "Made by `scripts/story/play-route --record` from `scripts/story/route`, played from the "
                    "title's new game with seed " +
                    std::to_string(played.seed) + " by the route player (" +
                    (played.by_keys ? "key presses alone" : "taps and the pad only") +
                    ").\n\n"
                    "Off the route, each from a put save of its own: the replays of `scripts/story/side-stretches` "
                    "(the Colosseum's final lost; the merchant village by continue; the Never Ending Cave's "
                    "sword scene to its hidden boss's fight, and its floor 32 after her fall).\n\n";
    if (!summary.empty()) s += "`" + summary + "`\n\n";
    s += "## By story stage\n\n| story_flg | place | game time (s) | levels | gold | battles won |\n"
         "|---:|---|---:|---|---:|---:|\n";
    char line[256];
    for (const StageRow& r : stage_table(record)) {
        std::snprintf(line, sizeof line, "| %d | %s | %.0f | %s | %d | %d |\n", r.story, r.place.c_str(), r.time,
                      levels_text(r.levels).c_str(), r.gold, r.battles);
        s += line;
    }
    s += "\n![each member's level against game time and story stage](route.png)\n\n" + grind_shares_text(record) +
         ".\n\n## The trip\n\n| game time (s) | story_flg | what | levels | gold |\n"
         "|---:|---:|---|---|---:|\n";
    // Runs of random battles in one place read as one row, and so do the rebuilds after them.
    std::string last_scene;
    for (size_t k = 0; k < record.size(); ++k) {
        const Event& e = record[k];
        if (e.kind == "scene") {
            // last_scene outlives other events, so a scene rebuilt after a battle or a purchase is
            // not listed again until a different one has been shown.
            if (e.text == last_scene) continue;
            last_scene = e.text;
        }
        std::string what = e.kind + ": " + e.text;
        size_t run = 1;
        if (e.kind == "battle" && e.text.rfind("battle won in ", 0) == 0) {
            // j looks ahead while last stays on the latest battle of the run. Scenes of the same
            // place between two battles are swallowed, but those after the final battle are left
            // for the outer loop.
            size_t j = k + 1, last = k;
            for (; j < record.size(); ++j) {
                const Event& n = record[j];
                if (n.kind == "scene" && n.place == e.place) continue;
                if (n.kind != "battle" || n.text.rfind("battle won in " + e.place, 0) != 0) break;
                ++run;
                last = j;
            }
            if (run > 1) {
                what = "battle: " + std::to_string(run) + " battles won in " + e.place;
                // The outer loop's ++k then goes on just after the run's last battle.
                k = last;
            }
        }
        // The row's time, levels and gold are those after the run; for a single event this is the
        // event itself.
        const Event& end = record[k];
        std::snprintf(line, sizeof line, "| %.1f | %d | %s | %s | %d |\n", end.time, end.story, what.c_str(),
                      levels_text(end.levels).c_str(), end.gold);
        s += line;
    }
    return s;
}

namespace {
// Both bounds are inclusive: 83 is still chapter 1, 84 to 124 are chapter 2, and 125 opens chapter
// 3.
int chapter_of(int story) { return story <= 83 ? 1 : story <= 124 ? 2 : 3; }
}  // namespace

// Each event owns the time up to the next one, and the last owns none. Events at 0, 100 (a grind
// starts), 160 (its "end") and 200 in one chapter give a time of 200 with 60 of it grinding.
std::vector<ChapterTime> grind_shares(const std::vector<Event>& record) {
    std::vector<ChapterTime> out;
    double grind_from = -1;
    for (size_t k = 0; k < record.size(); ++k) {
        const Event& e = record[k];
        const int c = chapter_of(e.story);
        // A stretch of time goes to the chapter of the event that begins it. A grind still running
        // when the chapter changes goes on counting in the new entry.
        if (out.empty() || out.back().chapter != c) out.push_back({c, 0, 0});
        const double next = k + 1 < record.size() ? record[k + 1].time : e.time;
        out.back().time += next - e.time;
        // Set before the share is added, so the time after a grind's first event counts and the
        // time after its "end" does not. The value serves as a flag: -1 is off, and a start at
        // time 0 is on.
        if (e.kind == "grind") grind_from = e.text == "end" ? -1 : e.time;
        if (grind_from >= 0) out.back().grinding += next - e.time;
    }
    return out;
}

std::string grind_shares_text(const std::vector<Event>& record) {
    std::string s;
    double all = 0, grinding = 0;
    char part[96];
    for (const ChapterTime& c : grind_shares(record)) {
        all += c.time, grinding += c.grinding;
        // The zero test guards the division for a chapter whose events all carry the same time.
        std::snprintf(part, sizeof part, "%schapter %d: %.0f %% of %.0f s", s.empty() ? "" : "; ", c.chapter,
                      c.time > 0 ? 100 * c.grinding / c.time : 0.0, c.time);
        s += part;
    }
    std::snprintf(part, sizeof part, "; the whole: %.0f %% of %.0f s", all > 0 ? 100 * grinding / all : 0.0, all);
    return "Game time in grinds: " + s + part;
}

bool write_plot(const std::vector<Event>& record, const std::string& png, std::string* why) {
    using balance::Image;
    // The balance tool's pace: the levels its journey reaches at each stage (one run a place).
    balance::Options bo;
    bo.random_runs = 1;
    bo.fight_runs = 1;
    std::vector<balance::Row> pace = balance::run(bo);
    const auto& journey = balance::journey();
    std::map<int, double> pace_at;
    // Rows and journey stops are paired by index, so the loop ends with the shorter list.
    for (size_t k = 0; k < pace.size() && k < journey.size(); ++k) {
        double lv = 0;
        int n = 0;
        // The mean leaves out members numbered 12 and up: levels 20, 22 and 30 of members 1, 2 and
        // 12 give 21. A level with no member beside it is counted.
        for (size_t m = 0; m < pace[k].levels.size(); ++m)
            if (m >= pace[k].members.size() || pace[k].members[m] < 12) lv += pace[k].levels[m], ++n;
        // emplace keeps the first pace met for a stage when several stops share it.
        if (n) pace_at.emplace(journey[k].story, lv / n);
    }
    // Each character's level through the trip, as (game time, story_flg, level).
    struct Point {
        double time;
        int story, level;
    };
    std::map<int, std::vector<Point>> by_member;
    int max_story = 1;
    double max_time = 1, max_lv = 10;
    for (const Event& e : record) {
        max_story = std::max(max_story, e.story);
        max_time = std::max(max_time, e.time);
        for (size_t k = 0; k < e.levels.size() && k < e.members.size(); ++k) {
            if (e.members[k] >= 12) continue;  // the guests, who come and go
            auto& line = by_member[e.members[k]];
            // A point is added when the member's level or the stage changes, which keeps long
            // stretches of equal events out of the line.
            if (!line.empty() && line.back().level == e.levels[k] && line.back().story == e.story) continue;
            line.push_back({e.time, e.story, e.levels[k]});
            max_lv = std::max(max_lv, static_cast<double>(e.levels[k]));
        }
    }
    // Rounds up to the next ten, always above the highest level: 47 gives 50, and 50 gives 60.
    max_lv = (static_cast<int>(max_lv) / 10 + 1) * 10;

    const int W = 1200, H = 1400, L = 70, R = 30;
    Image img(W, H);
    const engine::Color4 ink{40, 40, 40, 255}, bal{160, 160, 160, 255};
    const engine::Color4 colours[] = {{200, 60, 50, 255},  {60, 110, 200, 255}, {60, 150, 60, 255},
                                      {200, 140, 30, 255}, {140, 70, 170, 255}, {30, 160, 170, 255},
                                      {190, 80, 150, 255}, {110, 110, 40, 255}};
    // The colours repeat after eight, so member 9 is drawn in member 1's.
    auto colour = [&](int c) { return colours[static_cast<size_t>(c) % std::size(colours)]; };
    // One panel: levels up the side, `at` along the bottom.
    auto panel = [&](int T, int B, double max_x, double step, const std::string& title, const std::string& unit,
                     auto x_of, bool with_pace) {
        const Axes axes{img, L, R, T, B, max_x, max_lv};
        auto X = [&](double v) { return axes.X(v); };
        auto Y = [&](double lv) { return axes.Y(lv); };
        axes.draw(title, unit, step, 10);
        if (with_pace) {
            // -1 marks that no point came before, so the first one starts the line without
            // drawing.
            int px = -1, py = -1;
            for (const auto& [st, lv] : pace_at) {
                // The map is sorted by stage, so the first one past the record's last stage ends
                // the grey line.
                if (st > max_x) break;
                int x = X(st), y = Y(lv);
                if (px >= 0) img.line(px, py, x, y, bal, 2);
                px = x, py = y;
            }
        }
        for (const auto& [member, line] : by_member) {
            int px = -1, py = -1;
            for (const Point& p : line) {
                int x = X(x_of(p)), y = Y(p.level);
                if (px >= 0) img.line(px, py, x, y, colour(member), 2);
                px = x, py = y;
            }
        }
    };
    // Ticks stand wider apart on a long trip, to keep their labels from running together.
    panel(80, 620, max_time, max_time > 50000 ? 10000 : 5000, "Each member's level against game time", "game time (s)",
          [](const Point& p) { return p.time; }, false);
    panel(760, 1250, max_story, 10, "Each member's level against story_flg, beside the balance tool's mean pace (grey)",
          "story_flg", [](const Point& p) { return static_cast<double>(p.story); }, true);
    static const std::map<int, std::string> names{{1, "Sid"},   {2, "Loussier"}, {3, "Crack"},
                                                  {4, "Dyze"},  {6, "Zuzize"},   {7, "Kaya"}};
    int x = L;
    for (const auto& [member, line] : by_member) {
        auto it = names.find(member);
        const std::string name = it != names.end() ? it->second : "character " + std::to_string(member);
        img.rect(x, 1305, x + 20, 1317, colour(member));
        img.text(name, x + 26, 1302, 14, ink);
        // The legend moves on by an estimated nine pixels a letter: "Sid" takes 40 + 27 = 67.
        x += 40 + static_cast<int>(name.size()) * 9;
    }
    img.text(grind_shares_text(record), L, 1345, 14, ink);
    return engine::write_png(png, W, H, img.px.data(), why);
}

bool write_record(const std::vector<Event>& record, const std::string& md, const std::string& png,
                  std::string* why, const std::string& summary, const PlayedWith& played) {
    // A page written by hand above the record's mark is kept.
    static const std::string kMark = "<!-- The record below is written by scripts/story/play-route --record. -->\n";
    std::string head;
    {
        // The old page is read in full before the output stream below empties the file. A file
        // that does not exist reads as empty text and leaves no head.
        std::ifstream in(md);
        const std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Cutting right after the mark drops the former record along with its blank line, so
        // repeated runs do not pile up text.
        if (auto at = old.find(kMark); at != std::string::npos) head = old.substr(0, at + kMark.size()) + "\n";
    }
    std::string page = record_markdown(record, summary, played);
    // Under a page's own head the record is a section of it.
    if (!head.empty()) {
        // Each "## " heading at a line's start becomes "### ". The title has no newline before it,
        // so this loop misses it and the next line lowers it.
        for (size_t at = page.find("\n## "); at != std::string::npos; at = page.find("\n## ", at + 4)) page.insert(at + 1, "#");
        if (page.rfind("# ", 0) == 0) page = "#" + page;
    }
    std::ofstream out(md);
    out << head << page;
    if (!out) {
        if (why) *why = "cannot write " + md;
        return false;
    }
    // An empty `png` asks for no plot and counts as success. When the plot fails, the page is
    // already written.
    return png.empty() || write_plot(record, png, why);
}

bool write_memory(const std::vector<MemorySample>& samples, const std::string& file, std::string* why) {
    // Bytes to MiB: 157286400 gives 150.0.
    auto mb = [](std::size_t b) { return static_cast<double>(b) / (1 << 20); };
    std::ofstream out(file);
    out << "story_flg\troute line\tgame time (s)\tresident (MB)\tpeak resident (MB)\tpictures held (MB)\t"
           "pictures idle (MB)\n";
    char row[160];
    double max_mb = 1;
    int max_line = 1;
    for (const MemorySample& m : samples) {
        std::snprintf(row, sizeof row, "%d\t%d\t%.0f\t%.1f\t%.1f\t%.1f\t%.1f\n", m.story, m.line, m.time, mb(m.resident),
                      mb(m.peak), mb(m.held), mb(m.idle));
        out << row;
        max_mb = std::max(max_mb, mb(m.peak));
        max_line = std::max(max_line, m.line);
    }
    if (!out) {
        if (why) *why = "cannot write " + file;
        return false;
    }
    using balance::Image;
    const int W = 1200, H = 700;
    Image img(W, H);
    // The side goes up to the next multiple of 50 above the peak: 312 gives 350, and 350 gives
    // 400.
    const Axes axes{img, 70, 30, 80, 600, static_cast<double>(max_line), (static_cast<int>(max_mb) / 50 + 1) * 50.0};
    axes.draw("Memory at each story stage (MiB)", "route line", max_line > 1000 ? 200 : 100, 50);
    struct Curve {
        const char* name;
        engine::Color4 colour;
        // A pointer to the sample's field, so that one loop can draw all the curves.
        std::size_t MemorySample::*bytes;
    };
    const Curve curves[] = {{"resident", {200, 60, 50, 255}, &MemorySample::resident},
                            {"peak resident so far", {120, 30, 30, 255}, &MemorySample::peak},
                            {"decoded pictures nodes hold", {60, 110, 200, 255}, &MemorySample::held},
                            {"decoded pictures the cache keeps idle", {60, 150, 60, 255}, &MemorySample::idle}};
    int x = axes.L;
    for (const Curve& c : curves) {
        int px = -1, py = -1;
        for (const MemorySample& m : samples) {
            const int X = axes.X(m.line), Y = axes.Y(mb(m.*c.bytes));
            if (px >= 0) img.line(px, py, X, Y, c.colour, 2);
            px = X, py = Y;
        }
        img.rect(x, 650, x + 20, 662, c.colour);
        img.text(c.name, x + 26, 647, 14, {40, 40, 40, 255});
        x += 50 + static_cast<int>(std::strlen(c.name)) * 8;
    }
    std::string png = file;
    // A dot with a slash after it belongs to a directory and is kept: "out/memory.tsv" gives
    // "out/memory.png", and "run.1/memory" gives "run.1/memory.png".
    if (auto dot = png.find_last_of('.'); dot != std::string::npos && png.find('/', dot) == std::string::npos)
        png.erase(dot);
    return engine::write_png(png + ".png", W, H, img.px.data(), why);
}

}  // namespace ril::route
