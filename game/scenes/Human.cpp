#include "game/scenes/Human.hpp"

#include "game/core/Keys.hpp"

namespace ril {

namespace {
// Sheet rows from the top, and the name each row is kept under.
struct Row {
    const char* format;
    int row;
};
constexpr Row kRows[] = {{"FRONT%i", 0}, {"RIGHT%i", 1}, {"BACK%i", 2}, {"LEFT%i", 3}};
constexpr float kFrameDelay = 0.5f;
constexpr int kAnimeTag = 0x4855;
}  // namespace

Human* Human::create(const std::string& picture, int number) {
    Human* h = engine::make<Human>();
    h->init_from_picture(picture, number);
    return h;
}

bool Human::init_from_picture(const std::string& picture, int number) {
    engine::TextureCache::instance().get(picture);
    picture_ = picture;
    for (const Row& r : kRows) {
        float y = static_cast<float>(cell_height_ * r.row);
        std::vector<engine::Rect> cells = {
            {0, y, float(cell_width_), float(cell_height_)},
            {float(cell_width_), y, float(cell_width_), float(cell_height_)},
        };
        engine::AnimationCache::instance().add(key(r.format, number),
                                               engine::Animation::from_rects(picture, cells, kFrameDelay));
    }
    number_ = number;
    figure_ = engine::make<engine::Sprite>();
    return true;
}

void Human::addParent(engine::Node* node, const std::string& name) {
    // The figure starts on the first frame of its facing, so a stop always leaves a frame on
    // screen (the put-back of an empty figure would make the person vanish).
    if (auto anim = engine::AnimationCache::instance().get(name); anim && !anim->frames.empty()) {
        const auto& f = anim->frames.front();
        if (f.rect) figure_->set_texture(f.picture, *f.rect);
    }
    node->add_child(figure_.get(), -number_);
    start(name);
}

void Human::setPosition(Point p) { set_position(engine::Vec2{p.x, p.y}); }

// Only the figure is drawn; the actor itself stays where it is.
void Human::set_position(engine::Vec2 p) {
    if (figure_) figure_->set_position(p);
}

void Human::start(const std::string& name) {
    figure_->run_action(engine::repeat_forever(engine::animate(name, true)))->set_tag(kAnimeTag);
    anime_ = name;
}

void Human::ranAnime(const std::string& name) {
    stopAnime();
    start(name);
}

void Human::stopAnime() {
    figure_->stop_action_by_tag(kAnimeTag);
    anime_.clear();
}

void Human::setVis(bool visible) { figure_->set_visible(visible); }

}  // namespace ril
