/*
 * Turns the command line into an AppOptions record and chooses the save folder from it.
 * ParseArguments walks the arguments once, stops at the first bad one and reports it as text in
 * the result instead of throwing or exiting, so callers must look at the error before using the
 * options. ResolveDataDir is then called with the parsed options and falls back to the
 * environment.
 */
#include "app/lib/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace hw::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // An empty text must be refused here: strtod would stop at its start, which is also its end, and
  // the check below would take it for a valid 0.
  if (text.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    out = static_cast<T>(v);
    return true;
  } else {
    // The whole text has to be used up, so "12x" fails, as does a number too large for the type.
    // An unsigned type also refuses "-1".
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
  }
}

}  // namespace

std::string UsageText() {
  return "Usage: homeward [options]\n"
         "  --headless           run without a window (silent, fixed 1/60 s frames)\n"
         "  --data-dir DIR       folder of the save (default $XDG_DATA_HOME/homeward)\n"
         "  --assets DIR         another assets folder\n"
         "  --seed N             seed of the random source\n"
         "  --frames N           run N frames, then exit\n"
         "  --seconds S          run S seconds of game time, then exit\n"
         "  --input FILE         scripted input: 'SECONDS press|release NAME' or 'SECONDS click X Y'\n"
         "  --screenshot FILE    write the last frame as PNG\n"
         "  --log-level LEVEL    trace, debug, info, warn, error or off\n"
         "  --help               show this text\n"
         "  --version            show the version\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult r;
  auto& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves the loop past it. A text that begins with two dashes
    // counts as a missing value, so "--seed --headless" is an error, while "-1" is passed on to
    // the number check.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--assets") {
      if (!value(o.assetsDir)) return r;
    } else if (a == "--input") {
      if (!value(o.inputScript)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return r;
      if (!ParseNumber(v, n)) {
        r.error = "--seed needs a non-negative integer, not '" + v + "'";
        return r;
      }
      o.seed = n;
    } else if (a == "--frames") {
      std::int64_t n = 0;
      if (!value(v)) return r;
      // The signed type parses "-5" without complaint, so the range needs its own check.
      if (!ParseNumber(v, n) || n < 0) {
        r.error = "--frames needs a non-negative integer, not '" + v + "'";
        return r;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return r;
      // Written as a negated comparison so that NaN, which strtod accepts, is refused too; a plain
      // s < 0 would let it through.
      if (!ParseNumber(v, s) || !(s >= 0)) {
        r.error = "--seconds needs a non-negative number, not '" + v + "'";
        return r;
      }
      o.seconds = s;
    } else if (a == "--log-level") {
      if (!value(o.logLevel)) return r;
      log::Level l;
      // The parsed level only proves the name valid; the options keep the text.
      if (!log::ParseLevel(o.logLevel, l)) {
        r.error = "--log-level must be trace, debug, info, warn, error or off, not '" + o.logLevel + "'";
        return r;
      }
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  // Tested after the loop so that the order of the two does not matter. A limit of 0 counts as
  // given.
  if (o.frames && o.seconds) r.error = "give --frames or --seconds, not both";
  return r;
}

// The first source that is set wins, and an empty variable counts as unset. XDG_DATA_HOME=/data
// gives /data/homeward; the last resort is a folder relative to the working directory.
std::string ResolveDataDir(const AppOptions& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (std::filesystem::path(xdg) / "homeward").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (std::filesystem::path(home) / ".local" / "share" / "homeward").string();
  return "homeward-data";
}

}  // namespace hw::app
