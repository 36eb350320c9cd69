/*
 * Builds the jumper's tower when the component wakes: it paints the shared materials in one random
 * colour, reads the level from GameConstants, picks a set of rings, clones them down the tower and
 * places the finish platform last. The set has to be chosen before the rings are built, because
 * buildRings draws from selectedPlatforms. IncreaseTheLevel raises the stored level and tears the
 * game down, so the new level takes effect when the next spawner wakes.
 */
#include "minigames/LevelSpawner.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ui/Image.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr int kPlainSets[] = {1, 2};

// Hue, saturation and value, each 0..1, as an opaque colour.
engine::Color fromHsv(float h, float s, float v) {
    // A hue of 1 wraps round to 0, so both ends of the range are red. For h = 0.5, s = 1, v = 1
    // the sector is 3 and f is 0, so p = 0 and q = 1 and the colour is (0, 1, 1).
    const float sector = std::fmod(h, 1.f) * 6.f;
    const int k = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (k) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

} // namespace

int LevelSpawner::setForEpisode(int highestEpisode) {
    if (highestEpisode == 4) return 1;
    if (highestEpisode == 5) return 2;
    if (highestEpisode >= 6) return 3;
    return 0;
}

void LevelSpawner::onWake() {
    paint();
    level = GameConstants::hyperModeLevelNum;
    if (level >= kNoAdditionFrom) platformAddition = 0;
    chooseSet();
    engine::Log::info("LevelSpawner: level " + std::to_string(level));
    buildRings();
    if (winPrefab.assigned()) {
        winPlatform = engine().clone(winPrefab);
        winPlatform->setPosition({0.f, kFinishAbove - static_cast<float>(platformAddition), 0.f});
    } else {
        engine::Log::error("LevelSpawner: no finish platform; the tower has no end");
    }
}

void LevelSpawner::paint() {
    auto& random = engine().random();
    const float hue = random.rangeFloat(0.f, 1.f);
    const float saturation = random.rangeFloat(0.5f, 1.f);
    const engine::Color plate = fromHsv(hue, saturation, 1.f);
    if (plateMaterial) plateMaterial->color = plate;
    if (baseMaterial) baseMaterial->color = {plate.r + 0.5f, plate.g + 0.5f, plate.b + 0.5f, plate.a + 1.f};
    if (playerMesh && playerMesh->material) playerMesh->material->color = plate;
}

void LevelSpawner::chooseSet() {
    int set = kPlainSets[engine().random().range(0, 1)];
    if (GameConstants::isHyperAfterBattle) set = setForEpisode(GameConstants::getMaximumEpisodePlayed());
    // A set counts only if the list holds all its rings. If the list is shorter than even one set,
    // the remaining slots aren't filled, and buildRings leaves a gap where it draws an unassigned
    // one.
    if ((set + 1) * kRingsPerSet > static_cast<int>(allPlatforms.size())) {
        engine::Log::warning("LevelSpawner: no ring set " + std::to_string(set) + "; the first set builds the tower");
        set = 0;
    }
    for (int j = 0; j < kRingsPerSet && j < static_cast<int>(allPlatforms.size()); ++j)
        selectedPlatforms[static_cast<std::size_t>(j)] = allPlatforms[static_cast<std::size_t>(set * kRingsPerSet + j)];
}

void LevelSpawner::buildRings() {
    auto& random = engine().random();
    // i runs down from 0 as the offset from the top ring. Since the level is added back below,
    // ring heights stay above kTopAboveLevel - platformAddition at any level, and a higher level
    // makes the tower taller at its top.
    for (i = 0.f; i > -static_cast<float>(level + platformAddition); i -= kRingSpacing) {
        const auto& ring = selectedPlatforms[static_cast<std::size_t>(random.range(0, kRingsPerSet - 1))];
        if (!ring.assigned()) continue;
        normalPlatforms = engine().clone(ring, tower);
        normalPlatforms->setLocalPosition({0.f, static_cast<float>(level) + i + kTopAboveLevel, 0.f});
    }
}

void LevelSpawner::IncreaseTheLevel() {
    ++GameConstants::hyperModeLevelNum;
    object().root()->destroy();
    // The finish platform was cloned without the tower as its parent, so it is looked up by name
    // and removed separately from the root.
    if (const auto last = engine().find(kFinishName)) last->destroy();
}

void LevelSpawner::remapHandles(engine::HandleRemap& r) {
    for (auto& h : allPlatforms) r(h);
    for (auto& h : selectedPlatforms) r(h);
    for (auto* h : {&winPrefab, &normalPlatforms, &winPlatform, &tower}) r(*h);
    r(currentLevelImage);
    r(nextLevelImage);
    r(progressBarImage);
    r(playerMesh);
}

std::string LevelSpawner::describe() const {
    const std::size_t rings = tower ? tower->childCount() : 0;
    return "level " + std::to_string(level) + ", addition " + std::to_string(platformAddition) + ", " + std::to_string(rings) +
           " rings on the tower";
}

void LevelSpawner::declareOperations(engine::Operations<LevelSpawner>& ops) {
    ops.add("IncreaseTheLevel", &LevelSpawner::IncreaseTheLevel);
}

} // namespace game
