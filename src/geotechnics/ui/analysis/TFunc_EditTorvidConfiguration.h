#pragma once

#include "gui/TBorlexMethodForm.h"

class TWClass_Torvid_Config;
class TWClass_DictionaryRegistration;

// Shows the analysis configuration in the property dialog: editable when the system objects may be
// changed and the configuration may be edited, else read-only. OK writes "TorvidConfig.set" of the
// configuration folder (creating the folder) and gives the code lists of ground types and ground
// behaviours to the registry again. A command without a window; it runs only while no other
// command window is open, because every window shares the configuration.
class TFunc_EditTorvidConfiguration : public TBorlexMethodForm
{
public:
    explicit TFunc_EditTorvidConfiguration(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    // Both keys of [System] on: the configuration may be edited.
    static bool EditMode();
    // The folder is made with its parents (2759 when that fails), the file written whole or not at
    // all, then the code lists registered again.
    static void Save(TWClass_Torvid_Config& configuration, const QString& fileName,
                     TWClass_DictionaryRegistration* registration);
};
