/*
 * Parses the command line and hands the options to the game, whose result becomes the exit code; a
 * parse error prints the usage to stderr and exits with 2, before help or version is considered.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/lib/AppOptions.h"
#include "app/lib/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = hw::app::ParseArguments(args);
  if (!parsed.error.empty()) {
    std::cerr << "homeward: " << parsed.error << "\n\n" << hw::app::UsageText();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << hw::app::UsageText();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "homeward " << HW_VERSION << "\n";
    return 0;
  }
  hw::app::GameApp app(parsed.options);
  return app.Run();
}
