/*
 * Assembles the end-of-run screen from two panels, the run summary with its multiplier dial and
 * the upgrade offer, and stores pointers to their widgets in the components that drive them. The
 * builders only lay out and connect; no click handler is added here. The dial's marks, colours and
 * multipliers come from one table of angle ranges, which the dial's component receives too, so
 * what is drawn matches what is paid. The screen and both panels end up inactive, so showing the
 * screen alone reveals neither panel.
 */
#include "scenes/screens/EndGameUIBuilder.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/DialArrow.h"
#include "screens/EndGameInfoUI.h"
#include "screens/EndGameOfferUI.h"
#include "screens/ProgesstionEndGame.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// The dial's ranges: the arrow swings 60 degrees either side; the middle pays most.
const std::vector<CustomAngle>& DialRanges() {
  // Each entry is start angle, end angle and multiplier, in degrees away from the middle, valid
  // for both sides. Each range starts where the one before ends, so there are no gaps. The last
  // ends at 61, just past the swing of 60, so an arrow at full swing still falls inside it.
  static const std::vector<CustomAngle> ranges = {{0, 14, 5}, {14, 36, 3}, {36, 61, 2}};
  return ranges;
}

// Tests run from the highest multiple down, so 5 gives green, 3 orange and 2 blue; a new multiple
// takes the colour of the nearest threshold below it.
platform::Color RangeColor(float multiple) {
  if (multiple >= 5) return Palette::Green;
  if (multiple >= 3) return Palette::Orange;
  return Palette::Blue;
}

// The dial: coloured marks along an arc with their multipliers, and the arrow standing on its hub.
ProgesstionEndGame& BuildDial(platform::Transform& parent) {
  // Its hub 370 down the bonus, the marks' arc reaching up to 20 under the bonus's top.
  platform::GameObject& dial = Node(parent, "Dial", kTop, {0, -200}, {720, 400});
  auto& progress = dial.AddComponent<ProgesstionEndGame>();
  progress.angleMutilple = DialRanges();
  progress.angle = 60;
  progress.duration = 1.5f;
  constexpr float radius = 300;
  const vec2 hub(0, -170);
  // Makes five marks: x5, x3 and x2 on the first pass, then x3 and x2 on the second. textMultiple
  // is filled in this same order.
  for (int side : {-1, 1}) {
    for (const CustomAngle& range : DialRanges()) {
      if (side > 0 && range.startAngle == 0) continue;  // the middle range is one mark
      const float mid = 0.5f * (range.startAngle + range.endAngle) * side;
      // The middle range is pinned to 0, since its mid of 7 degrees would put the mark off centre.
      // Positive angles turn counter-clockwise from straight up: 14 to 36 with side 1 gives 25
      // degrees, about (-127, 272) from the hub.
      const float a = (range.startAngle == 0 ? 0 : mid) * glm::pi<float>() / 180.0f;
      const vec2 at = hub + radius * vec2(-std::sin(a), std::cos(a));
      const std::string name = fmt::format("Mark{}x{}", side < 0 ? "L" : "R", range.valueMutiple);
      platform::Image& mark = Picture(dial.transform(), name, kCentre, at, {150, 96}, RangeColor(range.valueMutiple),
                                      "UI/RoundedPanel");
      mark.preserveAspect = false;
      progress.textMultiple.push_back(
          &Label(mark.transform(), "Label", fmt::format("x{}", range.valueMutiple), 54, kCentre, {0, 0}, {150, 96}));
    }
  }
  platform::GameObject& arrow = Node(dial.transform(), "Arrow", kCentre, hub + vec2(0, 115), {40, 230});
  auto& needle = arrow.AddComponent<DialArrow>();
  needle.color = Palette::Yellow;
  needle.raycastTarget = false;
  // The arrow turns about its foot: its rectangle's pivot is its bottom centre.
  arrow.GetComponent<platform::RectTransform>()->pivot = {0.5f, 0};
  // The position applies to the pivot, which is now the foot, so it must be set again to the hub.
  // With the earlier offset of 115, half the arrow's length, the arrow would float above it.
  arrow.GetComponent<platform::RectTransform>()->anchoredPosition = hub;
  // Added after the arrow so that it is drawn over the arrow's foot.
  Picture(dial.transform(), "Hub", kCentre, hub, {60, 60}, platform::Color::White(), "UI/Circle")
      .preserveAspect = false;
  progress.arrowMutiple = &arrow;
  return progress;
}

