#pragma once
// Carries scene requests out on the director, and the placeholder for classes not built yet.
#include <string>

namespace engine {
class Scene;
}

namespace ril {

// Installs the opener that builds requested scenes (a placeholder where no factory is
// registered or a factory gives nothing) and hands them to the director with their fade.
void install_scene_opener();

// A clearly labelled stand-in for a scene class that is not built yet; a tap returns to the title.
engine::Scene* make_placeholder_scene(const std::string& class_name, int entry);

// Text the placeholder shows, in the stored language.
std::string placeholder_text(const std::string& class_name, int entry);

}  // namespace ril
