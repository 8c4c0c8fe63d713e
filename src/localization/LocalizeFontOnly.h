#pragma once
// Keeps a label in the current language's font; its text is never touched.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

class LocalizeFontOnly : public engine::Component {
protected:
    void Start() override;

private:
    void UpdateFont();

    engine::Ref<engine::TextLabel> text_;
};
