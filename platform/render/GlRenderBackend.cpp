// The only file that includes GL headers. One surface shader: texture (or white) times material
// colour times vertex colour, optionally lit by one directional light plus ambient, with the
// "_FillAmount" cut on the raw texture v, then blended into the pass's fog by the distance from
// the camera. Each item is drawn with the variant that holds only what it uses (a plain colour
// samples no texture; a flat face is lit per vertex), because the software rasteriser pays for
// every line of the shader at every pixel. Alpha8 textures (font atlases) are sampled as white with
// that channel as alpha. A second small shader paints the sky's gradient behind a pass from the
// direction each pixel looks in (sources in GlShaderSources). State and uniforms are set only when
// they change from one item to the next.
//
// Every call here is in both OpenGL 3.3 core and OpenGL ES 3.0 (framebuffer blits, R8 textures,
// 32-bit indices, vertex arrays, depth-stencil renderbuffers, texture swizzles), so one path serves
// both contexts.
#include "platform/render/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// What a mesh's triangles allow, worked out once per upload.
struct MeshShape {
  bool flat = true;      // every triangle's three normals agree: light per vertex is exact
  bool closed = false;   // watertight and every face turned the way its normals point
  float minAlpha = 1;    // the least vertex alpha
};

// Quantised positions (0.1 mm), so corners that meshes repeat per face compare equal.
struct PointKey {
  int32_t x, y, z;
  bool operator==(const PointKey&) const = default;
};
struct PointHash {
  size_t operator()(const PointKey& k) const {
    return (size_t(uint32_t(k.x)) * 73856093u) ^ (size_t(uint32_t(k.y)) * 19349663u) ^ (size_t(uint32_t(k.z)) * 83492791u);
  }
};

MeshShape InspectMesh(const Mesh& mesh) {
  MeshShape shape;
  for (const Vertex& v : mesh.vertices) shape.minAlpha = std::min(shape.minAlpha, v.color.a);
  std::unordered_map<PointKey, uint32_t, PointHash> points;
  auto pointOf = [&](const glm::vec3& p) {
    PointKey k{int32_t(std::lround(p.x * 1e4f)), int32_t(std::lround(p.y * 1e4f)), int32_t(std::lround(p.z * 1e4f))};
    return points.emplace(k, uint32_t(points.size())).first->second;
  };
  // Directed edges: a closed surface has every edge once each way.
  std::unordered_map<uint64_t, int> edges;
  bool facing = true;
  const size_t n = mesh.indices.size() / 3 * 3;
  for (size_t i = 0; i < n; i += 3) {
    const Vertex* t[3];
    bool inRange = true;
    for (int k = 0; k < 3; ++k) {
      uint32_t index = mesh.indices[i + k];
      if (index >= mesh.vertices.size()) {
        inRange = false;
        break;
      }
      t[k] = &mesh.vertices[index];
    }
    if (!inRange) return {false, false, shape.minAlpha};
    if (t[0]->normal != t[1]->normal || t[0]->normal != t[2]->normal) shape.flat = false;
    const glm::vec3 face = glm::cross(t[1]->position - t[0]->position, t[2]->position - t[0]->position);
    if (glm::dot(face, face) < 1e-14f) continue;   // no area: nothing to see or to close
    for (int k = 0; k < 3; ++k)
      if (glm::dot(face, t[k]->normal) <= 0) facing = false;
    const uint32_t p[3] = {pointOf(t[0]->position), pointOf(t[1]->position), pointOf(t[2]->position)};
    for (int k = 0; k < 3; ++k) {
      const uint32_t a = p[k], b = p[(k + 1) % 3];
      if (a == b) continue;
      // +1 for a to b, -1 for b to a, kept under the lower point first.
      if (a < b) ++edges[(uint64_t(a) << 32) | b]; else --edges[(uint64_t(b) << 32) | a];
    }
  }
  shape.closed = facing && !edges.empty();
  for (const auto& [edge, balance] : edges)
    if (balance != 0) {
      shape.closed = false;
      break;
    }
  return shape;
}

