#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

#include <memory>

class QTreeWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TWClass_BorlexTree;
class TWClass_ObjectType;

// The properties of one object type: whether objects of it may be created and whether a data
// type structure for measurement values may be created with them, and what it depends on
// (dictionaries, input masks, fill patterns and symbols). Changes need system editing.
class TMeth_ObjectTypeProperties : public TBorlexMethodForm
{
public:
    explicit TMeth_ObjectTypeProperties(QWidget* parent = nullptr);
    ~TMeth_ObjectTypeProperties() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;
    int32_t GetHelpID() const override { return 2199; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // Takes the boxes over; the definitions are saved only when a box differs from its bit.
    void ButtonOKClick();

    TWClass_ObjectType* ObjectType() const { return FObjectType; }
    TBorlexLabel* LTName() const { return FLTName; }
    TBorlexLabel* LBVersion() const { return FLBVersion; }
    TBorlexCheckBox* CB1() const { return FCB1; }
    TBorlexCheckBox* CB2() const { return FCB2; }
    QTreeWidget* LV() const { return FLV; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    TWClass_ObjectType* FObjectType = nullptr;
    QString FDescriptor;
    std::unique_ptr<TWClass_BorlexTree> FDependencies;

    TBorlexLabel* FLTName = nullptr;
    TBorlexLabel* FLBVersion = nullptr;
    TBorlexLabel* FLBExplanation = nullptr;
    TBorlexCheckBox* FCB1 = nullptr;
    TBorlexCheckBox* FCB2 = nullptr;
    QTreeWidget* FLV = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
