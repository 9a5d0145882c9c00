/*
 * Stocks the shop's shelves, prices the goods and sells them. Start takes the goods table from the
 * settings, and initGoods draws rows from it and hangs one pooled object on each shelf it can
 * fill. From then on goodsObjects holds what is still for sale, and buyGoods takes entries out of
 * it. Shelf tags, discounts and the purchase check all get their price from GetGoodsSale, so they
 * agree. Shelves and price tags are matched by index. A purchase does not take the coins here; it
 * raises an event for its listeners.
 */
#include "progression/shop/GrandmaShop.h"

#include <algorithm>
#include <cmath>

#include "actors/child/ChildStatus.h"
#include "actors/child/IChildEquipStatus.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundIds.h"
#include "foundation/contracts/IUserBehaviorUpload.h"
#include "foundation/factory/PrefabPool.h"
#include "foundation/util/EnumNames.h"
#include "progression/shop/Goods.h"
#include "run/buff/BuffManager.h"
#include "run/coin/CoinManager.h"
#include "run/stats/GameDataMgr.h"
#include "run/tables/GameSetting.h"

namespace hw {

// Each collaborator is optional: the methods below test for it before use and skip their part when
// it is absent.
void GrandmaShop::InitDP(Container& container) {
  Collaborators c;
  c.status = HandleOf(container.TryResolve<ChildStatus>());
  c.equipStatus = container.TryResolve<IChildEquipStatus>();
  c.setting = HandleOf(container.TryResolve<GameSetting>());
  c.factory = HandleOf(container.TryResolve<PrefabPool>());
  c.buffs = HandleOf(container.TryResolve<BuffManager>());
  c.coins = HandleOf(container.TryResolve<CoinManager>());
  c.statistics = HandleOf(container.TryResolve<GameDataMgr>());
  c.upload = container.TryResolve<IUserBehaviorUpload>();
  SetCollaborators(std::move(c));
}

void GrandmaShop::Start() {
  // Must come before initGoods, which leaves the shelves empty without a table. The pointer leads
  // into the settings' own table and is not owned here.
  if (GameSetting* s = c_.setting.Get()) config = &s->gameGoodsConfigContainer;
  initGoods();
  hasWatchTv_ = false;
  checkBuffInfo();
}

float GrandmaShop::RollUpTo(float max) const {
  if (roll_) return roll_(max);
  return engine().random().Range(0.0f, max);
}

// A weighted draw without repeats. With rates 5, 3 and 2 the sum is 10; a roll of 6 leaves 1 after
// the first row and -2 after the second, so the second is taken and the next roll runs to 7 over
// the other two. This relies on sumRate being the total of the rates. The result can be shorter
// than count when the rows run out, and its pointers lead into the table, which must outlive them.
std::vector<const GameGoodsConfig*> GrandmaShop::getGameGoodsRandomNotRepeat(const GameGoodsConfigContainer& table,
                                                                             const std::set<std::string>& worn,
                                                                             int count, const Roll& roll) {
  float sum = table.sumRate;
  std::vector<const GameGoodsConfig*> excluded;
  auto isExcluded = [&](const GameGoodsConfig* row) {
    return std::find(excluded.begin(), excluded.end(), row) != excluded.end();
  };
  for (const std::string& item : worn) {
    // An empty entry would otherwise match a row that has no equipId and take it out of the draw.
    if (item.empty()) continue;
    auto it = std::find_if(table.configs.begin(), table.configs.end(),
                           [&](const GameGoodsConfig& row) { return row.equipId == item; });
    if (it == table.configs.end() || isExcluded(&*it)) continue;
    excluded.push_back(&*it);
    // The roll must span just the rows still in play, or high rolls would run past the last one
    // and pick nothing.
    sum -= static_cast<float>(it->rate);
  }
  std::vector<const GameGoodsConfig*> out;
  for (int n = 0; n < count; ++n) {
    // Repeated float subtraction can leave the sum slightly below zero, which would be no valid
    // upper end for a roll.
    float r = roll(std::max(sum, 0.0f));
    for (const GameGoodsConfig& row : table.configs) {
      if (isExcluded(&row)) continue;
      r -= static_cast<float>(row.rate);
      // Equality counts as a hit because a roll may equal the full sum; the last row must still
      // catch it.
      if (r <= 0) {
        out.push_back(&row);
        excluded.push_back(&row);
        sum -= static_cast<float>(row.rate);
        break;
      }
    }
  }
  return out;
}

void GrandmaShop::WritePrice(GameObject& tag, int price) {
  if (Text* text = tag.GetComponentInChildren<Text>(true)) text->SetText(std::to_string(price));
}

void GrandmaShop::initGoods() {
  goodsObjects.clear();
  if (!config) {
    log::Warn("[GrandmaShop].[initGoods]: no goods table; the shelves stay empty");
    return;
  }
  static const std::set<std::string> kNone;
  IChildEquipStatus* equip = c_.equipStatus.get();
  const auto rows = getGameGoodsRandomNotRepeat(*config, equip ? equip->equipSet() : kNone, kGoodsCount,
                                                [this](float max) { return RollUpTo(max); });
  PrefabPool* factory = c_.factory.Get();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const GameGoodsConfig& row = *rows[i];
    GameObject* shelf = i < goodsPositions.size() ? goodsPositions[i].Get() : nullptr;
    // A row that cannot be placed leaves its own shelf empty; the later rows keep their index and
    // do not move up.
    if (!factory || !shelf) continue;
    GameObject* made = factory->createGameGoods(row.goodsType);
    if (!made) continue;
    made->transform().SetParent(&shelf->transform(), false);
    made->transform().SetLocalPosition({0, 0, 0});
    made->SetActive(true);
    Goods* goods = made->GetComponent<Goods>();
    if (!goods) {
      log::Warn("[GrandmaShop].[initGoods]: template of ", EnumName(row.goodsType), " has no Goods");
      continue;
    }
    if (GameObject* tag = i < priceTags.size() ? priceTags[i].Get() : nullptr) {
      WritePrice(*tag, GetGoodsSale(row));
      // buyGoods hides the tag through this handle when the goods is sold.
      goods->priceTag = tag->GetHandle();
    }
    goods->goodsConfig = row;
    goodsObjects.push_back(goods->GetHandle<Goods>());
  }
}

