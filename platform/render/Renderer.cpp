/*
 * Builds each frame from the main camera, environment, light and enabled renderables, then hands
 * it to the back-end. Render clears the frame, sets up one pass, lets visible renderables add
 * items through the shared context, and has the context order them into the pass; overlays are
 * appended last. The frame is kept until the next Render, so ReadPixels and SaveScreenshot can
 * draw it again. RenderToTexture uses its own context and frame and leaves the main ones alone.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/EnabledList.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Renderable.h"

namespace platform {

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}

void Renderer::AddOverlay(RenderOverlay* overlay) {
  // An overlay added twice is still appended once per frame. Only the pointer is kept, so remove
  // an overlay before destroying it.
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
    pass.cameraPosition = camera->transform().position();
    const bool drawsPixels = backend_->drawsPixels();
    // Starts as the camera's own far plane; fog may pull it nearer. With far 1000 and fogEnd 300
    // it becomes 300, but it stays at least 0.1 beyond the near plane to keep the projection
    // valid.
    float farPlane = camera->farClipPlane;
    if (Environment* env = Environment::current()) {
      pass.sky.enabled = env->sky && drawsPixels;
      pass.sky.top = glm::vec3(env->skyTop.vec4());
      pass.sky.horizon = glm::vec3(env->skyHorizon.vec4());
      pass.sky.bottom = glm::vec3(env->skyBottom.vec4());
      if (env->sky) frame_.clearColor = env->skyHorizon.vec4();
      // An empty or reversed fog range counts as no fog, so the enabled range always has a
      // positive length.
      if (env->fog && env->fogEnd > env->fogStart) {
        pass.fog.enabled = true;
        pass.fog.color = glm::vec3(env->fogColor.vec4());
        pass.fog.start = env->fogStart;
        pass.fog.end = env->fogEnd;
        // Past the fog's end every surface is the fog's colour: leave it to the sky.
        farPlane = std::max(camera->nearClipPlane + 0.1f, std::min(farPlane, env->fogEnd));
      }
    }
    // The camera's aspect follows the screen; the target may differ (a window being resized).
    pass.projection = glm::perspective(glm::radians(camera->fieldOfView),
                                       float(frame_.width) / float(std::max(frame_.height, 1)),
                                       camera->nearClipPlane, farPlane);
    // Without a light only the direction is set here; colour and ambient keep the pass's defaults.
    if (Light* light = Light::main()) {
      pass.lightDirection = glm::normalize(light->transform().forward());
      pass.lightColor = glm::vec3(light->color.vec4()) * light->intensity;
      pass.ambient = glm::vec3(light->ambientColor.vec4());
    } else {
      pass.lightDirection = glm::normalize(glm::vec3(0.3f, -1.0f, 0.6f));
    }
    Transform& ct = camera->transform();
    // Begin drops the view volume, so it has to come before SetViewVolume.
    context_.Begin(frame_);
    context_.cameraPosition = ct.position();
    context_.cameraRotation = ct.rotation();
    context_.cameraRight = ct.right();
    context_.cameraUp = ct.up();
    context_.cameraForward = ct.forward();
    // Without culling the context keeps no view volume, so every part of the scenery is drawn too.
    if (frustumCulling) context_.SetViewVolume(pass.projection * pass.view);
    const uint32_t mask = camera->cullingMask;
    Engine::Current().ForEachLoadedObject([&](GameObject& o) {
      // The & 31 keeps the shift within the mask's 32 bits: layer 33 tests bit 1.
      if (!o.activeInHierarchy() || !(mask & (1u << (o.layer() & 31)))) return true;
      if (!o.GetComponent<Renderable>()) return true;   // widgets and plain nodes: a remembered answer
      for (const auto& c : o.components()) {
        auto* r = dynamic_cast<Renderable*>(c.get());
        if (!r || !r->enabled() || (r->decorative && !drawsPixels)) continue;
        glm::vec3 centre;
        float radius;
        // The order matters: centre and radius are filled by BoundingSphere and are read only when
        // it returns true.
        if (r->BoundingSphere(centre, radius) && !context_.Visible(centre, radius)) {
          ++stats_.culled;
          continue;
        }
        r->Collect(context_);
      }
      return true;
    });
    // Runs after the last Collect, and before the pass is moved into the frame, because it fills
    // the pass's items.
    context_.Finish(pass);
    frame_.passes.push_back(std::move(pass));
  } else {
    // With no camera the frame is cleared to black, but overlays are still appended and the frame
    // is still submitted.
    frame_.clearColor = {0, 0, 0, 1};
  }
  for (RenderOverlay* overlay : overlays_) overlay->AppendOverlay(frame_);
  // Counted after the overlays, so their items and dynamic vertices are included.
  stats_.items = frame_.itemCount();
  stats_.dynamicVertices = frame_.dynamicVertices.size();
  stats_.width = frame_.width;
  stats_.height = frame_.height;
  ++stats_.frames;
  backend_->Submit(frame_);
}

namespace {
// Draw items of a model's subtree; with `points`, the world positions of its mesh vertices instead.
void CollectSubtree(GameObject& o, bool isRoot, RenderContext* context, std::vector<glm::vec3>* points) {
  // The root is taken even when inactive, so a switched-off model can still be pictured; an
  // inactive child leaves out its whole subtree.
  if (!isRoot && !o.activeSelf()) return;
  for (const auto& c : o.components()) {
    auto* r = dynamic_cast<Renderable*>(c.get());
    if (!r || !r->enabled()) continue;
    if (points) {
      if (auto* mr = dynamic_cast<MeshRenderer*>(r); mr && mr->mesh) {
        glm::mat4 m = o.transform().localToWorldMatrix();
        for (const Vertex& v : mr->mesh->vertices) points->push_back(glm::vec3(m * glm::vec4(v.position, 1)));
      } else {
        // Anything without a mesh counts only by its object's position, so its drawn size does not
        // widen the framing.
        points->push_back(o.transform().position());
      }
    } else {
      r->Collect(*context);
    }
  }
  const Transform& t = o.transform();
  for (size_t i = 0; i < t.childCount(); ++i) CollectSubtree(t.GetChild(i)->gameObject(), false, context, points);
}
}  // namespace

std::shared_ptr<Texture> Renderer::RenderToTexture(GameObject& model, int size, glm::vec3 viewDirection) {
  size = std::clamp(size, 1, 4096);
  RenderContext context;
  FrameData frame;
  frame.width = frame.height = size;
  frame.clearColor = {0, 0, 0, 0};
  // Frame the sphere around the model's vertices (centred on their box) with a 30 degree lens.
  std::vector<glm::vec3> points;
  CollectSubtree(model, true, nullptr, &points);
  // A model with nothing to draw still gets one point, so the box below has a start.
  if (points.empty()) points.push_back(model.transform().position());
  glm::vec3 lo = points[0], hi = points[0];
  for (const auto& p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 centre = (lo + hi) * 0.5f;
  // The minimum keeps the camera distance and clip range above zero when all points coincide.
  float radius = 0.01f;
  for (const auto& p : points) radius = std::max(radius, glm::distance(p, centre));
  const float fov = glm::radians(30.0f);
  // The sine makes the view cone touch the sphere, and 1.05 adds a margin: radius 1 gives 1 /
  // sin(15°) * 1.05, about 4.06, with clip planes at about 2.06 and 6.06.
  const float distance = radius / std::sin(fov * 0.5f) * 1.05f;
  // Points from the model towards the eye; a zero vector becomes +z, as it cannot be normalised.
  glm::vec3 dir = glm::length(viewDirection) > 0 ? glm::normalize(viewDirection) : glm::vec3(0, 0, 1);
  glm::vec3 eye = centre + dir * distance;
  glm::vec3 forward = -dir;
  // Looking almost straight up or down, the y axis would be nearly parallel to forward and the
  // cross product close to zero, so z takes its place.
  glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::vec3 right = glm::normalize(glm::cross(up, forward));
  up = glm::cross(forward, right);
  glm::mat3 basis(right, up, forward);   // columns: camera x, y, z in world space
  RenderPass pass;
  // The basis is orthonormal, so its transpose is its inverse. Its forward is +z while
  // glm::perspective looks along -z, hence the flip in z.
  pass.view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::mat4(glm::transpose(basis)) *
              glm::translate(glm::mat4(1), -eye);
  pass.projection = glm::perspective(fov, 1.0f, std::max(distance - radius * 2, 0.01f), distance + radius * 2);
  pass.lightDirection = glm::normalize(glm::vec3(-0.3f, -1.0f, -0.6f));
  // No view volume is set on this context, so its visibility tests let the whole model through.
  context.Begin(frame);
  context.cameraPosition = eye;
  context.cameraRotation = glm::quat_cast(basis);
  context.cameraRight = right;
  context.cameraUp = up;
  context.cameraForward = forward;
  // The second walk gathers draw items; the first only measured points, since the camera pose
  // depends on them.
  CollectSubtree(model, true, &context, nullptr);
  context.Finish(pass);
  frame.passes.push_back(std::move(pass));
  std::vector<uint8_t> rgba;
  if (!backend_->RenderOffscreen(frame, size, size, rgba)) {
    Log::Error("[Renderer] the " + std::string(backend_->name()) + " renderer cannot draw a picture of " + model.name());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(size, size);
  texture->pixels() = std::move(rgba);
  texture->name = model.name();
  texture->repeat = false;
  texture->MarkChanged();
  return texture;
}

bool Renderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  // The last frame is still whole here (the next Render clears it).
  if (stats_.frames > 0 && backend_->drawsPixels() &&
      backend_->RenderOffscreen(frame_, std::max(frame_.width, 1), std::max(frame_.height, 1), rgba)) {
    width = std::max(frame_.width, 1);
    height = std::max(frame_.height, 1);
    return true;
  }
  // Reached before the first frame, with a back-end that draws no pixels, or when the offscreen
  // drawing fails.
  return backend_->ReadPixels(width, height, rgba);
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (!ReadPixels(w, h, rgba)) {
    Log::Error("[Screenshot] nothing to save to " + pngPath);
    return false;
  }
  return PngWriter::Write(pngPath, w, h, rgba);
}

}  // namespace platform
