// Every built place class, by the name the registry opens it under.
#include <map>

#include "game/places/greatshrine/Map16_1.hpp"
#include "game/places/halls/Map35_1.hpp"
#include "game/places/halls/Map42_1.hpp"
#include "game/places/homeland/Map2_1.hpp"
#include "game/places/homeland/Map3_1.hpp"
#include "game/places/homeland/Map3_2.hpp"
#include "game/places/homeland/Map4.hpp"
#include "game/places/homeland/Map5_1.hpp"
#include "game/places/homeland/Map8_1.hpp"
#include "game/places/greatshrine/Map11_1.hpp"
#include "game/places/greatshrine/Map12_1.hpp"
#include "game/places/greatshrine/Map13_1.hpp"
#include "game/places/greatshrine/Map14_1.hpp"
#include "game/places/greatshrine/Map15_1.hpp"
#include "game/places/greatshrine/Map17_1.hpp"
#include "game/places/homeland/Map6_1.hpp"
#include "game/places/kita/Map19_1.hpp"
#include "game/places/kita/Map20_1.hpp"
#include "game/places/homeland/Map7_1.hpp"
#include "game/places/homeland/Map9_1.hpp"
#include "game/places/colosseum/Map24_1.hpp"
#include "game/places/colosseum/Map24_2.hpp"
#include "game/places/colosseum/Map24_3.hpp"
#include "game/places/colosseum/Map24_4.hpp"
#include "game/places/kita/Map18_1.hpp"
#include "game/places/kita/Map18_3.hpp"
#include "game/places/kita/Map21_1.hpp"
#include "game/places/kita/Map22_1.hpp"
#include "game/places/kita/Map23_1.hpp"
#include "game/places/sakura/Map29_1.hpp"
#include "game/places/world/Map1.hpp"
#include "game/places/world/Map116_1.hpp"
#include "game/places/sakura/Map25_1.hpp"
#include "game/places/sakura/Map26_1.hpp"
#include "game/places/sakura/Map27_1.hpp"
#include "game/places/sakura/Map28_1.hpp"
#include "game/places/urawa/Map30_1.hpp"
#include "game/places/urawa/Map30_2.hpp"
#include "game/places/urawa/Map30_3.hpp"
#include "game/places/urawa/Map31_1.hpp"
#include "game/places/urawa/Map32_1.hpp"
#include "game/places/urawa/Map33_1.hpp"
#include "game/places/urawa/Map34_1.hpp"
#include "game/places/world/Map10_1.hpp"
#include "game/places/world/Field1.hpp"
#include "game/places/world/Field10_1.hpp"
#include "game/places/world/Field10_2.hpp"
#include "game/places/world/Field10_3.hpp"
#include "game/places/world/Field10_4.hpp"
#include "game/places/world/Field10_5.hpp"
#include "game/places/world/Field11.hpp"
#include "game/places/world/Field12.hpp"
#include "game/places/world/Field13_1.hpp"
#include "game/places/world/Field13_2.hpp"
#include "game/places/world/Field13_3.hpp"
#include "game/places/world/Field13_4.hpp"
#include "game/places/world/Field13_5.hpp"
#include "game/places/world/Field2.hpp"
#include "game/places/world/Field3.hpp"
#include "game/places/world/Field4.hpp"
#include "game/places/world/Field5.hpp"
#include "game/places/world/Field6.hpp"
#include "game/places/world/Field7.hpp"
#include "game/places/world/Field8.hpp"
#include "game/places/world/Field9.hpp"
#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"

namespace ril::place {

namespace {
// The map is built on the first call, so it exists whichever function asks first. It stores the
// address of each class's own data() rather than a copy, so that data must stay in place for as
// long as lookups are made. std::less<> lets find() take a string_view without building a
// std::string.
std::map<std::string, const PlaceDef*, std::less<>>& defs() {
    static std::map<std::string, const PlaceDef*, std::less<>> m;
    return m;
}

// Cls must offer static data(), createScene and hook_names(). The one class_name keys the scene,
// the definition and the hooks, so a name the scene registry can open is also one built_place can
// find.
template <class Cls>
void add() {
    register_scene(Cls::data().class_name, &Cls::createScene);
    // Assignment replaces an entry under the same name. Adding a class again leaves the map's size
    // unchanged, while two classes sharing a class_name would leave just the later one findable.
    defs()[Cls::data().class_name] = &Cls::data();
    content::declare_hooks(Cls::data().class_name, Cls::hook_names());
}
}  // namespace

// Returns null for a name that no add line registered. The pointer belongs to the place class, so
// callers must not delete it.
const PlaceDef* built_place(std::string_view class_name) {
    // An empty map is the sign that nothing has been registered yet. This lets a lookup work
    // before any explicit registration, and once the map is filled later lookups skip the step.
    if (defs().empty()) register_place_scenes();
    auto it = defs().find(class_name);
    return it == defs().end() ? nullptr : it->second;
}

// A new place needs its include above and an add line here; without the add line built_place
// returns null for its name. The order would matter for defs() just when two classes carry the
// same class_name. There is no guard against a second run, so register_scene and declare_hooks can
// see the same names again, for example when check_built_content follows a built_place lookup.
void register_place_scenes() {
    add<Map1>();
    add<Map3_1>();
    add<Map3_2>();
    add<Map4>();
    add<Map5_1>();
    add<Map8_1>();
    add<Map116_1>();
    add<Field1>();
    add<Field2>();
    add<Field3>();
    add<Field4>();
    add<Field5>();
    add<Field6>();
    add<Field7>();
    add<Field8>();
    add<Field9>();
    add<Field10_1>();
    add<Field10_2>();
    add<Field10_3>();
    add<Field10_4>();
    add<Field10_5>();
    add<Field11>();
    add<Field12>();
    add<Field13_1>();
    add<Field13_2>();
    add<Field13_3>();
    add<Field13_4>();
    add<Field13_5>();
    add<Map10_1>();
    add<Map2_1>();
    add<Map11_1>();
    add<Map12_1>();
    add<Map13_1>();
    add<Map14_1>();
    add<Map15_1>();
    add<Map17_1>();
    add<Map19_1>();
    add<Map20_1>();
    add<Map6_1>();
    add<Map7_1>();
    add<Map9_1>();
    add<Map24_1>();
    add<Map24_2>();
    add<Map24_3>();
    add<Map24_4>();
    add<Map18_1>();
    add<Map18_3>();
    add<Map21_1>();
    add<Map22_1>();
    add<Map23_1>();
    add<Map25_1>();
    add<Map26_1>();
    add<Map27_1>();
    add<Map28_1>();
    add<Map16_1>();
    add<Map29_1>();
    add<Map30_1>();
    add<Map30_2>();
    add<Map30_3>();
    add<Map31_1>();
    add<Map32_1>();
    add<Map33_1>();
    add<Map34_1>();
    add<Map35_1>();
    add<Map42_1>();
}

// Registration comes first so that each built class has declared its hook names before the content
// is checked. It runs here even if the map is already filled, and the checker's strings are handed
// back unchanged.
std::vector<std::string> check_built_content() {
    register_place_scenes();
    return content::check_all_content();
}

}  // namespace ril::place
