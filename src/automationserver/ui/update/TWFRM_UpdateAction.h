#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexEdit;

// The page of one file of a build: its path in the update package, its German and English names
// and how it replaces the installed file.
class TWFRM_UpdateAction : public TW3PropertyFrame
{
public:
    explicit TWFRM_UpdateAction(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* tbx_FileName() const { return Ftbx_FileName; }
    TBorlexEdit* tbx_NameGerman() const { return Ftbx_NameGerman; }
    TBorlexEdit* tbx_NameEnglish() const { return Ftbx_NameEnglish; }
    TBorlexCBDropDownList* ddl_Overwrite() const { return Fddl_Overwrite; }

private:
    TBorlexEdit* Ftbx_FileName = nullptr;
    TBorlexEdit* Ftbx_NameGerman = nullptr;
    TBorlexEdit* Ftbx_NameEnglish = nullptr;
    TBorlexCBDropDownList* Fddl_Overwrite = nullptr;
};
