#include "gameplay/interactables/AInteractable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

AInteractable::AInteractable(const AInteractable& other) : Component(other), IInteractable(other), halfSize(other.halfSize) {}

platform::BoxCollider* AInteractable::BoxCollider() {
  if (!boxCollider) {
    boxCollider = GetComponent<platform::BoxCollider>();
    if (boxCollider) halfSize = boxCollider->size * 0.5f;
  }
  return boxCollider.get();
}

bool AInteractable::IsInteractEnable() {
  platform::BoxCollider* box = BoxCollider();
  return box && box->enabled();
}

void AInteractable::SetColliderSize(const glm::vec3& newSize) {
  if (platform::BoxCollider* box = BoxCollider()) box->size = newSize;
  halfSize = newSize * 0.5f;
}

void AInteractable::OnInteract(IInteractable*) {}

void AInteractable::EnableInteract() {
  if (platform::BoxCollider* box = BoxCollider()) box->SetEnabled(true);
}

void AInteractable::DisableInteract() {
  if (platform::BoxCollider* box = BoxCollider()) box->SetEnabled(false);
}

void AInteractable::RemoveSelf() {
  gameObject().SetActive(false);
  platform::Object::Destroy(&gameObject());
}

void AInteractable::InvokeRemoveSelf(float delaySeconds) {
  Invoke("RemoveSelf", delaySeconds, [this] { RemoveSelf(); });
}

}  // namespace Brinehold::Skyvolt
