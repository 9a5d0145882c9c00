#pragma once
// One named translation as the package holds it after a compile: the chosen text (primary
// language first, the secondary one as a fallback) and which source gave it per language.
#include <map>
#include <string>
#include <string_view>

namespace hw {

class Translation {
 public:
  explicit Translation(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool hasText() const { return hasText_; }
  const std::string& text() const { return text_; }
  void SetText(std::string text) {
    text_ = std::move(text);
    hasText_ = true;
  }
  bool isPrimary() const { return isPrimary_; }
  void SetPrimary(bool primary) { isPrimary_ = primary; }

  void AddSource(std::string_view language, std::string_view sourceName) {
    sources_[std::string(language)] = std::string(sourceName);
  }
  // The source registered for a language; empty when none.
  std::string SourceFor(std::string_view language) const {
    auto it = sources_.find(std::string(language));
    return it == sources_.end() ? std::string() : it->second;
  }

 private:
  std::string name_;
  std::string text_;
  bool hasText_ = false;
  bool isPrimary_ = false;
  std::map<std::string, std::string> sources_;
};

}  // namespace hw
