#pragma once
// Camera: a camera component; the main one sits on the object tagged "MainCamera". Its position and
// rotation are its object's transform; the window will draw through it.
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

class Camera : public ComponentOf<Camera> {
public:
    // The camera of the first active object tagged "MainCamera", or null.
    static Handle<Camera> main();

    float fieldOfView = 60.f;   // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f;
    float depth = -1.f;          // draw order among cameras
    Color background = Color(0.19f, 0.3f, 0.47f, 0.f);

    std::string describe() const override;
};

} // namespace engine
