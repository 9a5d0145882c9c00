#pragma once
// The toast that shows a short screen tip, found on the object tagged "TextTips". Each call
// shows the text and restarts the auto-close timer.
#include <string>

namespace hw {

class ITextTips {
 public:
  static constexpr const char* kTag = "TextTips";

  virtual ~ITextTips() = default;
  virtual void Show(const std::string& text, float seconds) = 0;
};

}  // namespace hw
