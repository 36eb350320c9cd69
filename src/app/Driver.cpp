/*
 * Runs text commands against an engine and returns their output as lines. The constructor fills a
 * table from command name to function; run() checks and splits a line, looks up its first word and
 * passes the rest as arguments. The parse helpers turn argument text into checked values and throw
 * DriverError on bad input, which runCaught() turns into an output line. The core commands defined
 * here move time on, call operations on objects, inspect the scene and read or change the store.
 */
#include "app/Driver.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "app/DriverCommands.hpp"
#include "app/ScriptLine.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"

namespace app {

using engine::Handle;
using engine::Object;

// Each group adds its commands to the same table. A name added twice keeps the later function, so
// the order of these calls decides which one wins.
Driver::Driver(engine::Engine& engine) : engine_(engine) {
    addCoreCommands(*this);
    addUiCommands(*this);
    addFightCommands(*this);
    addSdkCommands(*this);
    addWindowCommands(*this);
}

void Driver::addCommand(std::string name, DriverCommand command) { commands_[std::move(name)] = std::move(command); }

// Throws DriverError for a line it refuses and for any standard exception a command lets out, so
// callers have one type to catch. A line without words is no error and returns no output.
std::vector<std::string> Driver::run(const std::string& line) {
    if (const std::string problem = controlByteProblem(line); !problem.empty()) throw DriverError(problem);
    std::vector<std::string> words;
    try {
        words = splitWords(line);
    } catch (const ScriptSyntaxError& e) {
        throw DriverError(e.what());
    }
    if (words.empty()) return {};
    auto it = commands_.find(words.front());
    if (it == commands_.end()) throw DriverError("unknown command '" + words.front() + "'");
    // The arguments leave out the command word, so a[0] in a command is the first word after its
    // name.
    const DriverArgs args(words.begin() + 1, words.end());
    try {
        return it->second(*this, args);
    } catch (const DriverError&) {
        // Must stay ahead of the general clause below, so that a command's own message goes out
        // unchanged, without the command name put in front.
        throw;
    } catch (const std::exception& e) {
        throw DriverError(words.front() + ": " + e.what());
    }
}

// For callers that want to carry on after a bad line: the failure comes back as a single line
// starting with "error: ".
std::vector<std::string> Driver::runCaught(const std::string& line) {
    try {
        return run(line);
    } catch (const DriverError& e) {
        return {std::string("error: ") + e.what()};
    }
}

Handle<Object> Driver::resolve(const std::string& path) const { return engine_.findPath(path); }

// Unlike resolve(), which hands back an empty handle for a path that leads nowhere, this throws,
// so commands can use the result at once.
Handle<Object> Driver::require(const std::string& path) const {
    auto o = resolve(path);
    if (!o) throw DriverError("no object at '" + path + "'");
    return o;
}

double parseNumber(const std::string& text, const char* what) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Three checks are needed. The error code catches text that is no number or is out of range,
    // the end pointer catches leftovers as in "3s", and the last test refuses "inf" and "nan",
    // which from_chars accepts.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
        throw DriverError(std::string(what) + " must be a number, got '" + text + "'");
    return v;
}

namespace {

// Writes the shortest text that reads back as the same double, at most 24 characters, so the
// buffer always suffices. Large round values can come out in exponent form: 100000 becomes 1e+05.
std::string formatBound(double v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, p);
}

} // namespace

double parseNumberIn(const std::string& text, const char* what, double min, double max) {
    const double v = parseNumber(text, what);
    // Both ends are allowed, so a minimum of 0 accepts 0.
    if (v < min || v > max)
        throw DriverError(std::string(what) + " must be from " + formatBound(min) + " to " + formatBound(max) + ", got " + text);
    return v;
}

long long parseInteger(const std::string& text, const char* what) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up, so "3.0" and "12x" are refused, and so is a value beyond the
    // range of long long.
    if (ec != std::errc() || p != text.data() + text.size())
        throw DriverError(std::string(what) + " must be a whole number, got '" + text + "'");
    return v;
}

// Both limits are inclusive; equal limits demand an exact count.
void expectArgs(const DriverArgs& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw DriverError(std::string("usage: ") + usage);
}

std::string formatFloat(double v) {
    char buf[64];
    // Narrowing to float first keeps the text short: the float nearest 0.1 prints as 0.1, whereas
    // as a double it would show its extra digits, 0.10000000149011612.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return std::string(buf, p);
}

