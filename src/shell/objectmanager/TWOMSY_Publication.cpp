/*
 * Shows one publication file and links it to the loaded publication of the same file name. The
 * node stores the name, not the object, so Publication searches the list on each call.
 */
#include "shell/objectmanager/TWOMSY_Publication.h"

#include "export/publications/TW_Publication.h"
#include "export/publications/TW_Publications.h"
#include "shell/objectmanager/TWOMSY_System.h"

#include <QFileInfo>

BORLEX_CLASS_IMPL(TWOMSY_Publication, TWOM_Elementar)

QString TWOMSY_Publication::GetUserClassName() const
{
    // Only the last extension is dropped, so "Plan.A3.pub" is shown as "Plan.A3".
    return QFileInfo(FileName).completeBaseName();
}

void TWOMSY_Publication::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    DefaultMethod = CWT_EditPublication;
}

void TWOMSY_Publication::GetMethodList()
{
    const bool edit = TWOMSY_System::EditMode();
    AddIconMethod(CWT_EditPublication, MI_PublicationEdit, edit ? 2160 : 2191);
    // Delete is not offered while the edit command is active.
    if (edit && !MethodIsActive(CWT_EditPublication))
        AddIconMethod(CWT_DeletePublication, MI_PublicationDelete, 2213);
}

TWClass_Publication* TWOMSY_Publication::Publication() const
{
    const TWClass_Publications* publications = Publications();
    for (qsizetype i = 0; publications && i < publications->Count(); ++i) {
        TWClass_Publication* publication = publications->Publication(i);
        // The names must match exactly, including case. Without a match or a list the result is
        // null, which callers have to handle.
        if (publication && publication->FileName == FileName)
            return publication;
    }
    return nullptr;
}
