#pragma once
// The localisation package: translation sources by name, the current (primary) and
// secondary language, the translations compiled from the sources, named tokens filled
// into texts as {NAME}, and a notice raised whenever what texts show may have changed.
// One per engine, kept as an engine service.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/i18n/ITranslationSource.h"
#include "engine/i18n/LocalizationToken.h"
#include "engine/i18n/Translation.h"

namespace hw {

class Engine;

class Localization {
 public:
  static constexpr std::string_view kChineseSimplified = "ChineseSimplified";
  static constexpr std::string_view kEnglish = "English";

  // The engine's package, created on first use.
  static Localization& Of(Engine& engine);

  // Registering or replacing a source rebuilds the translations.
  void RegisterSource(std::string name, std::shared_ptr<ITranslationSource> source);
  void UnregisterSource(std::string_view name);
  ITranslationSource* FindSource(std::string_view name) const;
  std::size_t sourceCount() const { return sources_.size(); }

  const std::string& currentLanguage() const { return primary_; }
  const std::string& secondaryLanguage() const { return secondary_; }
  // Rebuilds and raises the change notice when the language changes.
  void SetCurrentLanguage(std::string language);
  void SetSecondaryLanguage(std::string language);

  // Sources load their tables lazily only while the game runs (not in tools or tests
  // that only inspect them).
  bool gameRunning() const { return gameRunning_; }
  void SetGameRunning(bool running) { gameRunning_ = running; }

  // Clears the translations and compiles every source again, then raises the notice.
  // A request made while compiling runs once more after the current pass.
  void RequestRebuild();
  int rebuildCount() const { return rebuildCount_; }

  // Used by sources while compiling.
  Translation& AddTranslation(std::string_view name);
  const Translation* FindTranslation(std::string_view name) const;

  LocalizationToken* FindToken(std::string_view name) const;
  // A new token raises the change notice, so texts already showing {NAME} pick it up.
  LocalizationToken& GetOrCreateToken(std::string_view name);
  void SetToken(std::string_view name, std::string value);

  // Replaces each {NAME} of a present token with its value and calls onToken for it;
  // an unknown {NAME} stays as written.
  std::string FillTokens(std::string_view text, const std::function<void(LocalizationToken&)>& onToken = {}) const;
  // The current translation of key with tokens filled, or key itself without one.
  std::string GetText(std::string_view key) const;

  Event<>& onLocalizationChanged() { return changed_; }

 private:
  void CompileAll();
  LocalizationToken& CreateToken(std::string_view name);

  std::vector<std::pair<std::string, std::shared_ptr<ITranslationSource>>> sources_;
  std::map<std::string, Translation, std::less<>> translations_;
  std::map<std::string, std::unique_ptr<LocalizationToken>, std::less<>> tokens_;
  std::string primary_ = std::string(kChineseSimplified);
  std::string secondary_ = std::string(kEnglish);
  bool gameRunning_ = true;
  bool compiling_ = false;
  bool rebuildAgain_ = false;
  int rebuildCount_ = 0;
  Event<> changed_;
};

}  // namespace hw
