#pragma once
// A save on which every tutorial is complete: for plays that a new player's lessons would
// hold up (the lessons wait for taps the road pilot does not make).
#include <filesystem>
#include <string>

#include "engine/data/PreferenceStore.h"
#include "foundation/boot/GameUpgrade.h"

namespace hw::test {

inline void SeedTutorialsDone(const std::filesystem::path& saveDir) {
  std::filesystem::create_directories(saveDir);
  auto store = PreferenceStore::Open(saveDir.string());
  if (!store) return;
  // A save without its version is reset as an old one.
  if (!store->HasKey(GameUpgrade::kVersionKey)) store->SetInt(GameUpgrade::kVersionKey, GameUpgrade::kCurrentVersion);
  store->SetString("TutorialStoreData",
                   R"({"_completeGuide":["BaseActionTutorial","GrandmaShopTutorial","PlaneTutorial",)"
                   R"("BoomTutorial","EquipShopTutorial","BagTutorial","GhostStreetStory"]})");
}

}  // namespace hw::test
