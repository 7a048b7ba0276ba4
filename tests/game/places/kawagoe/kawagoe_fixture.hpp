#pragma once
// The second chapter's first villages on the harness: the prince and the shrine maiden
// (characters 6 and 7) walking alone, paid from the second purse.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {

class KawagoeTest : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        second_party();
        set_int("story_flg", 89);
        flush();
    }
    // The place at story stage `stage`, built as its callers build it at `entry`.
    place::ContentPlace* at(const char* cls, int stage, int entry) {
        set_int("story_flg", stage);
        flush();
        return open_place(cls, entry, entry);
    }
    // Both members' bags full, or each with one free slot.
    static void bags(bool full) { fill_bags({6, 7}, full ? 15 : 14); }
    static int carried_by_party(int item) { return carried(6, item) + carried(7, item); }
};

}  // namespace ril::test
