#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexLabel;
class TWClass_Graphic;
class TWClass_QVC_SelectionSelElement;

// The quick setting of a query selector's parameter: the layout's selector names in a pick list,
// and the chosen selector's parameter, which entering the field edits in the selector's own
// default-value dialog (change 203 on OK).
class TWFRM_QVC_SelectionSelElement : public TW3PropertyFrame
{
public:
    // The change code of a parameter confirmed in its dialog.
    static constexpr uint16_t ParamChange = 203;

    explicit TWFRM_QVC_SelectionSelElement(QWidget* owner = nullptr);

    void SetupEdits() override;
    // The pick list shows "Selection 1", the parameter "20".
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The parameter dialog as entering the field opens it.
    void EditParam();

    TBorlexCBDropDownList* CBLinkTo() const { return FCBLinkTo; }
    TBorlexEdit* EDParam() const { return FEDParam; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_QVC_SelectionSelElement* Setting() const;
    // Looked up again at every use: the setting may have moved.
    TWClass_Graphic* Layout() const;
    void TakeEntry(int index);
    // The selector's parameter text in the field; the setting's parameter from the selector.
    void ShowParam();
    void EnableControls();

    TBorlexLabel* FLB1 = nullptr;
    TBorlexCBDropDownList* FCBLinkTo = nullptr;
    TBorlexLabel* FLB2 = nullptr;
    TBorlexEdit* FEDParam = nullptr;
    bool FInDialog = false;
};
