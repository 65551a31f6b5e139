#include "platform/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Renderable.h"

namespace platform {

namespace {
// Planes of the view volume (Gribb and Hartmann), normalised, pointing inwards.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
  }
  bool Outside(const glm::vec3& c, float r) const {
    for (const auto& p : planes)
      if (glm::dot(glm::vec3(p), c) + p.w < -r) return true;
    return false;
  }
};
}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

void Renderer::AddOverlay(RenderOverlay* overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end()) overlays_.push_back(overlay);
}

void Renderer::RemoveOverlay(RenderOverlay* overlay) { std::erase(overlays_, overlay); }

void Renderer::LateUpdate() {
  float dt = Time::deltaTime();
  for (CameraRig* rig : EnabledList<CameraRig>::Items()) rig->UpdateRig(dt);
}

void Renderer::Render() {
  frame_.Clear();
  backend_->DrawableSize(frame_.width, frame_.height);
  stats_.culled = 0;
  Camera* camera = Camera::main();
  if (camera) {
    frame_.clearColor = camera->backgroundColor.vec4();
    RenderPass pass;
    pass.view = camera->viewMatrix();
    // The camera's aspect follows the screen; the target may differ (a window being resized).
    pass.projection = glm::perspective(glm::radians(camera->fieldOfView),
                                       float(frame_.width) / float(std::max(frame_.height, 1)),
                                       camera->nearClipPlane, camera->farClipPlane);
    if (Light* light = Light::main()) {
      pass.lightDirection = glm::normalize(light->transform().forward());
      pass.lightColor = glm::vec3(light->color.vec4()) * light->intensity;
      pass.ambient = glm::vec3(light->ambientColor.vec4());
    } else {
      pass.lightDirection = glm::normalize(glm::vec3(0.3f, -1.0f, 0.6f));
    }
    Transform& ct = camera->transform();
    context_.Begin(frame_);
    context_.cameraPosition = ct.position();
    context_.cameraRotation = ct.rotation();
    context_.cameraRight = ct.right();
    context_.cameraUp = ct.up();
    context_.cameraForward = ct.forward();
    Frustum frustum(pass.projection * pass.view);
    const uint32_t mask = camera->cullingMask;
    Engine::Current().ForEachLoadedObject([&](GameObject& o) {
      if (!o.activeInHierarchy() || !(mask & (1u << (o.layer() & 31)))) return true;
      for (const auto& c : o.components()) {
        auto* r = dynamic_cast<Renderable*>(c.get());
        if (!r || !r->enabled()) continue;
        glm::vec3 centre;
        float radius;
        if (frustumCulling && r->BoundingSphere(centre, radius) && frustum.Outside(centre, radius)) {
          ++stats_.culled;
          continue;
        }
        r->Collect(context_);
      }
      return true;
    });
    context_.Finish(pass);
    frame_.passes.push_back(std::move(pass));
  } else {
    frame_.clearColor = {0, 0, 0, 1};
  }
  for (RenderOverlay* overlay : overlays_) overlay->AppendOverlay(frame_);
  stats_.items = frame_.itemCount();
  stats_.dynamicVertices = frame_.dynamicVertices.size();
  stats_.width = frame_.width;
  stats_.height = frame_.height;
  ++stats_.frames;
  backend_->Submit(frame_);
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!backend_->ReadPixels(w, h, rgba)) {
    Log::Error("[Screenshot] nothing to save to " + pngPath);
    return false;
  }
  return PngWriter::Write(pngPath, w, h, rgba);
}

}  // namespace platform
