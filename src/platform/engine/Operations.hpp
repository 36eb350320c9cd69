#pragma once
// Operations by name: buttons, delayed calls, animation events, sequencer markers and the driver
// all reach a component's public operations through its table, with none or one bound argument.
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/Errors.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

class Object;
class Component;
class Routine;

enum class ArgKind { None, Int, Float, Text, Object };

// The bound argument of a named call.
using Arg = std::variant<std::monostate, int, float, std::string, Handle<Object>>;

const char* argKindName(ArgKind kind);
ArgKind argKindOf(const Arg& arg);

// Converts an argument to the kind an operation takes: numbers convert between int and float, and
// text converts to a number when it reads as one (the driver passes text). Throws OperationError.
int argAsInt(const Arg& arg, std::string_view op);
float argAsFloat(const Arg& arg, std::string_view op);
std::string argAsText(const Arg& arg, std::string_view op);
Handle<Object> argAsObject(const Arg& arg, std::string_view op);

struct OperationEntry {
    ArgKind takes = ArgKind::None;
    std::function<void(Component&, const Arg&)> invoke;
};

// Starts a routine on a component; defined with the routine machinery.
void startRoutineOn(Component& c, Routine r, std::string_view name);

// The table of one component class. Filled once by the class's static declareOperations.
template <class D>
class Operations {
public:
    template <class C>
        requires std::derived_from<D, C>
    void add(std::string name, void (C::*fn)()) {
        put(std::move(name), ArgKind::None, [fn](D& d, const Arg&) { (d.*fn)(); });
    }
    template <class C>
        requires std::derived_from<D, C>
    void add(std::string name, void (C::*fn)(int)) {
        put(name, ArgKind::Int, [fn, name](D& d, const Arg& a) { (d.*fn)(argAsInt(a, name)); });
    }
    template <class C>
        requires std::derived_from<D, C>
    void add(std::string name, void (C::*fn)(float)) {
        put(name, ArgKind::Float, [fn, name](D& d, const Arg& a) { (d.*fn)(argAsFloat(a, name)); });
    }
    template <class C>
        requires std::derived_from<D, C>
    void add(std::string name, void (C::*fn)(const std::string&)) {
        put(name, ArgKind::Text, [fn, name](D& d, const Arg& a) { (d.*fn)(argAsText(a, name)); });
    }
    template <class C>
        requires std::derived_from<D, C>
    void add(std::string name, void (C::*fn)(Handle<Object>)) {
        put(name, ArgKind::Object, [fn, name](D& d, const Arg& a) { (d.*fn)(argAsObject(a, name)); });
    }
    // A routine-returning operation starts the routine on the component when called by name.
    template <class C>
        requires std::derived_from<D, C>
    void add(std::string name, Routine (C::*fn)()) {
        put(name, ArgKind::None, [fn, name](D& d, const Arg&) { startRoutineOn(d, (d.*fn)(), name); });
    }

    const OperationEntry* find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    void put(std::string name, ArgKind kind, std::function<void(D&, const Arg&)> call) {
        entries_[std::move(name)] =
            OperationEntry{kind, [call = std::move(call)](Component& c, const Arg& a) { call(static_cast<D&>(c), a); }};
    }

    std::map<std::string, OperationEntry, std::less<>> entries_;
};

template <class D>
concept DeclaresOperations = requires(Operations<D>& ops) { D::declareOperations(ops); };

// The class's own table, built on first use; empty for a class that declares none.
template <class D>
const Operations<D>& operationsOf() {
    static const Operations<D> table = [] {
        Operations<D> t;
        if constexpr (DeclaresOperations<D>) D::declareOperations(t);
        return t;
    }();
    return table;
}

} // namespace engine
