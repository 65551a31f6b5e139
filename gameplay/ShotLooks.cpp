/*
 * Switches a pooled shot between two looks: bullet shown and burst hidden in flight, the reverse
 * on a hit. Either handle may be empty and is then skipped.
 */
#include "gameplay/ShotLooks.h"

#include <vector>

#include "platform/render/TrailRenderer.h"

namespace Brinehold::Skyvolt::ShotLooks {

void ShowFlying(const platform::Handle<platform::GameObject>& bullet,
                const platform::Handle<platform::GameObject>& breakEffect) {
  if (bullet) {
    bullet->SetActive(true);
    // The bullet can carry several trails in its hierarchy, so each one found is cleared.
    std::vector<platform::TrailRenderer*> trails;
    bullet->GetComponentsInChildren(trails, true);
    for (platform::TrailRenderer* trail : trails) trail->Clear();
  }
  if (breakEffect) breakEffect->SetActive(false);
}

void ShowHit(const platform::Handle<platform::GameObject>& bullet,
             const platform::Handle<platform::GameObject>& breakEffect) {
  if (bullet) bullet->SetActive(false);
  if (breakEffect) breakEffect->SetActive(true);
}

}  // namespace Brinehold::Skyvolt::ShotLooks
