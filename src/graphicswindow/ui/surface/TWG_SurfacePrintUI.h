#pragma once

#include "graphicswindow/hooks/IBorlexPrintUI.h"

#include <memory>

class QWidget;
class TBorlexPrinter;

// The drawing surface's printer and dialogs with widgets: the program's printer and its print
// dialog, the tiling dialog and the save dialog of a print file (a PDF; its folder remembered as
// "PrintToFile"). The graphics window installs it (IBorlexPrintUI::Install).
class TWG_SurfacePrintUI : public IBorlexPrintUI
{
public:
    TWG_SurfacePrintUI();
    ~TWG_SurfacePrintUI() override;

    // The dialogs open over this window (none: the active one).
    void SetParentWidget(QWidget* parent) { FParent = parent; }

    IBorlexPrintTarget* Printer() override;
    void SelectPrintDevice(IBorlexPrintTarget& printer, const QString& alias) override;
    bool PrinterDialog(IBorlexPrintTarget& printer, int32_t lastPage, bool& printToFile) override;
    bool TilingOverlap(int32_t& overlap) override;
    bool PrintFileName(const QString& proposed, QString& fileName) override;
    bool NewPageOfSize(IBorlexPrintTarget& printer, int32_t& currentX, int32_t& currentY, int32_t sizeX,
                       int32_t sizeY) override;

private:
    QWidget* Parent() const;

    std::unique_ptr<TBorlexPrinter> FPrinter;
    QWidget* FParent = nullptr;
};
