/*
 * Forwards the interface's calls to the Component base; without the explicit Component:: each
 * override would call itself.
 */
#include "foundation/routine/ShareCoroutine.h"

namespace hw {

RoutineHandle ShareCoroutine::StartCoroutine(Routine routine) { return Component::StartCoroutine(std::move(routine)); }

void ShareCoroutine::StopCoroutine(const RoutineHandle& handle) { Component::StopCoroutine(handle); }

void ShareCoroutine::StopAllCoroutines() { Component::StopAllCoroutines(); }

}  // namespace hw
