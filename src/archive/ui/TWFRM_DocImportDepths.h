#pragma once

#include "gui/TW3PropertyFrame.h"

class QTreeWidget;
class TBorlexLabel;

// The files a file-name import format assigns, read-only: one entry per object with its files
// below it, each with the values the format read from its name.
class TWFRM_DocImportDepths : public TW3PropertyFrame
{
public:
    explicit TWFRM_DocImportDepths(QWidget* owner = nullptr);

    void SetupEdits() override;

    TBorlexLabel* LblHint() const { return FLblHint; }
    QTreeWidget* Tree() const { return FTree; }

private:
    TBorlexLabel* FLblHint = nullptr;
    QTreeWidget* FTree = nullptr;
};
