#pragma once

#include "commands/TW_MethodIdent.h"

class TWClass_Database;
class TWClass_DocumentItem;
class TWOM_Elementar;

// Opens the command window that edits an archive document and loads the document into it. The
// window is started on the tree node the starter was made for.
class TADC_MethodStarter
{
public:
    explicit TADC_MethodStarter(TWOM_Elementar* womClass) : FWOMClass(womClass) {}

    // An open window of the command comes to the front (the graphics window with its full
    // graphic); else the command starts on the node (the graphics window without its quick view).
    // The document is prepared (a failure is raised) and handed to the window: its answer, false
    // without a window and for a PDF document.
    bool StartMethod(TWClass_DocumentItem& document, TWClass_Database& database, TMethodIdent method);

private:
    TWOM_Elementar* FWOMClass;
};
