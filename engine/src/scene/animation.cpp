/*
 * Builds animations from a list of pictures or from rectangles within one picture, and keeps them
 * by name in a single cache. Entries are shared and constant, so an action that holds one keeps it
 * after the name is replaced, removed or cleared.
 */
#include "engine/animation.hpp"

namespace engine {

Animation Animation::from_pictures(const std::vector<std::string>& pictures, float delay) {
    Animation a;
    a.delay = delay;
    for (auto& p : pictures) a.frames.push_back({p, std::nullopt});
    return a;
}

Animation Animation::from_rects(const std::string& picture, const std::vector<Rect>& rects, float delay) {
    Animation a;
    a.delay = delay;
    for (auto& r : rects) a.frames.push_back({picture, r});
    return a;
}

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::add(const std::string& name, Animation a) {
    entries_[name] = std::make_shared<const Animation>(std::move(a));
}

std::shared_ptr<const Animation> AnimationCache::get(const std::string& name) const {
    auto it = entries_.find(name);
    // An unknown name gives null, which Animate accepts as an empty animation.
    return it == entries_.end() ? nullptr : it->second;
}

bool AnimationCache::has(const std::string& name) const { return entries_.count(name) != 0; }
void AnimationCache::remove(const std::string& name) { entries_.erase(name); }
void AnimationCache::clear() { entries_.clear(); }

}  // namespace engine
