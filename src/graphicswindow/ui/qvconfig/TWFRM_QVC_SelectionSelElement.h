#pragma once

#include "graphics/documents/ui/TWFRM_QVC_LinkToElement.h"

class TBorlexEdit;
class TBorlexLabel;
class TWClass_QVC_SelectionSelElement;

// The quick setting of a query selector's parameter: the layout's selector names in a pick list,
// and the chosen selector's parameter, which entering the field edits in the selector's own
// default-value dialog (change 203 on OK).
class TWFRM_QVC_SelectionSelElement : public TWFRM_QVC_LinkToElement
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

    TBorlexEdit* EDParam() const { return FEDParam; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void TakeEntry(int index) override;
    void EnableControls() override;

private:
    TWClass_QVC_SelectionSelElement* Setting() const;
    // The selector's parameter text in the field; the setting's parameter from the selector.
    void ShowParam();

    TBorlexLabel* FLB2 = nullptr;
    TBorlexEdit* FEDParam = nullptr;
    bool FInDialog = false;
};
