/*
 * Plays a frame's opening and closing as a scale tween on the node that MainFrame() picks, while
 * activity is switched on the frame's own object. Show and Hide share tween_, and each kills it
 * first, so the completion of an animation cut short cannot switch the frame off later.
 */
#include "screens/panels/Frame.h"

#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

platform::GameObject& Frame::MainFrame() {
  if (!mainFrame) {
    if (transform().childCount() == 1)
      mainFrame = &transform().GetChild(0)->gameObject();
    else
      mainFrame = &gameObject();
  }
  return *mainFrame;
}

void Frame::Show(bool animate, std::function<void()> callback) {
  gameObject().SetActive(true);
  platform::Transform& main = MainFrame().transform();
  tween_.Kill();
  if (!animate) {
    main.SetLocalScale(glm::vec3(1));
    if (callback) callback();
    return;
  }
  // Also stops scale tweens on this node that tween_ does not hold; they would compete with the
  // new one.
  platform::DOKill(main);
  main.SetLocalScale(glm::vec3(HiddenScale));
  tween_ = platform::DOScale(main, 1.0f, animTime)
               .SetEase(platform::Ease::OutBack)
               .SetUpdate(true)
               .OnComplete([callback = std::move(callback)] {
                 if (callback) callback();
               });
}

void Frame::Hide(bool animate, std::function<void()> callback) {
  platform::Transform& main = MainFrame().transform();
  tween_.Kill();
  if (!animate) {
    gameObject().SetActive(false);
    if (callback) callback();
    return;
  }
  platform::DOKill(main);
  platform::Handle<Frame> self(this);
  tween_ = platform::DOScale(main, HiddenScale, animTime)
               .SetUpdate(true)
               .OnComplete([self, callback = std::move(callback)] {
                 // Switched off before the callback runs, so a callback that shows this frame
                 // again is not undone.
                 if (self) self->gameObject().SetActive(false);
                 if (callback) callback();
               });
}

void Frame::RemapReferences(const platform::CloneMap& map) { mainFrame = map.Remap(mainFrame); }

}  // namespace Brinehold::Skyvolt
