#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexCheckBox;
class TBorlexComboBox;
class TBorlexGroupBox;
class TBorlexLabel;
class TBorlexSpinEdit;
class TWClass_DrawSymbolLog;

// The data source of a symbol column: its layer table, whether sub-layers count, the object of a
// multi-object frame, the kind of special symbol and whether the marks go into the legend. Every
// change is stored at once and reported with code 203 (the column builds its pictures anew).
class TWFRM_SymbolLogDataSource : public TW3PropertyFrame
{
public:
    explicit TWFRM_SymbolLogDataSource(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The group codes offered, in the order of the list, and their caption texts.
    static const int16_t* GroupCodes(int& count);

    TBorlexComboBox* CBSources() const { return FCBSources; }
    TBorlexLabel* LBSelTab() const { return FLBSelTab; }
    TBorlexCheckBox* CBSub() const { return FCBSub; }
    TBorlexGroupBox* GBMultiFrame() const { return FGBMultiFrame; }
    TBorlexSpinEdit* EDIndex() const { return FEDIndex; }
    TBorlexComboBox* CBGroups() const { return FCBGroups; }
    TBorlexCheckBox* CBLegend() const { return FCBLegend; }

private:
    // The column the edited data source belongs to.
    const TWClass_DrawSymbolLog* Column() const;
    void RefreshSelectedTable();
    void RefreshHint();
    void SourceChanged();
    void IndexChanged();

    TBorlexLabel* FLBSources = nullptr;
    TBorlexComboBox* FCBSources = nullptr;
    TBorlexLabel* FLBAuto = nullptr;
    TBorlexLabel* FLBSelTab = nullptr;
    TBorlexCheckBox* FCBSub = nullptr;
    TBorlexGroupBox* FGBMultiFrame = nullptr;
    TBorlexLabel* FLBIndex = nullptr;
    TBorlexSpinEdit* FEDIndex = nullptr;
    TBorlexLabel* FLBType = nullptr;
    TBorlexComboBox* FCBGroups = nullptr;
    TBorlexCheckBox* FCBLegend = nullptr;
};
