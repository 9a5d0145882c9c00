#pragma once
// The player's persistent identity in the preference store: an id and the local day of
// first start. Both are made and stored when first read (the first level scene's injection),
// not at start-up, and live until the save-version reset empties the store.
#include <cstdint>
#include <string>

namespace hw {

class UserInfo {
 public:
  static constexpr const char* USER_ID_STORE_KEY = "UserID";
  static constexpr const char* CREATED_TIMESTAMP_KEY = "CreateTimestamp";

  // The stored id, or a new random GUID (8-4-4-4-12 lower-case hexadecimal) stored now.
  std::string userId() const;
  // The stored day stamp, or today's (DateUtil::GetCurDayZoneTimestamp) stored now.
  std::int64_t createdTimestamp() const;

  // A new version-4 GUID from the system's own random source, never the game's seeded one,
  // so a seeded run replays alike with or without an identity.
  static std::string NewGuid();
};

}  // namespace hw
