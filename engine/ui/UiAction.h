#pragma once
// A listener list for widget events (a button's click, a slider's change): listeners stay
// until RemoveAllListeners; adding or removing during an invoke is safe.
#include <functional>
#include <memory>
#include <vector>

namespace hw {

template <class... Args>
class UiAction {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener fn) { listeners_.push_back(std::make_shared<Listener>(std::move(fn))); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& l : snapshot) (*l)(args...);
  }

 private:
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace hw
