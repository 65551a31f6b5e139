// GlShaderSources: the renderer's shaders, written once in the GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 share; only the first lines (version, default precision, the variant's switches)
// differ by context and variant.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class GlShader {
  SurfaceVertex,    // every mesh, sprite, text and particle: transforms, light, colour, fog distance
  SurfaceFragment,  // texture x material x vertex colour, fill cut, fog
  SkyVertex,        // one triangle over the target, no vertex buffer
  SkyFragment,      // the sky gradient from each pixel's view direction
};

// What one variant of the surface shader does. The software rasteriser runs every line of a
// fragment shader for every pixel it covers, so each surface is drawn with the variant that has
// only what it needs. Bits of a variant key; 0 is a plain colour (material x vertex colour).
enum GlSurfaceFeature : uint32_t {
  kSurfaceTextured = 1u << 0,     // samples the item's texture
  kSurfaceCutout = 1u << 1,       // drops pixels of alpha < 0.004 (so they write no depth)
  kSurfaceFill = 1u << 2,         // the "_FillAmount" cut on the raw texture v
  kSurfaceVertexLight = 1u << 3,  // lit once per vertex: exact where a triangle's normals agree
  kSurfacePixelLight = 1u << 4,   // lit per pixel from the interpolated normal (smooth shapes)
  kSurfaceFog = 1u << 5,          // blended into the fog by the distance from the camera
};
constexpr uint32_t kSurfaceFeatureCount = 6;

// The full source for the context: "#version 330 core" on desktop GL, "#version 300 es" with
// high float precision on GLES. `surfaceFeatures` (GlSurfaceFeature bits) picks the surface
// shaders' variant; the sky ignores it.
std::string GlShaderSource(GlShader shader, bool es, uint32_t surfaceFeatures = 0);

}  // namespace platform
