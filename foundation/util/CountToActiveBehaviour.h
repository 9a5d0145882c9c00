#pragma once
// Keeps a component enabled while at least one owner has asked for it.
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace hw {

template <class T>
class CountToActiveBehaviour : public Component {
  static_assert(std::is_base_of_v<Component, T>, "the switched target is a component");

 public:
  Handle<T> target;
  int count = 0;

  void Show() {
    if (count++ == 0) SetTargetEnabled(true);
  }

  void Hide() {
    if (count <= 0) return;
    if (count-- == 1) SetTargetEnabled(false);
  }

 private:
  void SetTargetEnabled(bool e) {
    if (T* t = target.Get()) t->SetEnabled(e);
  }
};

}  // namespace hw
