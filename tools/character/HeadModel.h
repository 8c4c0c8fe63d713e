#pragma once
// The head of the built-in character: a friendly cartoon face on a deformed sphere, in the face
// node's space (the head's centre at the origin, looking along +z). The character's left is +x.

#include <span>
#include <vector>

#include "tools/character/FeaturePiece.h"

class HeadModel {
public:
    HeadModel();

    std::span<const FeaturePiece> Pieces() const { return pieces_; }
    const FeaturePiece& Piece(Feature feature) const;

private:
    std::vector<FeaturePiece> pieces_;  // in Feature order
};
