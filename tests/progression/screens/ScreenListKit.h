#pragma once
// The achievement and catalogue screens built in code the way their templates build them, on
// an in-memory save: an overlay canvas, the screen with its list, close button and reward
// popup, and cells made from a template registered by code.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "run/ui/CommonRewardUI.h"
#include "tests/progression/equip/StoreFixture.h"

namespace hw::test {

class ScreenListFixture : public StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    canvas = engine.CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
  }

  GameObject* Child(GameObject& parent, const std::string& name, bool active = true) {
    GameObject* g = engine.CreateGameObject(name, &parent.transform());
    g->AddComponent<RectTransform>();
    g->SetActive(active);
    return g;
  }
  template <class T>
  T* Part(GameObject& parent, const std::string& name, bool active = true) {
    return Child(parent, name, active)->AddComponent<T>();
  }
  // A screen object under the canvas, hidden, with a list tall enough to show every row.
  GameObject* ScreenObject(const std::string& name) {
    GameObject* g = Child(*canvas, name, false);
    g->GetComponent<RectTransform>()->sizeDelta = {1000, 4000};
    GameObject* l = Child(*g, "List");
    l->GetComponent<RectTransform>()->anchorMin = {0, 0};
    l->GetComponent<RectTransform>()->anchorMax = {1, 1};
    list = l->AddComponent<RecyclingList>();
    return g;
  }
  CommonRewardUI* Popup(GameObject& screen) {
    GameObject* g = Child(screen, "RewardPopup", false);
    auto* popup = g->AddComponent<CommonRewardUI>();
    popup->icon = Part<Image>(*g, "Icon")->GetHandle<Image>();
    popup->rewardCount = Part<Text>(*g, "Count")->GetHandle<Text>();
    popup->closeBtn = Part<Button>(*g, "Close")->GetHandle<Button>();
    popup->bottleCapImg = "ui_bottle_cap";
    return popup;
  }
  template <class T>
  T* Cell(int index) {
    GameObject* g = list->CellAt(index);
    return g ? g->GetComponent<T>() : nullptr;
  }
  static bool Active(const Handle<GameObject>& h) { return h.Get() && h.Get()->activeSelf(); }
  template <class T>
  static bool Active(const Handle<T>& h) {
    return h.Get() && h.Get()->gameObject().activeSelf();
  }

  GameObject* canvas = nullptr;
  RecyclingList* list = nullptr;
};

}  // namespace hw::test
