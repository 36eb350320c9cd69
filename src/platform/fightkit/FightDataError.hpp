#pragma once
// A roster, move or stage file that cannot be used, named with the field at fault.
#include <stdexcept>

namespace fightkit {

class FightDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace fightkit
