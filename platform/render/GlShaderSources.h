// GlShaderSources: the renderer's shaders, written once in the GLSL that OpenGL 3.3 core and
// OpenGL ES 3.0 share; only the first lines (version, default precision) differ by context.
#pragma once

#include <string>

namespace platform {

enum class GlShader {
  SurfaceVertex,    // every mesh, sprite, text and particle: transforms, normals, uv, colour
  SurfaceFragment,  // texture x material x vertex colour, one light plus ambient, fill cut, fog
  SkyVertex,        // one triangle over the target, no vertex buffer
  SkyFragment,      // the sky gradient from each pixel's view direction
};

// The full source for the context: "#version 330 core" on desktop GL, "#version 300 es" with
// high float precision on GLES.
std::string GlShaderSource(GlShader shader, bool es);

}  // namespace platform
