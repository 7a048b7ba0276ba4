#pragma once
// A person standing on a place map, stepping in place in one of four facings, two frames a
// second. The four animations live in the process-wide animation cache under "FRONT%i",
// "BACK%i", "LEFT%i" and "RIGHT%i" with the person's number, so a later actor with the same
// number replaces them for every later lookup.
#include <string>

#include "engine/engine.hpp"
#include "game/core/Common.hpp"

namespace ril {

class Human : public engine::Node {
public:
    // Makes the actor from a 90 x 360 sheet (two frames across, rows front, right, back, left).
    static Human* create(const std::string& picture, int number);
    bool init_from_picture(const std::string& picture, int number);

    // Adds the figure to `node` below the party (drawing order -number) and starts `name`.
    void addParent(engine::Node* node, const std::string& name);
    void setPosition(Point p);
    void set_position(engine::Vec2 p) override;
    // Starts `name` afresh (turns the person, or restarts after a pause).
    void ranAnime(const std::string& name);
    // Freezes the figure on the frame it shows.
    void stopAnime();
    void setVis(bool visible);

    int number() const { return number_; }
    engine::Sprite* figure() const { return figure_.get(); }
    // The animation now running ("" when stopped).
    const std::string& anime() const { return anime_; }

    static constexpr int kCellWidth = 45;
    static constexpr int kCellHeight = 90;

private:
    void start(const std::string& name);

    int cell_width_ = kCellWidth;
    int cell_height_ = kCellHeight;
    int number_ = 0;
    std::string picture_;
    engine::Ref<engine::Sprite> figure_;
    std::string anime_;
};

}  // namespace ril
