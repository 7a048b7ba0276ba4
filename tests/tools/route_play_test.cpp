// The story route played by the route player from the title's new game, with three seeds side by
// side (random battles, encounters and drops differ; 2 and 4 meet lost fights on the way): each
// must run to the route's end, every `expect` holding, and leave the trip's record with a row for
// each story stage it reached.
// The sanitizer build plays the route up to the first town only.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.hpp"

namespace {

std::string whole_file(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kRouteFile = std::string(RIL_FIXTURES) + "/../../scripts/story/route";

// The line the short run stops at (0: the whole route).
int short_run_line() {
#ifdef RIL_SANITIZED
    std::istringstream lines(whole_file(kRouteFile));
    int no = 0;
    for (std::string line; std::getline(lines, line);) {
        ++no;
        if (line.find("the sanitizer build's short run ends here") != std::string::npos) return no;
    }
#endif
    return 0;
}

// The highest stage an `expect story_flg=N` or `until story_flg == N` names up to `last` (0: all).
int last_stage(int last) {
    std::istringstream lines(whole_file(kRouteFile));
    int no = 0, stage = 0;
    for (std::string line; std::getline(lines, line);) {
        if (++no > last && last > 0) break;
        for (const char* form : {"story_flg == ", "story_flg="}) {
            auto at = line.find(form);
            if (at != std::string::npos && line[0] != '#') stage = std::max(stage, std::atoi(line.c_str() + at + std::string(form).size()));
        }
    }
    return stage;
}

struct Play {
    int status = -1;
    std::string out, err, record;
};

TEST(RoutePlay, ThreeSeedsRunTheRouteToItsEndSideBySide) {
    testsupport::TempDir dir;
    const int to = short_run_line();
    auto play = [&](int seed, Play& r) {
        const std::string tag = std::to_string(seed);
        const std::string out = dir.file("out" + tag), err = dir.file("err" + tag), md = dir.file("route" + tag + ".md");
        const std::string command = "'" RIL_BIN_DIR "/ril_route' --seed " + tag + " --route '" + kRouteFile + "' --record '" +
                                    md + "'" + (to ? " --to " + std::to_string(to) : "") + " >'" + out + "' 2>'" + err + "'";
        r.status = std::system(command.c_str());
        r.out = whole_file(out);
        r.err = whole_file(err);
        r.record = whole_file(md);
    };
    const int seeds[] = {1, 2, 4};
    Play plays[3];
    std::vector<std::thread> threads;
    for (size_t k = 0; k < 3; ++k) threads.emplace_back([&, k] { play(seeds[k], plays[k]); });
    for (std::thread& t : threads) t.join();

    const int stage = to ? 3 : last_stage(0);
    for (const Play* r : {&plays[0], &plays[1], &plays[2]}) {
        EXPECT_EQ(r->status, 0) << r->err << r->out;
        EXPECT_EQ(r->out.rfind("route: story_flg " + std::to_string(stage) + " at ", 0), 0u) << r->out;
        EXPECT_NE(r->out.find(", game time "), std::string::npos) << r->out;
        EXPECT_NE(r->out.find(" s, levels "), std::string::npos) << r->out;
        // The record's table: a row for each stage on the way, ending at the last.
        EXPECT_NE(r->record.find("| story_flg | place | game time (s) | levels | gold | battles won |"), std::string::npos);
        for (int s : {0, 1, 2, 3}) EXPECT_NE(r->record.find("\n| " + std::to_string(s) + " | "), std::string::npos) << s;
        EXPECT_NE(r->record.find("\n| " + std::to_string(stage) + " | "), std::string::npos) << r->record;
    }
}

TEST(RoutePlay, ABadRouteLineStopsBeforeThePlayWithItsNumber) {
    testsupport::TempDir dir;
    const std::string route = dir.file("route"), err = dir.file("err");
    std::ofstream(route) << "# fine\ntap skip.png\nwander off\n";
    const std::string command = "'" RIL_BIN_DIR "/ril_route' --route '" + route + "' 2>'" + err + "' >/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(whole_file(err).find("route line 3: unknown goal: wander"), std::string::npos) << whole_file(err);
}

TEST(RoutePlay, AFailedGoalSaysWhatAndWhere) {
    testsupport::TempDir dir;
    const std::string route = dir.file("route"), err = dir.file("err"), out = dir.file("out");
    std::ofstream(route) << "tap skip.png\ntap lang_eng.png\ntap newgame.png\nanswer yes\nexpect story_flg=25\n";
    const std::string command = "'" RIL_BIN_DIR "/ril_route' --route '" + route + "' 2>'" + err + "' >'" + out + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_NE(whole_file(err).find("route line 5 (expect story_flg=25): expect story_flg=25: is 0"), std::string::npos)
        << whole_file(err);
    EXPECT_EQ(whole_file(out).rfind("route: story_flg 0 at ", 0), 0u) << whole_file(out);
}

// The route player under a file-size limit takes the save it cannot grow as the game does: told
// once, played on from memory, never ended by the limit's signal.
TEST(RoutePlay, AFileSizeLimitIsToldAsAFailedSaveNotAKill) {
    testsupport::TempDir dir;
    const std::string route = dir.file("route"), out = dir.file("out"), err = dir.file("err");
    std::ofstream(route) << "tap skip.png\ntap lang_eng.png\ntap newgame.png\nanswer yes\nexpect english=1 member=1\n";
    const std::string command = "ulimit -f 40 && exec '" RIL_BIN_DIR "/ril_route' --data '" + dir.path() +
                                "' --route '" + route + "' 2>'" + err + "' >'" + out + "'";
    const int status = std::system(command.c_str());
    ASSERT_FALSE(WIFSIGNALED(status)) << "signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << whole_file(err);
    EXPECT_NE(whole_file(err).find("the save cannot be written ("), std::string::npos) << whole_file(err);
    EXPECT_EQ(whole_file(out).rfind("route: story_flg 0 at ", 0), 0u) << whole_file(out);
}

}  // namespace
