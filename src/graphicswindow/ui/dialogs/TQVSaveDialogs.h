#pragma once

#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"

// The save question and the preview-picture dialog of quick-view layouts as the user sees them.
class TQVSaveDialogs : public IBorlexQVSaveDialogs
{
public:
    int32_t SaveQVLayout(TQVLayoutSaveDlgType dialogType, const TWClass_QVLayout& entry, const QPoint& point,
                         QString& newName) override;
    bool MakeThumb(TWClass_Graphic& graphic, const QPoint& point) override;
};

// Installs the quick-view output, save and preview dialogs (and removes them again); the
// program's start-up does it with the other window hooks.
void QVDialogsUi_InstallHooks();
void QVDialogsUi_RemoveHooks();
