#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TWClass_StringResourceEntry;

// The frame of one entry of a text table: its German, English, French, Russian and Italian texts,
// each stored with its trailing blanks removed (leading blanks stay).
class TWFRM_StringResourceEntry : public TW3PropertyFrame
{
public:
    explicit TWFRM_StringResourceEntry(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDDEU() const { return FEdits[0]; }
    TBorlexEdit* EDENG() const { return FEdits[1]; }
    TBorlexEdit* EDFRA() const { return FEdits[2]; }
    TBorlexEdit* EDRUS() const { return FEdits[3]; }
    TBorlexEdit* EDITA() const { return FEdits[4]; }

private:
    TWClass_StringResourceEntry* Entry() const;

    TBorlexEdit* FEdits[5] = {};
};
