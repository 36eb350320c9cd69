#pragma once
// SpriteRenderer: draws one sprite, by name, in the world (a level map's pictures), tinted by a
// colour, in its sorting order among the renderers around it.
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Renderer.hpp"

namespace engine {

class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;  // empty for none
    Color color = Color::white();

    std::string describe() const override {
        return "sprite=" + (sprite.empty() ? std::string("none") : sprite) + " order " + std::to_string(sortingOrder);
    }
};

} // namespace engine
