#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"

namespace app {

void addUiCommands(Driver&) {}

} // namespace app
