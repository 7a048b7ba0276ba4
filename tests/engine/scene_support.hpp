#pragma once
// Small helpers shared by the scene tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace scenetest {

// A node that reports its destruction.
template <class Base = engine::Node>
class Watched : public Base {
public:
    explicit Watched(bool* gone) : gone_(gone) {}
    ~Watched() override { *gone_ = true; }

private:
    bool* gone_;
};

// Puts a w x h picture of one colour into the texture cache.
inline void solid_picture(const std::string& name, int w, int h, engine::Color4 c) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    engine::TextureCache::instance().put(name, std::make_shared<engine::Texture>(name, w, h, std::move(px)));
}

// The colour of the canvas at design point (x, y).
inline engine::Color4 pixel(const engine::Canvas& c, float x, float y) {
    int px = static_cast<int>(x * c.width() / engine::kDesignWidth);
    int py = static_cast<int>((engine::kDesignHeight - y) * c.height() / engine::kDesignHeight);
    const std::uint8_t* p = c.pixels() + (static_cast<std::size_t>(py) * c.width() + px) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace scenetest
