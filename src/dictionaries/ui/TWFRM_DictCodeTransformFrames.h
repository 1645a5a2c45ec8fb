#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QString>

class QCheckBox;
class QLabel;
class QTabWidget;
class TBorlexButton;
class TBorlexEdit;
class TBorlexMemo;
class TWClass_DictCodeTransformDictionary;

// The property frames of code transformers: a transformer, a field pair with its code list, one
// code mapping, and the tabbed frame of a transformer inside a list of table conversions.

class TWFRM_DictCodeTransformer : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictCodeTransformer(QWidget* owner = nullptr);
    TBorlexEdit* EditName() const { return FEditName; }
    TBorlexEdit* EditDstTabName() const { return FEditDstTabName; }
    TBorlexEdit* EditSrcTabName() const { return FEditSrcTabName; }

private:
    TBorlexEdit* FEditName = nullptr;
    TBorlexEdit* FEditDstTabName = nullptr;
    TBorlexEdit* FEditSrcTabName = nullptr;
};

class TWFRM_DictCodeTransformDictionary : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictCodeTransformDictionary(QWidget* owner = nullptr);
    void SetupEdits() override;
    TWClass_DictCodeTransformDictionary* Pair() const;
    // The code list into a chosen file / replaced by a chosen file's (after the question).
    void ExportClick();
    void ImportClick();

    QLabel* LB3() const { return FLB3; }
    TBorlexEdit* EditTableNameInput() const { return FEditTableNameInput; }
    QCheckBox* CB1() const { return FCB1; }
    QCheckBox* CB2() const { return FCB2; }
    TBorlexButton* BtnImport() const { return FBtnImport; }
    TBorlexButton* BtnExport() const { return FBtnExport; }

private:
    QLabel* FLB3 = nullptr;
    TBorlexEdit* FEditTableNameInput = nullptr;
    QCheckBox* FCB1 = nullptr;
    QCheckBox* FCB2 = nullptr;
    TBorlexButton* FBtnImport = nullptr;
    TBorlexButton* FBtnExport = nullptr;
};

class TWFRM_DictCodeTransformItem : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictCodeTransformItem(QWidget* owner = nullptr);
    void SetupEdits() override;
    TBorlexEdit* EditInputCode() const { return FEditInputCode; }
    TBorlexEdit* EditOutputCode() const { return FEditOutputCode; }
    TBorlexEdit* EditAlternativ() const { return FEditAlternativ; }
    QCheckBox* CB1() const { return FCB1; }

private:
    void UpdateCB1();
    TBorlexEdit* FEditInputCode = nullptr;
    TBorlexEdit* FEditOutputCode = nullptr;
    TBorlexEdit* FEditAlternativ = nullptr;
    QCheckBox* FCB1 = nullptr;
};

// A transformer inside a list of table conversions: its data on one page, its field pairs on the
// other.
class TWFRM_DictCodeTransformerTabs : public TW3PropertyFrame
{
public:
    explicit TWFRM_DictCodeTransformerTabs(QWidget* owner = nullptr);
    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    QTabWidget* Tabs() const { return FTabs; }
    TW3PropertyFrame* TransformerFrame = nullptr;
    TW3PropertyFrame* PairsFrame = nullptr;

private:
    QTabWidget* FTabs = nullptr;
};
