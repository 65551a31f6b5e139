/*
 * Picks the main camera and converts points between world, viewport and screen space. The
 * world-to-screen path goes through the view and projection matrices, while the way back is worked
 * out directly from the field of view and the object's pose. Both must agree on the same
 * conventions, so a change to one side needs the matching change to the other.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/EnabledList.h"

namespace platform {

Camera* Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Camera* best = nullptr;
  bool bestTagged = false;
  for (Camera* c : EnabledList<Camera>::Items()) {
    bool tagged = c->gameObject().CompareTag("MainCamera");
    // A tag beats any depth; between equals the lower depth wins, and on a tie the camera enabled
    // earlier stays.
    if (!best || (tagged && !bestTagged) || (tagged == bestTagged && c->depth < best->depth)) {
      best = c;
      bestTagged = tagged;
    }
  }
  return best;
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

float Camera::aspect() const {
  int h = Screen::height();
  return h > 0 ? float(Screen::width()) / float(h) : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
  // World (x right, y up, z forward) to GL eye space (x right, y up, looking down -z).
  glm::mat4 rotation = glm::mat4_cast(glm::conjugate(transform().rotation()));
  glm::mat4 translation = glm::translate(glm::mat4(1), -transform().position());
  // Read right to left: move the camera to the origin, undo its rotation, then flip z. The
  // object's scale plays no part.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * rotation * translation;
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  glm::vec4 eye = viewMatrix() * glm::vec4(world, 1);
  glm::vec4 clip = projectionMatrix() * eye;
  // A point in the camera's own plane has w near 0; the floor keeps the division finite.
  float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // Half the view's height at distance z is tanHalf * z: at 60 degrees and z = 10, viewport y = 1
  // lies about 5.77 m above the centre.
  float x = (viewport.x * 2 - 1) * tanHalf * aspect() * viewport.z;
  float y = (viewport.y * 2 - 1) * tanHalf * viewport.z;
  return transform().position() + transform().rotation() * glm::vec3(x, y, viewport.z);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / std::max(Screen::width(), 1), screen.y / std::max(Screen::height(), 1), screen.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  // Any positive distance gives the same direction; 1 keeps the point off the origin.
  glm::vec3 p = ScreenToWorldPoint({screen, 1});
  Ray r;
  r.origin = transform().position();
  r.direction = glm::normalize(p - r.origin);
  return r;
}

}  // namespace platform
