#pragma once
// LevelSpawner: builds the whole tower when the jumper opens: a fresh colour for rings, base and
// ball, 2 × (level + addition) rings from height level + 10 down in steps of 0.5, and the finish
// platform below them. The finish platform has no parent, so every way out removes it by name.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
struct Material;
class Image;
class Renderer;
}

namespace game {

class LevelSpawner : public engine::ComponentOf<LevelSpawner> {
public:
    static constexpr int kRingsPerSet = 4;
    static constexpr int kNoAdditionFrom = 150;
    static constexpr float kTopAboveLevel = 10.f;
    static constexpr float kRingSpacing = 0.5f;
    static constexpr float kFinishAbove = 10.f;
    static constexpr const char* kFinishName = "LastPlatform(Clone)";

    std::vector<engine::Handle<engine::Object>> allPlatforms;  // sets of four ring templates
    std::array<engine::Handle<engine::Object>, kRingsPerSet> selectedPlatforms{};
    engine::Handle<engine::Object> winPrefab, normalPlatforms, winPlatform;
    engine::Handle<engine::Object> tower;  // the rings' parent
    int level = 1;
    int platformAddition = 7;
    float i = 0.f;
    std::shared_ptr<engine::Material> plateMaterial, baseMaterial;
    engine::Handle<engine::Image> currentLevelImage, nextLevelImage, progressBarImage;
    engine::Handle<engine::Renderer> playerMesh;

    // The ring set for a run after a map fight, by the highest episode reached.
    static int setForEpisode(int highestEpisode);

    void onWake() override;
    void IncreaseTheLevel();

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<LevelSpawner>& ops);

private:
    void paint();
    void chooseSet();
    void buildRings();
};

} // namespace game
