/*
 * Formats a match value for its label, clamping before rounding, so that 103.4 reads "Match 100%".
 */
#include "src/sculpting/AnswerPrecent.h"

#include "engine/math/Mathf.h"
#include "engine/ui/TextLabel.h"

void AnswerPrecent::SetPrecent(float value) {
    text_->SetText(FormatPrecent(value));
}

std::string AnswerPrecent::FormatPrecent(float value) {
    const int rounded = engine::Mathf::RoundToInt(engine::Mathf::Clamp(value, 0.f, 100.f));
    return "Match " + std::to_string(rounded) + "%";
}
