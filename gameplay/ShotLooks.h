// ShotLooks: what a pooled shot (the plane's or an enemy's) shows in flight and on a hit: the
// visible bullet with its trail, and the burst that replaces it when it hits.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt::ShotLooks {

// Taken from the pool: the bullet shows with its trails cleared (no streak from where the shot
// last flew), the burst hides.
void ShowFlying(const platform::Handle<platform::GameObject>& bullet,
                const platform::Handle<platform::GameObject>& breakEffect);
// Hit something: the bullet hides and the burst plays.
void ShowHit(const platform::Handle<platform::GameObject>& bullet,
             const platform::Handle<platform::GameObject>& breakEffect);

}  // namespace Brinehold::Skyvolt::ShotLooks
