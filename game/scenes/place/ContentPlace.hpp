#pragma once
// A place that is its content alone: one scene class plays every such place by its class name.
// A place with real logic keeps a shell class of its own, which registers itself:
//
//   // game/places/world/Map99_2.cpp
//   RIL_PLACE_SHELL(Map99_2)
//
// Either way the form and tables come from the content file and the map id from the catalogue.
#include <string_view>

#include "game/scenes/content/Check.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::place {

// The scene class of every place without C++ of its own.
class ContentPlace : public talk::TalkScene<ContentPlace> {
public:
    // The form of the class being built (valid while one is constructed).
    static const PlaceDef& data();
    // The scene of `class_name` at `entry`.
    static engine::Scene* create_named(const char* class_name, int entry);
    // A layer of `class_name` with init run for `entry`; null when init fails.
    static ContentPlace* create_place(const char* class_name, int entry = 0);

    // The shop screen's stock for `kind` (the shop's line prepares it).
    void shop_set(int kind) { talk.shop_set(kind); }

protected:
    talk::MarkPictures mark_pictures() const override;

private:
    static const PlaceDef*& building();
};

// Registers `class_name` (which must outlive the registry: a catalogue row's name) as a place of
// content alone, unless a shell registered it. Reads no content.
void register_content_place(const char* class_name);

// A shell's registration: its factory and the hooks its content may call, at start-up, without
// reading any content.
template <class Cls>
struct ShellRegistration {
    explicit ShellRegistration(const char* class_name) {
        Cls::shell_name() = class_name;
        register_scene(class_name, &Cls::createScene);
        content::declare_hooks(class_name, Cls::hook_names());
    }
};

}  // namespace ril::place

#define RIL_PLACE_SHELL(Cls) \
    [[maybe_unused]] static const ::ril::place::ShellRegistration<Cls> ril_shell_registration_##Cls{#Cls};
