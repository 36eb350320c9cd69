#pragma once
// Scrollbar: a position 0..1 along a track with a handle size 0..1; a scroll view drives it.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"

namespace engine {

class Scrollbar : public ComponentOf<Scrollbar> {
public:
    bool interactable = true;
    float size = 0.2f;     // the handle's share of the track
    bool vertical = true;
    // Raised with the new position (not copied on cloning).
    Event<float> changed{"Scrollbar.changed"};

    float value() const { return value_; }
    void setValue(float v);

    std::string describe() const override;

private:
    float value_ = 0.f;
};

} // namespace engine
