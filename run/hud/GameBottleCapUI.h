#pragma once
// The in-run caps counter: the text of its child object "Text" shows the run caps in plain
// decimal digits from its injection on, following every change.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace hw {

class CoinManager;
class Text;

class GameBottleCapUI : public Component {
 public:
  void InitDP(Container& container) override;
  void SetCoinManager(Handle<CoinManager> coins);

  Text* text() const { return text_.Get(); }

 protected:
  void Awake() override { FindText(); }

 private:
  void FindText();
  void Show(int caps);

  Handle<Text> text_;
  Handle<CoinManager> coins_;
  ScopedConnection changed_;
};

}  // namespace hw
