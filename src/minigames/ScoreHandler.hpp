#pragma once
// ScoreHandler: the jumper's running score and its label. The best score is stored the moment the
// running score passes it, so a run that dies afterwards keeps it. The label is looked up by name,
// again in any frame in which it has gone missing.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Text;
}

namespace game {

class ScoreHandler : public engine::ComponentOf<ScoreHandler> {
public:
    static constexpr const char* kBestKey = "Highscore";
    static constexpr const char* kTextName = "ScoreText";

    static inline engine::Handle<ScoreHandler> instance{};

    int score = 0;
    engine::Handle<engine::Text> _scoreText;

    static int best();

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    void AddScore(int amount);

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<ScoreHandler>& ops);

private:
    void findText();
    void showScore();
};

} // namespace game
