/*
 * Looks up the main camera by tag and gives a camera's one-line state text.
 */
#include "platform/engine/Camera.hpp"

#include <charconv>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"

namespace engine {

Handle<Camera> Camera::main() {
    if (!Engine::exists()) return {};
    // Tagged objects that are inactive or carry no Camera are passed over for the next one.
    for (auto& o : Engine::current().findAllWithTag("MainCamera"))
        if (o->activeInHierarchy())
            if (auto c = o->get<Camera>()) return c;
    return {};
}

std::string Camera::describe() const {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, fieldOfView);
    return "camera fov=" + std::string(buf, p);
}

} // namespace engine
