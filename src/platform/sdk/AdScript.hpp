#pragma once
// AdScript: what one ad network answers, kind by kind. One outcome stands for every kind until a
// kind is given its own; setting the outcome of all kinds again drops those.
#include <map>
#include <utility>

#include "platform/sdk/Outcomes.hpp"

namespace sdk {

class AdScript {
public:
    explicit AdScript(AdOutcome all = AdOutcome::Fill, std::map<AdKind, AdOutcome> byKind = {})
        : all_(all), byKind_(std::move(byKind)) {}

    void setAll(AdOutcome outcome);
    void set(AdKind kind, AdOutcome outcome) { byKind_[kind] = outcome; }
    AdOutcome outcome(AdKind kind) const;
    // The outcome of every kind that has none of its own.
    AdOutcome all() const { return all_; }

private:
    AdOutcome all_;
    std::map<AdKind, AdOutcome> byKind_;
};

} // namespace sdk
