#include "reports/definition/TW_ReportSigns.h"

#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"

void ReportLoadSignLibrary(TWClass_GraphicSign* sign, const QString& descriptor)
{
    TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    if (!defs)
        return;
    if (!descriptor.isEmpty())
        defs->SetSignTab(descriptor);
    if (TSGN_SgnReg* registry = SignRegistry(); registry && !defs->SignTab().isEmpty())
        registry->LoadSignLib(defs->SignTab(), true);
}
