#pragma once
// Frame animations and the process-wide cache that keeps them by name.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render.hpp"

namespace engine {

struct AnimationFrame {
    std::string picture;
    std::optional<Rect> rect;  // a part of the picture (texture pixels); whole picture when empty
};

struct Animation {
    std::vector<AnimationFrame> frames;
    float delay = 0.1f;  // seconds per frame
    int loops = 1;
    double duration() const { return static_cast<double>(frames.size()) * delay * loops; }

    static Animation from_pictures(const std::vector<std::string>& pictures, float delay);
    // Frames cut from one picture.
    static Animation from_rects(const std::string& picture, const std::vector<Rect>& rects, float delay);
};

class AnimationCache {
public:
    static AnimationCache& instance();
    // Adding a name again replaces the entry; actions already running keep their copy.
    void add(const std::string& name, Animation a);
    std::shared_ptr<const Animation> get(const std::string& name) const;
    bool has(const std::string& name) const;
    void remove(const std::string& name);
    void clear();

private:
    std::map<std::string, std::shared_ptr<const Animation>, std::less<>> entries_;
};

}  // namespace engine
