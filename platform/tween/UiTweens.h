// Tween helpers for widgets and sprites, each tied to the component it animates (it dies with it;
// Tweens::Kill(component) stops it). Colours blend channel by channel; fills are clamped by the image.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/tween/Tween.h"

namespace platform {

class Graphic;
class Image;
class CanvasGroup;
class RectTransform;
class SpriteRenderer;

Tween DOFade(Graphic& graphic, float alpha, float duration);          // Image or Text opacity
Tween DOColor(Graphic& graphic, const Color& end, float duration);
Tween DOFillAmount(Image& image, float amount, float duration);       // 0..1
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration);
Tween DOColor(SpriteRenderer& sprite, const Color& end, float duration);
Tween DOAnchorPos(RectTransform& rect, const glm::vec2& end, float duration);  // canvas units
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);
Tween DOSizeDelta(RectTransform& rect, const glm::vec2& end, float duration);

}  // namespace platform
