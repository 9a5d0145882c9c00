/*
 * Reads an award answer without throwing: the false passed to the parser turns bad JSON into a
 * discarded value, and just a real boolean replaces the default, so 1 or "true" stays unrewarded.
 */
#include "foundation/channel/ADAwardSuccessMsgZelvo.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hw {

ADAwardSuccessMsgZelvo ADAwardSuccessMsgZelvo::Parse(const std::string& text) {
  ADAwardSuccessMsgZelvo msg;
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::Warn("[ADAwardSuccessMsgZelvo]: the award text is not a JSON object; not rewarded");
    return msg;
  }
  auto it = doc.find("adAwardSuccess");
  if (it != doc.end() && it->is_boolean()) msg.adAwardSuccess = it->get<bool>();
  return msg;
}

}  // namespace hw
