#include "graphicswindow/hooks/IBorlexPrintUI.h"

#include "foundation/hooks/TBorlexHook.h"

namespace IBorlexPrintUIDetail {

constinit TBorlexHook<IBorlexPrintUI> Hook(u"IBorlexPrintUI");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace IBorlexPrintUIDetail

IBorlexPrintTarget* IBorlexPrintUI::Printer()
{
    return nullptr;
}

void IBorlexPrintUI::SelectPrintDevice(IBorlexPrintTarget& /*printer*/, const QString& /*alias*/) {}

bool IBorlexPrintUI::PrinterDialog(IBorlexPrintTarget& /*printer*/, int32_t /*lastPage*/, bool& printToFile)
{
    printToFile = false;
    return false;
}

bool IBorlexPrintUI::TilingOverlap(int32_t& /*overlap*/)
{
    return false;
}

bool IBorlexPrintUI::PrintFileName(const QString& /*proposed*/, QString& /*fileName*/)
{
    return false;
}

bool IBorlexPrintUI::NewPageOfSize(IBorlexPrintTarget& /*printer*/, int32_t& /*currentX*/, int32_t& /*currentY*/,
                                   int32_t /*sizeX*/, int32_t /*sizeY*/)
{
    return false;
}

IBorlexPrintUI& IBorlexPrintUI::Current()
{
    return IBorlexPrintUIDetail::Hook.Current();
}

IBorlexPrintUI* IBorlexPrintUI::Install(IBorlexPrintUI* ui)
{
    return IBorlexPrintUIDetail::Hook.Install(ui);
}
