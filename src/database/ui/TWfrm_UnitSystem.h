#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexEdit;
class TBorlexImage;
class TBorlexLabel;
class TBorlexPanel;
class TWClass_UnitSystem;

// The frame of a unit system: its name (in the user-interface language; the button edits every
// language) and its creator. The predefined unit systems cannot be edited; a user-defined unit
// system without any assignment shows a warning that it displays basic units only. "Borlex" is
// reserved as creator of the predefined unit systems.
class TWfrm_UnitSystem : public TW3PropertyFrame
{
public:
    explicit TWfrm_UnitSystem(QWidget* owner = nullptr);

    TBorlexButtonEdit* tbx_Name() const { return Ftbx_Name; }
    TBorlexEdit* tbx_CreatedBy() const { return Ftbx_CreatedBy; }
    TBorlexPanel* pan_Top() const { return Fpan_Top; }
    TBorlexImage* img_Warning() const { return Fimg_Warning; }
    TBorlexLabel* lbl_Warning() const { return Flbl_Warning; }
    // The image and hint the creator's entry is marked with (image index, -1 for none).
    int32_t CreatedByImageIndex() const;
    QString CreatedByHint() const;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;
    // False with 7993 or 8715 while the creator's entry is marked so.
    bool FrameIsValid(bool showErrorMessage) override;

private:
    TWClass_UnitSystem* UnitSystem() const;
    // The hint text number of the entry for this unit system; 0 when the entry is accepted.
    uint16_t CreatedByFinding(const QString& text) const;
    void NameButtonClick();

    TBorlexPanel* Fpan_Top = nullptr;
    TBorlexImage* Fimg_Warning = nullptr;
    TBorlexLabel* Flbl_Warning = nullptr;
    TBorlexLabel* Flbl_Name = nullptr;
    TBorlexButtonEdit* Ftbx_Name = nullptr;
    TBorlexLabel* Flbl_CreatedBy = nullptr;
    TBorlexEdit* Ftbx_CreatedBy = nullptr;
    int FTopHeight = 0;
};
