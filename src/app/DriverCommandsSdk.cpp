#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"

namespace app {

void addSdkCommands(Driver&) {}

} // namespace app
