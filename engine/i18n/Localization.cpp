/*
 * Rebuilds the translation table by having each registered source compile into it, and fills
 * tokens into texts on lookup. Changes to the sources or languages go through RequestRebuild,
 * which runs the compile passes and then raises the change notice. Tokens are stored apart from
 * the translations, so clearing the table leaves them alone.
 */
#include "engine/i18n/Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hw {

Localization& Localization::Of(Engine& engine) {
  if (auto* existing = engine.GetService<Localization>()) return *existing;
  auto created = std::make_shared<Localization>();
  engine.SetService<Localization>(created);
  return *created;
}

void Localization::RegisterSource(std::string name, std::shared_ptr<ITranslationSource> source) {
  if (!source) return;
  bool replaced = false;
  for (auto& [n, s] : sources_)
    if (n == name) {
      // A replacement takes the old source's position, so the compile order does not change.
      s = source;
      replaced = true;
    }
  if (!replaced) sources_.emplace_back(std::move(name), std::move(source));
  RequestRebuild();
}

void Localization::UnregisterSource(std::string_view name) {
  auto before = sources_.size();
  std::erase_if(sources_, [name](const auto& e) { return e.first == name; });
  if (sources_.size() != before) RequestRebuild();
}

ITranslationSource* Localization::FindSource(std::string_view name) const {
  for (auto& [n, s] : sources_)
    if (n == name) return s.get();
  return nullptr;
}

void Localization::SetCurrentLanguage(std::string language) {
  if (language == primary_) return;
  primary_ = std::move(language);
  RequestRebuild();
}

void Localization::SetSecondaryLanguage(std::string language) {
  if (language == secondary_) return;
  secondary_ = std::move(language);
  RequestRebuild();
}

void Localization::RequestRebuild() {
  // Reached when a source calls back from its Compile, for instance by registering another source.
  // The loop already running makes the extra pass and raises the notice, so this call returns
  // before either has happened.
  if (compiling_) {
    rebuildAgain_ = true;
    return;
  }
  // A source that loads during its compile asks again; a few passes settle it.
  constexpr int kMaxPasses = 4;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    rebuildAgain_ = false;
    CompileAll();
    if (!rebuildAgain_) break;
    if (pass + 1 == kMaxPasses) log::Warn("[Localization].[RequestRebuild]: sources keep asking for a rebuild");
  }
  // A request that settles on its second pass raises the notice once but adds 2 to rebuildCount_.
  changed_.Raise();
}

void Localization::CompileAll() {
  compiling_ = true;
  translations_.clear();
  // Iterating over a copy lets a source register or unregister sources meanwhile; the copied
  // shared_ptrs keep them alive until the pass ends.
  auto snapshot = sources_;
  for (auto& [name, source] : snapshot) source->Compile(*this, primary_, secondary_);
  compiling_ = false;
  ++rebuildCount_;
}

// An existing entry is returned as it is, so several sources can add to one translation. The
// reference holds until the next pass clears the map.
Translation& Localization::AddTranslation(std::string_view name) {
  auto it = translations_.find(name);
  if (it == translations_.end()) it = translations_.emplace(std::string(name), Translation(std::string(name))).first;
  return it->second;
}

const Translation* Localization::FindTranslation(std::string_view name) const {
  auto it = translations_.find(name);
  return it == translations_.end() ? nullptr : &it->second;
}

LocalizationToken* Localization::FindToken(std::string_view name) const {
  auto it = tokens_.find(name);
  return it == tokens_.end() ? nullptr : it->second.get();
}

LocalizationToken& Localization::CreateToken(std::string_view name) {
  // Assigning to the slot destroys a token already there, so both callers try FindToken first.
  auto& slot = tokens_[std::string(name)];
  slot = std::make_unique<LocalizationToken>(std::string(name));
  return *slot;
}

LocalizationToken& Localization::GetOrCreateToken(std::string_view name) {
  if (auto* t = FindToken(name)) return *t;
  auto& token = CreateToken(name);
  changed_.Raise();
  return token;
}

void Localization::SetToken(std::string_view name, std::string value) {
  if (auto* t = FindToken(name)) {
    t->SetValue(std::move(value));
    return;
  }
  // The value is set before the notice, so handlers already read the new one.
  CreateToken(name).SetValue(std::move(value));
  changed_.Raise();
}

std::string Localization::FillTokens(std::string_view text,
                                     const std::function<void(LocalizationToken&)>& onToken) const {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      auto close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        // With HP = 7, "{X{HP}" first looks up "X{HP", finds nothing and copies only the brace;
        // the scan moves on and fills {HP}, giving "{X7". Inserted values are not scanned again.
        auto name = text.substr(i + 1, close - i - 1);
        if (auto* token = FindToken(name)) {
          out += token->value();
          if (onToken) onToken(*token);
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

std::string Localization::GetText(std::string_view key) const {
  const Translation* t = FindTranslation(key);
  if (!t || !t->hasText()) return std::string(key);
  return FillTokens(t->text());
}

}  // namespace hw
