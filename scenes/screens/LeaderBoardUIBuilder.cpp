/*
 * Builds the leaderboard tab and the row template that both leaderboards use. BuildLeaderboardRow
 * lays a row out from the width and height it is given, and BuildLeaderBoardUI calls it for its
 * own template after setting up the scroll view. The template stays outside the scrolled content,
 * so the list's layout does not count it as an entry.
 */
#include "scenes/screens/LeaderBoardUIBuilder.h"

#include "platform/render/PictureRegistry.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kCentre{0.5f, 0.5f};

}  // namespace

// Declared in the header and kept out of the unnamed namespace because the popup's builder calls
// it too. Text size and the rank column follow the height, while the name column follows the
// width.
LeaderboardItem& BuildLeaderboardRow(platform::Transform& parent, float width, float height) {
  platform::GameObject& row = Node(parent, "Row", kCentre, {0, 0}, {width, height});
  auto& item = row.AddComponent<LeaderboardItem>();
  // Slightly smaller than the row, which leaves 8 units between the backgrounds of neighbouring
  // rows.
  platform::Image& bg = Picture(row.transform(), "Background", kCentre, {0, 0}, {width - 12, height - 8},
                                platform::Color::White(), "UI/RoundedPanel");
  bg.preserveAspect = false;
  item.imgBG = &bg;
  // Rank numbers up to four digits fit their column; names start after it.
  float text = height * 0.42f;
  // For a height of 85 the text is 35.7 and this column about 82 wide. It starts 16 from the left
  // edge.
  float rankWidth = text * 2.3f;
  item.lblRank = &Label(row.transform(), "Rank", "1", text, {0, 0.5f}, {16 + rankWidth / 2, 0}, {rankWidth, height});
  // The name starts 16 after the rank column. In a 920 x 85 row that is about 114, and with a
  // width of 478 it ends near 592, clear of the star, which begins at 694.5. Labels are placed by
  // their centre, hence the half widths added below.
  float nameLeft = 32 + rankWidth, nameWidth = width * 0.52f;
  item.lblName = &Label(row.transform(), "Name", "", text, {0, 0.5f}, {nameLeft + nameWidth / 2, 0}, {nameWidth, height});
  item.lblName->alignment = platform::TextAnchor::MiddleLeft;
  Picture(row.transform(), "StarIcon", {1, 0.5f}, {-200, 0}, {height * 0.6f, height * 0.6f}, platform::Color::White(),
          "Icons/Star");
  item.lblStar = &Label(row.transform(), "Stars", "0", text, {1, 0.5f}, {-90, 0}, {150, height});
  // Both states get the same picture, so swapping them changes nothing visible until a different
  // one is assigned.
  item.sprItemDefault = platform::PictureRegistry::Get("UI/RoundedPanel");
  item.sprItemActive = item.sprItemDefault;
  row.SetActive(false);
  return item;
}

// The row background's tint tells the player's row apart (both rows share one panel picture).
LeaderBoardUI& BuildLeaderBoardUI(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "LeaderBoardUI");
  auto& back = root.AddComponent<platform::Image>();
  back.color = platform::Color::Hex(0x16203a);  // covers the home screen; takes its touches
  auto& board = root.AddComponent<LeaderBoardUI>();
  platform::Transform& t = root.transform();

  board.imgLeagueBG = &Picture(t, "LeagueBadge", {0.5f, 1}, {0, -280}, {200, 200}, Palette::Yellow, "Icons/Trophy")
                           .gameObject();
  board.lblTitle = &Label(t, "Title", "LEADERBOARD", 76, {0.5f, 1}, {0, -430}, {900, 100}, Palette::Yellow);

  platform::Image& viewport = Picture(t, "Scroll", {0.5f, 1}, {0, -1100}, {980, 1200}, platform::Color(0, 0, 0, 0.3f));
  viewport.raycastTarget = true;  // a drag anywhere on the list scrolls it
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  platform::GameObject& content = Node(viewport.transform(), "Content", {0.5f, 1}, {0, 0}, {0, 0});
  auto* rect = content.GetComponent<platform::RectTransform>();
  // The content spans the viewport's width and hangs from its top edge, so added rows extend it
  // downwards and rank order reads from the top.
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  auto& layout = content.AddComponent<platform::VerticalLayoutGroup>();
  // The layout sets the rows' width, and the content height follows the rows, which gives the
  // scroll view its range.
  layout.childControlWidth = true;
  layout.childForceExpandHeight = false;
  layout.fitContentHeight = true;
  scroll.content = &content;
  board.scroll = &scroll;
  board.content = &content;

  // The row height comes from LeaderBoardUI's constant, so template and panel code agree on it; a
  // separate number here could drift from positions worked out there.
  LeaderboardItem& row = BuildLeaderboardRow(t, 960, LeaderBoardUI::RowHeight);
  row.fntColorActive = platform::Color::White();
  board.pfbItem = &row;
  // An empty node that reserves 160 units along the bottom edge; nothing is drawn in it here.
  board.adsBanner = &Node(t, "AdsBanner", {0.5f, 0}, {0, 80}, {1080, 160});
  root.SetActive(false);
  return board;
}

}  // namespace Brinehold::Skyvolt
