/*
 * Answers for an ad kind with its own entry in byKind_, or with all_.
 */
#include "platform/sdk/AdScript.hpp"

namespace sdk {

void AdScript::setAll(AdOutcome outcome) {
    all_ = outcome;
    byKind_.clear();
}

AdOutcome AdScript::outcome(AdKind kind) const {
    const auto it = byKind_.find(kind);
    return it == byKind_.end() ? all_ : it->second;
}

} // namespace sdk
