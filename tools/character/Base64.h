#pragma once
// Base64 (RFC 4648, with padding) for the glTF file's embedded buffer.

#include <cstdint>
#include <span>
#include <string>

std::string Base64Encode(std::span<const uint8_t> bytes);
