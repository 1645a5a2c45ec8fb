#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TWClass_Torvid_Analyse_FD_Type;

// The frame of a foundation type a standard is for: chosen among the foundation types of every
// foundation class of the configuration.
class TWFRM_Torvid_Analyse_FD_Type : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Analyse_FD_Type(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexCBDropDownList* CbxName() const { return FCbxName; }

private:
    TWClass_Torvid_Analyse_FD_Type* Edited() const;

    TBorlexCBDropDownList* FCbxName = nullptr;
};
