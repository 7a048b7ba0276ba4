#pragma once
// One effect map, read by parts: ReadEffects.cpp finds the effect and reads its main value,
// EffectArguments.cpp the arguments beside it and what they say together.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

struct EffectReader {
    Reader& r;
    const Node& e;
    const EffectForm* def = nullptr;
    Node main;

    // The effect is the op-named key whose arguments take in the other op-named keys
    // ({place: sister, picture: npc19_1.png} is a place with a picture).
    bool find_op();
    void check_arguments();
    void read_main(Effect& f);
    // `set` writes numbers, or copies the value another stored key holds ({encount_bkup: encount_cancel}).
    std::vector<KeyValue> read_set(const Node& n);
    void read_flags(Effect& f);
    void read_pictures(Effect& f);
    // A stepped walk: points reached in whole steps, or a count of steps standing.
    void read_steps(Effect& f);
    void read_places(Effect& f);
    void read_numbers(Effect& f);
    void read_texts(Effect& f);
    // What one effect's arguments say together.
    void check_together(Effect& f);
    bool read(Effect& f);
};

}  // namespace ril::content
