/*
 * Checks how ChildEquipStatus merges the items worn in the Global, Level and Temporary scopes into
 * one visible set, and how events, live buffs and the saved record follow it. The record holds the
 * Global items alone, while events and buffs follow what is visible. One test walks a single
 * holder through a chain of steps, each starting from the state the last one left; the other
 * builds a fresh holder from each saved record. Both run against an in-memory store, a small
 * catalogue and a repository that merely counts.
 */
#include <gmock/gmock.h>

#include <map>

#include "actors/child/ChildEquipStatus.h"
#include "engine/core/GameObject.h"
#include "engine/data/PreferenceStore.h"
#include "foundation/contracts/IItemConfig.h"
#include "foundation/contracts/IRepository.h"
#include "foundation/store/LocalStore.h"
#include "run/buff/BuffManager.h"
#include "tests/support/EngineFixture.h"

namespace hw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using S = EquipScope;

BaseItemConfig Equipment(std::string id, EquipType type, WeaponType weapon, std::vector<std::string> buffs) {
  BaseItemConfig row;
  row.templateID = std::move(id);
  row.itemType = ItemType::Equip;
  row.equipInfo.equipType = type;
  row.equipInfo.weaponType = weapon;
  row.equipInfo.buffs = std::move(buffs);
  return row;
}

class Catalogue : public IItemConfig {
 public:
  std::vector<BaseItemConfig> itemArr;
  // The pointer leads into itemArr, so changing the vector can invalidate it; SetUp fills the rows
  // before a holder exists. An unknown id gives null.
  const BaseItemConfig* GetItemConfig(const std::string& id) const override {
    for (auto& row : itemArr)
      if (row.templateID == id) return &row;
    return nullptr;
  }
  const std::vector<BaseItemConfig>& GetAllItemConfig() const override { return itemArr; }
};

// A repository of plain counts. Stock can only grow through it: RemoveItem changes nothing and
// returns -1, and GetAllItem stays empty even when items are held.
class Owned : public IRepository {
 public:
  std::map<std::string, int> items;
  void AddItem(const std::string& id, int num) override { items[id] += num; }
  int RemoveItem(const std::string&, int) override { return -1; }
  // Looks up with find because operator[] would insert the missing id with a count of 0 and so
  // raise GetItemKindNum.
  int GetItemNum(const std::string& id) const override {
    auto it = items.find(id);
    return it == items.end() ? 0 : it->second;
  }
  std::vector<std::pair<std::string, ItemStore>> GetAllItem() const override { return {}; }
  int GetItemKindNum() const override { return static_cast<int>(items.size()); }
  void CheckNewItems() override {}
  bool HaveNewItem() const override { return false; }
};

class ChildEquipStatusTest : public EngineFixture {
 protected:
  void SetUp() override {
    // LocalStore is static and shared between tests, so each test gets an empty store before a
    // holder loads, and TearDown takes it out again.
    LocalStore::SetStore(PreferenceStore::OpenInMemory());
    catalogue->itemArr = {Equipment("Hat", EquipType::Hat, WeaponType::Other, {"HAT"}),
                          Equipment("ShopHat", EquipType::Hat, WeaponType::Other, {"SHOP_HAT"}),
                          Equipment("Stick", EquipType::Handheld, WeaponType::LongWeapon, {"STICK"}),
                          BaseItemConfig{"Mimi0", ItemType::DroppedItem, "", "", {}, {}}};
    for (auto* id : {"Hat", "ShopHat", "Stick", "Mimi0"}) repository->AddItem(id, 1);
    world = engine.CreateGameObject("World");
    buffs = world->AddComponent<BuffManager>();
    // The manager is handed the table's address, so the table has to stay in place while buffs are
    // in use.
    buffs->SetBuffConfigs(&table);
  }
  void TearDown() override { LocalStore::SetStore(nullptr); }

  // The buff manager and the collaborators go in before Load and Init, because there the saved ids
  // are checked against them and their buffs go live. The subscriptions come last, so items
  // restored from the record leave no lines in the trace.
  ChildEquipStatus* Holder() {
    auto* h = engine.CreateGameObject("Holder")->AddComponent<ChildEquipStatus>();
    h->buffMgr = buffs->GetHandle<BuffManager>();
    h->SetCollaborators(catalogue, repository);
    h->Load();
    h->Init();
    connections += h->onEquipEvent.Subscribe([this](const std::string& id) { t.Add("equip:" + id); });
    connections += h->onRemoveEquipEvent.Subscribe(
        [this](EquipType type) { t.Add("remove:" + std::to_string(static_cast<int>(type))); });
    return h;
  }
  std::vector<std::string> Live() const {
    std::vector<std::string> ids;
    for (auto& b : buffs->buffList()) ids.push_back(b.id);
    return ids;
  }
  // The fallback text tells a record that was never written from one that holds an empty list.
  std::string Saved() const { return LocalStore::GetString(ChildEquipStatus::StoreKey, "<none>"); }

  // Run-long buffs keep time out of the tests, so a change in Live() comes from equipping. Both
  // hats give AddSpeed and the stick gives AddEnergy, so removing these two effect types clears
  // whatever a holder granted.
  std::vector<BuffConfig> table{BuffConfig("HAT", BuffConfig::kRunLong, 1, BuffEffectType::AddSpeed, false, false),
                                BuffConfig("SHOP_HAT", BuffConfig::kRunLong, 2, BuffEffectType::AddSpeed, false, false),
                                BuffConfig("STICK", BuffConfig::kRunLong, 1, BuffEffectType::AddEnergy, false, false)};
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
  std::shared_ptr<Owned> repository = std::make_shared<Owned>();
  GameObject* world = nullptr;
  BuffManager* buffs = nullptr;
  ConnectionBag connections;
};

