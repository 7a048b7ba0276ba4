// The story route played by key presses alone (ril_route --keys): from the title's new game to
// the altar's sword (stage 4), with the village's and the bazaar's shops, the party menu's gear,
// the inns and the fights all reached by the focus and Enter. The game answers keys as it answers
// taps, so the trip is the one the taps make. The sanitizer build plays up to the first town.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/temp_dir.hpp"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kRoute = std::string(RIL_FIXTURES) + "/../../scripts/story/route";

// The number of the first route line holding `text`, or 0.
int line_of(const std::string& text) {
    std::istringstream lines(read_file(kRoute));
    int no = 0;
    for (std::string line; std::getline(lines, line);) {
        ++no;
        if (line.find(text) != std::string::npos) return no;
    }
    return 0;
}

TEST(RouteKeys, KeysAloneReachTheAltarsSwordOnTheTapsTrip) {
#ifdef RIL_SANITIZED
    const int to = line_of("the sanitizer build's short run ends here");
    const std::string stage = "3";
#else
    const int to = line_of("until story_flg == 4");
    const std::string stage = "4";
#endif
    ASSERT_GT(to, 0);
    testsupport::TempDir dir;
    auto play = [&](const std::string& how, std::string& out, std::string& err) {
        const std::string o = dir.file("out" + how), e = dir.file("err" + how);
        const std::string command = "'" RIL_BIN_DIR "/ril_route' --seed 1 --route '" + kRoute + "' --to " +
                                    std::to_string(to) + " " + how + " >'" + o + "' 2>'" + e + "'";
        const int status = std::system(command.c_str());
        out = read_file(o);
        err = read_file(e);
        return status;
    };
    std::string keys_out, keys_err, taps_out, taps_err;
    EXPECT_EQ(play("--keys", keys_out, keys_err), 0) << keys_err << keys_out;
    EXPECT_EQ(keys_err, "") << "every touch was played by keys";
    EXPECT_EQ(keys_out.rfind("route: story_flg " + stage + " at ", 0), 0u) << keys_out;
    ASSERT_EQ(play("", taps_out, taps_err), 0) << taps_err;
    EXPECT_EQ(keys_out, taps_out);
}

}  // namespace
