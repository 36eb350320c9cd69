/*
 * Builds a FightData from config.json, moves.json, roster.json and stages.json, or from built-in
 * values when fallback is called instead. The files are parsed to JSON and read through Field,
 * which carries the path of each value so that a bad one throws a FightDataError naming it. Moves
 * are read before the roster because fighters refer to move sets by name. Each fighter then
 * becomes two separate definitions, one per side, at the same position in both lists. An error
 * ends the whole load, so a caller never gets half-filled data.
 */
#include "platform/fightkit/FightDataLoader.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Settings.hpp"

namespace fightkit {

namespace {

using nlohmann::json;

// The span a number of the data may take. Beyond it a value is a typo, and some would overflow the
// fight's arithmetic (the frames of a move are added up, rounds halved and counted).
struct Range {
    // Both ends are allowed values, as inRange tests them.
    double min;
    double max;
};

// Whole numbers as written ("100000", not "1e+05"); others as short as they round-trip.
std::string shortNumber(double v) {
    // The 1e18 limit keeps the cast inside what a long long can hold, and sends infinity on to
    // to_chars. So 3600 gives "3600", 2.5 gives "2.5" and 1e39 gives "1e+39".
    if (std::trunc(v) == v && std::fabs(v) < 1e18) return std::to_string(static_cast<long long>(v));
    char text[32];
    // The shortest form of a double that reads back the same takes at most 24 characters, so the
    // buffer of 32 holds it and ec needs no test.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, end);
}

// A field of a file with its dotted path, so every error names exactly what is wrong.
class Field {
public:
    Field(const json& node, std::string file, std::string path) : node_(node), file_(std::move(file)), path_(std::move(path)) {}

    // Steps into a member that must exist. Chained calls build up the path, so a missing start-up
    // in the first move reads like "moveSets.0.stances.0.moves.0.startUp is missing".
    Field at(const std::string& key) const {
        if (!node_.is_object()) fail("expected an object");
        auto it = node_.find(key);
        // The missing member has no node of its own, so the parent's stands in; this Field exists
        // only to put the joined path into the message.
        if (it == node_.end()) Field(node_, file_, join(key)).fail("is missing");
        return Field(*it, file_, join(key));
    }
    // Also false when the node is not an object, so an optional read on such a node gives the
    // fallback without an error. readConfig calls expectObject on the root for that reason. A key
    // written with null counts as present.
    bool has(const std::string& key) const { return node_.is_object() && node_.contains(key); }
    // Does no type check of its own. Callers go through size() first, which refuses anything but a
    // list with a message that names the field.
    Field at(std::size_t i) const { return Field(node_.at(i), file_, path_ + "." + std::to_string(i)); }
    std::size_t size() const {
        if (!node_.is_array()) fail("expected a list");
        return node_.size();
    }

    std::string text() const {
        if (!node_.is_string()) fail("expected a text");
        return node_.get<std::string>();
    }
    int integer() const {
        // Without a narrower range the limits are those of int itself, so 4294967296 is refused
        // and the cast never meets a value it cannot represent.
        constexpr Range kInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
        return static_cast<int>(inRange(wholeNumber(), kInt));
    }
    float number() const {
        const double value = anyNumber();
        // Infinity passes on purpose, for the endless round clock. A finite 1e39 is refused, since
        // the largest float is about 3.4e38 and narrowing it would not keep the value.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            fail("is too large for a number, got " + shortNumber(value));
        return static_cast<float>(value);
    }
    // Checked before narrowing, so the message shows the value as written.
    int integer(Range range) const { return static_cast<int>(inRange(wholeNumber(), range)); }
    float number(Range range) const { return static_cast<float>(inRange(anyNumber(), range)); }
    bool flag() const {
        if (!node_.is_boolean()) fail("expected true or false");
        return node_.get<bool>();
    }
    engine::Vec3 vec3() const {
        if (size() != 3) fail("expected three numbers");
        return {at(0).number(), at(1).number(), at(2).number()};
    }
    engine::Color color() const {
        if (size() != 4) fail("expected four numbers (r, g, b, a)");
        return {at(0).number(), at(1).number(), at(2).number(), at(3).number()};
    }

