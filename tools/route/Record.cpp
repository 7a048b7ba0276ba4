#include "tools/route/Record.hpp"

#include <cstdio>
#include <fstream>
#include <map>

#include "tools/balance/BalanceSim.hpp"
#include "tools/balance/Image.hpp"

namespace ril::route {

namespace {
std::string levels_text(const std::vector<int>& lv) {
    std::string s;
    for (size_t k = 0; k < lv.size(); ++k) s += (k ? "/" : "") + std::to_string(lv[k]);
    return s;
}

double mean(const std::vector<int>& v) {
    if (v.empty()) return 0;
    double s = 0;
    for (int x : v) s += x;
    return s / static_cast<double>(v.size());
}
}  // namespace

std::vector<StageRow> stage_table(const std::vector<Event>& record) {
    std::vector<StageRow> rows;
    int battles = 0;
    for (const Event& e : record) {
        if (e.kind == "battle") ++battles;
        if (!rows.empty() && rows.back().story == e.story) continue;
        rows.push_back({e.story, e.place, e.time, e.levels, e.gold, battles});
    }
    return rows;
}

std::string record_markdown(const std::vector<Event>& record, const std::string& summary) {
    std::string s = "# The story route, played\n\n"
                    "Made by `scripts/story/play-route --record` from `scripts/story/route`, played from the "
                    "title's new game with seed 1 by the route player (taps and the pad only).\n\n"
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
    s += "\n![levels against story stage](route.png)\n\n## The trip\n\n| game time (s) | story_flg | what | levels | gold |\n"
         "|---:|---:|---|---|---:|\n";
    // Runs of random battles in one place read as one row, and so do the rebuilds after them.
    std::string last_scene;
    for (size_t k = 0; k < record.size(); ++k) {
        const Event& e = record[k];
        if (e.kind == "scene") {
            if (e.text == last_scene) continue;
            last_scene = e.text;
        }
        std::string what = e.kind + ": " + e.text;
        size_t run = 1;
        if (e.kind == "battle" && e.text.rfind("battle won in ", 0) == 0) {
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
                k = last;
            }
        }
        const Event& end = record[k];
        std::snprintf(line, sizeof line, "| %.1f | %d | %s | %s | %d |\n", end.time, end.story, what.c_str(),
                      levels_text(end.levels).c_str(), end.gold);
        s += line;
    }
    return s;
}

bool write_plot(const std::vector<StageRow>& rows, const std::string& png, std::string* why) {
    using balance::Image;
    // The balance tool's pace: the levels its journey reaches at each stage (one run a place).
    balance::Options bo;
    bo.random_runs = 1;
    bo.fight_runs = 1;
    std::vector<balance::Row> pace = balance::run(bo);
    const auto& journey = balance::journey();
    std::map<int, double> pace_at;
    for (size_t k = 0; k < pace.size() && k < journey.size(); ++k) {
        double lv = 0;
        int n = 0;
        for (size_t m = 0; m < pace[k].levels.size(); ++m)
            if (m >= pace[k].members.size() || pace[k].members[m] < 12) lv += pace[k].levels[m], ++n;
        if (n) pace_at.emplace(journey[k].story, lv / n);
    }
    int max_story = 1;
    for (const StageRow& r : rows) max_story = std::max(max_story, r.story);
    for (const auto& [st, lv] : pace_at)
        if (st <= std::max(51, max_story)) max_story = std::max(max_story, st);
    double max_lv = 10;
    for (const StageRow& r : rows) max_lv = std::max(max_lv, mean(r.levels));
    for (const auto& [st, lv] : pace_at)
        if (st <= max_story) max_lv = std::max(max_lv, lv);
    max_lv = (static_cast<int>(max_lv) / 10 + 1) * 10;

    const int W = 1200, H = 700, L = 70, R = 30, T = 60, B = 620;
    Image img(W, H);
    const engine::Color4 ink{40, 40, 40, 255}, grid{220, 220, 220, 255}, route{60, 120, 60, 255},
        bal{160, 160, 160, 255};
    auto X = [&](double st) { return L + static_cast<int>((W - L - R) * st / max_story); };
    auto Y = [&](double lv) { return B - static_cast<int>((B - T) * lv / max_lv); };
    img.text("Party level (mean) against story_flg: the route (green) and the balance tool's pace (grey)", L, 14, 18,
             ink);
    for (int lv = 0; lv <= max_lv; lv += 10) {
        img.line(L, Y(lv), W - R, Y(lv), grid);
        img.text(std::to_string(lv), 24, Y(lv) - 9, 14, ink);
    }
    for (int st = 0; st <= max_story; st += 5) {
        img.line(X(st), B, X(st), B + 6, ink);
        img.text(std::to_string(st), X(st) - 8, B + 10, 14, ink);
    }
    img.line(L, B, W - R, B, ink);
    int px = -1, py = -1;
    for (const auto& [st, lv] : pace_at) {
        if (st > max_story) break;
        int x = X(st), y = Y(lv);
        if (px >= 0) img.line(px, py, x, y, bal, 2);
        px = x, py = y;
    }
    px = py = -1;
    for (const StageRow& r : rows) {
        int x = X(r.story), y = Y(mean(r.levels));
        if (px >= 0) img.line(px, py, x, y, route, 3);
        img.rect(x - 3, y - 3, x + 3, y + 3, route);
        px = x, py = y;
    }
    return engine::write_png(png, W, H, img.px.data(), why);
}

bool write_record(const std::vector<Event>& record, const std::string& md, const std::string& png,
                  std::string* why, const std::string& summary) {
    std::ofstream out(md);
    out << record_markdown(record, summary);
    if (!out) {
        if (why) *why = "cannot write " + md;
        return false;
    }
    return png.empty() || write_plot(stage_table(record), png, why);
}

}  // namespace ril::route
