#pragma once
// The one place that makes road entities, pick-up items, effects, shop goods, rewards, the
// aeroplane and the pocket from their templates. A component of each level scene: every
// object it makes is injected by the container that injected the factory, before it is
// returned. Nothing is pooled: each call makes a new object and the object's own logic
// destroys it. A kind outside the tables makes nothing and returns nullptr.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/factory/FactoryTypes.h"
#include "foundation/types/GameTypes.h"

namespace hw {

class PrefabPool : public Component {
 public:
  enum class EffectType {
    ChildAttack = 0,
    Boom1 = 1,
    Boom2 = 2,
    Boom3 = 3,
    EatItem_Libao = 4,
    EatItem_Mimi = 5,
    EatItem_SB = 6,
    Jing_Rush = 7,
  };

  static constexpr std::size_t kBottleCapItem = 5;
  // Game seconds a dropped cap lives, picked up or not.
  static constexpr float kBottleCapLifetime = 20;

  // Template names (documents under assets/prefabs); the defaults are the game's own
  // templates, so a scene needs to name only what it changes.
  std::vector<std::string> prefabs = DefaultPrefabs();
  std::string plane = "Plane";
  std::string pocket = "Pocket";
  std::vector<std::string> items = DefaultItems();
  std::vector<std::string> effects = DefaultEffects();
  std::vector<std::string> gameGoods = DefaultGameGoods();
  std::vector<std::string> rewards = DefaultRewards();
  // Set by InitDP; held weakly, the scene owns its context.
  std::weak_ptr<Container> diContainer;

  void InitDP(Container& container) override;

  // The index tables: the list entry each kind takes; nullopt for a kind outside the table.
  static std::optional<std::size_t> CarEntry(CarType type);
  static std::optional<std::size_t> ItemEntry(DroppedItemType type);
  static std::optional<std::size_t> GoodsEntry(GoodsType type);
  static std::optional<std::size_t> RewardEntry(RewardType type);
  static std::optional<std::size_t> EffectEntry(EffectType type);

  GameObject* createCar(CarType occurCarEvent);
  GameObject* createPlane();
  GameObject* createItem(DroppedItemType itemType);
  GameObject* createEffect(EffectType effectType);
  // A cap of a big car (>= 1000) is in big-car mode; every cap is destroyed 20 s after it appears.
  GameObject* creatBottleCap(CarType carType);
  GameObject* createReward(RewardType rewardType);
  GameObject* createGameGoods(GoodsType goodsType);
  GameObject* createPocket();
  // The new object's T; nullptr (and nothing kept) when the template has no T.
  template <class T>
  T* InstantiateByPrefab(std::string_view prefab);
  GameObject* InstantiateByPrefab(std::string_view prefab);

  // True when the template of that kind exists, so callers can release only what exists.
  bool HasCarTemplate(CarType type) const;

  static std::vector<std::string> DefaultPrefabs();
  static std::vector<std::string> DefaultItems();
  static std::vector<std::string> DefaultEffects();
  static std::vector<std::string> DefaultGameGoods();
  static std::vector<std::string> DefaultRewards();

 private:
  // Instantiate, then the caller's step, then inject and the created hook.
  GameObject* Make(std::string_view prefab, const std::function<void(GameObject&)>& preInject = {});
  GameObject* MakeFrom(const std::vector<std::string>& list, std::optional<std::size_t> entry,
                       const std::function<void(GameObject&)>& preInject = {});
  void DiscardWrongTemplate(GameObject& g, std::string_view prefab, std::string_view wanted);
};

template <class T>
T* PrefabPool::InstantiateByPrefab(std::string_view prefab) {
  GameObject* g = Make(prefab);
  if (!g) return nullptr;
  if (T* t = g->GetComponent<T>()) return t;
  DiscardWrongTemplate(*g, prefab, typeid(T).name());
  return nullptr;
}

}  // namespace hw
