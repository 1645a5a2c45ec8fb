#include "graphicswindow/ui/surface/TWG_SurfacePrintUI.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/surface/TDlgOverlap.h"
#include "gui/TBorlexPrinter.h"
#include "gui/TBorlexSubForm.h"
#include "gui/TEIO_SaveName.h"

#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace TWGSurfacePrintUIDetail {

// "PDF print file (*.pdf)|*.PDF".
constexpr uint16_t TextPdfPrintFile = 10733;

} // namespace TWGSurfacePrintUIDetail

TWG_SurfacePrintUI::TWG_SurfacePrintUI() = default;
TWG_SurfacePrintUI::~TWG_SurfacePrintUI() = default;

QWidget* TWG_SurfacePrintUI::Parent() const
{
    return FParent ? FParent : ActiveProgramForm();
}

IBorlexPrintTarget* TWG_SurfacePrintUI::Printer()
{
    if (!FPrinter) {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return nullptr;
        FPrinter = std::make_unique<TBorlexPrinter>();
    }
    return FPrinter.get();
}

void TWG_SurfacePrintUI::SelectPrintDevice(IBorlexPrintTarget& printer, const QString& alias)
{
    if (auto* real = dynamic_cast<TBorlexPrinter*>(&printer))
        real->CheckDeviceName(alias);
}

bool TWG_SurfacePrintUI::PrinterDialog(IBorlexPrintTarget& printer, int32_t lastPage, bool& printToFile)
{
    printToFile = false;
    auto* real = dynamic_cast<TBorlexPrinter*>(&printer);
    if (!real)
        return false;
    if (!real->GetPrinterDialogParams(lastPage, lastPage))
        return false;
    printToFile = real->DlgPrintToFile;
    return true;
}

bool TWG_SurfacePrintUI::TilingOverlap(int32_t& overlap)
{
    return TDlgOverlap::Execute(Parent(), overlap);
}

bool TWG_SurfacePrintUI::PrintFileName(const QString& proposed, QString& fileName)
{
    using namespace TWGSurfacePrintUIDetail;
    TEIO_SaveName dialog;
    dialog.Filters = QStringList{LocalizedString(TextPdfPrintFile)};
    dialog.FileName = proposed;
    dialog.BorlexRegKey = u"PrintToFile"_s;
    if (!dialog.Execute())
        return false;
    fileName = dialog.FileName;
    return true;
}

bool TWG_SurfacePrintUI::NewPageOfSize(IBorlexPrintTarget& printer, int32_t& currentX, int32_t& currentY,
                                       int32_t sizeX, int32_t sizeY)
{
    auto* real = dynamic_cast<TBorlexPrinter*>(&printer);
    return real && real->CheckPageParamsChange(currentX, currentY, sizeX, sizeY);
}
