#pragma once
// The shrine town and the captor's cave on the harness, with the second region's helpers
// (walking up to a spot, reading a conversation on).
#include "harness/places.hpp"

#include "greatshrine_fixture.hpp"

namespace ril::test {

class KitaTownTest : public GreatShrineTest {
protected:
    // The party's stored line-up after the kidnapping: Sid and Dyze.
    static void sid_and_dyze() {
        set_int("member", 2);
        set_int("member2", 4);
        flush();
    }
    // The conversation spot `no` opens now (null: the spot answers nothing).
    static const place::talk::Conversation* opens(place::talk::TalkHost& host, int no) { return host.conversation(no); }
    // Waits out a fade or pause that holds the taps.
    void wait_out(double seconds) { g.advance_seconds(seconds); }
};

}  // namespace ril::test
