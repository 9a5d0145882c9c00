#pragma once
// A scripted input file: one event a line, "SECONDS press NAME", "SECONDS release NAME" or
// "SECONDS click X Y", with game-time seconds, a key name or an on-screen button name, and
// screen points for clicks (pixels from the bottom left). '#' starts a comment. A bad line
// is skipped with a warning naming its line number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace hw {

struct InputScriptEvent {
  enum class Kind { Press, Release, Click };
  double time = 0;
  Kind kind = Kind::Press;
  std::string name;  // key or button; empty for a click
  Vec2 position;     // clicks only
  int line = 0;
};

class InputScript {
 public:
  // Events sorted by time; lines of equal time keep their order.
  static std::vector<InputScriptEvent> Parse(std::string_view text, std::string_view source = "input script");
  // nullopt, with a warning, when the file cannot be read.
  static std::optional<std::vector<InputScriptEvent>> LoadFile(const std::string& path);
};

}  // namespace hw
