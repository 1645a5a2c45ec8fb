#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The settings of the first applicable genetic term: the code list that translates it.
class TWFRM_XML_TransformItem_GeneseSEP3 : public TW3PropertyFrame
{
public:
    explicit TWFRM_XML_TransformItem_GeneseSEP3(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    TBorlexEdit* EditListName() const { return FEditListName; }

private:
    TBorlexEdit* FEditListName = nullptr;
};