// One compiled variant of the surface shader and the uniform values it holds now (set again only
// when they change).
struct SurfaceProgram {
  GLuint id = 0;
  bool failed = false;
  GLint uMVP = -1, uModel = -1, uNormalMatrix = -1, uTiling = -1, uOffset = -1, uTexture = -1, uColor = -1,
        uLightDirection = -1, uLightColor = -1, uAmbient = -1, uFill = -1, uFogColor = -1, uFogRange = -1,
        uCameraPosition = -1;
  uint64_t pass = 0;   // the pass whose light, fog and camera it holds
  glm::vec4 color{-1};
  glm::vec2 tiling{-1}, offset{-1};
  float fill = -1;
};

// The GL state the items switch between, set only when it changes.
struct StateCache {
  GLuint program = 0, vao = 0, texture = 0;
  int blend = -1, depthTest = -1, depthWrite = -1, scissor = -1, cull = -1, frontClockwise = -1;
  ClipRect clip{-1, -1, -1, -1};

  void Reset() { *this = StateCache{}; }
  static void Toggle(int& held, bool on, GLenum cap) {
    if (held == int(on)) return;
    held = on;
    if (on) glEnable(cap); else glDisable(cap);
  }
  void UseProgram(GLuint p) {
    if (program != p) glUseProgram(program = p);
  }
  void BindVertexArray(GLuint v) {
    if (vao != v) glBindVertexArray(vao = v);
  }
  void BindTexture(GLuint t) {
    if (texture != t) glBindTexture(GL_TEXTURE_2D, texture = t);
  }
  void Blend(bool on) { Toggle(blend, on, GL_BLEND); }
  void DepthTest(bool on) { Toggle(depthTest, on, GL_DEPTH_TEST); }
  void DepthWrite(bool on) {
    if (depthWrite == int(on)) return;
    depthWrite = on;
    glDepthMask(on ? GL_TRUE : GL_FALSE);
  }
  void Scissor(bool on, const ClipRect& r) {
    Toggle(scissor, on, GL_SCISSOR_TEST);
    if (!on) return;
    const ClipRect c{r.x, r.y, std::max(r.width, 0), std::max(r.height, 0)};
    if (c.x == clip.x && c.y == clip.y && c.width == clip.width && c.height == clip.height) return;
    clip = c;
    glScissor(c.x, c.y, c.width, c.height);
  }
  // Back faces of closed opaque meshes are left out; `mirrored`: the item is seen in a mirror
  // (its model or the view flips handedness), which turns its winding over on the screen.
  void Cull(bool on, bool mirrored) {
    Toggle(cull, on, GL_CULL_FACE);
    if (!on || frontClockwise == int(mirrored)) return;
    frontClockwise = mirrored;
    glFrontFace(mirrored ? GL_CW : GL_CCW);
  }
};

}  // namespace

struct GlRenderBackend::Impl {
  SizeFn size;
  PresentFn present;
  ContextFn contextCurrent;
  bool ContextAlive() const { return !contextCurrent || contextCurrent(); }
  bool ok = false;
  bool es = false;
  std::string rendererName, versionName;
  GLuint skyProgram = 0, skyVao = 0;
  GLint uInverseViewProjection = -1, uTop = -1, uHorizon = -1, uBottom = -1;
  std::array<SurfaceProgram, 1u << kSurfaceFeatureCount> programs;
  uint64_t passCount = 0;
  StateCache state;
  GLuint dynamicVao = 0, dynamicVbo = 0;
  size_t dynamicCapacity = 0;
  GLuint fbo = 0, colorRb = 0, depthRb = 0;
  int fboWidth = 0, fboHeight = 0;
  bool hasFrame = false;   // the last frame is in `fbo`
  bool direct = false;     // frames are drawn straight into the window's framebuffer (it has depth)
  long long frames = 0;
  // The frame handed over last; the next one waits for it before it is handed over, so the driver
  // works on one frame while the game prepares the next, never on a queue of them (a software
  // rasteriser would hold every queued frame's work in memory).
  GLsync inFlight = nullptr;

