#pragma once
// The game's facade over the localisation package: look up a key's text, set a token.
// Start-up binds the engine's package; unbound, texts read as their keys.
#include <string>
#include <string_view>

namespace hw {

class Localization;

class i18nUtil {
 public:
  static void Bind(Localization* package);
  static Localization* package();

  // The current-language translation with tokens filled, or the key itself.
  static std::string GetText(std::string_view key);
  // Creates the token when needed; widgets showing it refresh.
  static void SetTextToken(std::string_view key, std::string value);
};

}  // namespace hw
