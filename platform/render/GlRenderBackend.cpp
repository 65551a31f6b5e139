// The only file that includes GL headers. One shader does every surface: texture (or white) times
// material colour times vertex colour, optionally lit by one directional light plus ambient, with
// the "_FillAmount" cut on the raw texture v, then blended into the pass's fog by the distance from
// the camera. Alpha8 textures (font atlases) are sampled as alpha. A second small shader paints the
// sky's gradient behind a pass from the direction each pixel looks in (sources in GlShaderSources).
//
// Every call here is in both OpenGL 3.3 core and OpenGL ES 3.0 (framebuffer blits, R8 textures,
// 32-bit indices, vertex arrays, depth-stencil renderbuffers), so one path serves both contexts.
#include "platform/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/render/GlShaderSources.h"

namespace platform {

namespace {

GLuint Compile(GLenum type, const std::string& text, std::string& error) {
  GLuint s = glCreateShader(type);
  const char* source = text.c_str();
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

void SetupVertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
}

}  // namespace

struct GlRenderBackend::Impl {
  SizeFn size;
  PresentFn present;
  ContextFn contextCurrent;
  bool ContextAlive() const { return !contextCurrent || contextCurrent(); }
  bool ok = false;
  bool es = false;
  std::string rendererName, versionName;
  GLuint program = 0, skyProgram = 0, skyVao = 0;
  GLint uInverseViewProjection = -1, uTop = -1, uHorizon = -1, uBottom = -1;
  GLint uModel = -1, uFog = -1, uFogColor = -1, uFogRange = -1, uCameraPosition = -1;
  GLint uMVP = -1, uNormalMatrix = -1, uTiling = -1, uOffset = -1, uTexture = -1, uAlphaTexture = -1, uColor = -1,
        uLit = -1, uLightDirection = -1, uLightColor = -1, uAmbient = -1, uFill = -1;
  GLuint dynamicVao = 0, dynamicVbo = 0;
  size_t dynamicCapacity = 0;
  GLuint fbo = 0, colorRb = 0, depthRb = 0;
  int fboWidth = 0, fboHeight = 0;
  bool hasFrame = false;
  long long frames = 0;

  struct MeshBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    GLsizei count = 0;
    std::weak_ptr<const Mesh> owner;
  };
  struct TextureObject {
    GLuint id = 0;
    uint64_t version = 0;
    std::weak_ptr<const Texture> owner;
  };
  std::unordered_map<uint64_t, MeshBuffers> meshes;
  std::unordered_map<uint64_t, TextureObject> textures;
  std::shared_ptr<Texture> white = Texture::White();

  bool Start();
  void EnsureTarget(int w, int h);
  const MeshBuffers& Buffers(const std::shared_ptr<const Mesh>& mesh);
  GLuint TextureFor(const std::shared_ptr<const Texture>& texture);
  void CollectGarbage();
  void DrawFrame(const FrameData& frame, GLuint target, int w, int h);
  void Release();
};

bool GlRenderBackend::Impl::Start() {
  // epoxy reads the current context: its kind (desktop or ES) and version, 0 without a context.
  const int version = epoxy_gl_version();
  es = version > 0 && !epoxy_is_desktop_gl();
  const int needed = es ? 30 : 33;
  if (version < needed) {
    Log::Error(std::string("[Renderer] OpenGL ") + (es ? "ES 3.0" : "3.3 core") + " is needed; the current context offers " +
               (es ? "ES " : "") + std::to_string(version / 10) + "." + std::to_string(version % 10) +
               " (is a GL context current?)");
    return false;
  }
  const GLubyte* r = glGetString(GL_RENDERER);
  rendererName = r ? reinterpret_cast<const char*>(r) : "";
  const GLubyte* v = glGetString(GL_VERSION);
  versionName = v ? reinterpret_cast<const char*>(v) : "";
  auto link = [this](GlShader vertexShader, GlShader fragmentShader, const char* what) -> GLuint {
    const std::string vertex = GlShaderSource(vertexShader, es), fragment = GlShaderSource(fragmentShader, es);
    std::string error;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs) {
      if (vs) glDeleteShader(vs);
      Log::Error(std::string("[Renderer] the ") + what + " shader did not compile: " + error);
      return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &linked);
    if (!linked) {
      Log::Error(std::string("[Renderer] the ") + what + " shader did not link");
      glDeleteProgram(p);
      return 0;
    }
    return p;
  };
  program = link(GlShader::SurfaceVertex, GlShader::SurfaceFragment, "surface");
  if (!program) return false;
  skyProgram = link(GlShader::SkyVertex, GlShader::SkyFragment, "sky");
  if (!skyProgram) return false;
  uInverseViewProjection = glGetUniformLocation(skyProgram, "uInverseViewProjection");
  uTop = glGetUniformLocation(skyProgram, "uTop");
  uHorizon = glGetUniformLocation(skyProgram, "uHorizon");
  uBottom = glGetUniformLocation(skyProgram, "uBottom");
  glGenVertexArrays(1, &skyVao);
