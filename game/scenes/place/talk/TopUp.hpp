#pragma once
// A keeper who fills the party's bags up to a few of one item (all or nothing, in party order,
// into the first free places), counting what the bags hold anew at every ask.

namespace ril::place::talk {

class TopUp {
public:
    TopUp(int item, int most) : item_(item), most_(most) {}
    // 1 the party may receive the item, 2 it already carries `most` or more, 3 its bags lack room
    // for the missing ones. Remembers how many it carries for add().
    int check();
    // Fills the bags up to `most`, member 1's bag first; one flush.
    void add();

private:
    int item_;
    int most_;
    int owned_ = 0;
};

}  // namespace ril::place::talk
