#pragma once

#include "gui/TW3PropertyFrame.h"

class QCheckBox;
class TBorlexLabel;
class TWClass_ObjectConvertOptions;

// The page of the layer-description conversion's options: four switches, each explained below
// it. The report folder and the switch of samples, well construction and soundings are not
// edited here.
class TWFRM_ObjectConvertOptions : public TW3PropertyFrame
{
public:
    explicit TWFRM_ObjectConvertOptions(QWidget* owner = nullptr);
    void SetupEdits() override;
    TWClass_ObjectConvertOptions* Options() const;

    QCheckBox* CBx_UncompleteTranslation = nullptr;
    TBorlexLabel* Lab_UncompleteTranslation = nullptr;
    QCheckBox* CBx_MainRockCorrect = nullptr;
    TBorlexLabel* Lab_MainRockCorrect = nullptr;
    QCheckBox* CBx_ExtractErrata = nullptr;
    TBorlexLabel* Lab_ExtractErrata = nullptr;
    QCheckBox* CBx_ExtractSublayers = nullptr;
    TBorlexLabel* Lab_ExtractSublayers = nullptr;

private:
    void CBx_UncompleteTranslationClick();
    void CBx_MainRockCorrectClick();
    void CBx_ExtractErrataClick();
    void CBx_ExtractSublayersClick();
};
