/*
 * Assembles the top bar: a centred level label, a cash counter on the left, and a button beside it
 * for adding cash. The counter object carries both the currency listener and the component that
 * aims flying coins at its icon. The coins live in a separate full-size layer on the root canvas,
 * cloned from a hidden template coin.
 */
#include "scenes/screens/TopGUICtrlBuilder.h"

#include "scenes/screens/ScreenWidgets.h"
#include "platform/ui/Canvas.h"
#include "screens/AddCurrencyButton.h"
#include "screens/CashFlyToCounter.h"
#include "screens/CurrencyListener.h"
#include "screens/ItemCollectEffect.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;

}  // namespace

TopGUICtrl& BuildTopGUICtrl(platform::Transform& parent) {
  platform::GameObject& root = Node(parent, "TopGUI", {0.5f, 1}, {0, -75}, {1080, 150});
  // With both anchors on the top edge and a width delta of 0, the bar follows its parent's width
  // at a fixed height of 150.
  if (auto* rect = root.GetComponent<platform::RectTransform>()) {
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 150};
  }
  auto& top = root.AddComponent<TopGUICtrl>();
  platform::Transform& t = root.transform();

  top.levelTxt = &Label(t, "Level", "Level 1", 64, {0.5f, 0.5f}, {0, 0}, {420, 90});

  platform::GameObject& cash = Node(t, "Cash", {0, 0.5f}, {200, 0}, {340, 100});
  Picture(cash.transform(), "Back", {0.5f, 0.5f}, {0, 0}, {340, 100}, platform::Color(0, 0, 0, 0.45f), "UI/RoundedPanel");
  platform::Image& icon =
      Picture(cash.transform(), "Icon", {0, 0.5f}, {50, 0}, {76, 76}, platform::Color::White(), "Icons/Cash");
  auto& counter = cash.AddComponent<CurrencyListener>();
  counter.currencyText = &Label(cash.transform(), "Amount", "0", 56, {0.5f, 0.5f}, {40, 0}, {240, 80});
  top.moneyCurr = &cash;

  // Cash taken on the road flies into the icon: the coins fly on the root canvas, over every screen.
  platform::Transform* canvas = &parent;
  // Walks up through all ancestors without stopping at the first hit, so the topmost root canvas
  // wins. If none is found, the coin layer goes under the parent itself.
  for (platform::Transform* t = &parent; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<platform::Canvas>(); c && c->isRootCanvas()) canvas = t;
  platform::GameObject& flight = Stretched(*canvas, "CashFly");
  auto& effect = flight.AddComponent<ItemCollectEffect>();
  platform::Image& coin = Picture(flight.transform(), "Coin", {0, 0}, {0, 0}, {64, 64}, platform::Color::White(), "Icons/Cash");
  // Coins in flight must not swallow touches meant for the widgets beneath them.
  coin.raycastTarget = false;
  coin.gameObject().SetActive(false);
  effect.itemTemplate = &coin.gameObject();
  cash.AddComponent<CashFlyToCounter>().icon = icon.gameObject().GetComponent<platform::RectTransform>();

  platform::Button& add = TextButton(t, "AddCash", "+", {0, 0.5f}, {420, 0}, {80, 80}, Palette::Green, 64);
  add.gameObject().AddComponent<AddCurrencyButton>();
  return top;
}

}  // namespace Brinehold::Skyvolt
