/*
 * Follows the selector's pattern index; the direct call in Awake covers the index selected before
 * the subscription.
 */
#include "src/materials/MatEditorExtenshion_CameraGradient.h"

#include "src/materials/MaterialSelector.h"

void MatEditorExtenshion_CameraGradient::Awake() {
    MatEditor::MaterialSelector& selector = *MatEditor::MaterialSelector::Self();
    selector.OnSelectedIndexChangeHandler() += engine::CallbackList<int>::Callback::Bind<
        &MatEditorExtenshion_CameraGradient::SwitchGradient>(this);
    SwitchGradient(MatEditor::MaterialSelector::SelectedIndex());
}

void MatEditorExtenshion_CameraGradient::SwitchGradient(int index) {
    // With 2 gradients, index 2 stops here; a negative index must not reach the cast to size_t.
    if (index < 0 || index >= static_cast<int>(gradientPatterns.size())) {
        return;
    }
    gradCam->SetGradient(gradientPatterns[static_cast<size_t>(index)]);
}
