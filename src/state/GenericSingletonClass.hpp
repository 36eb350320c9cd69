#pragma once
// GenericSingletonClass<T>: the base of a manager that must exist once and outlive scene loads.
//
//   class AnalyticsManager : public engine::ComponentOf<AnalyticsManager, GenericSingletonClass<AnalyticsManager>>
//
// Instance() finds the live manager in the loaded scenes or makes one on a fresh object named after
// the class. A copy that wakes while another is recorded destroys its own object; the recorded one
// is never destroyed by its own wake.
#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

template <class T>
class GenericSingletonClass : public engine::Component {
public:
    static inline engine::Handle<T> instance{};

    static engine::Handle<T> Instance() {
        if (instance) return instance;
        auto& eng = engine::Engine::current();
        if (auto found = eng.findComponent<T>()) {
            instance = found;
            return instance;
        }
        auto holder = eng.createObject(engine::plainTypeName(typeid(T)));
        auto made = holder->template add<T>();  // wakes inside, and records itself there
        instance = made;
        return instance;
    }

    void onWake() override {
        engine().keepAcrossScenes(objectHandle());
        auto self = selfAs<T>();
        if (instance && instance != self) {
            object().destroy();
            return;
        }
        instance = self;
    }
};

} // namespace game
