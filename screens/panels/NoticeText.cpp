/*
 * Shows short messages on one reused text that rises and fades. Instance() and Awake() both
 * register the object in _ins, so callers share a single notice whichever of them stores it first.
 * ShowNotice makes the text child when there is none, then resets it and starts the two tweens
 * held in rise_ and fade_.
 */
#include "screens/panels/NoticeText.h"

#include "core/Logs.h"
#include "platform/engine/Engine.h"
#include "platform/resources/Templates.h"
#include "platform/tween/UiTweens.h"

namespace Brinehold::Skyvolt {

namespace {
constexpr const char* kTemplatePath = "NoticeText/NoticeText";
}

NoticeText* NoticeText::Instance() {
  // A handle to a destroyed notice tests false, so the next call makes a fresh copy.
  if (_ins) return _ins.get();
  platform::GameObject* prefab = platform::Templates::Load(kTemplatePath);
  if (!prefab) {
    Zelk::Logs::LogError(std::string("File not exist in path: Resources/") + "NoticeText" + "/" + "NoticeText");
    return nullptr;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab);
  NoticeText* notice = copy ? copy->GetComponent<NoticeText>() : nullptr;
  if (!notice) {
    Zelk::Logs::LogError(std::string("[NoticeText] Template ") + kTemplatePath + " has no NoticeText component");
    if (copy) platform::Object::Destroy(copy);
    return nullptr;
  }
  _ins = notice;
  return notice;
}

void NoticeText::Awake() {
  if (_ins && _ins.get() != this) {
    // "At once": off now, gone at the end of the frame.
    gameObject().SetActive(false);
    platform::Object::Destroy(&gameObject());
    return;
  }
  _ins = this;
  platform::Object::DontDestroyOnLoad(gameObject());
}

void NoticeText::ShowNotice(std::string_view message, bool errorMessage) {
  if (!noticeText) {
    platform::GameObject* child = platform::GameObject::Create("Text", &transform());
    auto& rect = child->AddComponent<platform::RectTransform>();
    rect.sizeDelta = {1000, 120};
    auto& text = child->AddComponent<platform::Text>();
    text.fontSize = FontSize;
    // The text lies over other screens and must let taps through to them.
    text.raycastTarget = false;
    // Readable over any screen: a dark rim around the letters.
    text.outline = true;
    noticeText = &text;
  }
  platform::Text& text = *noticeText;
  text.gameObject().SetActive(true);
  text.SetEnabled(true);
  // Both old tweens go before position and colour are reset; a fade left running would pull the
  // new message's alpha down and switch the text off early.
  rise_.Kill();
  fade_.Kill();
  text.text = std::string(message);
  // Both colours have alpha 1, which also undoes the transparency left by an earlier fade.
  text.color = errorMessage ? ErrorColor : NormalColor;
  platform::RectTransform& rect = text.rectTransform();
  rect.anchoredPosition = {0, 0};
  rise_ = platform::DOAnchorPosY(rect, RiseHeight, RiseTime).SetEase(platform::Ease::OutBack).SetUpdate(true);
  platform::Handle<platform::Text> handle = noticeText;
  fade_ = platform::DOFade(text, 0.0f, FadeTime).SetDelay(FadeDelay).SetUpdate(true).OnComplete([handle] {
    if (handle) handle->gameObject().SetActive(false);
  });
}

void NoticeText::RemapReferences(const platform::CloneMap& map) { noticeText = map.Remap(noticeText); }

}  // namespace Brinehold::Skyvolt
