/*
 * Turns the content's current size into whole-number spacing on enabling and writes it into one
 * layout group at most. Nothing here listens for later size changes, so a resized content gets new
 * spacing when the component is next enabled.
 */
#include "screens/panels/FixSpaceGroup.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

void FixSpaceGroup::OnEnable() {
  if (!(contentWidthStandard != 0)) {
    Zelk::Logs::LogError("[FixSpaceGroup] " + gameObject().name() + ": contentWidthStandard is 0");
    return;
  }
  platform::RectTransform* content = contentTrs ? contentTrs.get() : GetComponent<platform::RectTransform>();
  if (!content) return;
  spaceStandardRatio = spaceStandard / contentWidthStandard;
  const glm::vec2 size = content->size();
  // The cast cuts toward zero: standards of 20 and 1080 give a ratio of about 0.0185, so a content
  // width of 1300 yields 24.07 and a space of 24.
  const float xSpace = static_cast<float>(static_cast<int>(size.x * spaceStandardRatio));
  const float ySpace = static_cast<float>(static_cast<int>(size.y * spaceStandardRatio));

  // A horizontal group that does not expand its children's width is passed over, so a vertical or
  // grid group set beside it can still be chosen.
  if (horizontalLayoutGroup && horizontalLayoutGroup->childForceExpandWidth) {
    Zelk::Logs::Log(fmt::format("Content Size : {0} / {1} => {2}", size.x, size.x * spaceStandardRatio,
                                spaceStandardRatio));
    horizontalLayoutGroup->padding.left = horizontalLayoutGroup->padding.right = xSpace;
    horizontalLayoutGroup->spacing = xSpace;
  } else if (verticalLayoutGroup && verticalLayoutGroup->childForceExpandHeight) {
    verticalLayoutGroup->padding.top = verticalLayoutGroup->padding.bottom = ySpace;
    verticalLayoutGroup->spacing = ySpace;
  } else if (gridLayoutGroup) {
    // With neither flag set the grid keeps its own values.
    if (isFixXSpace) {
      gridLayoutGroup->spacing = {xSpace, gridLayoutGroup->spacing.y};
      gridLayoutGroup->padding.left = gridLayoutGroup->padding.right = xSpace;
    } else if (isFixYSpace) {
      gridLayoutGroup->spacing = {gridLayoutGroup->spacing.x, ySpace};
      gridLayoutGroup->padding.top = gridLayoutGroup->padding.bottom = ySpace;
    }
  }
}

void FixSpaceGroup::RemapReferences(const platform::CloneMap& map) {
  contentTrs = map.Remap(contentTrs);
  horizontalLayoutGroup = map.Remap(horizontalLayoutGroup);
  verticalLayoutGroup = map.Remap(verticalLayoutGroup);
  gridLayoutGroup = map.Remap(gridLayoutGroup);
}

}  // namespace Brinehold::Skyvolt
