#pragma once
// The toast: shows a text in its content node for some seconds; a new toast replaces the old
// one and restarts the time. Its object is tagged "TextTips" so the tip services find it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/ui/ITextTips.h"

namespace hw {

class ITimer;
class Text;

class TextTipsUI : public Component, public ITextTips {
 public:
  // Editor values.
  Handle<Text> text;
  Handle<GameObject> content;

  void Show(const std::string& message, float seconds) override;
  void Cancel();

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<ITimer> autoCloseTimer_;
};

}  // namespace hw
