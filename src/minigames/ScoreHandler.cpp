/*
 * Adds amounts to a running total, raises the stored best when the total passes it, then redraws
 * the label. The total lives in the component and not in the text, so points added while the label
 * is missing show up once it is found.
 */
#include "minigames/ScoreHandler.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

int ScoreHandler::best() { return engine::Engine::current().store().getInt(kBestKey, 0); }

void ScoreHandler::onWake() {
    instance = selfAs<ScoreHandler>();
    findText();
}

void ScoreHandler::onFirstFrame() { AddScore(0); }

void ScoreHandler::onFrame() {
    if (_scoreText) return;
    findText();
    showScore();
}

void ScoreHandler::AddScore(int amount) {
    score += amount;
    // Written without a flush: the store's next save takes it.
    if (best() < score) engine().store().setInt(kBestKey, score);
    showScore();
}

// Searches down from the root of the hierarchy, so the label need not sit under this object. A
// miss clears the handle, which makes onFrame search again.
void ScoreHandler::findText() {
    const auto found = object().root()->findDescendant(kTextName);
    _scoreText = found ? found->get<engine::Text>() : engine::Handle<engine::Text>{};
}

void ScoreHandler::showScore() {
    if (_scoreText) _scoreText->setText(std::to_string(score));
}

void ScoreHandler::remapHandles(engine::HandleRemap& r) { r(_scoreText); }

std::string ScoreHandler::describe() const { return "score " + std::to_string(score); }

void ScoreHandler::declareOperations(engine::Operations<ScoreHandler>& ops) { ops.add("AddScore", &ScoreHandler::AddScore); }

} // namespace game