#define UNIFORM(n) n = glGetUniformLocation(program, #n)
  UNIFORM(uMVP); UNIFORM(uNormalMatrix); UNIFORM(uTiling); UNIFORM(uOffset); UNIFORM(uTexture);
  UNIFORM(uAlphaTexture); UNIFORM(uColor); UNIFORM(uLit); UNIFORM(uLightDirection); UNIFORM(uLightColor);
  UNIFORM(uAmbient); UNIFORM(uFill); UNIFORM(uModel); UNIFORM(uFog); UNIFORM(uFogColor); UNIFORM(uFogRange);
  UNIFORM(uCameraPosition);
#undef UNIFORM
  glGenVertexArrays(1, &dynamicVao);
  glGenBuffers(1, &dynamicVbo);
  glBindVertexArray(dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
  SetupVertexLayout();
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR;
}

void GlRenderBackend::Impl::EnsureTarget(int w, int h) {
  if (fbo && w == fboWidth && h == fboHeight) return;
  if (!fbo) {
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colorRb);
    glGenRenderbuffers(1, &depthRb);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("[Renderer] offscreen target is incomplete at " + std::to_string(w) + " x " + std::to_string(h));
  fboWidth = w;
  fboHeight = h;
  hasFrame = false;
}

const GlRenderBackend::Impl::MeshBuffers& GlRenderBackend::Impl::Buffers(const std::shared_ptr<const Mesh>& mesh) {
  MeshBuffers& b = meshes[mesh->id()];
  if (b.version == mesh->version()) return b;
  if (!b.vao) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
  }
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, mesh->vertices.size() * sizeof(Vertex), mesh->vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * sizeof(uint32_t), mesh->indices.data(), GL_STATIC_DRAW);
  SetupVertexLayout();
  glBindVertexArray(0);
  b.version = mesh->version();
  b.count = static_cast<GLsizei>(mesh->indices.size());
  b.owner = mesh;
  return b;
}

GLuint GlRenderBackend::Impl::TextureFor(const std::shared_ptr<const Texture>& texture) {
  const std::shared_ptr<const Texture>& t = texture ? texture : std::const_pointer_cast<const Texture>(
      std::static_pointer_cast<const Texture>(white));
  TextureObject& o = textures[t->id()];
  if (o.id && o.version == t->version()) return o.id;
  if (!o.id) glGenTextures(1, &o.id);
  glBindTexture(GL_TEXTURE_2D, o.id);
  // Our pictures keep their top row first; GL's v = 0 is the bottom row, so rows go up reversed.
  const int w = t->width(), h = t->height(), ch = t->channels();
  std::vector<uint8_t> flipped(t->pixels().size());
  for (int y = 0; y < h; ++y)
    std::copy_n(t->pixels().data() + size_t(h - 1 - y) * w * ch, size_t(w) * ch, flipped.data() + size_t(y) * w * ch);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (t->format() == Texture::Format::Alpha8)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  GLint filter = t->filter ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  o.version = t->version();
  o.owner = t;
  return o.id;
}

