#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Torvid_Analyse_Model;

// The frame of a model of an analysis type: its name (naming the node) and the XML name the
// kernel knows it by.
class TWFRM_Torvid_Analyse_Model : public TW3PropertyFrame
{
public:
    explicit TWFRM_Torvid_Analyse_Model(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexEdit* EDXMLName() const { return FEDXMLName; }
    TBorlexLabel* LBGUID() const { return FLBGUID; }

private:
    TWClass_Torvid_Analyse_Model* Edited() const;

    TBorlexEdit* FEDName = nullptr;
    TBorlexEdit* FEDXMLName = nullptr;
    TBorlexLabel* FLBGUID = nullptr;
};
