#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QPoint>
#include <QString>

class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexEdit;
class TBorlexImage;
class TBorlexLabel;
class TBorlexMemo;
class TWClass_Selector;

// A selector of a layout: its name, the table it selects from, its condition, the default value
// of its parameter, whether the quick setting offers it and the dictionary its text parameter is
// chosen from.
class TWFRM_GraphicSelector : public TW3PropertyFrame
{
public:
    explicit TWFRM_GraphicSelector(QWidget* owner = nullptr);

    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The dialogs entering the fields or pressing the button open.
    void ChooseTable();
    void EditCondition();
    void EditDefaultValue();

    TBorlexEdit* EDName() const { return FEDName; }
    TBorlexButtonEdit* EDTable() const { return FEDTable; }
    TBorlexMemo* MMCondition() const { return FMMCondition; }
    TBorlexEdit* EDDefault() const { return FEDDefault; }
    TBorlexLabel* LBDefault() const { return FLBDefault; }
    TBorlexCheckBox* CBQuickSetting() const { return FCBQuickSetting; }
    TBorlexCheckBox* CBDictionary() const { return FCBDictionary; }
    TBorlexLabel* LBDictionary() const { return FLBDictionary; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWClass_Selector* Selector() const;
    void SetEnabledStates();
    void ShowDictionary();
    void NameChanged();
    void TableChanged();
    void ConditionChanged();
    void DictionaryToggled(bool checked);

    TBorlexEdit* FEDName = nullptr;
    TBorlexButtonEdit* FEDTable = nullptr;
    TBorlexImage* FIMLegend = nullptr;
    TBorlexMemo* FMMCondition = nullptr;
    TBorlexLabel* FLBDefault = nullptr;
    TBorlexEdit* FEDDefault = nullptr;
    TBorlexCheckBox* FCBQuickSetting = nullptr;
    TBorlexCheckBox* FCBDictionary = nullptr;
    TBorlexLabel* FLBDictionary = nullptr;
    bool FInDialog = false;
};

// The default value of the selector in the dialog of its parameter's type (text, with the
// selector's dictionary when there is one; number; date), or its condition when it has no
// parameter; true when the dialog stored a value.
bool EditSelectorDefaultValue(TWClass_Selector* selector, const QString& label, const QPoint& screenPoint);
