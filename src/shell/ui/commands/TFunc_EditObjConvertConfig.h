#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Edits the conversion rules of one object type, the file of its descriptor plus ".CNV" in the
// configuration folder (a new configuration while there is none); on OK it is saved there. A
// command without a window, on an object-type node of the system tree.
class TFunc_EditObjConvertConfig : public TBorlexMethodForm
{
public:
    explicit TFunc_EditObjConvertConfig(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    // The rules file of the object type; raises for a descriptor that is no plain file name.
    static QString RulesFileName(const QString& objectTypeDescriptor);
};