    // Optional reads: the field's value when present, the fallback when absent.
    std::string textOr(const std::string& key, std::string fallback) const { return has(key) ? at(key).text() : fallback; }
    int integerOr(const std::string& key, int fallback) const { return has(key) ? at(key).integer() : fallback; }
    float numberOr(const std::string& key, float fallback) const { return has(key) ? at(key).number() : fallback; }
    bool flagOr(const std::string& key, bool fallback) const { return has(key) ? at(key).flag() : fallback; }
    int integerOr(const std::string& key, int fallback, Range range) const {
        return has(key) ? at(key).integer(range) : fallback;
    }
    float numberOr(const std::string& key, float fallback, Range range) const {
        return has(key) ? at(key).number(range) : fallback;
    }
    void expectObject() const {
        if (!node_.is_object()) fail(std::string("must be an object, not ") + node_.type_name());
    }

    // One of the names, as an index into them.
    template <std::size_t N>
    int choice(const std::array<const char*, N>& names) const {
        // The result is cast straight to an enum by the callers, so each name list must keep the
        // order of its enum's values. The comparison is exact, case included.
        const std::string value = text();
        for (std::size_t i = 0; i < N; ++i)
            if (value == names[i]) return static_cast<int>(i);
        std::string allowed;
        for (const char* n : names) allowed += (allowed.empty() ? "" : ", ") + std::string(n);
        fail("is \"" + value + "\", expected one of " + allowed);
    }

