/*
 * Adds the screenshot command, which saves the engine's picture to the given file and turns a
 * failed save into a DriverError carrying its reason.
 */
#include <string>

#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"
#include "platform/window/Screenshot.hpp"

namespace app {

void addWindowCommands(Driver& driver) {
    driver.addCommand("screenshot", [](Driver& d, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 1, 1, "screenshot FILE");
        std::string why;
        if (!view::Screenshot::save(d.engine(), args[0], &why)) throw DriverError("screenshot: " + why);
        return {"ok"};
    });
}

} // namespace app
