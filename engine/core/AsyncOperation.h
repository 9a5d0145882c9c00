#pragma once
// An operation that completes on a later frame (scene loads, resource loads).
#include <functional>
#include <memory>
#include <vector>

namespace hw {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  // Done without its work: a later request dropped it. Callbacks and awaiters still run.
  bool isCancelled() const { return cancelled_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void SetProgress(float p) { progress_ = p; }
  // Runs at once when already done.
  void OnCompleted(std::function<void()> fn) {
    if (done_) {
      fn();
      return;
    }
    completed_.push_back(std::move(fn));
  }
  void Cancel() {
    if (done_) return;
    cancelled_ = true;
    Complete();
  }
  void Complete() {
    if (done_) return;
    done_ = true;
    auto list = std::move(completed_);
    completed_.clear();
    for (auto& fn : list) fn();
  }

 private:
  bool done_ = false;
  bool cancelled_ = false;
  float progress_ = 0;
  std::vector<std::function<void()>> completed_;
};

}  // namespace hw
