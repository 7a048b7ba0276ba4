// The curve as a picture: party level reached (top), random-battle and story-fight win rates
// (bottom), one column per row of the table, in story order.
#include <algorithm>
#include <cstdio>

#include "engine/render.hpp"
#include "tools/balance/BalanceSim.hpp"
#include "tools/balance/Image.hpp"

namespace ril::balance {

namespace {

constexpr engine::Color4 kInk{40, 40, 40, 255}, kGrid{220, 220, 220, 255}, kLevel{60, 120, 60, 255},
    kWin{40, 90, 200, 255}, kFight{210, 50, 40, 255}, kTarget{160, 160, 160, 255};

// A row without levels counts as 0, which avoids dividing by zero.
double mean_level(const Row& r) {
    if (r.levels.empty()) return 0;
    double s = 0;
    for (int l : r.levels) s += l;
    return s / static_cast<double>(r.levels.size());
}

}  // namespace

// Paints in layers, since later drawing covers earlier: grid and scale, target lines, the data of
// each row, then the two base lines.
bool write_plot(const std::vector<Row>& rows, const std::string& path, std::string* error) {
    const int W = 1600, H = 900, L = 70, R = 30;
    const int top0 = 60, top1 = 360;      // levels panel
    const int bot0 = 420, bot1 = 760;     // win-rate panel
    Image img(W, H);
    // At least one column, so that X never divides by zero when the table is empty.
    const int n = std::max<int>(1, static_cast<int>(rows.size()));
    // Centre of column k of n equal columns. With 50 rows the 1500 usable pixels give 85 for the
    // first and 1555 for the last.
    auto X = [&](int k) { return L + (W - L - R) * (2 * k + 1) / (2 * n); };
    // Picture rows grow downwards, so values are subtracted from the panel's bottom: level 50
    // lands at 360 - 150 = 210.
    auto Ylv = [&](double lv) { return top1 - static_cast<int>((top1 - top0) * lv / 100.0); };
    // Takes a fraction, not a percentage: 0.5 lands at 760 - 170 = 590.
    auto Yw = [&](double r) { return bot1 - static_cast<int>((bot1 - bot0) * r); };

    img.text("Ril battle balance along the story", L, 12, 26, kInk);
    for (int lv = 0; lv <= 100; lv += 20) {
        img.line(L, Ylv(lv), W - R, Ylv(lv), kGrid);
        img.text(std::to_string(lv), 20, Ylv(lv) - 9, 14, kInk);
    }
    for (int p = 0; p <= 100; p += 20) {
        img.line(L, Yw(p / 100.0), W - R, Yw(p / 100.0), kGrid);
        img.text(std::to_string(p) + "%", 14, Yw(p / 100.0) - 9, 14, kInk);
    }
    img.line(L, Yw(kRandomWinTarget), W - R, Yw(kRandomWinTarget), kWin);
    img.line(L, Yw(kFightWinTarget), W - R, Yw(kFightWinTarget), kFight);
    img.text("party level reached (mean of the members)", L + 10, top0 - 24, 16, kLevel);
    img.text("random battles won (blue, line at 95%)  -  story fights won, worst of the place (red, line at 60%)",
             L + 10, bot0 - 26, 16, kInk);

    // Negative means no point yet, so the first row draws no joining line; real columns start at
    // 70 or beyond.
    int prev_x = -1, prev_y = -1;
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const Row& r = rows[static_cast<size_t>(k)];
        int x = X(k);
        int y = Ylv(mean_level(r));
        if (prev_x >= 0) img.line(prev_x, prev_y, x, y, kLevel, 2);
        img.rect(x - 2, y - 2, x + 2, y + 2, kLevel);
        prev_x = x, prev_y = y;
        // Rows with group 0 hold only story fights and get no random-battle mark.
        if (r.group > 0) img.rect(x - 3, Yw(r.win_rate) - 3, x + 3, Yw(r.win_rate) + 3, kWin);
        if (!r.fights.empty()) {
            // Starts at the best possible rate and keeps the lowest: fights won at 0.9 and 0.4 put
            // the cross at 0.4.
            double worst = 1;
            for (const FightResult& f : r.fights) worst = std::min(worst, f.win_rate);
            int yf = Yw(worst);
            img.line(x - 5, yf - 5, x + 5, yf + 5, kFight, 2);
            img.line(x - 5, yf + 5, x + 5, yf - 5, kFight, 2);
        }
        // Place names, staggered on four lines under the axis.
        if (k % 2 == 0 || rows.size() < 40) {
            img.line(x, bot1, x, bot1 + 6 + 16 * (k / 2 % 4), kGrid);
            img.text(r.place, x - 20, bot1 + 8 + 16 * (k / 2 % 4), 11, kInk);
        }
    }
    img.line(L, bot1, W - R, bot1, kInk);
    img.line(L, top1, W - R, top1, kInk);
    return engine::write_png(path, W, H, img.px.data(), error);
}

}  // namespace ril::balance
