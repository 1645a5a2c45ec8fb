#pragma once

#include "gui/TW3PropertyFrame.h"

class QLabel;
class TBorlexButton;
class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TWClass_Graphic;

// The settings of a whole layout: its file description, the comment a quick-view user reads and
// the preview image stored with it.
class TWFRM_Graphic : public TW3PropertyFrame
{
public:
    explicit TWFRM_Graphic(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;
    void CreatePreview();

    TBorlexEdit* EDDescription() const { return FEDDescription; }
    TBorlexMemo* MMComment() const { return FMMComment; }
    TBorlexButton* BTPreview() const { return FBTPreview; }
    QLabel* Preview() const { return FPreview; }
    TBorlexLabel* LBNoPreview() const { return FLBNoPreview; }

private:
    TWClass_Graphic* Graphic() const;
    void ShowPreview();
    void DescriptionChanged();
    void CommentChanged();

    TBorlexEdit* FEDDescription = nullptr;
    TBorlexMemo* FMMComment = nullptr;
    TBorlexButton* FBTPreview = nullptr;
    QLabel* FPreview = nullptr;
    TBorlexLabel* FLBNoPreview = nullptr;
};
