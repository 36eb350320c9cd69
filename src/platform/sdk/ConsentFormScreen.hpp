#pragma once
// ConsentFormScreen: the consent service's form as the player sees it in a window: a screen over
// everything with the question and two buttons. Only a click answers it.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Engine;
class Object;
}

namespace sdk {

class ConsentFormScreen : public engine::ComponentOf<ConsentFormScreen> {
public:
    static constexpr const char* kRootName = "ConsentForm";

    // Builds the screen, kept across scene loads until it is answered; `answered` hears true
    // for the consent button and false for the other, once.
    static engine::Handle<ConsentFormScreen> open(engine::Engine& engine, std::function<void(bool given)> answered);

    void Consent() { answer(true); }
    void DoNotConsent() { answer(false); }
    // Takes the screen away without an answer.
    void close();

    static void declareOperations(engine::Operations<ConsentFormScreen>& ops);

private:
    void answer(bool given);

    std::function<void(bool)> answered_;
};

} // namespace sdk
