#include "graphicswindow/ui/dialogs/TDlg_GRF_PrintReport.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/dialogs/QVDialogButtons.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgGRFPrintReportDetail {

constexpr uint16_t TextPrintReport = 2718;
constexpr uint16_t TextChooseLayout = 3609;
constexpr uint16_t TextLayout = 1423;

// The application's main window: the report choice is centred on it.
QWidget* ApplicationWindow(QWidget* parent)
{
    if (parent)
        return parent;
    if (QWidget* active = QApplication::activeWindow())
        return active->window();
    return nullptr;
}

} // namespace TDlgGRFPrintReportDetail

TDlg_GRF_PrintReport::TDlg_GRF_PrintReport(const QStringList& names, QWidget* parent) : TBorlexDlgForm(parent)
{
    using namespace TDlgGRFPrintReportDetail;
    setObjectName(u"TDlg_GRF_PrintReport"_s);
    setWindowTitle(LocalizedString(TextPrintReport));
    auto* layout = new QVBoxLayout(this);
    LBHint = new QLabel(LocalizedStringColon(TextChooseLayout), this);
    LBHint->setObjectName(u"LBHint"_s);
    layout->addWidget(LBHint);
    LVLayouts = new QTableWidget(int(names.size()), 1, this);
    LVLayouts->setObjectName(u"LVLayouts"_s);
    LVLayouts->setHorizontalHeaderLabels({LocalizedString(TextLayout)});
    LVLayouts->horizontalHeader()->setStretchLastSection(true);
    LVLayouts->verticalHeader()->hide();
    LVLayouts->setShowGrid(true);
    LVLayouts->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVLayouts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < int(names.size()); ++row) {
        auto* item = new QTableWidgetItem(names[row]);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        LVLayouts->setItem(row, 0, item);
    }
    LVLayouts->setMinimumSize(340, 220);
    layout->addWidget(LVLayouts, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    BtOK = QVDialogOKButton(this);
    BtCancel = QVDialogCancelButton(this);
    row->addWidget(BtOK);
    row->addWidget(BtCancel);
    layout->addLayout(row);
    connect(BtOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<bool> TDlg_GRF_PrintReport::Ticked() const
{
    std::vector<bool> ticked;
    for (int row = 0; row < LVLayouts->rowCount(); ++row)
        ticked.push_back(LVLayouts->item(row, 0)->checkState() == Qt::Checked);
    return ticked;
}

bool TDlg_GRF_PrintReport::Execute(const QStringList& names, std::vector<bool>& chosen, QWidget* parent)
{
    using namespace TDlgGRFPrintReportDetail;
    std::unique_ptr<TDlg_GRF_PrintReport> dialog(
        CreateBorlexForm<TDlg_GRF_PrintReport>(names, ApplicationWindow(parent)));
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted)
        return false;
    chosen = dialog->Ticked();
    return std::find(chosen.begin(), chosen.end(), true) != chosen.end();
}

bool TDlg_GRF_PrintReport::Execute(const TWClass_QVLayoutFolder& reportFolder,
                                   std::vector<TWClass_QVLayout*>& list, bool& hasMultiFrame,
                                   bool& hasNoMultiFrame, QWidget* parent)
{
    hasMultiFrame = false;
    hasNoMultiFrame = false;
    std::vector<TWClass_QVLayout*> layouts;
    QStringList names;
    for (const TWClass_QVLayoutFolder::TChild& child : reportFolder.FolderObjects()) {
        if (!child.Layout)
            continue;
        layouts.push_back(child.Layout.get());
        names.append(child.Layout->GetUserClassName());
    }
    std::vector<bool> chosen;
    if (!Execute(names, chosen, parent))
        return false;
    for (size_t i = 0; i < layouts.size() && i < chosen.size(); ++i) {
        if (!chosen[i])
            continue;
        list.push_back(layouts[i]);
        if (layouts[i]->HasMFrame())
            hasMultiFrame = true;
        else
            hasNoMultiFrame = true;
    }
    return !list.empty();
}
