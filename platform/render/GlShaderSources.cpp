// The bodies use only what both GLSL 3.30 and GLSL ES 3.00 have: `in`/`out`, explicit attribute
// locations in the vertex stage, a single unnamed-location colour output, texture(), gl_VertexID.
// ES fragment shaders have no default float precision; highp is required of every GLES 3 device.
//
// A variant is the same text with some of TEXTURED, CUTOUT, FILL, VERTEX_LIGHT, PIXEL_LIGHT and
// FOG defined. Light per vertex gives the same colours as light per pixel on a triangle whose
// three normals agree (a flat face: every box, kerb, board and the ground), for far fewer
// operations: one evaluation per corner instead of one per pixel. Fog stays per pixel (from the
// interpolated offset to the camera) because the fog's distance is not linear across a triangle,
// and the ground is one sheet reaching into the fog.
#include "platform/render/GlShaderSources.h"

namespace platform {

namespace {

const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uMVP;
uniform vec4 uColor;
#if defined(TEXTURED) || defined(FILL)
uniform vec2 uTiling;
uniform vec2 uOffset;
out vec2 vUV;
#endif
#ifdef FILL
out float vRawV;
#endif
#if defined(VERTEX_LIGHT) || defined(PIXEL_LIGHT)
uniform mat3 uNormalMatrix;
#endif
#ifdef VERTEX_LIGHT
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
#ifdef PIXEL_LIGHT
out vec3 vNormal;
#endif
#ifdef FOG
uniform mat4 uModel;
uniform vec3 uCameraPosition;
out vec3 vEye;
#endif
out vec4 vColor;
void main() {
  gl_Position = uMVP * vec4(aPosition, 1.0);
  vec4 c = uColor * aColor;
#ifdef VERTEX_LIGHT
  float nd = max(dot(normalize(uNormalMatrix * aNormal), -uLightDirection), 0.0);
  c.rgb *= uAmbient + uLightColor * nd;
#endif
#ifdef PIXEL_LIGHT
  vNormal = uNormalMatrix * aNormal;
#endif
#if defined(TEXTURED) || defined(FILL)
  vUV = aUV * uTiling + uOffset;
#endif
#ifdef FILL
  vRawV = aUV.y;
#endif
#ifdef FOG
  vEye = (uModel * vec4(aPosition, 1.0)).xyz - uCameraPosition;
#endif
  vColor = c;
}
)";

const char* kSurfaceFragment = R"(
in vec4 vColor;
#if defined(TEXTURED) || defined(FILL)
in vec2 vUV;
#endif
#ifdef TEXTURED
uniform sampler2D uTexture;
#endif
#ifdef FILL
in float vRawV;
uniform float uFill;
#endif
#ifdef PIXEL_LIGHT
in vec3 vNormal;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#endif
#ifdef FOG
in vec3 vEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;   // start, 1 / (end - start)
#endif
out vec4 fragColor;
void main() {
#ifdef FILL
  if (vRawV > uFill) discard;
#endif
  vec4 c = vColor;
#ifdef TEXTURED
  c *= texture(uTexture, vUV);
#endif
#ifdef PIXEL_LIGHT
  float nd = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  c.rgb *= uAmbient + uLightColor * nd;
#endif
#ifdef CUTOUT
  if (c.a < 0.004) discard;
#endif
#ifdef FOG
  float f = clamp((length(vEye) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
  c.rgb = mix(c.rgb, uFogColor, f);
#endif
  fragColor = c;
}
)";

// One triangle over the whole target; each pixel's view direction comes from the inverse of the
// pass's view-projection, its height above the horizon picking the gradient's colour.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float h = dir.y;
  vec3 c = h >= 0.0 ? mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.6))
                    : mix(uHorizon, uBottom, clamp(-h * 6.0, 0.0, 1.0));
  fragColor = vec4(c, 1.0);
}
)";

}  // namespace

std::string GlShaderSource(GlShader shader, bool es, uint32_t surfaceFeatures) {
  std::string source = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  const bool surface = shader == GlShader::SurfaceVertex || shader == GlShader::SurfaceFragment;
  if (surface) {
    static const char* const kDefines[kSurfaceFeatureCount] = {"TEXTURED", "CUTOUT", "FILL",
                                                               "VERTEX_LIGHT", "PIXEL_LIGHT", "FOG"};
    for (uint32_t i = 0; i < kSurfaceFeatureCount; ++i)
      if (surfaceFeatures & (1u << i)) source += std::string("#define ") + kDefines[i] + " 1\n";
  }
  switch (shader) {
    case GlShader::SurfaceVertex: source += kSurfaceVertex; break;
    case GlShader::SurfaceFragment: source += kSurfaceFragment; break;
    case GlShader::SkyVertex: source += kSkyVertex; break;
    case GlShader::SkyFragment: source += kSkyFragment; break;
  }
  return source;
}

}  // namespace platform
