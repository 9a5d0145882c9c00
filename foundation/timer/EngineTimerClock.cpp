/*
 * Reads both clocks live from the engine, held by reference, so the engine must outlive this
 * object.
 */
#include "foundation/timer/EngineTimerClock.h"

#include "engine/core/Engine.h"

namespace hw {

double EngineTimerClock::GameTime() const { return engine_.time().time(); }

double EngineTimerClock::RealTime() const { return engine_.time().realtimeSinceStartup(); }

}  // namespace hw
