// The panels' object templates, by resources path:
//   "NoticeText/NoticeText": the floating notice. Its root holds a screen canvas drawn above every
//     screen and popup (sorting order NoticeSortingOrder) and the NoticeText component; the text
//     itself is made by the first notice.
#pragma once

namespace Brinehold::Skyvolt {

constexpr int NoticeSortingOrder = 500;   // canvas order of the notice: over every screen and popup

// Registers every panel template (idempotent).
void RegisterPanelTemplates();

}  // namespace Brinehold::Skyvolt
