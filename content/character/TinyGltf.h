#pragma once
// tinygltf as the character loader uses it: images are neither decoded nor fetched, since a
// character's look comes from its materials' colours. Include tinygltf only through here, so
// every file sees the same configuration.

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
