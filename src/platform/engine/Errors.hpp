#pragma once
// Errors the engine raises. Every dispatch point catches them per callee and logs.
#include <stdexcept>
#include <string>

namespace engine {

// An engine operation was asked of an object or component that has been destroyed.
class DestroyedError : public std::runtime_error {
public:
    explicit DestroyedError(const std::string& what) : std::runtime_error(what) {}
};

// A handle was dereferenced while it held nothing at all.
class NullHandleError : public std::runtime_error {
public:
    explicit NullHandleError(const std::string& what) : std::runtime_error(what) {}
};

// A named operation was called with an argument it cannot take, or does not exist.
class OperationError : public std::runtime_error {
public:
    explicit OperationError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace engine
