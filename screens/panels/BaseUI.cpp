#include "screens/panels/BaseUI.h"

#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"

namespace Brinehold::Skyvolt {

// A copy (a panel instantiated from its template) starts with no animation of its own.
BaseUI::BaseUI(const BaseUI& other)
    : Component(other),
      mainFrame(other.mainFrame),
      backGround(other.backGround),
      TabToExit(other.TabToExit),
      TypeShow(other.TypeShow),
      TypeHide(other.TypeHide),
      duration(other.duration),
      onCloseCallback(other.onCloseCallback),
      isBusy(false) {}

platform::GameObject& BaseUI::Frame() const {
  platform::GameObject* frame = mainFrame.get();
  return frame ? *frame : gameObject();
}

void BaseUI::OnEnable() {
  opening_ = true;
  Show();
  opening_ = false;
  OnFuctionEnable();
}

void BaseUI::Start() {
  // isBusy is left as the opening animation set it: the first run comes a frame after the first
  // opening began, and a tap on the background must not cut that opening short.
  if (TabToExit && backGround)
    if (auto* button = backGround->GetComponent<platform::Button>())
      button->onClick.AddListener([self = platform::Handle<BaseUI>(this)] {
        if (self) self->HideUI();
      });
  OnStart();
}

void BaseUI::Show() {
  if (!opening_ && !gameObject().activeSelf()) {
    // Enabling runs OnEnable, which opens (and runs OnFuctionEnable) from there.
    gameObject().SetActive(true);
    if (gameObject().activeInHierarchy()) return;
  }
  platform::GameObject& frame = Frame();
  StopAnimation(frame);
  isBusy = true;
  closing_ = false;
  frame.transform().SetLocalScale(glm::vec3(0));
  platform::Handle<BaseUI> self(this);
  tween_ = platform::DOScale(frame.transform(), 1.0f, duration)
               .SetEase(TypeShow)
               .SetUpdate(true)
               .OnComplete([self] {
                 if (self) self->isBusy = false;
               });
}

void BaseUI::Show(std::function<void()> onHideCallBack) {
  onCloseCallback = std::move(onHideCallBack);
  Show();
}

void BaseUI::Hide() {
  // A close already under way goes on: restarting it at every tap would keep a panel that is
  // tapped again and again from ever closing.
  if (!gameObject().activeSelf() || closing_) return;
  platform::GameObject& frame = Frame();
  StopAnimation(frame);
  isBusy = false;
  closing_ = true;
  platform::Handle<BaseUI> self(this);
  tween_ = platform::DOScale(frame.transform(), 0.0f, duration)
               .SetEase(TypeHide)
               .SetUpdate(true)
               .OnComplete([self] {
                 if (!self) return;
                 self->closing_ = false;
                 // Copied first: the callback may open this panel again and set a new one.
                 std::function<void()> callback = self->onCloseCallback;
                 if (callback) callback();
                 // A callback that reopened the panel keeps it open.
                 if (self && !self->isBusy) self->gameObject().SetActive(false);
               });
}

void BaseUI::StopAnimation(platform::GameObject& frame) {
  tween_.Kill();
  // A panel enabled while it was built, before its frame was set, scaled its own object; that
  // animation stops here, so the object goes back to its full size rather than staying where the
  // stop found it.
  if (platform::GameObject* before = animated_.get(); before && before != &frame)
    before->transform().SetLocalScale(glm::vec3(1));
  animated_ = &frame;
}

void BaseUI::HideUI() {
  if (isBusy) return;
  Hide();
}

void BaseUI::RemapReferences(const platform::CloneMap& map) {
  mainFrame = map.Remap(mainFrame);
  backGround = map.Remap(backGround);
}

}  // namespace Brinehold::Skyvolt
