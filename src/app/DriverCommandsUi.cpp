#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/Toggle.hpp"

namespace app {

namespace {

// A bare name only finds active objects; an inactive one of that name is worth naming in the error.
bool existsInactive(Driver& d, const std::string& name) {
    if (name.find('/') != std::string::npos) return false;
    for (const auto& r : d.engine().roots())
        if (r->name() == name || r->findDescendant(name)) return true;
    return false;
}

std::vector<std::string> click(Driver& d, const DriverArgs& a) {
    expectArgs(a, 1, 1, "click PATH");
    auto o = d.resolve(a[0]);
    if (!o && existsInactive(d, a[0]))
        throw DriverError("click: '" + a[0] + "' did nothing: " + engine::clickResultText(engine::ClickResult::Inactive));
    if (!o) throw DriverError("no object at '" + a[0] + "'");
    engine::ClickResult r;
    if (auto b = o->get<engine::Button>()) r = b->click();
    else if (auto t = o->get<engine::Toggle>()) r = t->click();
    else throw DriverError("click: '" + a[0] + "' has no button");
    if (r != engine::ClickResult::Clicked)
        throw DriverError("click: '" + a[0] + "' did nothing: " + engine::clickResultText(r));
    return {"ok"};
}

std::vector<std::string> press(Driver& d, const DriverArgs& a) {
    expectArgs(a, 1, 2, "press BUTTON [SECONDS]");
    double seconds = 0;
    if (a.size() == 2) seconds = parseNumberIn(a[1], "SECONDS", 0, kMaxRunSeconds);
    auto& input = d.engine().system<engine::Input>();
    input.holdButton(a[0]);
    // Held for at least the one frame that sees it go down; let go once the time has passed, so
    // the next frame sees it come up.
    try {
        if (seconds > d.engine().frameLength()) d.engine().advance(seconds);
        else d.engine().step();
    } catch (...) {
        input.releaseButton(a[0]);
        throw;
    }
    input.releaseButton(a[0]);
    return {"ok"};
}

std::vector<std::string> text(Driver& d, const DriverArgs& a) {
    expectArgs(a, 1, 1, "text PATH");
    auto o = d.require(a[0]);
    if (auto t = o->get<engine::Text>()) return {t->text};
    if (auto f = o->get<engine::InputField>()) return {f->text()};
    throw DriverError("text: '" + a[0] + "' has no text or input field");
}

std::vector<std::string> net(Driver& d, const DriverArgs& a) {
    expectArgs(a, 0, 1, "net up|down");
    auto& device = d.engine().system<engine::Device>();
    auto& probe = d.engine().system<engine::NetworkProbe>();
    if (a.empty()) {
        const char* answer = probe.script() == engine::NetworkProbe::Script::Up     ? "up"
                             : probe.script() == engine::NetworkProbe::Script::Down ? "down"
                                                                                    : "probe asks the network";
        return {std::string(device.online() ? "reachable" : "not reachable") + ", " + answer};
    }
    if (a[0] == "up") {
        device.setReachability(engine::Reachability::ViaLocalArea);
        probe.setScript(engine::NetworkProbe::Script::Up);
    } else if (a[0] == "down") {
        device.setReachability(engine::Reachability::NotReachable);
        probe.setScript(engine::NetworkProbe::Script::Down);
    } else {
        throw DriverError("usage: net up|down");
    }
    return {"ok"};
}

// Puts a template's copy at the scene's roots, as a screen opening it would; a test seam for screens
// that nothing in the game opens yet.
std::vector<std::string> open(Driver& d, const DriverArgs& a) {
    expectArgs(a, 1, 1, "open PATH");
    if (!d.engine().hasTemplate(a[0])) throw DriverError("open: no template at '" + a[0] + "'");
    if (!d.engine().spawn(a[0])) throw DriverError("open: '" + a[0] + "' could not be built");
    return {"ok"};
}

} // namespace

void addUiCommands(Driver& d) {
    d.addCommand("click", click);
    d.addCommand("press", press);
    d.addCommand("text", text);
    d.addCommand("net", net);
    d.addCommand("open", open);
}

} // namespace app
