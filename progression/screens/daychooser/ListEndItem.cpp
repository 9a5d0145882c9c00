/*
 * Sizes the list's end filler and passes its taps to onClickEvent; a viewport of 1000, spacing 20
 * and a last card of 300 give 660.
 */
#include "progression/screens/daychooser/ListEndItem.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace hw {

float ListEndItem::FillerHeight(float viewport, float spacing, float before) {
  return std::max(0.0f, viewport - 2 * spacing - before);
}

void ListEndItem::Start() {
  if (Button* b = clickBtn.Get()) {
    Handle<ListEndItem> self = GetHandle<ListEndItem>();
    b->onClick.AddListener([self] {
      ListEndItem* item = self.Get();
      if (item && item->onClickEvent) {
        // The copy lets the callback replace onClickEvent while it runs.
        auto fn = item->onClickEvent;
        fn();
      }
    });
  }
}

}  // namespace hw