    [[noreturn]] void fail(const std::string& problem) const {
        // The root has an empty path and is called "the file", as in "config.json: the file must
        // be an object, not array".
        throw FightDataError(file_ + ": " + (path_.empty() ? "the file" : path_) + " " + problem);
    }

private:
    std::string join(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    // Whole numbers beyond 64 bits arrive as unsigned or as doubles; both are far out of range.
    double wholeNumber() const {
        // Goes by how the number is written: 3 passes, while 3.0 is stored as a floating-point
        // value and is refused.
        if (!node_.is_number_integer()) fail("expected a whole number");
        // Unsigned values are read as such because 18446744073709551615 taken as signed would
        // become -1, which some ranges allow. A double loses low digits only beyond 2^53, far
        // above the limits checked here.
        return node_.is_number_unsigned() ? static_cast<double>(node_.get<std::uint64_t>())
                                          : static_cast<double>(node_.get<std::int64_t>());
    }
    double anyNumber() const {
        // JSON has no literal for infinity, so the data writes it as this text. Reads with a range
        // still refuse it, since it lies above their maximum; it gets through only where number()
        // is called without one.
        if (node_.is_string() && node_.get<std::string>() == "Infinity") return std::numeric_limits<double>::infinity();
        if (!node_.is_number()) fail("expected a number");
        return node_.get<double>();
    }
    double inRange(double value, Range range) const {
        // Written as a negated "inside" test so that a NaN, which fails every comparison, would be
        // refused as well.
        if (!(value >= range.min && value <= range.max))
            fail("must be from " + shortNumber(range.min) + " to " + shortNumber(range.max) + ", got " + shortNumber(value));
        return value;
    }

    // A reference into the parsed document, not a copy: the json that readFile returned must
    // outlive every Field made from it.
    const json& node_;
    std::string file_;
    std::string path_;
};

// Turns both an unreadable file and a syntax error into FightDataError, so callers have one
// exception type to catch for these and for bad fields.
json readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw FightDataError(file.string() + ": cannot be read");
    try {
        return json::parse(in);
    } catch (const json::parse_error& e) {
        throw FightDataError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
}

// Fight steps are 0.02 s: 600 is twelve seconds, longer than any move, stun or effect lasts.
constexpr Range kFrames{0, 600};
constexpr Range kActiveFrames{1, 600};  // a move of the list that never hits is a typo
constexpr Range kDamage{0, 10000};
constexpr Range kMetres{0, 100};
constexpr Range kSpeed{0, 100};         // metres a second
constexpr Range kPercent{0, 100};
constexpr Range kSeconds{0, 3600};
constexpr Range kPoints{1, 100000};     // life and gauge
constexpr Range kRounds{1, 99};
constexpr Range kPlayback{0, 100};      // clip and slow-motion speed factors
constexpr Range kPosition{-10000, 10000};
constexpr Range kFieldOfView{1, 179};
constexpr Range kCameraSpeed{0, 10000};
constexpr Range kCount{0, 100};

// The position of a name in these lists is the enum value it stands for, so a new name goes where
// its enum value is, not where it reads best.
constexpr std::array<const char*, 3> kStances = {"standing", "crouching", "jumping"};
constexpr std::array<const char*, 3> kDirections = {"none", "forward", "back"};
constexpr std::array<const char*, 4> kHeights = {"high", "mid", "low", "overhead"};
constexpr std::array<const char*, 3> kGenders = {"unknown", "male", "female"};
constexpr std::array<const char*, 2> kAnimationTypes = {"legacy", "animator"};
// Must match BasicMoveKind entry for entry: "GetHitHigh" is at index 14 here and has the value 14
// there.
constexpr std::array<const char*, 20> kBasicKinds = {
    "Idle",          "MoveForward",    "MoveBack",       "Crouching",      "TakeOff",
    "JumpStraight",  "JumpBack",       "JumpForward",    "Falling",        "Landing",
    "BlockingUpPose", "BlockingCrouchingPose", "BlockingLowHit", "BlockingHighHit", "GetHitHigh",
    "GetHitLow",     "GetHitAir",      "FallDown",       "GetUp",          "KnockedOut",
};

// Intro, outro and tag moves play without hitting: they alone may have no active frame.
MoveDefinitionPtr readMove(const Field& f, Range active = kActiveFrames) {
    auto m = std::make_shared<MoveDefinition>();
    m->moveName = f.at("name").text();
    m->input.button = static_cast<FightButton>(f.integerOr("button", 0));
    const int button = static_cast<int>(m->input.button);
    // The limit of 17 leaves out Start, which is 24 and no move button. An absent key gives 0 and
    // passes, so the lookup of "button" for the message always finds it.
    if (button < 0 || button > kLastMoveButton) f.at("button").fail("must be 0 (none) to " + std::to_string(kLastMoveButton));
    if (f.has("stance")) m->input.stance = static_cast<MoveInput::Stance>(f.at("stance").choice(kStances));
    if (f.has("direction")) m->input.direction = static_cast<MoveInput::Direction>(f.at("direction").choice(kDirections));
    // The three phases, like the name and the damage, have no fallback. At most 600 each, they add
    // up to no more than 1800 steps, or 36 seconds.
    m->startUpFrames = f.at("startUp").integer(kFrames);
    m->activeFrames = f.at("active").integer(active);
    m->recoveryFrames = f.at("recovery").integer(kFrames);
    m->damage = f.at("damage").number(kDamage);
    // From here on an absent number mostly keeps the value a new MoveDefinition starts with, so
    // those defaults live in that type and not in the loader.
    m->reach = f.numberOr("reach", m->reach, kMetres);
    m->chipDamage = f.numberOr("chipDamage", m->chipDamage, kDamage);
    m->hitStunFrames = f.integerOr("hitStun", m->hitStunFrames, kFrames);
    m->blockStunFrames = f.integerOr("blockStun", m->blockStunFrames, kFrames);
    m->knockDown = f.flagOr("knockDown", false);
    m->launcher = f.flagOr("launcher", false);
    m->airKnockDown = f.flagOr("airKnockDown", false);
    if (f.has("height")) m->height = static_cast<MoveDefinition::HitHeight>(f.at("height").choice(kHeights));
    m->pushBack = f.numberOr("pushBack", m->pushBack, kMetres);
    m->gaugeGain = f.numberOr("gaugeGain", m->gaugeGain, kPercent);
    // A percentage of the fighter's full gauge, not points: FightAi turns 25 into 50 points for a
    // fighter whose maximum is 200.
    m->gaugeCost = f.numberOr("gaugeCost", 0.f, kPercent);
    m->special = f.flagOr("special", false);
    m->guard = f.flagOr("guard", false);
    m->animationClip = f.textOr("clip", "");
    m->animationSpeed = f.numberOr("speed", 1.f, kPlayback);
    m->loop = f.flagOr("loop", false);
    m->isCutscene = f.flagOr("isCutscene", false);
    m->isTwoPlayers = f.flagOr("isTwoPlayers", false);
    m->playerOnly = f.flagOr("playerOnly", false);
    m->cutsceneObjectPath = f.textOr("cutsceneObject", "");
    if (f.has("particle")) {
        const Field p = f.at("particle");
        // The particle block is optional, but once it is there it must name both its frame and its
        // effect; only the duration can be left out.
        m->particleEffect.castingFrame = p.at("frame").integer(kFrames);
        m->particleEffect.effect = p.at("effect").text();
        m->particleEffect.duration = p.numberOr("duration", m->particleEffect.duration, kSeconds);
    }
    if (f.has("bodyVisibility")) {
        const Field v = f.at("bodyVisibility");
        // A move without this block keeps the frame at -1, meaning none. The file cannot write -1
        // itself, because kFrames starts at 0.
        m->bodyVisibility.castingFrame = v.at("frame").integer(kFrames);
        m->bodyVisibility.bodyPart = v.at("bodyPart").text();
        m->bodyVisibility.visible = v.at("visible").flag();
    }
    return m;
}

// Reads one stance of a move set. The list of moves must be there, though it may be empty; basic
// moves, intro, outro and tag move are optional.
FighterMoveSet readStance(const Field& f) {
    FighterMoveSet set;
    set.combatStance = f.textOr("combatStance", set.combatStance);
    const Field moves = f.at("moves");
    for (std::size_t i = 0; i < moves.size(); ++i) set.moves.push_back(readMove(moves.at(i)));
    if (f.has("basicMoves")) {
        const Field basics = f.at("basicMoves");
        for (std::size_t i = 0; i < basics.size(); ++i) {
            const Field b = basics.at(i);
            BasicMoveDefinition basic;
            // Entries are kept in file order and not merged, so a kind listed twice ends up in the
            // set twice.
            basic.kind = static_cast<BasicMoveKind>(b.at("kind").choice(kBasicKinds));
            const Field clips = b.at("clips");
            for (std::size_t c = 0; c < clips.size(); ++c) basic.animationClips.push_back(clips.at(c).text());
            set.basicMoves.push_back(std::move(basic));
        }
    }
    // Passing kFrames in place of the default range is what lets these three have 0 active frames.
    // The other required fields of a move still apply to them.
    if (f.has("intro")) set.intro = readMove(f.at("intro"), kFrames);
    if (f.has("outro")) set.outro = readMove(f.at("outro"), kFrames);
    if (f.has("tagMove")) set.tagMove = readMove(f.at("tagMove"), kFrames);
    return set;
}

// Builds one definition from a roster entry. The sets must already hold everything from
// moves.json, as the fighter's move set is looked up in them by name.
FighterDefinition readFighter(const Field& f, const std::map<std::string, std::vector<FighterMoveSet>>& sets) {
    FighterDefinition d;
    // The game keys a fighter's progress by its id; a fighter without one cannot be saved.
    if (f.at("id").text().empty()) f.at("id").fail("must not be empty");
    d.characterName = f.at("characterName").text();
    d.modelName = f.at("modelName").text();
    d.gender = static_cast<FighterGender>(f.has("gender") ? f.at("gender").choice(kGenders) : 0);
    d.lifePoints = f.at("lifePoints").integer(kPoints);
    d.maxGaugePoints = f.at("maxGaugePoints").integer(kPoints);
    // The fighter starts with full life, so this has to follow the reading of lifePoints.
    d.currentLifePoints = static_cast<float>(d.lifePoints);
    d.walkSpeed = f.numberOr("walkSpeed", d.walkSpeed, kSpeed);
    d.backSpeed = f.numberOr("backSpeed", d.backSpeed, kSpeed);
    d.jumpSpeed = f.numberOr("jumpSpeed", d.jumpSpeed, kSpeed);
    d.jumpForwardSpeed = f.numberOr("jumpForwardSpeed", d.jumpForwardSpeed, kSpeed);
    d.selectionAnimation = f.textOr("selectionAnimation", "");
    if (f.has("animationType")) d.animationType = static_cast<FighterAnimationType>(f.at("animationType").choice(kAnimationTypes));
    d.avatar = f.textOr("avatar", "");
    d.applyRootMotion = f.flagOr("applyRootMotion", false);
    d.profilePictureSmall = f.textOr("profilePictureSmall", "");
    d.profilePictureBig = f.textOr("profilePictureBig", "");
    // The roster names the clip; every death cry is about a second long.
    if (const std::string death = f.textOr("deathSound", ""); !death.empty()) d.deathSound = {death, 1.f};
    d.numberOfCombosPlayerHave = f.integerOr("numberOfCombosPlayerHave", 0, kCount);
    const std::string setName = f.at("moveSet").text();
    auto it = sets.find(setName);
    if (it == sets.end()) f.at("moveSet").fail("names \"" + setName + "\", which moves.json does not have");
    // Copies the stances, but their moves are shared pointers and still lead to the records in the
    // map. Fighters that name the same set share them until load calls copyMoves.
    d.moves = it->second;
    return d;
}

// Each side gets its own move records too: the game edits moves (their cut-scene objects) per side.
std::vector<FighterMoveSet> copyMoves(const std::vector<FighterMoveSet>& sets) {
    // This copies the pointers only; the loop below then swaps each for a new record. Basic moves
    // are held by value, so they are already separate at this point.
    std::vector<FighterMoveSet> out = sets;
    auto copy = [](MoveDefinitionPtr& m) {
        // Takes the pointer by reference to replace it in place. A stance may lack an intro, outro
        // or tag move, and a null one stays null.
        if (m) m = std::make_shared<MoveDefinition>(*m);
    };
    for (auto& set : out) {
        for (auto& m : set.moves) copy(m);
        copy(set.intro);
        copy(set.outro);
        copy(set.tagMove);
    }
    return out;
}

// How each difficulty plays, VeryEasy to Impossible; every field of every level is given.
void readAiProfiles(const Field& list, FightAiSettings& ai) {
    // The position in the list decides the difficulty, so a list with another length is refused: a
    // level left out would shift those after it.
    if (list.size() != ai.profiles.size()) list.fail("needs one entry per difficulty, VeryEasy to Impossible (6)");
    for (std::size_t i = 0; i < ai.profiles.size(); ++i) {
        const Field f = list.at(i);
        FightAiProfile& p = ai.profiles[i];
        // Pairs each key with the address of its member, so one loop reads and checks them all. A
        // new whole-number setting needs a row here and a value in every profile of the data.
        for (auto [key, field] : std::initializer_list<std::pair<const char*, int*>>{
                 {"reactionFrames", &p.reactionFrames}, {"alertFrames", &p.alertFrames},
                 {"thinkFrames", &p.thinkFrames}, {"guardFrames", &p.guardFrames}}) {
            *field = f.at(key).integer();
            if (*field < 0) f.at(key).fail("must not be negative");
        }
        for (auto [key, field] : std::initializer_list<std::pair<const char*, float*>>{
                 {"blockChance", &p.blockChance}, {"guardChance", &p.guardChance}, {"punishChance", &p.punishChance},
                 {"escapeChance", &p.escapeChance}, {"aggression", &p.aggression}, {"specialChance", &p.specialChance},
                 {"cutsceneChance", &p.cutsceneChance}, {"precision", &p.precision}, {"jumpChance", &p.jumpChance}}) {
            *field = f.at(key).number();
            // FightAi uses these as probabilities. The unranged read lets "Infinity" through, and
            // this test stops it.
            if (*field < 0.f || *field > 1.f) f.at(key).fail("must be a chance from 0 to 1");
        }
    }
}

// Lays the file over the values already in c: each read passes the current value as its fallback,
// so an absent section or key leaves the default as it was.
void readConfig(const Field& f, FightConfig& c) {
    f.expectObject();
    if (f.has("roundOptions")) {
        const Field r = f.at("roundOptions");
        FightRoundSettings& o = c.roundOptions;
        o.totalRounds = r.integerOr("totalRounds", o.totalRounds, kRounds);
        o.hasTimer = r.flagOr("hasTimer", o.hasTimer);
        // Read without a range because the timer may be "Infinity". The limits are tested just
        // below for a clock that does end: 99 passes, while 0.5 and 5000 are refused.
        o.timer = r.numberOr("timer", o.timer);
        if (!o.hasEndlessClock() && !(o.timer >= 1 && o.timer <= kSeconds.max))
            r.at("timer").fail("must be from 1 to " + shortNumber(kSeconds.max) + " or \"Infinity\", got " + shortNumber(o.timer));
        o.newRoundDelay = r.numberOr("newRoundDelay", o.newRoundDelay, kSeconds);
        o.endGameDelay = r.numberOr("endGameDelay", o.endGameDelay, kSeconds);
        o.resetPositions = r.flagOr("resetPositions", o.resetPositions);
        o.resetLifePoints = r.flagOr("resetLifePoints", o.resetLifePoints);
        o.allowMovementStart = r.flagOr("allowMovementStart", o.allowMovementStart);
        o.allowMovementEnd = r.flagOr("allowMovementEnd", o.allowMovementEnd);
        o.slowMotionKO = r.flagOr("slowMotionKO", o.slowMotionKO);
        o.slowMoTimer = r.numberOr("slowMoTimer", o.slowMoTimer, kSeconds);
        o.slowMoSpeed = r.numberOr("slowMoSpeed", o.slowMoSpeed, kPlayback);
        o.p1XPosition = r.numberOr("p1XPosition", o.p1XPosition, kPosition);
        o.p2XPosition = r.numberOr("p2XPosition", o.p2XPosition, kPosition);
        o.startFightDelay = r.numberOr("startFightDelay", o.startFightDelay, kSeconds);
        o.knockOutDelay = r.numberOr("knockOutDelay", o.knockOutDelay, kSeconds);
        o.victoryMusic = r.textOr("victoryMusic", o.victoryMusic);
    }
    if (f.has("aiOptions")) {
        const Field a = f.at("aiOptions");
        c.aiOptions.active = a.flagOr("active", c.aiOptions.active);
        const int level = a.integerOr("selectedDifficultyLevel", static_cast<int>(c.aiOptions.selectedDifficultyLevel));
        // FightAiSettings::profile would play an unknown level as Normal; here a wrong number in
        // the file is reported instead. 0 is VeryEasy and 5 is Impossible.
        if (level < 0 || level > 5) a.at("selectedDifficultyLevel").fail("must be 0 to 5");
        c.aiOptions.selectedDifficultyLevel = static_cast<AiDifficulty>(level);
        // Without this list the profiles keep the slope that FightAiProfile::plain gave them.
        if (a.has("profiles")) readAiProfiles(a.at("profiles"), c.aiOptions);
    }
    if (f.has("screenOptions")) {
        const Field s = f.at("screenOptions");
        FightScreenSettings& o = c.screenOptions;
        o.screenFadeDuration = s.numberOr("screenFadeDuration", o.screenFadeDuration, kSeconds);
        if (s.has("screenFadeColor")) o.screenFadeColor = s.at("screenFadeColor").color();
        o.roundFadeDuration = s.numberOr("roundFadeDuration", o.roundFadeDuration, kSeconds);
        if (s.has("roundFadeColor")) o.roundFadeColor = s.at("roundFadeColor").color();
        o.hasGauge = s.flagOr("hasGauge", o.hasGauge);
        o.trainingInputDisplay = s.flagOr("trainingInputDisplay", o.trainingInputDisplay);
        o.mainMenuScreen = s.textOr("mainMenuScreen", o.mainMenuScreen);
        o.fighterSelectScreen = s.textOr("fighterSelectScreen", o.fighterSelectScreen);
        o.stageSelectScreen = s.textOr("stageSelectScreen", o.stageSelectScreen);
        o.loadingScreen = s.textOr("loadingScreen", o.loadingScreen);
        o.battleGUI = s.textOr("battleGUI", o.battleGUI);
        o.pauseScreen = s.textOr("pauseScreen", o.pauseScreen);
        o.afterBattleScreen = s.textOr("afterBattleScreen", o.afterBattleScreen);
        o.optionsScreen = s.textOr("optionsScreen", o.optionsScreen);
    }
    if (f.has("selectedLanguage")) {
        const Field t = f.at("selectedLanguage");
        FightTexts& o = c.selectedLanguage;
        // The same key and member pairing as for the profiles, except that each text is optional
        // and keeps its current wording when absent.
        for (auto [key, field] : std::initializer_list<std::pair<const char*, std::string*>>{
                 {"fight", &o.fight}, {"round", &o.round}, {"finalRound", &o.finalRound}, {"ko", &o.ko},
                 {"perfect", &o.perfect}, {"victory", &o.victory}, {"timeOver", &o.timeOver}, {"draw", &o.draw},
                 {"combo", &o.combo}, {"parry", &o.parry}, {"counterHit", &o.counterHit}, {"firstHit", &o.firstHit}})
            *field = t.textOr(key, *field);
    }
    if (f.has("cameraOptions")) {
        const Field k = f.at("cameraOptions");
        FightCameraSettings& o = c.cameraOptions;
        if (k.has("initialDistance")) o.initialDistance = k.at("initialDistance").vec3();
        if (k.has("initialRotation")) o.initialRotation = k.at("initialRotation").vec3();
        o.initialFieldOfView = k.numberOr("initialFieldOfView", o.initialFieldOfView, kFieldOfView);
        o.movementSpeed = k.numberOr("movementSpeed", o.movementSpeed, kCameraSpeed);
        o.rotationSpeed = k.numberOr("rotationSpeed", o.rotationSpeed, kCameraSpeed);
        o.minZoom = k.numberOr("minZoom", o.minZoom, kFieldOfView);
        o.maxZoom = k.numberOr("maxZoom", o.maxZoom, kFieldOfView);
    }
    if (f.has("trainingModeOptions")) {
        const Field t = f.at("trainingModeOptions");
        FightTrainingSettings& o = c.trainingModeOptions;
        o.p1StartingLife = t.numberOr("p1StartingLife", o.p1StartingLife, kPercent);
        o.p2StartingLife = t.numberOr("p2StartingLife", o.p2StartingLife, kPercent);
        o.p1InfiniteLife = t.flagOr("p1InfiniteLife", o.p1InfiniteLife);
        o.p2InfiniteLife = t.flagOr("p2InfiniteLife", o.p2InfiniteLife);
        o.refillDelay = t.numberOr("refillDelay", o.refillDelay, kSeconds);
    }
    c.stageMusicStorage = f.integerOr("stageMusicStorage", c.stageMusicStorage);
}

} // namespace

// Reads the four files from the folder and returns the filled configuration, with the first stage
// selected. Throws FightDataError at the first problem found, so only one mistake is reported per
// run.
FightData FightDataLoader::load(const std::filesystem::path& folder) {
    FightData data;
    FightConfig& config = data.config;

    const json configJson = readFile(folder / "config.json");
    readConfig(Field(configJson, "config.json", ""), config);

    const json movesJson = readFile(folder / "moves.json");
    // This Field points into movesJson, which therefore has to be a named local; a temporary would
    // be gone before the loop reads from it.
    const Field sets = Field(movesJson, "moves.json", "").at("moveSets");
    std::map<std::string, std::vector<FighterMoveSet>> moveSets;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Field s = sets.at(i);
        const Field stances = s.at("stances");
        std::vector<FighterMoveSet> stanceList;
        for (std::size_t k = 0; k < stances.size(); ++k) stanceList.push_back(readStance(stances.at(k)));
        // Checked here, so that every fighter that finds its set gets at least one stance.
        if (stanceList.empty()) stances.fail("needs at least one stance");
        // A fighter name that appears twice keeps the later set, as the assignment replaces the
        // earlier one.
        moveSets[s.at("fighter").text()] = std::move(stanceList);
    }

