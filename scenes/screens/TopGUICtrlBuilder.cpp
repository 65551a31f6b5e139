#include "scenes/screens/TopGUICtrlBuilder.h"

#include "scenes/screens/ScreenWidgets.h"
#include "screens/AddCurrencyButton.h"
#include "screens/CurrencyListener.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;

}  // namespace

TopGUICtrl& BuildTopGUICtrl(platform::Transform& parent) {
  platform::GameObject& root = Node(parent, "TopGUI", {0.5f, 1}, {0, -75}, {1080, 150});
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
  Picture(cash.transform(), "Icon", {0, 0.5f}, {50, 0}, {76, 76}, platform::Color::White(), "Icons/Cash");
  auto& counter = cash.AddComponent<CurrencyListener>();
  counter.currencyText = &Label(cash.transform(), "Amount", "0", 56, {0.5f, 0.5f}, {40, 0}, {240, 80});
  top.moneyCurr = &cash;

  platform::Button& add = TextButton(t, "AddCash", "+", {0, 0.5f}, {420, 0}, {80, 80}, Palette::Green, 64);
  add.gameObject().AddComponent<AddCurrencyButton>();
  return top;
}

}  // namespace Brinehold::Skyvolt
