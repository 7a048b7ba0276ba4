// Every built place class, by the name the registry opens it under.
#include "game/scenes/Map1.hpp"
#include "game/scenes/fields/Field1.hpp"
#include "game/scenes/fields/Field11.hpp"
#include "game/scenes/fields/Field12.hpp"
#include "game/scenes/fields/Field13_1.hpp"
#include "game/scenes/fields/Field13_2.hpp"
#include "game/scenes/fields/Field13_3.hpp"
#include "game/scenes/fields/Field13_4.hpp"
#include "game/scenes/fields/Field13_5.hpp"
#include "game/scenes/fields/Field2.hpp"
#include "game/scenes/fields/Field3.hpp"
#include "game/scenes/fields/Field4.hpp"
#include "game/scenes/fields/Field5.hpp"
#include "game/scenes/fields/Field6.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"

namespace ril::place {

namespace {
template <class Cls>
void add() {
    register_scene(Cls::data().class_name, &Cls::createScene);
}
}  // namespace

void register_place_scenes() {
    add<Map1>();
    add<Field1>();
    add<Field2>();
    add<Field3>();
    add<Field4>();
    add<Field5>();
    add<Field6>();
    add<Field11>();
    add<Field12>();
    add<Field13_1>();
    add<Field13_2>();
    add<Field13_3>();
    add<Field13_4>();
    add<Field13_5>();
}

}  // namespace ril::place
