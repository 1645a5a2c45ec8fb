#pragma once

#include "commands/TW_MethodIdent.h"
#include "gui/TBorlexMethodForm.h"

class TWClass_Database;
class TWClass_DocumentItem;

// "Edit graphic", "Edit document", "Show document" on a document node of the object manager (the
// node's default command, so also its double click): the document opens in the command window
// that edits it. A command without a window.
class TFunc_StartDocumentMethod : public TBorlexMethodForm
{
public:
    explicit TFunc_StartDocumentMethod(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    // The first command window that takes the node's document: the graphics window for a
    // graphic, the rich-text editor for an RTF document, the PDF and link commands, the map
    // window (or its rebuild while it is open) for a map.
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

    TMethodIdent CalledMethod() const { return FCalledMethod; }

private:
    TWClass_DocumentItem* FADCObject = nullptr;
    TWClass_Database* FDataBase = nullptr;
    TMethodIdent FCalledMethod = CWT_Unknown;
};
