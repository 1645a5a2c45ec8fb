/*
 * Declares the two quick-view selectors of table reports as children and keeps the group itself
 * off the clipboard.
 */
#include "reports/definition/TW_QVC_Reports.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"

BORLEX_CLASS_IMPL(TWClass_QVC_Reports, TW_Borlex)

void TWClass_QVC_Reports::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_QVC_ListComparison>(PropQVC_ListComparison, 1);
    InitBorlexClass<TWClass_QVC_MesProgram>(PropQVC_MesProgram, 2);
}

void TWClass_QVC_Reports::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(3684);
}

QString TWClass_QVC_Reports::GetUserClassName() const
{
    return LocalizedString(2699);
}

void TWClass_QVC_Reports::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    // The caller's info is replaced by a default-constructed one without asking the base class, so
    // the answer is the same for whatever clipboard class is requested.
    info = TTW_ClipboardInfo();
}
