/*
 * Converts the bound argument of a named call to the type the operation takes. Each converter
 * tries the variant's alternatives in turn, the exact type first, and ends in mismatch, which
 * throws an OperationError naming the wanted and the given kind.
 */
#include "platform/engine/Operations.hpp"

#include <charconv>
#include <cstdlib>

#include "platform/engine/Object.hpp"

namespace engine {

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::Text: return "a text";
    case ArgKind::Object: return "an object";
    }
    return "?";
}

ArgKind argKindOf(const Arg& arg) {
    // The numbers are positions in the Arg variant, so reordering its alternatives means changing
    // these cases too.
    switch (arg.index()) {
    case 1: return ArgKind::Int;
    case 2: return ArgKind::Float;
    case 3: return ArgKind::Text;
    case 4: return ArgKind::Object;
    default: return ArgKind::None;
    }
}

namespace {
[[noreturn]] void mismatch(std::string_view op, ArgKind wanted, const Arg& got) {
    throw OperationError("operation '" + std::string(op) + "' takes " + argKindName(wanted) + ", got " +
                         argKindName(argKindOf(got)));
}
} // namespace

int argAsInt(const Arg& arg, std::string_view op) {
    if (auto* i = std::get_if<int>(&arg)) return *i;
    // The cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&arg)) {
        int v = 0;
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        // The whole text must be consumed: "12" gives 12, while "12px", an empty text or a number
        // too large for int falls through to the mismatch.
        if (ec == std::errc() && p == s->data() + s->size()) return v;
    }
    mismatch(op, ArgKind::Int, arg);
}

float argAsFloat(const Arg& arg, std::string_view op) {
    if (auto* f = std::get_if<float>(&arg)) return *f;
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&arg)) {
        float v = 0;
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        if (ec == std::errc() && p == s->data() + s->size()) return v;
    }
    mismatch(op, ArgKind::Float, arg);
}

std::string argAsText(const Arg& arg, std::string_view op) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&arg)) {
        char buf[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, which fits the buffer.
        auto [p, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, p);
    }
    mismatch(op, ArgKind::Text, arg);
}

Handle<Object> argAsObject(const Arg& arg, std::string_view op) {
    if (auto* o = std::get_if<Handle<Object>>(&arg)) return *o;
    // No argument counts as a null handle here, whereas the other converters reject it.
    if (std::holds_alternative<std::monostate>(arg)) return {};
    mismatch(op, ArgKind::Object, arg);
}

} // namespace engine
