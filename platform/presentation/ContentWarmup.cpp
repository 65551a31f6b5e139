#include "platform/presentation/ContentWarmup.h"

#include "platform/render/PictureRegistry.h"
#include "platform/resources/Templates.h"

namespace platform {

void ContentWarmup::LateUpdate() {
  if (!done_) Step();
}

bool ContentWarmup::Step() {
  if (done_) return false;
  if (!picturesDone_) {
    if (PictureRegistry::PaintNext()) return true;
    picturesDone_ = true;
  }
  if (!listed_) {
    // The list is taken once: a template registered later is built on its first use, as before.
    templates_ = Templates::Paths();
    listed_ = true;
  }
  // Load builds a template only if this engine has not built it yet.
  if (next_ < templates_.size()) {
    Templates::Load(templates_[next_++]);
    return true;
  }
  done_ = true;
  return false;
}

}  // namespace platform
