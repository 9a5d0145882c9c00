/*
 * Turns script text into a list of timed events. LoadFile reads the whole file and hands it to
 * Parse, which splits the text into lines, drops comments, checks the words and sorts what is left
 * by time. A bad line costs just itself: it is reported and the rest still count.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"

namespace hw {
namespace {
// Accepts a word only if it is a number from end to end: "1.5" passes, "1.5s" stops at the s and
// fails. from_chars also reads "inf" and "nan", hence the finite check.
bool ParseNumber(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}
}  // namespace

std::vector<InputScriptEvent> InputScript::Parse(std::string_view text, std::string_view source) {
  std::vector<InputScriptEvent> events;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  auto bad = [&](const std::string& why) {
    log::Warn("[InputScript].[Parse]: ", source, " line ", lineNo, ": ", why, "; line skipped");
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Cut before splitting, so a line holding just a comment has no words and is passed over
    // without a warning.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream line(raw);
    std::vector<std::string> words{std::istream_iterator<std::string>(line), std::istream_iterator<std::string>()};
    if (words.empty()) continue;
    InputScriptEvent e;
    e.line = lineNo;
    if (!ParseNumber(words[0], e.time) || e.time < 0) {
      bad("'" + words[0] + "' is not a time in seconds");
      continue;
    }
    if (words.size() < 2) {
      bad("no action after the time");
      continue;
    }
    const std::string& action = words[1];
    if (action == "press" || action == "release") {
      if (words.size() != 3) {
        bad(action + " takes one key or button name");
        continue;
      }
      e.kind = action == "press" ? InputScriptEvent::Kind::Press : InputScriptEvent::Kind::Release;
      e.name = words[2];
    } else if (action == "click") {
      double x = 0, y = 0;
      if (words.size() != 4 || !ParseNumber(words[2], x) || !ParseNumber(words[3], y)) {
        bad("click takes two numbers X Y");
        continue;
      }
      e.kind = InputScriptEvent::Kind::Click;
      e.position = {static_cast<float>(x), static_cast<float>(y)};
    } else {
      bad("unknown action '" + action + "' (press, release or click)");
      continue;
    }
    events.push_back(std::move(e));
  }
  // The player stops at the first event that is not yet due, so it depends on ascending times.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return events;
}

std::optional<std::vector<InputScriptEvent>> InputScript::LoadFile(const std::string& path) {
  // Binary mode can leave carriage returns in the text; splitting into words drops them as
  // whitespace.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::Warn("[InputScript].[LoadFile]: cannot read ", path);
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Parse(text, path);
}

}  // namespace hw
