/*
 * Paints the level strip from the saved level. InitData walks the cells, CellLevel numbers them,
 * and comparing that number with the player's level picks picture and tint. The cell that matches
 * also goes through ShowReward.
 */
#include "screens/ProgressionUI.h"

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/render/PictureRegistry.h"

namespace Brinehold::Skyvolt {

long long ProgressionUI::CellLevel(long long L, int i) {
  if (L < 1) L = 1;
  // At L = 7 cells 1 to 4 give 5, 6, 7, 8; at L = 2 they give 1, 2, 3, 4.
  return L < 4 ? i : L + (i - 3);
}

void ProgressionUI::InitData() {
  long long L = Zelk::UserData::CurrentLevel();
  if (L < 1) L = 1;
  for (size_t k = 0; k < allElement.size(); ++k) {
    ElementProgressionUI* element = allElement[k].get();
    // An empty cell still uses up its position, so later cells keep their numbers.
    if (!element) continue;
    int i = static_cast<int>(k) + 1;
    long long level = CellLevel(L, i);
    bool current = level == L;
    const auto& bg = current ? yellowImg : level < L ? blueImg : blackImg;
    platform::Color tint = current ? yellowColor : level < L ? blueColor : blackColor;
    element->InitData(bg, level, tint);
    if (current) ShowReward(*element, level);
  }
}

void ProgressionUI::ShowReward(ElementProgressionUI& element, long long level) {
  if (!showSpecialImg) return;
  const GameData* data = GameData::Ins();
  // The lookup takes an int, so larger levels stop here, before the cast could change them.
  if (!data || level > INT32_MAX) return;
  std::string picture;
  if (!data->levelProgesstionData.GetSpecialSprite(static_cast<int>(level), picture) || picture.empty()) return;
  std::shared_ptr<platform::Sprite> sprite = platform::PictureRegistry::Get(picture);
  if (!sprite) return;
  element.InitRewardAds(sprite);
  element.ScaleImg();
}

void ProgressionUI::RemapReferences(const platform::CloneMap& map) {
  for (auto& e : allElement) e = map.Remap(e);
}

}  // namespace Brinehold::Skyvolt
