#pragma once
// A wait object for an asynchronous load: keepWaiting until the resource folder's next
// poll; a routine can co_await it and resumes once per frame until then.
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/data/TextLoadRequest.h"
#include "foundation/resource/AssetCast.h"

namespace hw {

// Sets the routine's wait: a later frame, and the load done (or no load at all).
void WaitForLoad(Routine::Handle h, const TextLoadRequest* request);

template <class T>
class ResourceRequest {
 public:
  explicit ResourceRequest(std::shared_ptr<TextLoadRequest> request) : request_(std::move(request)) {}

  bool keepWaiting() const { return request_ && !request_->isDone; }
  // The asset as T; nothing while loading, when the file is missing or of another type.
  std::optional<T> Asset() const {
    if (!request_ || !request_->isDone) return std::nullopt;
    return CastAsset<T>(request_->path, request_->text);
  }
  float Progress() const { return keepWaiting() ? 0.0f : 1.0f; }
  const std::shared_ptr<TextLoadRequest>& request() const { return request_; }

  // Resumes on a later frame once the load is done. Await a named request: the awaiter
  // only points at it.
  struct Awaiter : WaitBase {
    const TextLoadRequest* request;
    void await_suspend(Routine::Handle h) const { WaitForLoad(h, request); }
  };
  Awaiter operator co_await() const { return Awaiter{{}, request_.get()}; }
  static Awaiter Until(const TextLoadRequest* request) { return Awaiter{{}, request}; }

 private:
  std::shared_ptr<TextLoadRequest> request_;
};

}  // namespace hw