void GlRenderBackend::Impl::CollectGarbage() {
  for (auto it = meshes.begin(); it != meshes.end();) {
    if (it->second.owner.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void GlRenderBackend::Impl::Release() {
  if (!ok || !ContextAlive()) return;
  for (auto& [id, b] : meshes) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
  }
  for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
  if (fbo) {
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &colorRb);
    glDeleteRenderbuffers(1, &depthRb);
  }
  glDeleteVertexArrays(1, &dynamicVao);
  glDeleteBuffers(1, &dynamicVbo);
  glDeleteVertexArrays(1, &skyVao);
  glDeleteProgram(skyProgram);
  glDeleteProgram(program);
}

GlRenderBackend::GlRenderBackend(SizeFn drawableSize, PresentFn present, ContextFn contextCurrent)
    : impl_(std::make_unique<Impl>()) {
  impl_->size = std::move(drawableSize);
  impl_->present = std::move(present);
  impl_->contextCurrent = std::move(contextCurrent);
  impl_->ok = impl_->Start();
}

GlRenderBackend::~GlRenderBackend() { impl_->Release(); }

bool GlRenderBackend::ok() const { return impl_->ok; }
const std::string& GlRenderBackend::rendererName() const { return impl_->rendererName; }
const std::string& GlRenderBackend::versionName() const { return impl_->versionName; }
bool GlRenderBackend::es() const { return impl_->es; }

void GlRenderBackend::ReleaseUnused() {
  if (impl_->ok && impl_->ContextAlive()) impl_->CollectGarbage();
}

void GlRenderBackend::DrawableSize(int& width, int& height) const {
  width = 540;
  height = 960;
  if (impl_->size) impl_->size(width, height);
  width = std::max(width, 1);
  height = std::max(height, 1);
}

void GlRenderBackend::Submit(const FrameData& frame) {
  Impl& g = *impl_;
  if (!g.ok || !g.ContextAlive()) return;
  const int w = std::max(frame.width, 1), h = std::max(frame.height, 1);
  g.EnsureTarget(w, h);
  g.DrawFrame(frame, g.fbo, w, h);

  // Show it: copy to the window's framebuffer.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  g.hasFrame = true;
  if (g.present) g.present();
  if (++g.frames % 120 == 0) g.CollectGarbage();
  GLenum err = glGetError();
  if (err != GL_NO_ERROR && g.frames < 5) Log::Warning("[Renderer] GL error " + std::to_string(err) + " in a frame");
}

bool GlRenderBackend::RenderOffscreen(const FrameData& frame, int width, int height, std::vector<uint8_t>& rgba) {
  Impl& g = *impl_;
  if (!g.ok || !g.ContextAlive() || width <= 0 || height <= 0) return false;
  GLuint fbo, color, depth;
  glGenFramebuffers(1, &fbo);
  glGenRenderbuffers(1, &color);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    g.DrawFrame(frame, fbo, width, height);
    std::vector<uint8_t> bottomUp(size_t(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    for (int y = 0; y < height; ++y)
      std::copy_n(bottomUp.data() + size_t(height - 1 - y) * width * 4, size_t(width) * 4, rgba.data() + size_t(y) * width * 4);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  glDeleteRenderbuffers(1, &color);
  glDeleteRenderbuffers(1, &depth);
  return complete;
}

void GlRenderBackend::Impl::DrawFrame(const FrameData& frame, GLuint target, int w, int h) {
  Impl& g = *this;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, w, h);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  glUseProgram(g.program);
  glUniform1i(g.uTexture, 0);
  glActiveTexture(GL_TEXTURE0);

  // Dynamic geometry for the whole frame in one upload (the buffer is re-specified to orphan it).
  glBindVertexArray(g.dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.dynamicVbo);
  size_t bytes = frame.dynamicVertices.size() * sizeof(Vertex);
  if (bytes > g.dynamicCapacity) g.dynamicCapacity = std::max(bytes, g.dynamicCapacity * 2);
  glBufferData(GL_ARRAY_BUFFER, g.dynamicCapacity, nullptr, GL_STREAM_DRAW);
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frame.dynamicVertices.data());

  for (const RenderPass& pass : frame.passes) {
    if (pass.clearDepth) {
      glDisable(GL_SCISSOR_TEST);
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    const glm::mat4 viewProjection = pass.projection * pass.view;
    // The sky lies on the far plane and is drawn once the opaque surfaces are in, where none is:
    // the software rasteriser then shades the few sky pixels left, not the whole target again.
    bool skyPending = pass.sky.enabled;
    auto drawSky = [&] {
      skyPending = false;
      glDisable(GL_SCISSOR_TEST);
      glDisable(GL_BLEND);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_FALSE);
      glUseProgram(g.skyProgram);
      glm::mat4 inverse = glm::inverse(viewProjection);
      glUniformMatrix4fv(g.uInverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
      glUniform3fv(g.uTop, 1, glm::value_ptr(pass.sky.top));
      glUniform3fv(g.uHorizon, 1, glm::value_ptr(pass.sky.horizon));
      glUniform3fv(g.uBottom, 1, glm::value_ptr(pass.sky.bottom));
      glBindVertexArray(g.skyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      glUseProgram(g.program);
      glDepthMask(GL_TRUE);
    };
    glUniform3fv(g.uFogColor, 1, glm::value_ptr(pass.fog.color));
    glUniform2f(g.uFogRange, pass.fog.start, std::max(pass.fog.end, pass.fog.start + 0.001f));
    glUniform3fv(g.uCameraPosition, 1, glm::value_ptr(pass.cameraPosition));
    glUniform3fv(g.uLightDirection, 1, glm::value_ptr(pass.lightDirection));
    glUniform3fv(g.uLightColor, 1, glm::value_ptr(pass.lightColor));
    glUniform3fv(g.uAmbient, 1, glm::value_ptr(pass.ambient));
    for (const DrawItem& item : pass.items) {
      if (skyPending && (item.blend || !item.depthWrite)) drawSky();
      if (!item.mesh && item.vertexCount == 0) continue;
      glm::mat4 mvp = viewProjection * item.model;
      glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix4fv(g.uMVP, 1, GL_FALSE, glm::value_ptr(mvp));
      glUniformMatrix4fv(g.uModel, 1, GL_FALSE, glm::value_ptr(item.model));
      glUniformMatrix3fv(g.uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
      glUniform2fv(g.uTiling, 1, glm::value_ptr(item.tiling));
      glUniform2fv(g.uOffset, 1, glm::value_ptr(item.offset));
      glUniform4fv(g.uColor, 1, glm::value_ptr(item.color));
      glUniform1i(g.uLit, item.lit ? 1 : 0);
      glUniform1i(g.uFog, pass.fog.enabled && item.fog ? 1 : 0);
      glUniform1f(g.uFill, item.fillAmount >= 1 ? 2.0f : item.fillAmount);
      glUniform1i(g.uAlphaTexture, item.texture && item.texture->format() == Texture::Format::Alpha8 ? 1 : 0);
      glBindTexture(GL_TEXTURE_2D, g.TextureFor(item.texture));
      if (item.blend) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      } else {
        glDisable(GL_BLEND);
      }
      if (item.depthTest) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(item.depthWrite ? GL_TRUE : GL_FALSE);
      if (item.clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(item.clipRect.x, item.clipRect.y, std::max(item.clipRect.width, 0), std::max(item.clipRect.height, 0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      if (item.mesh) {
        const Impl::MeshBuffers& b = g.Buffers(item.mesh);
        glBindVertexArray(b.vao);
        glDrawElements(GL_TRIANGLES, b.count, GL_UNSIGNED_INT, nullptr);
      } else {
        glBindVertexArray(g.dynamicVao);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.firstVertex), static_cast<GLsizei>(item.vertexCount));
      }
    }
    if (skyPending) drawSky();
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
}

bool GlRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  Impl& g = *impl_;
  if (!g.ok || !g.hasFrame || !g.ContextAlive()) {
    Log::Error(g.ok ? "[Renderer] no frame has been drawn yet" : "[Renderer] GL did not start; no pixels to read");
    return false;
  }
  width = g.fboWidth;
  height = g.fboHeight;
  std::vector<uint8_t> bottomUp(size_t(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  rgba.resize(bottomUp.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + size_t(height - 1 - y) * width * 4, size_t(width) * 4, rgba.data() + size_t(y) * width * 4);
  return true;
}

}  // namespace platform
