#pragma once
// GLSL ES 3.00 sources of the backend's programs.

namespace engine::GlShaderSources {

// Meshes and sprites. Attributes: 0 position, 1 normal (zero when the mesh has none), 2 uv.
// With uOutline > 0 the vertices move outwards along their normals by that fraction of the
// view's height, measured on the screen: the grown copy an outline ring is drawn with.
extern const char* const MeshVertex;
// The lit (or, with uLit off, flat) surface: uColor times uMainTex.
extern const char* const SurfaceFragment;
// The outline ring: flat uOutlineColor (the stencil decides where it shows).
extern const char* const OutlineFragment;
// A full-view triangle showing the vertical gradient texture uSky (bottom row at v = 0).
extern const char* const SkyVertex;
extern const char* const SkyFragment;

}  // namespace engine::GlShaderSources
