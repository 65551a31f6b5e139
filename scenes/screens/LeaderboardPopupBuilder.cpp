/*
 * Builds the league-change popup: a dimmed full-screen root, a frame with trophy and title, and
 * the list. The list's viewport and the "YouLayer" node share the same centre and size, so a
 * height in one matches the same height in the other; moving or resizing one means doing the same
 * to the other. Rows come from the shared leaderboard template, which is kept outside the scrolled
 * content.
 */
#include "scenes/screens/LeaderboardPopupBuilder.h"

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/screens/LeaderBoardUIBuilder.h"
#include "scenes/screens/ScreenWidgets.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kCentre{0.5f, 0.5f};

}  // namespace

LeaderboardPopup& BuildLeaderboardPopup(platform::Transform& parent) {
  platform::GameObject& root = Stretched(parent, "LeaderboardPopup");
  auto& dim = root.AddComponent<platform::Image>();
  dim.color = Palette::Dim;
  auto& popup = root.AddComponent<LeaderboardPopup>();
  platform::Transform& t = root.transform();

  // Trophy, title, list and climbing layer are children of the frame and move with it; the row
  // template and the banner node hang from the root.
  platform::Image& frame = Picture(t, "Frame", kCentre, {0, 60}, {1000, 1040}, Palette::Panel, "UI/RoundedPanel");
  platform::Transform& f = frame.transform();
  popup.imgLeagueBG = &Picture(f, "Trophy", {0.5f, 1}, {0, -110}, {150, 150}, Palette::Yellow, "Icons/Trophy")
                           .gameObject();
  popup.lblTitle = &Label(f, "Title", "NEW RANK!", 76, {0.5f, 1}, {0, -235}, {900, 100}, Palette::Yellow);

  // Seven rows of 85 show at once: the climb's arithmetic places the player fourth from the top.
  platform::Image& viewport = Picture(f, "Scroll", kCentre, {0, -150}, {940, 7 * LeaderboardPopup::RowHeight},
                                      platform::Color(0, 0, 0, 0.3f));
  // Seven rows of 85 make 595 units. The fourth row's centre lies at 3.5 x 85 = 297.5, exactly
  // half of that, so the player stands in the middle with three rows on either side.
  viewport.raycastTarget = true;
  auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
  // Without inertia the list stops when a drag ends and does not coast on from the position it was
  // left at.
  scroll.inertia = false;
  platform::GameObject& content = Node(viewport.transform(), "Content", {0.5f, 1}, {0, 0}, {0, 0});
  auto* rect = content.GetComponent<platform::RectTransform>();
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  auto& layout = content.AddComponent<platform::VerticalLayoutGroup>();
  layout.childControlWidth = true;
  layout.childForceExpandHeight = false;
  layout.fitContentHeight = true;
  scroll.content = &content;
  popup.scroll = &scroll;
  popup.content = &content;
  // Over the list and outside its clipping: the player's climbing copy.
  popup.youParent = &Node(f, "YouLayer", kCentre, {0, -150}, {940, 7 * LeaderboardPopup::RowHeight});

  // Built with the same RowHeight that sizes the viewport, so a changed constant still shows seven
  // whole rows.
  LeaderboardItem& row = BuildLeaderboardRow(t, 920, LeaderboardPopup::RowHeight);
  row.fntColorActive = platform::Color::White();
  popup.pfbItem = &row;
  popup.adsBanner = &Node(t, "AdsBanner", {0.5f, 0}, {0, 80}, {1080, 160});
  root.SetActive(false);
  return popup;
}

}  // namespace Brinehold::Skyvolt
