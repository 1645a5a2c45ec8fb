#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexEdit;
class TBorlexLabel;
class TBorlexMemo;
class TWClass_ObjectConversion;

// The page of one object conversion: its name and the source object types, one code a line.
class TWFRM_ObjectConversion : public TW3PropertyFrame
{
public:
    explicit TWFRM_ObjectConversion(QWidget* owner = nullptr);
    void SetupEdits() override;
    TWClass_ObjectConversion* Conversion() const;

    TBorlexLabel* Lab_Name = nullptr;
    TBorlexEdit* Edt_Name = nullptr;
    TBorlexLabel* Lab_ObjectTypes = nullptr;
    TBorlexMemo* Mem_ObjectTypes = nullptr;

private:
    void Edt_NameChange();
    void Mem_ObjectTypesChange();
};
