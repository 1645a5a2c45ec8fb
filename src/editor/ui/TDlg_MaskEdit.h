#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QString>

class TBorlexButton;
class TBorlexCaptionPanel;
class TBorlexLabel;
class TBorlexMaskEditor;
class TBorlexPanel;
class TWClass_Mask;
class TWClass_Record;
class TWClass_TableStructure;

// One record edited in an input mask: a header with the mask's caption, the mask editor, a status
// line with the short help of the focused field and the buttons. OK posts the edit once the
// record passes the syntax check.
class TDlg_MaskEdit : public TBorlexDlgForm
{
public:
    explicit TDlg_MaskEdit(QWidget* parent = nullptr);

    // Loads the mask and builds the editor for the record; with an empty descriptor the edit area
    // says that there is no structure and nothing else happens. A mask that does not load raises
    // its error (with 2750).
    void Setup(const QString& maskDescriptor, TWClass_TableStructure* structure, bool editRight,
               TWClass_Record* record);
    TBorlexMaskEditor* Editor() const { return FEditor; }
    TWClass_Mask* Mask() const { return FMask; }
    void accept() override;

    TBorlexCaptionPanel* PNHeader = nullptr;
    TBorlexPanel* PNEdit = nullptr;
    TBorlexLabel* LBEditArea = nullptr;
    TBorlexLabel* StatusLine = nullptr;
    TBorlexPanel* PNButtons = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

private:
    TBorlexMaskEditor* FEditor = nullptr;
    TWClass_Mask* FMask = nullptr;
    bool FEditRight = false;
};

// True on OK; the record holds the edit then. Without OK the record may hold what was typed: the
// caller keeps a copy where that matters.
bool ExecuteMaskEditDialog(const QString& caption, const QString& maskDescriptor,
                           TWClass_TableStructure* structure, bool editRight, TWClass_Record* record,
                           QWidget* parent = nullptr);
