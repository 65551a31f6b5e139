// UISystem: lays out and draws every canvas, and routes touches to widgets.
// Each frame, right after input (add the InputSystem to the engine first): a layout pass (safe
// areas, layout groups, scroll bounds, slider visuals, tints), then the frame's touches: a touch
// that begins goes to the topmost widget under it that takes touches (later siblings and higher
// canvas orders are on top; clipped parts of a scroll view do not catch touches). The UI is drawn
// as an overlay of the Renderer, over the 3D scene, after another layout pass.
// The pass at the start of a frame is left out when it would find nothing new: the last pass (the
// drawing pass of the frame before, or any other) settled (its own work changed nothing it had
// read), no scroll view is dragged or gliding, the screen size, safe area and canvas match are the
// same, no object or component of the scenes was created, destroyed, switched on or off or moved
// in the hierarchy in or around the interface's trees since (SceneChanges::InterfaceCount: shots
// and pickups made on the road do not count), and every value a pass reads of the widgets it visits
// reads the same (LayoutRecord: rectangles, local position and scale, canvas, group, layout group
// and layout element settings, the measured texts of arranged children, which graphics catch
// touches, selectables' state and colours, sliders' values, scroll views' settings).
// Those values count their writes (InterfaceWrites, Watched.h; a local position or scale only on
// an object this pass noted, a text's words only while this pass measured them): while the count is the one at which the record last matched and no
// other interface ran a pass since, it holds without a look; otherwise the record is compared
// value by value, so a value written and written back costs a look but no pass. Each write also
// says where it went: while the latest writes since the record last matched are all kept (128),
// and each went to a value some object holds, only the widgets whose objects (rectangle,
// transform, parts, the graphic a selectable tints) hold those values are compared
// (narrowLookCount); else every widget is. Not counted, and so not seen until a pass over
// everything or a look at every widget: a slider's fill or handle, or a scroll view's content,
// that holds no interface part and is destroyed (a pass would do nothing with it either).
// A finger held still or moving over no scroll view costs no pass; a press, a release, a slider
// moved, a text or a place changed by a tween, do. Whatever reads the layout between passes (a touch, the hit
// list, game code reading widgets) then meets what a pass run at that moment would give.
// Left out of the record: what only the drawing reads (pictures, colours, the words of a text no
// layout group measures); the drawing pass runs every frame and reads them as they are.
//
// When only some widgets changed (at most 24), the pass lays out again only the parts of the
// trees they can affect: a widget and everything below it, or its parent when the parent's layout
// group arranges it (unless only its transform's position or scale changed, which the group
// neither reads nor writes), or the whole slider or scroll view it belongs to (they place their
// fill, handle and content). The rest keeps what the last pass left, which is what laying it out
// again would give: it reads the same values. A widget that only moved or scaled (a popup's frame
// popping in, a pulsing button) is noted again alone, and below it only places and touch areas
// are worked out (sizes, arrangements, fills and tints there cannot have changed), unless a scroll
// view lies below it (it keeps its content in bounds on the screen). A change to a canvas, a
// graphic tinted by two selectables, a slider's fill or a scroll view's content lying outside it,
// or a scroll view that moves, take a pass over everything. A pass in part counts in passCount()
// as any other, and ends exactly as a pass over everything would: places, tints, the touch list
// (in the same order) and the record, and whether it settled.
//
// For the widget driver: Refresh() lays out only when the last pass no longer holds, and
// passCount() grows by one for each pass actually run. So after Refresh(), an unchanged
// passCount() means every widget's place, the hit list and the tints are exactly what they were
// when the count was last read (what was found under a point then is still there).
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/LayoutRecord.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;
class Graphic;
class ScrollRect;
class UiDrawContext;

class UISystem : public EngineSystem, public RenderOverlay {
 public:
  float matchWidthOrHeight = 0;   // canvases' default scaling (0 = match width, 1 = match height)
  float dragThreshold = 10;       // pixels a touch moves before it becomes a drag

  void BeginFrame() override;
  void AppendOverlay(FrameData& frame) override;

  // Runs a layout pass now (tests, the widget driver, or after building a screen).
  void Layout();
  // Runs a layout pass unless the last one still holds (see the top of this file, costs a look at
  // every widget's values). True when it ran one.
  bool Refresh();
  // The topmost object under a screen pixel whose graphic takes touches (nullptr when none), as of
  // the last layout pass.
  GameObject* RaycastTopmost(glm::vec2 pixel) const;
  bool IsPointerOverUI(glm::vec2 pixel) const { return RaycastTopmost(pixel) != nullptr; }
  // Layout passes run so far, drawing passes included (tests and benchmarks).
  uint64_t passCount() const { return passes_; }
  // Of those, the passes that laid out only parts of the trees.
  uint64_t partPassCount() const { return partPasses_; }
  // Value-by-value looks at the last pass's record so far (taken only when something it reads
  // was written since it last matched).
  uint64_t lookCount() const { return looks_; }
  // Of those, the looks at only the widgets the writes since went to (InterfaceWrites keeps where
  // the latest writes went; the other looks compare every widget).
  uint64_t narrowLookCount() const { return narrowLooks_; }

