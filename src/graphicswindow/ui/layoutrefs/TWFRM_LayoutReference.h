#pragma once

#include "gui/TW3PropertyFrame.h"

class TBorlexButtonEdit;
class TBorlexLabel;
class TWClass_LayoutReference;

// One layout of a layout collection: the layout file, shown with its full path and kept relative
// to the collection's folder. A new file is loaded at once when it exists; the collection then
// builds its layouts again.
class TWFRM_LayoutReference : public TW3PropertyFrame
{
public:
    explicit TWFRM_LayoutReference(QWidget* owner = nullptr);
    ~TWFRM_LayoutReference() override;

    void SetupEdits() override;

    TBorlexButtonEdit* EdLayout() const { return FEdLayout; }
    // The field's text taken as the reference's file.
    void FileChanged();

private:
    TWClass_LayoutReference* Reference() const;
    void ChooseFile();

    TBorlexLabel* FLBLayout = nullptr;
    TBorlexButtonEdit* FEdLayout = nullptr;
};
