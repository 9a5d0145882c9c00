/*
 * Keeps a text in step with the coin manager's run caps. Injection subscribes to changes and shows
 * the current amount at once, and the text is looked up on first need.
 */
#include "run/hud/GameBottleCapUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "run/coin/CoinManager.h"

namespace hw {

void GameBottleCapUI::FindText() {
  // Makes repeated calls cheap once the text is found; until then each call searches and warns
  // again.
  if (text_) return;
  Transform* child = transform().Find("Text");
  Text* text = child ? child->gameObject().GetComponent<Text>() : nullptr;
  if (text)
    text_ = text->GetHandle<Text>();
  else
    log::Warn("[GameBottleCapUI].[Awake]: no \"Text\" child with a text; the caps are not shown");
}

void GameBottleCapUI::InitDP(Container& container) { SetCoinManager(HandleOf(container.TryResolve<CoinManager>())); }

void GameBottleCapUI::SetCoinManager(Handle<CoinManager> coins) {
  coins_ = std::move(coins);
  // Dropped before the null check, so setting an empty manager also ends the old subscription.
  changed_.Disconnect();
  CoinManager* c = coins_.Get();
  if (!c) return;
  changed_ = c->onChangeRunCoinEvent.Subscribe([this](int caps) { Show(caps); });
  // The event reports only changes, so the starting amount is read here.
  Show(c->getRunCoin());
}

void GameBottleCapUI::Show(int caps) {
  // Injection may come before Awake, so the lookup cannot be left to Awake alone.
  if (!text_) FindText();
  if (Text* text = text_.Get()) text->SetText(std::to_string(caps));
}

}  // namespace hw
