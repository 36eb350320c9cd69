#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"

namespace app {

void addFightCommands(Driver&) {}

} // namespace app
