/*
 * Registers the builder that turns an empty root into the floating notice, adding its canvas first
 * and then the NoticeText component on the same object.
 */
#include "scenes/templates/PanelTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Canvas.h"
#include "screens/panels/NoticeText.h"

namespace Brinehold::Skyvolt {

void RegisterPanelTemplates() {
  platform::Templates::Register("NoticeText/NoticeText", [](platform::GameObject& root) {
    auto& canvas = root.AddComponent<platform::Canvas>();
    canvas.sortingOrder = NoticeSortingOrder;
    root.AddComponent<NoticeText>();
  });
}

}  // namespace Brinehold::Skyvolt