// Returns the summary hidden, with its texts holding only starting values.
EndGameInfoUI& BuildSummary(platform::Transform& parent) {
  PanelParts parts = PanelLook::Build(parent, "EndGameInfoUI", "VICTORY!", {960, 1380});
  auto& info = parts.root->AddComponent<EndGameInfoUI>();
  PanelLook::Attach(info, parts);
  platform::Transform& body = parts.body->transform();
  info.titleLevel = &Label(body, "Level", "LEVEL 1 COMPLETED", 60, kTop, {0, -70}, {900, 80}, Palette::Yellow);
  Picture(body, "CashIcon", kTop, {-130, -180}, {90, 90}, platform::Color::White(), "Icons/Cash");
  info.moneyTxt = &Label(body, "Cash", "+0", 84, kTop, {40, -180}, {400, 110});

  // The bonus fills the body under the cash line: offsets place a node's centre, so its 900 high
  // box is centred 450 below the top it should have (330 down the body).
  platform::GameObject& bonus = Node(body, "Bonus", kTop, {0, -330 - 450}, {900, 900});
  info.bonusUI = &bonus;
  info.progesstionEndGame = &BuildDial(bonus.transform());
  Picture(bonus.transform(), "AdCashIcon", kTop, {-150, -470}, {80, 80}, platform::Color::White(), "Icons/Cash");
  info.getADMoneyTxt = &Label(bonus.transform(), "AdMoney", "0", 80, kTop, {30, -470}, {360, 100}, Palette::Yellow);
  // A child of the bonus, so it shows and hides with the dial, while "Next" sits on the body and
  // is switched separately. Its own caption is empty because the icon and a shifted label take
  // that place.
  platform::Button& claim = TextButton(bonus.transform(), "ClaimX", "", kTop, {0, -620}, {620, 170}, Palette::Purple);
  Picture(claim.transform(), "AdIcon", kCentre, {-200, 0}, {90, 90}, platform::Color::White(), "Icons/Ad");
  Label(claim.transform(), "Caption", "CLAIM x", 66, kCentre, {40, 0}, {420, 100});
  info.endGameOffer = &claim;
  info.continueButton = &TextButton(body, "Next", "NO, THANKS", kBottom, {0, 70}, {460, 110}, Palette::PanelLight, 48);
  info.continueButton->gameObject().SetActive(false);  // shown timeShowContinue after the bonus opens
  parts.root->SetActive(false);
  return info;
}

// Carries one row's widgets from BuildOfferRow to BuildOffer. The pointers do not own anything;
// the widgets belong to the scene's objects.
struct OfferRow {
  platform::Button *cash = nullptr, *ad = nullptr;
  platform::Text *price = nullptr, *level = nullptr, *adLevel = nullptr;
};

// One upgrade of the offer: its title and picture, then the cash button or, once the cash runs short,
// the video button in the same place.
OfferRow BuildOfferRow(platform::Transform& body, const std::string& key, const std::string& title,
                       const std::string& picture, float y) {
  OfferRow row;
  platform::GameObject& slot = Node(body, key + "Row", kTop, {0, y}, {880, 300});
  Picture(slot.transform(), key + "Back", kCentre, {0, 0}, {880, 300}, Palette::PanelLight, "UI/RoundedPanel")
      .preserveAspect = false;
  Picture(slot.transform(), "Icon", kCentre, {-330, 30}, {150, 150}, platform::Color::White(), picture);
  Label(slot.transform(), "Title", title, 52, kCentre, {-330, -95}, {260, 60});
  row.cash = &TextButton(slot.transform(), key + "Button", "", kCentre, {140, 0}, {520, 240}, Palette::Green);
  row.level = &Label(row.cash->transform(), "Level", "Level 1", 44, kTop, {0, -55}, {480, 60}, Palette::Yellow);
  Picture(row.cash->transform(), "CashIcon", kBottom, {-110, 65}, {70, 70}, platform::Color::White(), "Icons/Cash");
  row.price = &Label(row.cash->transform(), "Price", "$100", 70, kBottom, {40, 65}, {300, 90});
  // Same position and size as the cash button, so just one of the two should be active at a time.
  row.ad = &TextButton(slot.transform(), key + "AdButton", "", kCentre, {140, 0}, {520, 240}, Palette::Purple);
  row.adLevel = &Label(row.ad->transform(), "Level", "Level 1", 44, kTop, {0, -55}, {480, 60}, Palette::Yellow);
  Picture(row.ad->transform(), "AdIcon", kBottom, {-100, 65}, {80, 80}, platform::Color::White(), "Icons/Ad");
  Label(row.ad->transform(), "Free", "FREE", 66, kBottom, {40, 65}, {260, 90});
  // Created later, the video button would otherwise cover the cash button from the start.
  row.ad->gameObject().SetActive(false);
  return row;
}

EndGameOfferUI& BuildOffer(platform::Transform& parent) {
  PanelParts parts = PanelLook::Build(parent, "EndGameOfferUI", "UPGRADES", {960, 1180});
  auto& offer = parts.root->AddComponent<EndGameOfferUI>();
  PanelLook::Attach(offer, parts);
  platform::Transform& body = parts.body->transform();
  // Rows are 300 high and centred 340 apart, which leaves a gap of 40: this one spans 50 to 350
  // below the body's top, the next 390 to 690.
  OfferRow range = BuildOfferRow(body, "FireRange", "RANGE", "Icons/Arrow", -200);
  offer.fireRangeButton = range.cash;
  offer.fireRangeAdButton = range.ad;
  offer.fireRangeValueTxt = range.price;
  offer.fireRangeLevelTxt = range.level;
  offer.fireRangeAdLevelTxt = range.adLevel;
  OfferRow income = BuildOfferRow(body, "Income", "INCOME", "Icons/Cash", -540);
  offer.incomeButton = income.cash;
  offer.incomeAdButton = income.ad;
  offer.incomeValueTxt = income.price;
  offer.incomeLevelTxt = income.level;
  offer.incomeAdLevelTxt = income.adLevel;
  offer.skipButton = &TextButton(body, "Skip", "CONTINUE", kBottom, {0, 90}, {560, 150}, Palette::Blue, 60);
  parts.root->SetActive(false);
  return offer;
}

}  // namespace

// The screen's node comes first because both panels are built under it. It is hidden last, once
// both references are set.
EndGameUI& BuildEndGameUI(platform::Transform& parent) {
  platform::GameObject& screen = Stretched(parent, "EndGameUI");
  auto& endGame = screen.AddComponent<EndGameUI>();
  endGame.endGameInfoUI = &BuildSummary(screen.transform());
  endGame.endGameOfferUI = &BuildOffer(screen.transform());
  screen.SetActive(false);
  return endGame;
}

}  // namespace Brinehold::Skyvolt