namespace {

std::string quoteIfNeeded(const std::string& s) {
    // An empty name is quoted as well, otherwise it would vanish from the dump line.
    if (!s.empty() && s.find_first_of(" \t\"") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Writes the object's line before those of its children, two spaces deeper per level. Inactive
// marks only an object switched off itself; one that is off because of a parent carries no mark.
void dumpTree(const Object& o, int depth, std::vector<std::string>& out) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += quoteIfNeeded(o.name());
    if (o.tag() != "Untagged") line += " [" + o.tag() + "]";
    if (!o.activeSelf()) line += " (inactive)";
    for (const auto& c : o.components()) {
        // Components no longer alive can still be in the list and are left out.
        if (!c->isAlive()) continue;
        const std::string d = c->describe();
        if (!d.empty()) line += " " + d;
    }
    out.push_back(std::move(line));
    for (const auto& ch : o.children())
        if (ch) dumpTree(*ch, depth + 1, out);
}

// Screens are the trees cloned from "Menus/..." and "SubMenus/..." templates, wherever they hang.
void collectScreens(const Object& o, std::vector<std::string>& out) {
    const std::string& path = o.templatePath();
    // rfind with position 0 tests for a prefix. The search goes on below a match, so a screen
    // nested in another is listed too, after its parent.
    if (path.rfind("Menus/", 0) == 0 || path.rfind("SubMenus/", 0) == 0) out.push_back(o.name());
    for (const auto& ch : o.children())
        if (ch) collectScreens(*ch, out);
}

} // namespace

void addCoreCommands(Driver& d) {
    d.addCommand("advance", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 1, 1, "advance SECONDS");
        dr.engine().advance(parseNumberIn(a[0], "SECONDS", 0, kMaxRunSeconds));
        return {"ok"};
    });
    d.addCommand("frames", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 1, 1, "frames N");
        const long long n = parseInteger(a[0], "N");
        // The range is checked before the first step, so a refused count leaves the engine where
        // it was.
        if (n < 0 || n > kMaxFrames) throw DriverError("N must be from 0 to " + std::to_string(kMaxFrames) + ", got " + a[0]);
        for (long long i = 0; i < n; ++i) dr.engine().step();
        return {"ok"};
    });
    d.addCommand("call", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 2, 3, "call PATH OPERATION [ARG]");
        auto o = dr.require(a[0]);
        // A copy: an operation may load another scene at once, which empties the object's list.
        const auto components = o->components();
        // Components are tried in list order and the first living one with the operation gets the
        // call; later ones with the same operation are not called.
        for (const auto& c : components) {
            if (!c->isAlive()) continue;
            const engine::OperationEntry* op = c->findOperation(a[1]);
            if (!op) continue;
            engine::Arg arg;
            if (a.size() == 3) {
                // The operation decides how the word is read: as the path of an object, which must
                // exist, or as plain text. Without a third word the argument keeps its default
                // value.
                if (op->takes == engine::ArgKind::Object) arg = dr.require(a[2]);
                else arg = a[2];
            }
            try {
                c->callOperation(a[1], arg);
            } catch (const std::exception& e) {
                // Names the component type as well, since the caller gave only a path and can't
                // tell which component answered.
                throw DriverError(std::string(c->typeName()) + "." + a[1] + ": " + e.what());
            }
            return {"ok"};
        }
        throw DriverError("no component on '" + a[0] + "' has an operation '" + a[1] + "'");
    });
    d.addCommand("exists", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 1, 1, "exists PATH");
        return {dr.resolve(a[0]) ? "true" : "false"};
    });
    d.addCommand("active", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 1, 1, "active PATH");
        // A missing object is an error here, not "false"; use exists to test for presence.
        return {dr.require(a[0])->activeInHierarchy() ? "true" : "false"};
    });
    d.addCommand("scene", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 0, 0, "scene");
        return {dr.engine().activeSceneName()};
    });
    // A scene no screen opens (the meter game's) is reached by its name in the build list.
    d.addCommand("load", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 1, 1, "load SCENE");
        if (dr.engine().sceneIndex(a[0]) < 0) throw DriverError("no scene '" + a[0] + "' in the build list");
        dr.engine().loadScene(a[0]);
        return {"ok"};
    });
    // The start-up takes as long as the consent answer and the ad network's start take.
    // A fight's screens come when the fighters get there: `wait active PATH` waits for one.
    d.addCommand("wait", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 2, 3, "wait scene|active NAME [SECONDS]");
        if (a[0] != "scene" && a[0] != "active") throw DriverError("wait scene|active NAME [SECONDS], not wait " + a[0]);
        const double after = a.size() == 3 ? parseNumberIn(a[2], "SECONDS", 0, kMaxRunSeconds) : 0.0;
        const double most = a[0] == "scene" ? kMaxWaitSeconds : kMaxFightWaitSeconds;
        // Counted in unscaled time, so the game's time scale doesn't stretch the limit. The limit
        // depends on whether a scene or an object is awaited.
        const double limit = dr.engine().clock().preciseUnscaledTime() + most;
        // The path is looked up again on each pass, because the object may not exist yet when the
        // wait begins.
        const auto arrived = [&] {
            if (a[0] == "scene") return dr.engine().activeSceneName() == a[1];
            const auto object = dr.resolve(a[1]);
            return object && object->activeInHierarchy();
        };
        // The test comes before the step, so a wait for something already there runs no frames of
        // its own.
        while (!arrived()) {
            if (dr.engine().clock().preciseUnscaledTime() > limit)
                throw DriverError(a[0] + " " + a[1] + " did not come within " + std::to_string(static_cast<int>(most)) + " s");
            dr.engine().step();
        }
        // The optional SECONDS run after the arrival and don't count towards the limit; left out,
        // they are 0.
        dr.engine().advance(after);
        return {"ok"};
    });
    d.addCommand("screens", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 0, 0, "screens");
        std::vector<std::string> names;
        for (const auto& r : dr.engine().roots()) collectScreens(*r, names);
        if (names.empty()) return {"none"};
        std::string line;
        for (const auto& n : names) line += (line.empty() ? "" : ", ") + n;
        return {line};
    });
    d.addCommand("dump", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 0, 1, "dump [PATH]");
        std::vector<std::string> out;
        if (a.empty()) {
            for (const auto& r : dr.engine().roots()) dumpTree(*r, 0, out);
        } else {
            dumpTree(*dr.require(a[0]), 0, out);
        }
        if (out.empty()) out.push_back("(empty)");
        return out;
    });
    d.addCommand("get", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 2, 2, "get int|float|string KEY");
        auto& store = dr.engine().store();
        if (a[0] == "int") return {std::to_string(store.getInt(a[1]))};
        if (a[0] == "float") return {formatFloat(store.getFloat(a[1]))};
        if (a[0] == "string") return {escapeControlBytes(store.getString(a[1]))};
        throw DriverError("usage: get int|float|string KEY");
    });
    d.addCommand("set", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 3, 3, "set int|float|string KEY VALUE");
        auto& store = dr.engine().store();
        if (a[0] == "int") {
            const long long v = parseInteger(a[2], "VALUE");
            // Checked in the wider type before the cast, which would otherwise change the value:
            // 2147483648 is refused here.
            if (v < INT32_MIN || v > INT32_MAX) throw DriverError("VALUE does not fit a 32-bit integer");
            store.setInt(a[1], static_cast<std::int32_t>(v));
        } else if (a[0] == "float") {
            const double v = parseNumber(a[2], "VALUE");
            // parseNumber has already refused infinities, but a finite double can still be too big
            // for a float, such as 1e39 against a maximum of about 3.4e38.
            if (std::fabs(v) > std::numeric_limits<float>::max()) throw DriverError("VALUE does not fit a 32-bit float");
            store.setFloat(a[1], static_cast<float>(v));
        } else if (a[0] == "string") {
            store.setString(a[1], a[2]);
        } else {
            throw DriverError("usage: set int|float|string KEY VALUE");
        }
        return {"ok"};
    });
    d.addCommand("save", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 0, 0, "save");
        auto& store = dr.engine().store();
        // A failed flush becomes an error with the store's own reason, so a script can't take an
        // unsaved store for a saved one.
        if (!store.flush()) throw DriverError("save: " + store.lastFlushError());
        return {"ok"};
    });
    d.addCommand("timescale", [](Driver& dr, const DriverArgs& a) -> std::vector<std::string> {
        expectArgs(a, 0, 1, "timescale [VALUE|effective]");
        if (a.empty()) return {formatFloat(dr.engine().clock().timeScale())};
        // What time runs at: 0 while a covering ad holds the clock, whatever the game's own scale.
        if (a[0] == "effective") return {formatFloat(dr.engine().clock().effectiveTimeScale())};
        // Reached only when the word isn't "effective", so anything else must be a number. 0 is
        // allowed.
        dr.engine().clock().setTimeScale(parseNumberIn(a[0], "VALUE", 0, kMaxTimeScale));
        return {"ok"};
    });
    // Registered only so that these two names give a message saying what they need; without them
    // run() would report an unknown command.
    for (const char* name : {"restart", "kill"})
        d.addCommand(name, [name](Driver&, const DriverArgs&) -> std::vector<std::string> {
            throw DriverError(std::string(name) + " needs the script runner (dojo --headless --script)");
        });
}

} // namespace app
