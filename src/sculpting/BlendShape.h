#pragma once
// One face part: the pair of width and height blend shapes on the face mesh, its start and
// target weights, and how the drag axes map onto it.

#include <array>
#include <string>

class BlendShape {
public:
    BlendShape(std::string nameBlendShapeWidth, std::string nameBlendShapeHeight);

    // Stored as given, without clamping.
    void SetStartBlendShapesValues(float width, float height);
    void SetEndBlendShapesValues(float width, float height);

    const std::string& BlendNameWidth() const { return namesBlendShapes_[0]; }
    const std::string& BlendNameHeight() const { return namesBlendShapes_[1]; }
    float StartWidthValue() const { return startBlendShapesValues_[0]; }
    float StartHeightValue() const { return startBlendShapesValues_[1]; }
    float EndWidthValue() const { return endBlendShapesValues_[0]; }
    float EndHeightValue() const { return endBlendShapesValues_[1]; }

    bool IsTransformingCompleted() const { return isTransformingCompleted_; }
    void SetIsTransformingCompleted(bool completed) { isTransformingCompleted_ = completed; }
    int InversionW() const { return inversionW_; }
    void SetInversionW(int inversion) { inversionW_ = inversion; }
    int InversionH() const { return inversionH_; }
    void SetInversionH(int inversion) { inversionH_ = inversion; }

private:
    std::array<std::string, 2> namesBlendShapes_;
    std::array<float, 2> startBlendShapesValues_{};
    std::array<float, 2> endBlendShapesValues_{};
    bool isTransformingCompleted_ = false;
    int inversionW_ = 1;
    int inversionH_ = 1;
};
