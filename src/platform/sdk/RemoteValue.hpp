#pragma once
// One remote-configuration value: text underneath, read as the caller needs it.
#include <string>

namespace sdk {

enum class ValueSource { Static, Default, Remote };

class RemoteValue {
public:
    RemoteValue() = default;
    RemoteValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& asText() const { return text_; }
    // 0 (and a log line) for text that is not a number.
    double asDouble() const;
    // true, 1, yes, on / false, 0, no, off, empty, in any case; anything else is false and logged.
    bool asBool() const;
    ValueSource source() const { return source_; }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

} // namespace sdk
