/*
 * Turns a kind into a scene object in two steps: a table, switch or range check gives the kind's
 * entry in a template list, then MakeFrom reads the name there and Make instantiates it. A scene
 * may replace the lists but the entries are fixed, so the order of a list is part of its meaning.
 * The default car and goods lists are built from the same tables that the lookups use. InitDP has
 * to run before the first create call if objects are to be injected by its container.
 */
#include "foundation/factory/PrefabPool.h"

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/di/Container.h"
#include "foundation/factory/IBottleCap.h"

namespace hw {

namespace {

// The rows together must use each entry from 0 to the row count minus one exactly once, because
// DefaultPrefabs sizes its list by the row count and writes by entry.
struct CarRow {
  CarType type;
  std::size_t entry;
};

// CarType -> entry of `prefabs`; None and WaterBucket have no entry.
constexpr std::array<CarRow, 25> kCarTable{{
    {CarType::Car, 0},
    {CarType::Dog, 1},
    {CarType::Block, 2},
    {CarType::BalanceCar, 3},
    {CarType::TractorCar, 4},
    {CarType::Plumber, 5},
    {CarType::Monkey, 6},
    {CarType::TakeawayCar, 7},
    {CarType::WaterCar, 8},
    {CarType::Fish, 9},
    {CarType::Car2, 10},
    {CarType::Dog2, 11},
    {CarType::BalanceCar2, 12},
    {CarType::TakeawayCar2, 13},
    {CarType::Plumber2, 14},
    {CarType::Zombie, 15},
    {CarType::Pumpkin, 16},
    {CarType::Mummy, 17},
    {CarType::Ghost, 18},
    {CarType::TakewayCarIdle, 19},
    {CarType::TakewayCar2Idle, 20},
    {CarType::WaterCarIdle, 21},
    {CarType::ElectictTruck, 22},
    {CarType::RoadRoller, 23},
    {CarType::WildBoar, 24},
}};

// Entries do not follow the enum values: Shoes has value 0 but entry 1, and Mimi has value 2 but
// entry 0, so a GoodsType must not index gameGoods directly.
struct GoodsRow {
  GoodsType type;
  std::size_t entry;
};

// GoodsType -> entry of `gameGoods`; Balloon has no entry.
constexpr std::array<GoodsRow, 30> kGoodsTable{{
    {GoodsType::Mimi, 0},        {GoodsType::Shoes, 1},          {GoodsType::Fenda1, 2},
    {GoodsType::BoboXing1, 3},   {GoodsType::BoboXing2, 4},      {GoodsType::BoboXing3, 5},
    {GoodsType::Banana, 6},      {GoodsType::MasterHat, 7},      {GoodsType::ShitTool, 8},
    {GoodsType::HellBoyMask, 9}, {GoodsType::FrogHat, 10},       {GoodsType::KingSword, 11},
    {GoodsType::MagicStick, 12}, {GoodsType::KuugaMask, 13},     {GoodsType::Fenda2, 14},
    {GoodsType::Fenda3, 15},     {GoodsType::CosmicCap, 16},     {GoodsType::Umbrella, 17},
    {GoodsType::FishTool, 18},   {GoodsType::FisherHat, 19},     {GoodsType::JiangShiHat, 20},
    {GoodsType::KuugaBelt, 21},  {GoodsType::CoinBadge, 22},     {GoodsType::GraphicsCard, 23},
    {GoodsType::Duck, 24},       {GoodsType::SuckMachine, 25},   {GoodsType::DrinkHat, 26},
    {GoodsType::Broom, 27},      {GoodsType::HalloweenBelt, 28}, {GoodsType::PumpkinHat, 29},
}};

// The numeric value of the type carries the size: 1000 is a big car, 999 is not.
constexpr bool IsBigCar(CarType t) { return static_cast<int>(t) >= 1000; }

}  // namespace

void PrefabPool::InitDP(Container& container) { diContainer = container.weak_from_this(); }

std::optional<std::size_t> PrefabPool::CarEntry(CarType type) {
  for (const auto& row : kCarTable)
    if (row.type == type) return row.entry;
  return std::nullopt;
}

std::optional<std::size_t> PrefabPool::ItemEntry(DroppedItemType type) {
  switch (type) {
    case DroppedItemType::Cart:
      return 0;
    case DroppedItemType::Fenda:
      return 1;
    case DroppedItemType::Libao:
      return 2;
    case DroppedItemType::Mimi:
      return 3;
    case DroppedItemType::SB:
      return 4;
    // None and Boboxing end here, as does a number that names no kind, so createItem makes nothing
    // for them.
    default:
      return std::nullopt;
  }
}

std::optional<std::size_t> PrefabPool::GoodsEntry(GoodsType type) {
  for (const auto& row : kGoodsTable)
    if (row.type == type) return row.entry;
  return std::nullopt;
}

std::optional<std::size_t> PrefabPool::RewardEntry(RewardType type) {
  switch (type) {
    case RewardType::BottleCap:
      return 0;
    case RewardType::Mimi:
      return 1;
    default:
      return std::nullopt;
  }
}

std::optional<std::size_t> PrefabPool::EffectEntry(EffectType type) {
  int n = static_cast<int>(type);
  // Effects need no table because their values run from 0 to 7 in list order. A new last effect
  // must replace Jing_Rush as the upper bound, or it would be refused.
  if (n < 0 || n > static_cast<int>(EffectType::Jing_Rush)) return std::nullopt;
  return static_cast<std::size_t>(n);
}

GameObject* PrefabPool::createCar(CarType occurCarEvent) { return MakeFrom(prefabs, CarEntry(occurCarEvent)); }

GameObject* PrefabPool::createPlane() { return Make(plane); }

GameObject* PrefabPool::createItem(DroppedItemType itemType) { return MakeFrom(items, ItemEntry(itemType)); }

GameObject* PrefabPool::createEffect(EffectType effectType) { return MakeFrom(effects, EffectEntry(effectType)); }

GameObject* PrefabPool::creatBottleCap(CarType carType) {
  // The cap sits in the items list but has no DroppedItemType, so its fixed entry goes straight to
  // MakeFrom.
  GameObject* cap = MakeFrom(items, kBottleCapItem, [carType](GameObject& g) {
    if (!IsBigCar(carType)) return;
    // This step runs before injection, so injected code on the cap already finds the mode set. A
    // template without IBottleCap still yields a cap, in its ordinary mode.
    if (auto* mode = g.GetComponent<IBottleCap>()) mode->setBigCarMode();
  });
  if (cap) engine().Destroy(cap, kBottleCapLifetime);
  return cap;
}

GameObject* PrefabPool::createReward(RewardType rewardType) { return MakeFrom(rewards, RewardEntry(rewardType)); }

GameObject* PrefabPool::createGameGoods(GoodsType goodsType) { return MakeFrom(gameGoods, GoodsEntry(goodsType)); }

GameObject* PrefabPool::createPocket() { return Make(pocket); }

GameObject* PrefabPool::InstantiateByPrefab(std::string_view prefab) { return Make(prefab); }

bool PrefabPool::HasCarTemplate(CarType type) const {
  auto entry = CarEntry(type);
  // The order of these tests matters: the entry must exist and lie inside the list before prefabs
  // is read, since a scene may supply a shorter list.
  if (!entry || *entry >= prefabs.size() || prefabs[*entry].empty()) return false;
  const std::string& name = prefabs[*entry];
  // A template counts as present when the engine already has it or when its document can be found.
  return engine().HasPrefab(name) || SceneLoader::PrefabDocumentExists(engine(), name);
}

GameObject* PrefabPool::Make(std::string_view prefab, const std::function<void(GameObject&)>& preInject) {
  // An empty name in a list or field leaves that kind without a template, and the result is
  // nullptr with no warning.
  if (prefab.empty()) return nullptr;
  InstantiateParams params;
  params.preInject = preInject;
  // Without a container the scene's own injector applies.
  if (auto container = diContainer.lock()) params.injector = Container::MakeInjector(container);
  return engine().Instantiate(prefab, params);
}

GameObject* PrefabPool::MakeFrom(const std::vector<std::string>& list, std::optional<std::size_t> entry,
                                 const std::function<void(GameObject&)>& preInject) {
  // A kind outside the tables is an expected case and stays silent, while an entry past the end of
  // the list is logged: WildBoar, entry 24, with a list of 20 names gives the warning and nullptr.
  if (!entry) return nullptr;
  if (*entry >= list.size()) {
    log::Warn("[PrefabPool].[Make]: no template at entry ", *entry, " of a list of ", list.size());
    return nullptr;
  }
  return Make(list[*entry], preInject);
}

void PrefabPool::DiscardWrongTemplate(GameObject& g, std::string_view prefab, std::string_view wanted) {
  log::Warn("[PrefabPool].[InstantiateByPrefab]: template ", prefab, " has no ", wanted);
  // The object is already created and injected when its component is found missing, so it is
  // destroyed at once and not left in the scene.
  engine().DestroyImmediate(&g);
}

namespace {
std::vector<std::string> Prefixed(std::string_view folder, std::initializer_list<std::string_view> names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (auto n : names) out.push_back(std::string(folder) + std::string(n));
  return out;
}
}  // namespace

std::vector<std::string> PrefabPool::DefaultPrefabs() {
  // Sized before filling because the rows are written by entry and not appended.
  std::vector<std::string> out(kCarTable.size());
  for (const auto& row : kCarTable) out[row.entry] = "entities/" + std::string(EnumName(row.type));
  return out;
}

std::vector<std::string> PrefabPool::DefaultItems() {
  // The order has to match ItemEntry, with BottleCap sixth because kBottleCapItem is 5.
  return Prefixed("items/", {"Cart", "Fenda", "Libao", "Mimi", "SB", "BottleCap"});
}

std::vector<std::string> PrefabPool::DefaultEffects() {
  // Each position equals the EffectType value: EatItem_Mimi is 5 and stands sixth.
  return Prefixed("effects/", {"ChildAttack", "Boom1", "Boom2", "Boom3", "EatItem_Libao", "EatItem_Mimi", "EatItem_SB",
                               "Jing_Rush"});
}

std::vector<std::string> PrefabPool::DefaultGameGoods() {
  // Row order in the table does not matter, only the entry: Shoes writes "goods/Shoes" to out[1].
  std::vector<std::string> out(kGoodsTable.size());
  for (const auto& row : kGoodsTable) out[row.entry] = "goods/" + std::string(EnumName(row.type));
  return out;
}

std::vector<std::string> PrefabPool::DefaultRewards() { return Prefixed("rewards/", {"BottleCap", "Mimi"}); }

}  // namespace hw
