/*
 * Keeps a process-wide list of live instances and wraps the box collider that decides whether an
 * object takes contacts. Both constructors enlist, and each instance stores its own index, so the
 * destructor can leave the list without a search.
 */
#include "gameplay/interactables/AInteractable.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

namespace {

// Never destroyed: objects still alive when the program ends leave it after static teardown.
std::vector<AInteractable*>& Listed() {
  static auto* listed = new std::vector<AInteractable*>();
  return *listed;
}

}  // namespace

AInteractable::AInteractable() { Enlist(); }

AInteractable::AInteractable(const AInteractable& other) : Component(other), IInteractable(other), halfSize(other.halfSize) {
  Enlist();
}

AInteractable::~AInteractable() {
  // The last one takes the leaving one's place.
  std::vector<AInteractable*>& listed = Listed();
  // With A, B, C listed and A leaving, C moves to index 0, its listed_ becomes 0 and the list
  // shrinks to C, B. When the last one leaves, the two writes change nothing. Removal therefore
  // reorders the list, which a loop over All() must allow for.
  AInteractable* last = listed.back();
  listed[listed_] = last;
  last->listed_ = listed_;
  listed.pop_back();
}

void AInteractable::Enlist() {
  listed_ = Listed().size();
  Listed().push_back(this);
}

const std::vector<AInteractable*>& AInteractable::All() { return Listed(); }

platform::BoxCollider* AInteractable::LookUpBoxCollider() {
  boxCollider = GetComponent<platform::BoxCollider>();
  platform::BoxCollider* box = boxCollider.get();
  if (box) halfSize = box->size * 0.5f;
  return box;
}

void AInteractable::SetColliderSize(const glm::vec3& newSize) {
  if (platform::BoxCollider* box = BoxCollider()) box->size = newSize;
  // Comes after BoxCollider(), whose first lookup sets halfSize from the old box size.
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
