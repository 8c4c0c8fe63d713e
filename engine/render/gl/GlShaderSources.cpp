/*
 * Holds the GLSL text of the mesh, outline and sky programs. MeshVertex hands position, normal and
 * uv to SurfaceFragment, while OutlineFragment ignores them and uses only the grown shape; the two
 * sky stages need no vertex data. Uniforms are found by name, as GlSky does with uSky, so a rename
 * has to be made on both sides. Each text starts right behind the raw string's opening because
 * #version must come first.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::GlShaderSources {

// The offset is in clip space, where the view is 2 high, hence the factor 2; clip.w cancels the
// perspective divide, so thickness does not shrink with distance. With uOutline 0.006 and uAspect
// 2, a normal pointing up moves the vertex 0.012 in y and one pointing right 0.006 in x, both
// 0.006 of the height. A normal along the view has no screen direction and stays put. A flattened
// model has determinant 0, and dividing by 1 instead avoids infinities.
const char* const MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uUvRect;   // offset (xy) and scale (zw) of the uv
uniform float uOutline;
uniform float uAspect;  // view width / height
out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vPosition = world.xyz;
    // The inverse transpose of the model's 3x3 part: its cofactor matrix over its determinant.
    mat3 m = mat3(uModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float determinant = dot(m[0], cofactor[0]);
    vNormal = cofactor * aNormal / (determinant != 0.0 ? determinant : 1.0);
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vec4 clip = uViewProjection * world;
    if (uOutline > 0.0) {
        // The normal's direction on the screen, measured in pixels so the shell is equally
        // thick in x and y.
        vec2 direction = (uViewProjection * vec4(vNormal, 0.0)).xy * vec2(uAspect, 1.0);
        float size = length(direction);
        if (size > 1e-6) {
            direction /= size;
            clip.xy += vec2(direction.x / uAspect, direction.y) * (2.0 * uOutline * clip.w);
        }
    }
    gl_Position = clip;
}
)";

// The light arrays hold four entries, so uLightCount must not exceed 4. Light adds up per channel:
// ambient 0.35 plus a light of strength 1 falling at 60 degrees gives 0.85 of the base colour.
// Alpha is never lit.
const char* const SurfaceFragment = R"(#version 300 es
precision highp float;
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform bool uLit;
uniform int uLightCount;
uniform vec3 uLightDirection[4];  // the way each light shines
uniform vec3 uLightColor[4];      // colour times intensity
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform bool uOrthographic;
vec3 ToCamera(vec3 position) {
    return uOrthographic ? -uCameraForward : uCameraPosition - position;
}
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uMainTex, vUv);
    if (!uLit) {
        fragColor = base;
        return;
    }
    vec3 normal;
    if (dot(vNormal, vNormal) > 1e-12) {
        normal = normalize(vNormal);
    } else {
        // No vertex normals: the face's own, turned towards the camera.
        normal = normalize(cross(dFdx(vPosition), dFdy(vPosition)));
        if (dot(normal, ToCamera(vPosition)) < 0.0) {
            normal = -normal;
        }
    }
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        light += uLightColor[i] * max(dot(normal, -uLightDirection[i]), 0.0);
    }
    fragColor = vec4(base.rgb * light, base.a);
}
)";

const char* const OutlineFragment = R"(#version 300 es
precision highp float;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
    fragColor = uOutlineColor;
}
)";

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), one triangle that covers the view
// without a diagonal seam. vHeight is 0, 0 and 2 there, so it runs from 0 to 1 over the visible
// part.
const char* const SkyVertex = R"(#version 300 es
out float vHeight;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const SkyFragment = R"(#version 300 es
precision highp float;
in float vHeight;
uniform sampler2D uSky;
out vec4 fragColor;
void main() {
    fragColor = texture(uSky, vec2(0.5, vHeight));
}
)";

}  // namespace engine::GlShaderSources
