#include <cstdio>
#include <cstdlib>

#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"
#include "platform/engine/CalendarTime.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/DragSession.hpp"
#include "platform/engine/ui/DropCell.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/WallClock.hpp"
#include "platform/engine/ui/Toggle.hpp"

namespace app {

namespace {

// A year either way is more than any daily reward or timer needs.
constexpr double kMaxClockMove = 366.0 * 24 * 3600;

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

std::vector<std::string> drag(Driver& d, const DriverArgs& a) {
    expectArgs(a, 2, 2, "drag FROM TO");
    const auto from = d.require(a[0]);
    const auto to = d.require(a[1]);
    const auto item = from->get<engine::DragItem>();
    if (!item) throw DriverError("drag: '" + a[0] + "' cannot be dragged");
    const auto cell = to->get<engine::DropCell>();
    if (!cell) throw DriverError("drag: '" + a[1] + "' takes no drop");
    auto& session = d.engine().system<engine::DragSession>();
    if (!session.begin(*item)) throw DriverError("drag: '" + a[0] + "' does not drag now");
    session.dropOn(*cell);
    d.engine().step();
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

// Holds the pad's axis at VALUE (-1 to 1), as a thumb on the joystick; with SECONDS it lets go
// after that time, so the next frame reads 0.
std::vector<std::string> axis(Driver& d, const DriverArgs& a) {
    expectArgs(a, 2, 3, "axis Horizontal|Vertical VALUE [SECONDS]");
    if (a[0] != "Horizontal" && a[0] != "Vertical") throw DriverError("usage: axis Horizontal|Vertical VALUE [SECONDS]");
    const float value = static_cast<float>(parseNumberIn(a[1], "VALUE", -1, 1));
    auto& input = d.engine().system<engine::Input>();
    input.setAxis(a[0], value);
    if (a.size() == 3) {
        const double seconds = parseNumberIn(a[2], "SECONDS", 0, kMaxRunSeconds);
        try {
            d.engine().advance(seconds);
        } catch (...) {
            input.setAxis(a[0], 0.f);
            throw;
        }
        input.setAxis(a[0], 0.f);
    }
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

// "2026-12-27T23:30:00" (or with a blank instead of the T, quoted), read as UTC.
engine::CalendarTime parseUtcDateTime(const std::string& text) {
    engine::CalendarTime t;
    char sep = 0;
    int used = 0;
    const int n = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &sep, &t.hour,
                              &t.minute, &t.second, &used);
    if (n != 7 || (sep != 'T' && sep != ' ') || used != static_cast<int>(text.size()) || !t.valid())
        throw DriverError("clock: '" + text + "' is no date-time like 2026-12-27T23:30:00");
    return t;
}

std::string describeLocal(const engine::WallClock& wall) {
    const engine::CalendarTime t = wall.localNow();
    const int zone = wall.utcOffsetMinutes();
    char out[64];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d UTC%c%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, zone < 0 ? '-' : '+', std::abs(zone) / 60, std::abs(zone) % 60);
    return out;
}

// The phone's wall clock: set it at a UTC instant (then it runs on with unscaled game time), move
// it on without running frames, or read it as the phone shows it.
std::vector<std::string> clock(Driver& d, const DriverArgs& a) {
    auto& wall = d.engine().system<engine::Device>().wallClock();
    if (a.empty()) return {describeLocal(wall)};
    if (a[0] == "set") {
        expectArgs(a, 2, 3, "clock set UTC-DATE-TIME [ZONE-MINUTES]");
        const engine::CalendarTime at = parseUtcDateTime(a[1]);
        const int zone = a.size() == 3 ? static_cast<int>(parseNumberIn(a[2], "ZONE-MINUTES", -720, 840)) : 0;
        wall.setVirtual(at.toSeconds(), d.engine().clock());
        wall.setUtcOffsetMinutes(zone);
        return {"ok"};
    }
    if (a[0] == "advance") {
        expectArgs(a, 2, 2, "clock advance SECONDS");
        wall.advance(static_cast<std::int64_t>(parseNumberIn(a[1], "SECONDS", -kMaxClockMove, kMaxClockMove)));
        return {"ok"};
    }
    throw DriverError("usage: clock [set UTC-DATE-TIME [ZONE-MINUTES] | advance SECONDS]");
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
    d.addCommand("drag", drag);
    d.addCommand("press", press);
    d.addCommand("axis", axis);
    d.addCommand("text", text);
    d.addCommand("net", net);
    d.addCommand("open", open);
    d.addCommand("clock", clock);
}

} // namespace app