  struct MeshBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    GLsizei count = 0;
    MeshShape shape;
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
  GLuint Link(GlShader vertexShader, GlShader fragmentShader, uint32_t features, const char* what);
  SurfaceProgram* Program(uint32_t features);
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
  // The plain lit, fogged surface is built now, so a context that cannot run the shaders says so
  // at start; the other variants are built the first time an item needs them.
  if (!Program(kSurfaceVertexLight | kSurfaceFog)) return false;
  skyProgram = Link(GlShader::SkyVertex, GlShader::SkyFragment, 0, "sky");
  if (!skyProgram) return false;
  uInverseViewProjection = glGetUniformLocation(skyProgram, "uInverseViewProjection");
  uTop = glGetUniformLocation(skyProgram, "uTop");
  uHorizon = glGetUniformLocation(skyProgram, "uHorizon");
  uBottom = glGetUniformLocation(skyProgram, "uBottom");
  glGenVertexArrays(1, &skyVao);
  // A window framebuffer with a depth buffer takes the frames itself; without one they are drawn
  // into a target of ours and copied over (a whole-screen copy more per frame).
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depthBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  direct = glGetError() == GL_NO_ERROR && depthBits >= 16;
  glGenVertexArrays(1, &dynamicVao);
  glGenBuffers(1, &dynamicVbo);
  glBindVertexArray(dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo);
  SetupVertexLayout();
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR;
}

GLuint GlRenderBackend::Impl::Link(GlShader vertexShader, GlShader fragmentShader, uint32_t features, const char* what) {
  const std::string vertex = GlShaderSource(vertexShader, es, features),
                    fragment = GlShaderSource(fragmentShader, es, features);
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
}

SurfaceProgram* GlRenderBackend::Impl::Program(uint32_t features) {
  SurfaceProgram& p = programs[features & (programs.size() - 1)];
  if (p.id) return &p;
  if (p.failed) return nullptr;
  p.id = Link(GlShader::SurfaceVertex, GlShader::SurfaceFragment, features,
              ("surface (variant " + std::to_string(features) + ")").c_str());
  if (!p.id) {
    p.failed = true;
    return nullptr;
  }
#define UNIFORM(n) p.n = glGetUniformLocation(p.id, #n)
  UNIFORM(uMVP); UNIFORM(uModel); UNIFORM(uNormalMatrix); UNIFORM(uTiling); UNIFORM(uOffset); UNIFORM(uTexture);
  UNIFORM(uColor); UNIFORM(uLightDirection); UNIFORM(uLightColor); UNIFORM(uAmbient); UNIFORM(uFill);
  UNIFORM(uFogColor); UNIFORM(uFogRange); UNIFORM(uCameraPosition);
#undef UNIFORM
  if (p.uTexture >= 0) {
    glUseProgram(p.id);
    glUniform1i(p.uTexture, 0);
    glUseProgram(state.program);
  }
  return &p;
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
  state.BindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBufferData(GL_ARRAY_BUFFER, mesh->vertices.size() * sizeof(Vertex), mesh->vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh->indices.size() * sizeof(uint32_t), mesh->indices.data(), GL_STATIC_DRAW);
  SetupVertexLayout();
  b.version = mesh->version();
  b.count = static_cast<GLsizei>(mesh->indices.size());
  b.shape = InspectMesh(*mesh);
  b.owner = mesh;
  return b;
}

