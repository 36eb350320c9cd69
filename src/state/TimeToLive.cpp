/*
 * Destroys the component's own object through an operation registered by name for callLater to
 * find.
 */
#include "state/TimeToLive.hpp"

#include "platform/engine/Object.hpp"

namespace game {

void TimeToLive::DestroyGO() { object().destroy(); }

void TimeToLive::declareOperations(engine::Operations<TimeToLive>& ops) { ops.add("DestroyGO", &TimeToLive::DestroyGO); }

} // namespace game
