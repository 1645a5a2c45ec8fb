#pragma once

#include "gui/TBorlexMethodForm.h"

class TWOMSY_Publication;

// Edits the publication of the node in the property dialog and saves it to its file on OK; with
// system editing off it is shown read-only. A file that failed to load shows its error instead.
class TFunc_EditPublication : public TBorlexMethodForm
{
public:
    explicit TFunc_EditPublication(QWidget* parent = nullptr);

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    TWOMSY_Publication* FNode = nullptr;
};
