#include "reports/definition/TW_ReportLineOptions.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ReportLineOptions, TW_Borlex)

void TWClass_ReportLineOptions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(758);
}

QString TWClass_ReportLineOptions::GetUserClassName() const
{
    return LocalizedString(4602);
}

void TWClass_ReportLineOptions::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                 TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}
