#pragma once
// The head of a generated character: a friendly cartoon face on a deformed sphere, in the face
// node's space (the head's centre at the origin, looking along +z). The character's left is +x.

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "tools/character/CharacterLook.h"
#include "tools/character/FeaturePiece.h"

class HeadModel {
public:
    explicit HeadModel(const CharacterLook& look);

    std::span<const FeaturePiece> Pieces() const { return pieces_; }
    const FeaturePiece& Piece(Feature feature) const;
    // What shows of the piece: for an eyeball, sunk in the skin, its vertices under the skin
    // lifted onto it, so that its silhouette is the skin's edge around the eye. An outline
    // rings this.
    const FeaturePiece& ShownPiece(Feature feature) const;

private:
    void Proportion(glm::dvec3 scale);

    std::vector<FeaturePiece> pieces_;       // in Feature order
    std::vector<FeaturePiece> shownPieces_;  // in Feature order
};
