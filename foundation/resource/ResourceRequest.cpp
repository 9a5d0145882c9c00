/*
 * Suspends a routine on a condition over the engine's frame count and the load's done flag.
 */
#include "foundation/resource/ResourceRequest.h"

#include "engine/core/Engine.h"

namespace hw {

void WaitForLoad(Routine::Handle h, const TextLoadRequest* request) {
  Engine* engine = h.promise().engine;
  auto frame = engine->time().frameCount();
  // The request is captured as a bare pointer, so its owner must outlast the wait.
  h.promise().wait = [engine, frame, request] {
    return engine->time().frameCount() > frame && (request == nullptr || request->isDone);
  };
}

}  // namespace hw