  // What the last pass left (tests): the record, and the list touches are matched against (bottom
  // first: a touch goes to the last entry it lies in).
  struct Hit {
    Handle<GameObject> object;
    Rect rect;
    bool clip;
    Rect clipRect;
    uint32_t widget;   // in the record: the hits of a part of the trees lie together
  };
  const LayoutRecord& record() const { return record_; }
  const std::vector<Hit>& hits() const { return hits_; }

 private:
  static constexpr uint32_t kNone = ~uint32_t(0);
  struct WalkState {
    bool clip = false;
    Rect clipRect;
    float alpha = 1;
    bool blocksRaycasts = true;
    const RectTransform::Placement* parent = nullptr;   // the parent's placement, when it has one
    bool arranged = false;                              // the parent's layout group places this object
    uint32_t parentIndex = kNone;                       // the parent widget in the record
    uint32_t owner = kNone;                             // the outermost slider or scroll view above
  };
  // What the last pass knew of a widget it noted (by its index in the record): enough to lay out
  // again from it alone.
  struct Visit {
    GameObject* object;
    const RectTransform* rect;
    WalkState state;                        // as the walk reached it (`parent`: only whether it had one)
    // The parent's placement, when it had one.
    RectTransform::Placement parentPlacement;
    uint32_t end;                           // the index after its last descendant
    uint32_t from;                          // where a pass starts when it changed (itself or above)
    bool whole;                             // a change here is laid out by a pass over everything
    const Graphic* tinted;                  // the graphic its selectable tints (or null)
  };
  struct Pointer {
    Handle<GameObject> press, drag;
    glm::vec2 pressPosition{0}, lastPosition{0};
    bool dragging = false, eligibleForClick = true;
  };
  std::vector<Canvas*> RootCanvases() const;
  void Walk(GameObject& object, const WalkState& at, UiDrawContext* draw);
  // The walk below a widget that only moved (see PassOverParts): places and touch areas only;
  // `index`: the next widget's index in the record.
  void WalkMoved(GameObject& object, const WalkState& at, uint32_t& index);
  // The same below widget `index` (handing down `state`, placed at `placement`), taken in record
  // order from what the last walk found of each widget; false (nothing done) when one of them
  // does not sit right under an earlier widget of the part as it did (WalkMoved then).
  bool MoveBelow(uint32_t index, const WalkState& state, const RectTransform::Placement& placement);
  void Pass(UiDrawContext* draw);
  // The walks of a pass over everything, and what the pass saw (`changes`, `writes`: the shape and
  // write counts before it).
  void WalkEverything(UiDrawContext* draw);
  void Seal(uint64_t changes, uint64_t writes);
  // Lays out again only the parts of the trees the widgets in differing_ can affect; false (and
  // nothing done) when a pass over everything is needed.
  bool PassOverParts();
  // A pass unless the last one still holds; true when one ran.
  bool LayOutIfStale();
  void HandleTouches(const InputSystem& input);

  // Whether the record can tell if a pass now would find everything as the last one left it
  // (see the top of this file): the shape, screen and scroll views are as they were.
  bool LastPassComparable() const;

  std::vector<Hit> hits_;
  std::vector<Hit>* hitsInto_ = &hits_;   // where the walk puts hits (a part's own list while redone)
  std::vector<Hit> partHits_;
  std::vector<Visit> visits_;
  // What each widget of a moved part hands down to its children (MoveBelow).
  struct Down {
    WalkState state;
    RectTransform::Placement placement;
  };
  std::vector<Down> downs_;
  std::vector<ScrollRect*> scrolls_;      // every scroll view the last full pass met
  std::vector<uint32_t> scrollAt_;        // their widgets' indices, in order
  bool movedBelow_ = false;               // the walk's first widget only moved (see PassOverParts)
  bool redoMismatch_ = false;             // a part's walk met another tree than the record's
  std::vector<size_t> differing_, starts_;
  std::vector<size_t> written_;           // the widgets written since the record last matched
  bool partsAlone_ = false;               // the last full pass found nothing that rules out part passes
  float gliding_ = 0;   // frame time scroll views glide by in this pass (0: none)
  // What the last pass saw, for LastPassComparable and LayOutIfStale.
  struct Seen {
    long long frame = -1;           // frame count of the last pass
    uint64_t sceneChanges = 0;
    uint64_t writes = 0;            // InterfaceWrites when the record was last known to match
    int width = 0, height = 0;
    Rect safeArea;
    float match = 0;
    bool scrolling = false;         // a scroll view was dragged or still gliding
    bool settled = false;           // the pass changed nothing it had read
  };
  Seen seen_;
  LayoutRecord record_;
  // Ranges of the record the pass may have rewritten after noting them (see Pass).
  std::vector<std::pair<size_t, size_t>> rewritten_;
  bool scrolling_ = false;          // set by the walk: this pass met a moving scroll view
  uint64_t passes_ = 0, partPasses_ = 0;
  uint64_t looks_ = 0, narrowLooks_ = 0;
  std::map<int, Pointer> pointers_;
};

}  // namespace platform
