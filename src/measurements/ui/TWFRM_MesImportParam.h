#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;

// The frame of one field assignment of an old measurement import record: it shows the source
// column's name. The record is read from command files only, so the frame changes nothing.
class TWFRM_MesImportParam : public TW3PropertyFrame
{
public:
    explicit TWFRM_MesImportParam(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EditDisplayName() const { return FEditDisplayName; }

private:
    TBorlexEdit* FEditDisplayName = nullptr;
};
