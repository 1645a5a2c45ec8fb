#include "graphicswindow/hooks/IBorlexPrintUI.h"

#include <utility>

namespace IBorlexPrintUIDetail {

IBorlexPrintUI*& Installed()
{
    static IBorlexPrintUI* hook = nullptr;
    return hook;
}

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
    static IBorlexPrintUI quiet;
    IBorlexPrintUI* hook = IBorlexPrintUIDetail::Installed();
    return hook ? *hook : quiet;
}

IBorlexPrintUI* IBorlexPrintUI::Install(IBorlexPrintUI* ui)
{
    return std::exchange(IBorlexPrintUIDetail::Installed(), ui);
}
