/*
 * Gathers button and key changes in raw sets that onBeginFrame compares with the previous frame's
 * state to derive held, down and up, so feeding calls reach those reads at the next frame, while
 * axis values apply at once.
 */
#include "platform/engine/Input.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"


namespace engine {

Input& Input::current() { return Engine::current().system<Input>(); }

void Input::holdButton(std::string_view name) { raw_.emplace(name); }
void Input::releaseButton(std::string_view name) {
    if (auto it = raw_.find(name); it != raw_.end()) raw_.erase(it);
}

void Input::setAxis(std::string_view name, float value) {
    const float v = std::clamp(value, -1.f, 1.f);
    if (auto it = axes_.find(name); it != axes_.end()) it->second = v;
    else axes_.emplace(std::string(name), v);
}

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.f : it->second;
}

void Input::holdKey(std::string_view key) { rawKeys_.emplace(key); }
void Input::releaseKey(std::string_view key) {
    if (auto it = rawKeys_.find(key); it != rawKeys_.end()) rawKeys_.erase(it);
}

void Input::releaseAll() {
    raw_.clear();
    rawKeys_.clear();
    axes_.clear();
}

void Input::edges(const Names& raw, Names& held, Names& down, Names& up) {
    down.clear();
    up.clear();
    for (const auto& n : raw)
        if (!held.count(n)) down.insert(n);
    for (const auto& n : held)
        if (!raw.count(n)) up.insert(n);
    // Copied last because both loops compare against the previous frame: with held {A} and raw
    // {B}, down gets B and up gets A. A press released before the next frame leaves no edge.
    held = raw;
}

void Input::onBeginFrame() {
    edges(raw_, held_, down_, up_);
    edges(rawKeys_, keysHeld_, keysDown_, keysUp_);
}

} // namespace engine
