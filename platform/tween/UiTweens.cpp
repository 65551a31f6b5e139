// Widget tweens: ValueTweens over the widgets' public fields, tied to the widget. The setters hold
// the widget by pointer, which is safe because a tween never renders once its target is gone.
#include "platform/tween/UiTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// The getter first runs when the tween starts to play, so the fade begins from the alpha of that
// moment. Red, green and blue are never written, so other code may change them meanwhile.
Tween DOFade(Graphic& g, float alpha, float d) {
  Graphic* p = &g;
  return Tweens::To<float>(g, [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, alpha, d);
}

// Blends alpha along with the other three channels, so a DOFade running on the same graphic writes
// the same alpha.
Tween DOColor(Graphic& g, const Color& end, float d) {
  Graphic* p = &g;
  return Tweens::To<glm::vec4>(
      g, [p] { return p->color.vec4(); }, [p](const glm::vec4& c) { p->color = Color(c); }, end.vec4(), d);
}

// Each step passes through the clamp in SetFillAmount: going from 0 to 1.5, progress 0.8 gives
// 1.2, which is stored as 1.
Tween DOFillAmount(Image& image, float amount, float d) {
  Image* p = &image;
  return Tweens::To<float>(
      image, [p] { return p->fillAmount(); }, [p](const float& f) { p->SetFillAmount(f); }, amount, d);
}

Tween DOFade(CanvasGroup& group, float alpha, float d) {
  CanvasGroup* p = &group;
  return Tweens::To<float>(group, [p] { return p->alpha; }, [p](const float& a) { p->alpha = a; }, alpha, d);
}

Tween DOFade(SpriteRenderer& sprite, float alpha, float d) {
  SpriteRenderer* p = &sprite;
  return Tweens::To<float>(sprite, [p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, alpha, d);
}

Tween DOColor(SpriteRenderer& sprite, const Color& end, float d) {
  SpriteRenderer* p = &sprite;
  return Tweens::To<glm::vec4>(
      sprite, [p] { return p->color.vec4(); }, [p](const glm::vec4& c) { p->color = Color(c); }, end.vec4(), d);
}

// On a child that a LayoutGroup places, Place writes this same field in each layout pass and so
// overrides the tween.
Tween DOAnchorPos(RectTransform& rect, const glm::vec2& end, float d) {
  RectTransform* p = &rect;
  return Tweens::To<glm::vec2>(
      rect, [p] { return p->anchoredPosition; }, [p](const glm::vec2& v) { p->anchoredPosition = v; }, end, d);
}

// Writes the whole vector back with y read afresh at each step, so a DOAnchorPosY can run on the
// same rect without either undoing the other.
Tween DOAnchorPosX(RectTransform& rect, float end, float d) {
  RectTransform* p = &rect;
  return Tweens::To<float>(
      rect, [p] { return p->anchoredPosition.x; }, [p](const float& v) { p->anchoredPosition = {v, p->anchoredPosition.y}; }, end, d);
}

Tween DOAnchorPosY(RectTransform& rect, float end, float d) {
  RectTransform* p = &rect;
  return Tweens::To<float>(
      rect, [p] { return p->anchoredPosition.y; }, [p](const float& v) { p->anchoredPosition = {p->anchoredPosition.x, v}; }, end, d);
}

// Place in LayoutGroup writes sizeDelta as well, so a group's own child does not keep the tweened
// size.
Tween DOSizeDelta(RectTransform& rect, const glm::vec2& end, float d) {
  RectTransform* p = &rect;
  return Tweens::To<glm::vec2>(
      rect, [p] { return p->sizeDelta; }, [p](const glm::vec2& v) { p->sizeDelta = v; }, end, d);
}

}  // namespace platform
