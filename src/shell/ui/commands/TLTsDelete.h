#pragma once

#include "gui/TBorlexMethodForm.h"

#include <memory>

class QTreeWidget;
class TBorlexButton;
class TBorlexCheckBox;
class TBorlexLabel;
class TObjectTypeEntries;
class TWClass_BorlexTree;

// Uninstalls the object types the user checks, with the dictionaries and masks no remaining
// object type needs. Only with system editing; an object type that an unchecked one links into
// is refused with the names of those.
class TLTsDelete : public TBorlexMethodForm
{
public:
    explicit TLTsDelete(QWidget* parent = nullptr);
    ~TLTsDelete() override;

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void InitAfterShow() override;

    // Uninstalls the checked object types.
    void ButtonOKClick();

    QTreeWidget* TV() const { return FTV; }
    TBorlexCheckBox* CBDeleteFiles() const { return FCBDeleteFiles; }
    TBorlexButton* ButtonOK() const { return FButtonOK; }

private:
    void UpdateOK();

    std::unique_ptr<TObjectTypeEntries> FSourceColl;
    std::unique_ptr<TWClass_BorlexTree> BorlexTree;

    TBorlexLabel* FLBTitle = nullptr;
    TBorlexLabel* FLBHelp = nullptr;
    QTreeWidget* FTV = nullptr;
    TBorlexCheckBox* FCBDeleteFiles = nullptr;
    TBorlexButton* FButtonOK = nullptr;
    TBorlexButton* FButtonCancel = nullptr;
};