    const json rosterJson = readFile(folder / "roster.json");
    const Field fighters = Field(rosterJson, "roster.json", "").at("fighters");
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterDefinition fighter = readFighter(fighters.at(i), moveSets);
        // The two sides get separate definitions and separate moves, so a change to the player's
        // fighter does not reach the computer's copy of the same one. Both are pushed in the same
        // pass, which keeps their positions equal.
        auto mine = std::make_shared<FighterDefinition>(fighter);
        mine->characterDescription = "me";
        mine->moves = copyMoves(fighter.moves);
        auto theirs = std::make_shared<FighterDefinition>(fighter);
        theirs->characterDescription = "ai";
        theirs->moves = copyMoves(fighter.moves);
        config.characters.push_back(std::move(mine));
        config.opponents.push_back(std::move(theirs));
    }

    const json stagesJson = readFile(folder / "stages.json");
    const Field stages = Field(stagesJson, "stages.json", "").at("stages");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Field s = stages.at(i);
        auto stage = std::make_shared<StageDefinition>();
        stage->stageName = s.at("stageName").text();
        stage->leftBoundary = s.at("leftBoundary").number(kPosition);
        stage->rightBoundary = s.at("rightBoundary").number(kPosition);
        // Equal boundaries are refused too, as they would leave no room between the walls.
        if (stage->leftBoundary >= stage->rightBoundary) s.fail("has its left boundary at or beyond its right one");
        stage->music = s.textOr("music", "");
        stage->musicPath = s.textOr("musicPath", "");
        stage->screenshot = s.textOr("screenshot", "");
        stage->prefab = s.textOr("prefab", "");
        config.stages.push_back(std::move(stage));
    }
    if (config.characters.empty()) throw FightDataError("roster.json: fighters is empty");
    // A missing "stages" key has already failed in at(); this catches a list that is there but
    // empty, on which front() below would be undefined.
    if (config.stages.empty()) throw FightDataError("stages.json: stages is empty");
    config.selectedStage = config.stages.front();
    return data;
}

