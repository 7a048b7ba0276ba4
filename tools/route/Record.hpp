#pragma once
// The trip's record as a page: a table by story stage (place, game time, levels, gold), then
// every event with its game time; and a plot of each member's level against game time and story
// stage beside the balance tool's pace.
#include <string>
#include <vector>

#include "tools/route/Runner.hpp"

namespace ril::route {

struct StageRow {
    int story = 0;
    std::string place;
    double time = 0;
    std::vector<int> levels;
    int gold = 0;
    int battles = 0;  // battles won on the way to this stage
};

// The game time of each chapter and the part of it spent in grinds (chapter 1 to story_flg 83,
// 2 to 124, 3 after).
struct ChapterTime {
    int chapter = 0;
    double time = 0, grinding = 0;
};
std::vector<ChapterTime> grind_shares(const std::vector<Event>& record);
// "chapter 1: 62 % of 49100 s in grinds; ..."
std::string grind_shares_text(const std::vector<Event>& record);

// One row a story stage, at the first event that shows it.
std::vector<StageRow> stage_table(const std::vector<Event>& record);
// How the trip was played, for the page's opening line.
struct PlayedWith {
    unsigned long long seed = 1;
    bool by_keys = false;
};
std::string record_markdown(const std::vector<Event>& record, const std::string& summary, const PlayedWith& played = {});
// Writes the page (and the plot, when `png` is not empty).
bool write_record(const std::vector<Event>& record, const std::string& md, const std::string& png,
                  std::string* why, const std::string& summary = "", const PlayedWith& played = {});
// Each member's level against game time and against story_flg (beside the balance tool's pace),
// with the grinds' share of each chapter under them.
bool write_plot(const std::vector<Event>& record, const std::string& png, std::string* why);

// The memory samples as a table (FILE: one tab-separated row a stage, in MB) and their plot
// against the route line (FILE with its extension made ".png").
bool write_memory(const std::vector<MemorySample>& samples, const std::string& file, std::string* why);

}  // namespace ril::route
