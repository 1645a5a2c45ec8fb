#pragma once

#include "gui/TBorlexMethodForm.h"

// Edits the program users of the installation in the property dialog and, on OK, saves them to
// "BorlexUsers.set" in the configuration folder. Read-only (close-only) while the system objects
// are locked for editing. A command without a window; it runs only while no other command window
// is open, because the users decide which commands the others offer.
class TFunc_EditBorlexUsersConfiguration : public TBorlexMethodForm
{
public:
    explicit TFunc_EditBorlexUsersConfiguration(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
