#pragma once

#include "graphics/documents/ui/TWFRM_QVC_LinkToElement.h"

#include <memory>

class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_QVC_DataSeqRangeSelElement;
class TWClass_QVC_ElementReferences;

// The quick setting of a measured-curve element's axis range: the layout's measured-curve
// elements in a pick list, and "from" and "to" of the chosen one, which entering either field
// edits in the value-range dialog (change 213, confirmed or not).
class TWFRM_QVC_DataSeqRangeSelElement : public TWFRM_QVC_LinkToElement
{
public:
    // The change code after the range dialog.
    static constexpr uint16_t RangeChange = 213;

    explicit TWFRM_QVC_DataSeqRangeSelElement(QWidget* owner = nullptr);
    ~TWFRM_QVC_DataSeqRangeSelElement() override;

    void SetupEdits() override;
    // The pick list shows "Data sequence 1", the range 0 to 30.
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The range dialog as entering "from" (or "to") opens it.
    void EditRange(bool focusTo);

    TBorlexSpinEdit* REUserXV() const { return FREUserXV; }
    TBorlexSpinEdit* REUserXB() const { return FREUserXB; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The chosen entry's reference becomes the setting's; the range is shown again.
    void TakeEntry(int index) override;
    void EnableControls() override;

private:
    TWClass_QVC_DataSeqRangeSelElement* Setting() const;
    void ShowRange();

    TBorlexLabel* FLBv = nullptr;
    TBorlexSpinEdit* FREUserXV = nullptr;
    TBorlexLabel* FLBb = nullptr;
    TBorlexSpinEdit* FREUserXB = nullptr;
    std::unique_ptr<TWClass_QVC_ElementReferences> FReferences;
    bool FInDialog = false;
};