// The price climbs with each earlier purchase of the same type, and the discount applies to the
// whole. With price 15, upgradePrice 5, two bought and a discount of 0.5 it is 0.5 * 25 = 12.5,
// rounded down to 12. Without a status the count of purchases is taken as 0.
int GrandmaShop::GetGoodsSale(const GameGoodsConfig& goodsConfig) const {
  int bought = 0;
  if (ChildStatus* s = c_.status.Get()) bought = s->getGoodsStatus(goodsConfig.goodsType);
  return static_cast<int>(
      std::floor(goodsDiscount * (goodsConfig.price + goodsConfig.upgradePrice * static_cast<float>(bought))));
}

// Sold goods are no longer in the list and give nullptr. The pointer leads into the goods
// component itself, so use it at once and do not keep it.
const GameGoodsConfig* GrandmaShop::getGoodsConfigById(const std::string& id) const {
  for (const auto& h : goodsObjects)
    if (Goods* g = h.Get(); g && g->id == id) return &g->goodsConfig;
  return nullptr;
}

void GrandmaShop::buyGoods(const std::string& id, int runCoinCount) {
  for (auto it = goodsObjects.begin(); it != goodsObjects.end(); ++it) {
    Goods* goods = it->Get();
    // A price equal to runCoinCount is affordable. A match that costs too much is passed over, and
    // if nothing fits the call ends without an event.
    if (!goods || goods->id != id || GetGoodsSale(goods->goodsConfig) > runCoinCount) continue;
    // The row outlives the goods' object for the listeners and the report.
    const GameGoodsConfig row = goods->goodsConfig;
    goods->gameObject().SetActive(false);
    if (GameObject* tag = goods->priceTag.Get()) tag->SetActive(false);
    // The entry goes before the event is raised, so a listener that looks it up no longer finds
    // it. Erasing also invalidates the iterator, which is why the loop must return and not go on.
    goodsObjects.erase(it);
    OnBuySuccessInApoShop.Raise(row);
    if (auto* upload = c_.upload.get())
      upload->BuyGrandmaShop(std::string(EnumName(row.goodsType)), 1, static_cast<int>(row.price));
    if (AudioEngine* audio = AudioEngine::Of(engine()))
      audio->PostEvent(SoundIds::EVENTS::PLAY_PURCHASE_ITEM, &gameObject());
    if (GameDataMgr* stats = c_.statistics.Get()) stats->AddGrandmaPurchaseCount();
    return;
  }
}

void GrandmaShop::SetGoodsDiscount(float discount) {
  goodsDiscount = discount;
  ResetGoodsPrice();
}

void GrandmaShop::ResetGoodsPrice() {
  // Goes by shelf and not by goodsObjects, whose indexes stop matching the shelves once something
  // is sold. Sold goods stay under their shelf but inactive, so the search takes an active one.
  for (std::size_t i = 0; i < goodsPositions.size(); ++i) {
    GameObject* shelf = goodsPositions[i].Get();
    if (!shelf) continue;
    Goods* goods = nullptr;
    for (Goods* g : shelf->GetComponentsInChildren<Goods>(false))
      if (g->gameObject().activeInHierarchy()) {
        goods = g;
        break;
      }
    if (!goods) continue;
    if (GameObject* tag = i < priceTags.size() ? priceTags[i].Get() : nullptr) {
      WritePrice(*tag, GetGoodsSale(goods->goodsConfig));
      goods->priceTag = tag->GetHandle();
    }
  }
}

void GrandmaShop::checkBuffInfo() {
  BuffManager* buffs = c_.buffs.Get();
  if (!buffs) return;
  const int bonus = static_cast<int>(buffs->getSumEffectByProperty(BuffEffectType::TunnelAddCoin));
  if (bonus != 0)
    if (CoinManager* coins = c_.coins.Get()) coins->changeRunCoin(bonus);
  // The buff is used up here: it is removed once the shop has started, whether or not there was a
  // bonus.
  if (buffs->hasBuff(BuffEffectType::NextRoomCart)) buffs->removeBuff(BuffEffectType::NextRoomCart);
}

}  // namespace hw
