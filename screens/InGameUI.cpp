/*
 * Keeps the in-run panel in step with the save and with progress events. Start hooks up the
 * buttons and draws the bar from the save; later OnInitPlaneProgression events redraw it through
 * InitProgression, and both paths end in ShowModels. The offer buttons depend on the saved level
 * and on what was already taken. An offer's click starts a rewarded video, and its reward callback
 * hides the button, writes the save and then dispatches the event for the rest of the game.
 */
#include "screens/InGameUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureRegistry.h"
#include "screens/ScreenServices.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

namespace {

using Zelk::UserData;

void SetShown(const platform::Handle<platform::Button>& button, bool shown) {
  if (platform::Button* b = button.get()) b->gameObject().SetActive(shown);
}

// The catalogue's model at a saved position, kept inside the table (a save may hold any number).
int ModelPosition(const GameData& data, int planeLevel) {
  int count = static_cast<int>(data.PlaneData.data.size());
  // An empty table has to leave here: the clamp below would get an upper bound of -1, under its
  // lower bound of 0, which std::clamp does not allow. With 5 models, a saved 9 becomes 4 and a
  // saved -2 becomes 0.
  if (count == 0) return 0;
  return std::clamp(planeLevel, 0, count - 1);
}

}  // namespace

void InGameUI::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnInitPlaneProgression>(
      this, [this](const EventDefine::OnInitPlaneProgression& e) { InitProgression(e.year, e.nextYear); }, true);
  if (platform::Button* b = settingBtn.get()) b->onClick.AddListener([this] { OnSettingClick(); });
  if (platform::Button* b = droneBtn.get()) b->onClick.AddListener([this] { GetDrone(); });
  if (platform::Button* b = doublePlaneBtn.get()) b->onClick.AddListener([this] { GetDoublePlane(); });
  CheckButtonInGame();

  if (platform::Slider* slider = planeProgressionSlider.get()) slider->maxValue = 10;
  const GameData* data = GameData::Ins();
  if (!data) return;
  int position = ModelPosition(*data, UserData::PlaneLevel());
  // The total year is the model's own first year plus the years bought. For a model of year 1900
  // with 3 years added, the text reads 1903 and the bar stands at 3 of 10.
  float base = data->PlaneData.data.empty() ? 0 : data->PlaneData.data[position].year;
  float added = static_cast<float>(UserData::YearAdded());
  PlaneInfo current = data->PlaneData.GetDataPlaneYear(base);
  ShowModels(current.level, base + added, added);
}

// Here nextYear is the first year of the current model, not of the following one: it selects the
// model, and its distance to year fills the bar. InitProgression(1903, 1900) puts the bar at 3.
void InGameUI::InitProgression(float year, float nextYear) {
  const GameData* data = GameData::Ins();
  if (!data) return;
  PlaneInfo current = data->PlaneData.GetDataPlaneYear(nextYear);
  ShowModels(current.level, year, year - nextYear);
}

void InGameUI::ShowModels(int currentLevel, float totalYear, float slider) {
  const GameData* data = GameData::Ins();
  if (!data) return;
  PlaneInfo current = data->PlaneData.GetPlaneInfo(currentLevel);
  // At the last model there is no next one: it shows itself again.
  PlaneInfo next = data->PlaneData.GetDataPlane(currentLevel + 1, ModelPosition(*data, currentLevel));
  if (platform::Image* image = planeImg[0].get()) image->sprite = platform::PictureRegistry::Get(current.icon2D);
  if (platform::Image* image = planeImg[1].get()) image->sprite = platform::PictureRegistry::Get(next.icon2D);
  // The total is rounded down, so a year counts once it is complete: 1903.7 reads 1903.
  if (platform::Text* text = yearProgressionTxt[0].get())
    text->text = fmt::format("{}", static_cast<long long>(std::floor(static_cast<double>(totalYear))));
  if (platform::Text* text = yearProgressionTxt[1].get()) text->text = fmt::format("{}", next.year);
  if (platform::Slider* bar = planeProgressionSlider.get()) bar->SetValueWithoutNotify(slider);
}

// Without game data both thresholds are 0, so the offers then depend on the saved state alone. A
// drone offer of -1 means not taken yet; the reward raises it to 0, which keeps the button hidden
// on later calls.
void InGameUI::CheckButtonInGame() {
  const GameData* data = GameData::Ins();
  int L = UserData::CurrentLevel();
  int doubleFrom = data ? data->levelShowPopUp.levelActiveDoublePlaneOffer : 0;
  int droneFrom = data ? data->levelShowPopUp.levelActiveDroneOffer : 0;
  SetShown(doublePlaneBtn, UserData::PlaneDouble() <= 0 && L >= doubleFrom);
  SetShown(droneBtn, UserData::DroneOffer() == -1 && L >= droneFrom);
  SetShown(settingBtn, L > 1);
}

void InGameUI::OnSettingClick() {
  if (!settingGuard_.Allow()) return;
  if (platform::Engine::HasCurrent())
    if (UICtrl* ctrl = platform::Engine::Current().FindObjectOfType<UICtrl>()) ctrl->InitSettingPopup();
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnGamePause(true));
}

void InGameUI::GetDoublePlane() {
  if (!doubleGuard_.Allow()) return;
  ScreenServices::LogButtonClick("btn_double_ingame");
  auto* ads = Zelk::Api::Ads::AdsManager::Instance();
  if (!ads) return;
  // The video may outlast this panel, so the callback holds a handle and checks it before touching
  // the button. The saved plane and the event do not need the panel and go through either way.
  platform::Handle<InGameUI> self(this);
  ads->ShowRewardVideo(
      "temporary_double_plane_ingame",
      [self] {
        if (InGameUI* ui = self.get()) SetShown(ui->doublePlaneBtn, false);
        UserData::SetPlaneDouble(1);
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnCollectDouble{});
      },
      nullptr, true);
}

void InGameUI::GetDrone() {
  if (!droneGuard_.Allow()) return;
  ScreenServices::LogButtonClick("btn_drone_ingame");
  auto* ads = Zelk::Api::Ads::AdsManager::Instance();
  if (!ads) return;
  platform::Handle<InGameUI> self(this);
  ads->ShowRewardVideo(
      "temporary_drone_offer_ingame",
      [self] {
        if (InGameUI* ui = self.get()) SetShown(ui->droneBtn, false);
        // The level is read when the reward arrives, not at the click. The first drone takes it
        // from -1 to 0, and the event carries the same number that was saved.
        int level = UserData::DroneOffer() + 1;
        UserData::SetDroneOffer(level);
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnDroneCollected(level));
      },
      nullptr, true);
}

}  // namespace Brinehold::Skyvolt