GLuint GlRenderBackend::Impl::TextureFor(const std::shared_ptr<const Texture>& texture) {
  const std::shared_ptr<const Texture>& t = texture ? texture : std::const_pointer_cast<const Texture>(
      std::static_pointer_cast<const Texture>(white));
  TextureObject& o = textures[t->id()];
  if (o.id && o.version == t->version()) return o.id;
  if (!o.id) glGenTextures(1, &o.id);
  state.BindTexture(o.id);
  // Our pictures keep their top row first; GL's v = 0 is the bottom row, so rows go up reversed.
  const int w = t->width(), h = t->height(), ch = t->channels();
  std::vector<uint8_t> flipped(t->pixels().size());
  for (int y = 0; y < h; ++y)
    std::copy_n(t->pixels().data() + size_t(h - 1 - y) * w * ch, size_t(w) * ch, flipped.data() + size_t(y) * w * ch);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (t->format() == Texture::Format::Alpha8) {
    // Sampled as white with the picture's one channel as alpha (font atlases, soft dots).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  }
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
  if (inFlight) glDeleteSync(inFlight);
  inFlight = nullptr;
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
  for (SurfaceProgram& p : programs)
    if (p.id) glDeleteProgram(p.id);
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
  if (g.direct) {
    g.DrawFrame(frame, 0, w, h);
    g.hasFrame = false;
  } else {
    // Show it: copy to the window's framebuffer.
    g.EnsureTarget(w, h);
    g.DrawFrame(frame, g.fbo, w, h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    g.hasFrame = true;
  }
  // Hand the frame to the driver now without waiting for it: a software rasteriser draws it on
  // its own threads while the next frame is worked out. The frame before must be done by then, so
  // at most one frame is in the driver's hands.
  if (g.inFlight) {
    glClientWaitSync(g.inFlight, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
    glDeleteSync(g.inFlight);
  }
  g.inFlight = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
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

// The variant of the surface shader an item needs (see GlSurfaceFeature). `shape` is its mesh's,
// null for dynamic triangles.
static uint32_t SurfaceFeatures(const DrawItem& item, const RenderPass& pass, const MeshShape* shape) {
  uint32_t f = 0;
  if (item.texture) f |= kSurfaceTextured;
  if (item.fillAmount < 1) f |= kSurfaceFill;
  if (item.lit) f |= shape && shape->flat ? kSurfaceVertexLight : kSurfacePixelLight;
  if (pass.fog.enabled && item.fog) f |= kSurfaceFog;
  // A nearly transparent pixel is dropped so that it leaves the depth buffer alone. A blended
  // item that writes no depth looks the same without the cut, and a plain colour that is opaque
  // everywhere never needs it.
  const bool keepsDepth = !item.blend || item.depthWrite;
  const float leastAlpha = item.color.a * (shape ? shape->minAlpha : 0.0f);
  if ((f & kSurfaceTextured) || (keepsDepth && leastAlpha < 0.004f)) f |= kSurfaceCutout;
  return f;
}

void GlRenderBackend::Impl::DrawFrame(const FrameData& frame, GLuint target, int w, int h) {
  Impl& g = *this;
  StateCache& st = g.state;
  st.Reset();
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, w, h);
  st.Scissor(false, {});
  st.DepthWrite(true);
  st.Blend(false);
  st.DepthTest(true);
  st.Cull(false, false);
  glDepthFunc(GL_LEQUAL);
  glCullFace(GL_BACK);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glActiveTexture(GL_TEXTURE0);

  // Dynamic geometry for the whole frame in one upload (the buffer is re-specified to orphan it).
  st.BindVertexArray(g.dynamicVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.dynamicVbo);
  size_t bytes = frame.dynamicVertices.size() * sizeof(Vertex);
  if (bytes > g.dynamicCapacity) g.dynamicCapacity = std::max(bytes, g.dynamicCapacity * 2);
  glBufferData(GL_ARRAY_BUFFER, g.dynamicCapacity, nullptr, GL_STREAM_DRAW);
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, frame.dynamicVertices.data());

  for (const RenderPass& pass : frame.passes) {
    const uint64_t passId = ++g.passCount;
    if (pass.clearDepth) {
      st.Scissor(false, {});
      st.DepthWrite(true);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    const glm::mat4 viewProjection = pass.projection * pass.view;
    // A view that mirrors (the game's camera turns its left-handed world into GL's right-handed
    // eye space) turns every face's winding over on the screen, as a mirroring model does.
    const bool viewMirrored = glm::determinant(glm::mat3(pass.view)) < 0;
    const glm::vec2 fogRange(pass.fog.start, 1.0f / (std::max(pass.fog.end, pass.fog.start + 0.001f) - pass.fog.start));
    // The sky lies on the far plane and is drawn once the opaque surfaces are in, where none is:
    // the software rasteriser then shades the few sky pixels left, not the whole target again.
    bool skyPending = pass.sky.enabled;
    auto drawSky = [&] {
      skyPending = false;
      st.Scissor(false, {});
      st.Blend(false);
      st.DepthTest(true);
      st.DepthWrite(false);
      st.Cull(false, false);
      st.UseProgram(g.skyProgram);
      glm::mat4 inverse = glm::inverse(viewProjection);
      glUniformMatrix4fv(g.uInverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
      glUniform3fv(g.uTop, 1, glm::value_ptr(pass.sky.top));
      glUniform3fv(g.uHorizon, 1, glm::value_ptr(pass.sky.horizon));
      glUniform3fv(g.uBottom, 1, glm::value_ptr(pass.sky.bottom));
      st.BindVertexArray(g.skyVao);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    for (const DrawItem& item : pass.items) {
      if (skyPending && (item.blend || !item.depthWrite)) drawSky();
      if (!item.mesh && item.vertexCount == 0) continue;
      const Impl::MeshBuffers* b = item.mesh ? &g.Buffers(item.mesh) : nullptr;
      if (b && b->count == 0) continue;
      SurfaceProgram* p = g.Program(SurfaceFeatures(item, pass, b ? &b->shape : nullptr));
      if (!p) continue;
      st.UseProgram(p->id);
      if (p->pass != passId) {
        p->pass = passId;
        glUniform3fv(p->uFogColor, 1, glm::value_ptr(pass.fog.color));
        glUniform2fv(p->uFogRange, 1, glm::value_ptr(fogRange));
        glUniform3fv(p->uCameraPosition, 1, glm::value_ptr(pass.cameraPosition));
        glUniform3fv(p->uLightDirection, 1, glm::value_ptr(pass.lightDirection));
        glUniform3fv(p->uLightColor, 1, glm::value_ptr(pass.lightColor));
        glUniform3fv(p->uAmbient, 1, glm::value_ptr(pass.ambient));
      }
      const glm::mat4 mvp = viewProjection * item.model;
      glUniformMatrix4fv(p->uMVP, 1, GL_FALSE, glm::value_ptr(mvp));
      if (p->uModel >= 0) glUniformMatrix4fv(p->uModel, 1, GL_FALSE, glm::value_ptr(item.model));
      if (p->uNormalMatrix >= 0) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix3fv(p->uNormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
      }
      if (p->color != item.color) glUniform4fv(p->uColor, 1, glm::value_ptr(p->color = item.color));
      if (p->uTiling >= 0 && p->tiling != item.tiling) glUniform2fv(p->uTiling, 1, glm::value_ptr(p->tiling = item.tiling));
      if (p->uOffset >= 0 && p->offset != item.offset) glUniform2fv(p->uOffset, 1, glm::value_ptr(p->offset = item.offset));
      if (p->uFill >= 0 && p->fill != item.fillAmount) glUniform1f(p->uFill, p->fill = item.fillAmount);
      if (p->uTexture >= 0) st.BindTexture(g.TextureFor(item.texture));
      st.Blend(item.blend);
      st.DepthTest(item.depthTest);
      st.DepthWrite(item.depthWrite);
      st.Scissor(item.clip, item.clipRect);
      // Hidden faces of a closed, opaque, depth-tested mesh are never seen; leaving them out
      // halves what the rasteriser sets up for it.
      const bool cull = b && b->shape.closed && !item.blend && item.depthTest && item.depthWrite;
      st.Cull(cull, cull && (glm::determinant(glm::mat3(item.model)) < 0) != viewMirrored);
      if (b) {
        st.BindVertexArray(b->vao);
        glDrawElements(GL_TRIANGLES, b->count, GL_UNSIGNED_INT, nullptr);
      } else {
        st.BindVertexArray(g.dynamicVao);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(item.firstVertex), static_cast<GLsizei>(item.vertexCount));
      }
    }
    if (skyPending) drawSky();
  }
  st.BindVertexArray(0);
  st.Scissor(false, {});
  st.Cull(false, false);
  st.DepthWrite(true);
}

bool GlRenderBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  Impl& g = *impl_;
  if (!g.ok || !g.hasFrame || !g.ContextAlive()) {
    Log::Error(!g.ok ? "[Renderer] GL did not start; no pixels to read"
               : g.direct && g.frames > 0
                   ? "[Renderer] frames go straight to the window and are not kept (draw the frame again with RenderOffscreen)"
                   : "[Renderer] no frame has been drawn yet");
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
