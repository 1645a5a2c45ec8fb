#pragma once

#include "gui/TBorlexSubForm.h"

// A tool window of a command window or dialog: it hides when its owner hides and comes back when
// the owner shows again, unless the user closed it meanwhile.
class TBorlexToolDlg : public TBorlexSubForm
{
public:
    explicit TBorlexToolDlg(QWidget* parent = nullptr);

    // Whether the tool window is meant to be visible while its owner is.
    bool ParentFormVisible() const { return FParentFormVisible; }
    // The owner hides: a showing tool window hides and remembers to come back.
    void HideMe();
    // The owner shows: a tool window that HideMe hid shows again.
    void ShowMe();

    void AfterCreate() override;

private:
    bool FParentFormVisible = true;
};