TEST_F(ChildEquipStatusTest, ScopesDecideWhatIsWornAndItsBuffs) {
  ChildEquipStatus* h = Holder();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> events;
    std::vector<std::string> worn;
    std::vector<std::string> buffs;
    std::string saved;
  };
  // The three lists have different orders. Worn items come hat first, then handheld; live buffs
  // come in the order they were granted, so HAT follows STICK once the Level scope is cleared; the
  // record puts Stick before Hat although the hat was equipped first.
  std::vector<Step> steps = {
      {"a Global hat", [&] { h->Equip("Hat", S::Global); }, {"equip:Hat"}, {"Hat"}, {"HAT"}, R"({"data":["Hat"]})"},
      {"a shop hat covers it",
       [&] { h->Equip("ShopHat", S::Level); },
       {"equip:ShopHat"},
       {"ShopHat"},
       {"SHOP_HAT"},
       R"({"data":["Hat"]})"},
      {"removing the covered Global hat is ignored",
       [&] { h->RemoveEquip("Hat", S::Global); },
       {},
       {"ShopHat"},
       {"SHOP_HAT"},
       R"({"data":["Hat"]})"},
      {"an already worn item in another scope is ignored",
       [&] { h->Equip("ShopHat", S::Temporary); },
       {},
       {"ShopHat"},
       {"SHOP_HAT"},
       R"({"data":["Hat"]})"},
      {"an item not owned is not worn in Global",
       [&] { h->Equip("Unowned", S::Global); },
       {},
       {"ShopHat"},
       {"SHOP_HAT"},
       R"({"data":["Hat"]})"},
      {"no equipment row: ignored",
       [&] { h->Equip("Mimi0", S::Level); },
       {},
       {"ShopHat"},
       {"SHOP_HAT"},
       R"({"data":["Hat"]})"},
      {"a long weapon",
       [&] { h->Equip("Stick", S::Global); },
       {"equip:Stick"},
       {"ShopHat", "Stick"},
       {"SHOP_HAT", "STICK"},
       R"({"data":["Stick","Hat"]})"},
      {"clearing the Level scope shows the Global hat again",
       [&] { h->ClearEquip(S::Level); },
       {"equip:Hat"},
       {"Hat", "Stick"},
       {"STICK", "HAT"},
       R"({"data":["Stick","Hat"]})"},
      {"clearing Global empties both slots",
       [&] { h->ClearEquip(S::Global); },
       {"remove:1", "remove:2"},
       {},
       {},
       R"({"data":[]})"},
  };
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    // Emptied before each action, so a step is compared with its own events only and an ignored
    // action shows up as an empty list.
    t.lines.clear();
    s.act();
    EXPECT_EQ(t.lines, s.events);
    EXPECT_EQ(std::vector<std::string>(h->equipSet().begin(), h->equipSet().end()), s.worn);
    EXPECT_EQ(Live(), s.buffs);
    EXPECT_EQ(Saved(), s.saved);
  }
  EXPECT_FALSE(h->IsWearingLongWeapon());
  // The last step left both slots empty, so the stick in the Temporary scope is the only thing
  // that can turn the answer to true.
  h->Equip("Stick", S::Temporary);
  EXPECT_TRUE(h->IsWearingLongWeapon());
}

TEST_F(ChildEquipStatusTest, SavedIdsAreCheckedAtTheFirstStartAndTheRecordRewritten) {
  struct Case {
    const char* what;
    std::string saved;
    std::vector<std::string> worn;
    std::string rewritten;
  };
  // Refused ids also disappear from the rewritten record. Of the two hats, Hat is listed first and
  // keeps the slot, so ShopHat is dropped. The record whose data is 5 instead of a list yields
  // nothing to wear and is left as it was.
  for (const Case& c : {
           Case{"all owned", R"({"data":["Stick","Hat"]})", {"Hat", "Stick"}, R"({"data":["Stick","Hat"]})"},
           Case{"the first no longer owned", R"({"data":["Gone","Hat"]})", {"Hat"}, R"({"data":["Hat"]})"},
           Case{"no equipment row", R"({"data":["Mimi0","Hat"]})", {"Hat"}, R"({"data":["Hat"]})"},
           Case{"two for one slot", R"({"data":["Hat","ShopHat"]})", {"Hat"}, R"({"data":["Hat"]})"},
           Case{"unreadable", R"({"data":5})", {}, R"({"data":5})"},
       }) {
    SCOPED_TRACE(c.what);
    LocalStore::SetString(ChildEquipStatus::StoreKey, c.saved);
    // All cases share one manager, so both effect types of the table are removed first; otherwise
    // buffs left by an earlier holder would upset the live count.
    buffs->removeBuff(BuffEffectType::AddSpeed);
    buffs->removeBuff(BuffEffectType::AddEnergy);
    ChildEquipStatus* h = Holder();
    EXPECT_EQ(std::vector<std::string>(h->equipSet().begin(), h->equipSet().end()), c.worn);
    EXPECT_EQ(Saved(), c.rewritten);
    // Each equipment row in the catalogue carries one buff, so the number of live buffs must equal
    // the number of worn items.
    EXPECT_EQ(Live().size(), c.worn.size()) << "a worn saved item's buffs are live at once";
    // Removed at once, so that two holders never work on the same manager and record.
    engine.DestroyImmediate(&h->gameObject());
  }
}

}  // namespace
}  // namespace hw::test
