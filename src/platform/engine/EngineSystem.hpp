#pragma once
// EngineSystem: one engine-wide subsystem of the second half (input, tweens, sound, assets, device,
// probe). The engine owns one instance of each kind, made on first use, and calls the two frame
// hooks; a system dies with its engine, so no test sees another test's state.
namespace engine {

class Engine;

class EngineSystem {
public:
    explicit EngineSystem(Engine& engine) : engine_(engine) {}
    EngineSystem(const EngineSystem&) = delete;
    EngineSystem& operator=(const EngineSystem&) = delete;
    virtual ~EngineSystem() = default;

    Engine& engine() const { return engine_; }

    // After posted tasks, before any component's frame call: input edges are taken here.
    virtual void onBeginFrame() {}
    // After every component's frame call, before delayed calls: tweens step here.
    virtual void onFrame() {}
    // After every component's fixed-step call, inside the fixed step: physics steps here.
    virtual void onFixedStep() {}

private:
    Engine& engine_;
};

} // namespace engine
