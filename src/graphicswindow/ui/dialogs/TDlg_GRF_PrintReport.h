#pragma once

#include "gui/TBorlexDlgForm.h"

#include <QStringList>

#include <vector>

class QLabel;
class QTableWidget;
class TBorlexButton;
class TWClass_QVLayout;
class TWClass_QVLayoutFolder;

// The choice of the layouts of a report to output: one ticked row per layout, all ticked at start.
class TDlg_GRF_PrintReport : public TBorlexDlgForm
{
public:
    explicit TDlg_GRF_PrintReport(const QStringList& names, QWidget* parent = nullptr);

    // The layouts of the report folder, in its order, with the dialog centred on the application:
    // OK appends every ticked layout to the list and sets hasMultiFrame for a chosen layout with a
    // multi-object frame, hasNoMultiFrame for one without; true when the list is not empty. Cancel
    // leaves the list and gives false with both flags false.
    static bool Execute(const TWClass_QVLayoutFolder& reportFolder, std::vector<TWClass_QVLayout*>& list,
                        bool& hasMultiFrame, bool& hasNoMultiFrame, QWidget* parent = nullptr);
    // The same over names: chosen gets one flag per name; false when cancelled or nothing ticked.
    static bool Execute(const QStringList& names, std::vector<bool>& chosen, QWidget* parent = nullptr);

    QTableWidget* LayoutList() const { return LVLayouts; }
    TBorlexButton* ButtonOK() const { return BtOK; }
    std::vector<bool> Ticked() const;

private:
    QLabel* LBHint = nullptr;
    QTableWidget* LVLayouts = nullptr;
    TBorlexButton* BtOK = nullptr;
    TBorlexButton* BtCancel = nullptr;
};
