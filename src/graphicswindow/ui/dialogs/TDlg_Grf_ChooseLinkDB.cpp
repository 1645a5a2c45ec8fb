#include "graphicswindow/ui/dialogs/TDlg_Grf_ChooseLinkDB.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_EditorButtons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TWE_ComCtrlListViewHandler.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgGrfChooseLinkDBDetail {

constexpr uint16_t TextCaption = 2325;
constexpr uint16_t TextDatabase = 2054;
constexpr uint16_t TextNotFound = 4589;
constexpr uint16_t TextChooseCurrent = 4590;

} // namespace TDlgGrfChooseLinkDBDetail

TDlg_Grf_ChooseLinkDB::TDlg_Grf_ChooseLinkDB(TLinkDatabaseListFill fill, TLinkDatabaseListRelease release,
                                             QWidget* parent)
    : TBorlexDlgForm(parent), FFill(std::move(fill)), FRelease(std::move(release))
{
    using namespace TDlgGrfChooseLinkDBDetail;
    setObjectName(u"TDlg_Grf_ChooseLinkDB"_s);
    setWindowTitle(LocalizedString(TextCaption));
    resize(424, 287);
    auto* layout = new QVBoxLayout(this);
    FLBHint = new QLabel(this);
    FLBHint->setObjectName(u"LBHint"_s);
    FLBHint->setWordWrap(true);
    FLBHint->setMinimumSize(399, 66);
    layout->addWidget(FLBHint);
    auto* label = new QLabel(LocalizedString(TextDatabase), this);
    label->setObjectName(u"LBDB"_s);
    layout->addWidget(label);
    FDBListView = new TBorlexListView(this);
    FDBListView->setObjectName(u"DBListView"_s);
    FDBListView->setHeaderHidden(true);
    FDBListView->setSelectionMode(QAbstractItemView::SingleSelection);
    FDBListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FDBListView->setColumnWidth(0, 370);
    label->setBuddy(FDBListView);
    layout->addWidget(FDBListView, 1);
    AddGRFOKCancelHelpRow(this, layout, FButtonOk, FButtonCancel, nullptr, 0);
    FButtonOk->setObjectName(u"ButtonOk"_s);
    FButtonOk->setEnabled(false);
    connect(FButtonOk, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(FDBListView, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    // A double click on an item confirms; one on empty space reaches no item.
    connect(FDBListView, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (FButtonOk->isEnabled())
            Confirm();
    });
}

TDlg_Grf_ChooseLinkDB::~TDlg_Grf_ChooseLinkDB()
{
    // The list empties while the dialog goes: no selection change is reported then.
    FDBListView->disconnect(this);
    if (FFilled && FRelease)
        FRelease(*FDBListView->ListViewHandler());
}

void TDlg_Grf_ChooseLinkDB::SetHint(const QString& hint)
{
    FLBHint->setText(hint);
}

void TDlg_Grf_ChooseLinkDB::showEvent(QShowEvent* event)
{
    TBorlexDlgForm::showEvent(event);
    if (!FFilled)
        FillList();
}

void TDlg_Grf_ChooseLinkDB::FillList()
{
    FFilled = true;
    if (FFill)
        FFill(*FDBListView->ListViewHandler());
    FDBListView->clearSelection();
    if (!SelectedName.isEmpty()) {
        if (TBorlexListViewItem* item = FDBListView->FindItemByCaption(SelectedName, false)) {
            FDBListView->setCurrentItem(item);
            item->setSelected(true);
            FDBListView->setFocus();
        }
    }
    SelectionChanged();
}

void TDlg_Grf_ChooseLinkDB::SelectionChanged()
{
    FButtonOk->setEnabled(FDBListView->GetFirstSelected() != nullptr);
}

void TDlg_Grf_ChooseLinkDB::Confirm()
{
    const QTreeWidgetItem* item = FDBListView->GetFirstSelected();
    if (!item)
        return;
    SelectedName = item->text(0);
    accept();
}

bool ExecuteChooseGraphicLinkDatabase(const QString& databaseName, QString& newName,
                                      const TLinkDatabaseListFill& fill,
                                      const TLinkDatabaseListRelease& release, QWidget* parent)
{
    using namespace TDlgGrfChooseLinkDBDetail;
    if (AutomationState().AutomationQuietMode)
        return false;
    TDlg_Grf_ChooseLinkDB dialog(fill, release, parent);
    dialog.SetHint(LocalizedStringFmt(TextNotFound, {databaseName}) + u' ' +
                   LocalizedString(TextChooseCurrent));
    dialog.SelectedName = newName;
    CenterGRFDialog(&dialog, QPoint(-1, -1));
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    newName = dialog.SelectedName;
    return confirmed;
}