// Prefers the "fightkit" folder next to the settings file, so settings at data/settings.json lead
// to data/fightkit. The presence of roster.json decides whether that folder counts.
std::filesystem::path FightDataLoader::defaultFolder() {
    // The game finds its settings in ./assets or in the source tree; the fight data sits beside them.
    if (engine::Engine::exists()) {
        const auto source = engine::Engine::current().settings().source();
        const auto beside = source.parent_path() / "fightkit";
        if (!source.empty() && std::filesystem::exists(beside / "roster.json")) return beside;
    }
    // Returned without a check that it exists; if it does not, load reports config.json as
    // unreadable.
    return std::filesystem::path("assets") / "fightkit";
}

// Makes a small playable set without any file: the given number of fighters with two moves each,
// and one stage. Values not set here are the defaults of their types. With 0 fighters both lists
// stay empty, and no error is thrown.
FightData FightDataLoader::fallback(int fighters) {
    FightData data;
    FightConfig& config = data.config;
    auto basicMove = [](std::string name, FightButton button, int startUp, float reach, float damage) {
        auto m = std::make_shared<MoveDefinition>();
        m->moveName = std::move(name);
        m->input.button = button;
        m->startUpFrames = startUp;
        m->reach = reach;
        m->damage = damage;
        return m;
    };
    for (int i = 0; i < fighters; ++i) {
        FighterDefinition d;
        d.characterName = "Fighter " + std::to_string(i + 1);
        d.modelName = "FighterModel" + std::to_string(i + 1);
        FighterMoveSet set;
        set.moves = {basicMove("Jab", FightButton::Button1, 3, 1.4f, 7.f),
                     basicMove("Kick", FightButton::Button2, 6, 1.8f, 12.f)};
        d.moves.push_back(set);
        // Fills both sides in one loop, telling them apart by the address of the list. As in load,
        // each copy gets its own move records, so "Fighter 1" is at position 0 on both sides
        // without sharing moves.
        for (auto* list : {&config.characters, &config.opponents}) {
            auto copy = std::make_shared<FighterDefinition>(d);
            copy->characterDescription = list == &config.characters ? "me" : "ai";
            copy->moves = copyMoves(d.moves);
            list->push_back(std::move(copy));
        }
    }
    auto stage = std::make_shared<StageDefinition>();
    stage->stageName = "Training Hall";
    // Copied rather than moved, because the same stage is selected on the next line; the list and
    // the selection share one object, as they do after load.
    config.stages.push_back(stage);
    config.selectedStage = stage;
    return data;
}

} // namespace fightkit
