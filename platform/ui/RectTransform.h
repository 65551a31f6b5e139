// RectTransform: a widget's rectangle, placed in its parent's rectangle. Units are canvas units
// (the 1080 x 1920 reference; the canvas scales them to pixels).
//   anchorMin / anchorMax: corners of the anchor box as fractions of the parent (0,0 bottom-left)
//   pivot: the point of the rectangle (fractions of its size) that the position places
//   anchoredPosition: the pivot's offset from the anchor box's pivot point
//   sizeDelta: size minus the anchor box's size (the size itself when the anchors meet)
//   offsetMin / offsetMax: the lower-left / upper-right corner's offset from the anchor box's
// The object's transform adds its local position (x, y) to the position and scales the rectangle
// and its children about the pivot (so moving and scaling tweens work on widgets).
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Watched.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class SafeArea;
class ScrollRect;
class Selectable;
class Slider;
class Text;

class RectTransform : public Component {
 public:
  static constexpr bool kInterfacePart = true;  // changes around it count for the interface
  // Read an axis as `sizeDelta.x`; assign the whole vector (see Watched.h).
  Watched<glm::vec2> anchorMin{glm::vec2(0.5f, 0.5f)};
  Watched<glm::vec2> anchorMax{glm::vec2(0.5f, 0.5f)};
  Watched<glm::vec2> pivot{glm::vec2(0.5f, 0.5f)};
  Watched<glm::vec2> anchoredPosition{glm::vec2(0, 0)};
  Watched<glm::vec2> sizeDelta{glm::vec2(100, 100)};

  glm::vec2 offsetMin() const;
  glm::vec2 offsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  // Fills the parent: anchors 0..1, offsets 0.
  void Stretch();
  // Anchors and pivot at one point of the parent (fractions), keeping the size.
  void SetAnchor(glm::vec2 point);
  void SetSize(glm::vec2 size);   // size with the current anchors

  // The rectangle in its own space: origin at the pivot, canvas units.
  Rect rect() const;
  glm::vec2 size() const {
    Rect r = rect();
    return {r.width, r.height};
  }

  // Where it lands on the screen: pixel = origin + scale * local point.
  struct Placement {
    glm::vec2 origin{0};
    glm::vec2 scale{1};
    Rect local;
    glm::vec2 ToScreen(glm::vec2 p) const { return origin + scale * p; }
    Rect screenRect() const;
  };
  Placement placement() const;
  // placement() of a child whose parent's own placement is known: what a walk down the tree uses,
  // so each level is worked out once instead of again for every child below it.
  Placement PlacementUnder(const Placement& parent) const;
  // Pixels, bottom-left origin (input's convention).
  Rect screenRect() const { return placement().screenRect(); }
  glm::vec2 screenCenter() const;
  bool ContainsScreenPoint(glm::vec2 pixel) const;

  RectTransform* parentRect() const;
  Canvas* rootCanvas() const;

  // The widget parts on this object that the UI's passes look at, found once and kept until a
  // component is added to or removed from the object.
  struct Parts {
    Canvas* canvas = nullptr;
    SafeArea* safeArea = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    Slider* slider = nullptr;
    Selectable* selectable = nullptr;
    ScrollRect* scroll = nullptr;
    bool mask = false;                // a RectMask
    Text* text = nullptr;             // the first Text (the one a layout group measures)
    std::vector<Graphic*> graphics;   // in component order
  };
  const Parts& parts() const {
    if (parts_.version == gameObject().componentsVersion()) return parts_.parts;
    return FindParts();
  }

 private:
  // Copies (templates) start without parts: they belong to another object.
  struct PartsCache {
    Parts parts;
    uint64_t version = 0;   // the object's componentsVersion they were found at (0: never)
    PartsCache() = default;
    PartsCache(const PartsCache&) {}
    PartsCache& operator=(const PartsCache&) { version = 0; return *this; }
  };
  mutable PartsCache parts_;
  const Parts& FindParts() const;   // sorts the components into parts_ again
};

}  // namespace platform
