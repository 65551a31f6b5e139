// The bodies use only what both GLSL 3.30 and GLSL ES 3.00 have: `in`/`out`, explicit attribute
// locations in the vertex stage, a single unnamed-location colour output, texture(), gl_VertexID.
// ES fragment shaders have no default float precision; highp is required of every GLES 3 device.
#include "platform/render/GlShaderSources.h"

namespace platform {

namespace {

const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uMVP;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
uniform vec2 uOffset;
out vec3 vNormal;
out vec2 vUV;
out float vRawV;
out vec4 vColor;
out vec3 vWorld;
void main() {
  gl_Position = uMVP * vec4(aPosition, 1.0);
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  vNormal = uNormalMatrix * aNormal;
  vUV = aUV * uTiling + uOffset;
  vRawV = aUV.y;
  vColor = aColor;
}
)";

const char* kSurfaceFragment = R"(
in vec3 vNormal;
in vec2 vUV;
in float vRawV;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform int uAlphaTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uFill;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
  if (vRawV > uFill) discard;
  vec4 t = texture(uTexture, vUV);
  if (uAlphaTexture == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  vec4 c = uColor * vColor * t;
  if (uLit == 1) {
    float nd = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * nd;
  }
  if (c.a < 0.004) discard;
  if (uFog == 1) {
    float d = distance(vWorld, uCameraPosition);
    float f = clamp((d - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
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

std::string GlShaderSource(GlShader shader, bool es) {
  std::string source = es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  switch (shader) {
    case GlShader::SurfaceVertex: source += kSurfaceVertex; break;
    case GlShader::SurfaceFragment: source += kSurfaceFragment; break;
    case GlShader::SkyVertex: source += kSkyVertex; break;
    case GlShader::SkyFragment: source += kSkyFragment; break;
  }
  return source;
}

}  // namespace platform
