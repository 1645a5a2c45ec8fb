#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TWClass_ObjectType;

// Uninstalls one object type with the dictionaries and masks no other object type needs. An
// object type that others link into is refused with their names before the window opens; only
// system editing allows the uninstall.
class TLTDelete : public TBorlexMethodForm
{
public:
    explicit TLTDelete(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 2203; }
    void SetHelpCtrlClassMode(int32_t helpCtrlClassMode) override;

    // Uninstalls the object type and refreshes the system tree's definition nodes.
    void BtnOKClick();

    TWClass_ObjectType* ObjectType() const { return FObjectType; }
    TBorlexLabel* LTName() const { return FLTName; }
    TBorlexCheckBox* CBDeleteFiles() const { return FCBDeleteFiles; }
    TBorlexButton* BtnOK() const { return FBtnOK; }

private:
    TWClass_ObjectType* FObjectType = nullptr;
    QString FDescriptor;

    TBorlexLabel* FLBQuestion = nullptr;
    TBorlexLabel* FLTName = nullptr;
    TBorlexLabel* FLBHint = nullptr;
    TBorlexCheckBox* FCBDeleteFiles = nullptr;
    TBorlexButton* FBtnOK = nullptr;
    TBorlexButton* FBtnCancel = nullptr;
    TBorlexButton* FButtonHelp = nullptr;
};
