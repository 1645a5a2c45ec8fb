/*
 * Lets the user collect groups of records that can be combined, drop unwanted ones and hand the
 * rest to the caller. Collecting asks the table for the groups and fills two parallel lists: the
 * visible names and the group strings that are returned. Row n of one belongs to entry n of the
 * other, so both must change together. The buttons are updated after each change, and the caller
 * receives the groups only when the dialog is accepted.
 */
#include "editor/measurementeditor/ui/TFrmCompact.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "schema/tables/TW_Table.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace TFrmCompactDetail {

constexpr uint16_t TextCaption = 7404;     // "Combine data sets"
constexpr uint16_t TextExplanation = 7405; // records of the same time can be combined
constexpr uint16_t TextUseSmpName = 7406;  // "Including sample name"
constexpr uint16_t TextCollect = 7407;     // "Collect datasets for compilation"
constexpr uint16_t TextRemove = 11302;     // "Remove group"
constexpr uint16_t TextNoGroups = 8819;    // no records could be collated
constexpr int ImageOK = 5;
constexpr int ImageCancel = 1;

} // namespace TFrmCompactDetail

TFrmCompact::TFrmCompact(const TWClass_Table& dataTable, QWidget* parent)
    : TBorlexDlgForm(parent), FDataTable(dataTable)
{
    setObjectName(u"FrmCompact"_s);
    setWindowTitle(LocalizedString(TFrmCompactDetail::TextCaption));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(LocalizedString(TFrmCompactDetail::TextExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    // Read only when collecting: toggling it afterwards leaves the listed groups as they are until
    // the collect button is pressed again.
    FCBxUseSmpName = new QCheckBox(LocalizedString(TFrmCompactDetail::TextUseSmpName), this);
    FCBxUseSmpName->setObjectName(u"CBxUseSmpName"_s);
    layout->addWidget(FCBxUseSmpName);
    FBtnCollect = new TBorlexButton(this);
    FBtnCollect->setObjectName(u"BtnRecordsForCompact"_s);
    FBtnCollect->setText(LocalizedString(TFrmCompactDetail::TextCollect));
    FBtnCollect->setToolTip(LocalizedString(TFrmCompactDetail::TextCollect));
    FBtnCollect->setIcon(GlyphButtonIcon(GlyphI_Search));
    layout->addWidget(FBtnCollect);
    auto* listRow = new QHBoxLayout;
    FList = new QListWidget(this);
    FList->setObjectName(u"LBxMultiList"_s);
    listRow->addWidget(FList, 1);
    FBtnRemove = new TBorlexButton(this);
    FBtnRemove->setObjectName(u"BtnRemove"_s);
    FBtnRemove->setToolTip(LocalizedString(TFrmCompactDetail::TextRemove));
    FBtnRemove->setIcon(GlyphButtonIcon(GlyphI_Delete));
    listRow->addWidget(FBtnRemove, 0, Qt::AlignTop);
    layout->addLayout(listRow, 1);
    AddOKCancelButtons(layout, FBtOK, FBtCancel);
    FBtHelp = AddHelpButton(layout);
    // The button text carries an ampersand as shortcut marker, which a tooltip would show
    // literally.
    FBtOK->setToolTip(FBtOK->text().remove(u'&'));
    FBtCancel->setToolTip(FBtCancel->text().remove(u'&'));
    if (const TBorlexImageList* images = SmallGlyphImages()) {
        FBtOK->setIcon(images->Icon(TFrmCompactDetail::ImageOK));
        FBtCancel->setIcon(images->Icon(TFrmCompactDetail::ImageCancel));
    }
    connect(FBtnCollect, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { BtnRecordsForCompactClick(); }); });
    connect(FBtnRemove, &QAbstractButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { RemoveClick(); }); });
    connect(FList, &QListWidget::currentRowChanged, this, [this] { SetControlStatus(); });
    resize(460, 360);
    SetControlStatus();
}

void TFrmCompact::BtnRecordsForCompactClick()
{
    // Both lists are emptied first, so a repeated search replaces the earlier result and brings
    // back groups removed by hand.
    FList->clear();
    FMultiList.clear();
    {
        // The inner block ends the busy cursor before the message below can appear, and the
        // destructor also ends it if the search throws.
        BeginBusyCursor();
        struct TEndBusy
        {
            ~TEndBusy() { EndBusyCursor(); }
        } endBusy;
        TBorlexStringList groups;
        TBorlexStringList names;
        FDataTable.FindMultipleMesRecords(groups, names, FCBxUseSmpName->isChecked());
        FList->setUpdatesEnabled(false);
        for (int i = 0; i < groups.Count(); ++i) {
            FMultiList.append(groups[i]);
            // A group without a name still gets a blank row, which keeps the indexes aligned: with
            // 3 groups and 2 names, row 2 is empty but still stands for group 2.
            FList->addItem(i < names.Count() ? names[i] : QString());
        }
        FList->setUpdatesEnabled(true);
    }
    SetControlStatus();
    if (FMultiList.isEmpty())
        MessageBoxRes(TFrmCompactDetail::TextNoGroups, TFrmCompactDetail::TextCaption, mtInformation);
}

void TFrmCompact::RemoveClick()
{
    const int row = FList->currentRow();
    if (row < 0 || row >= FMultiList.size())
        return;
    // takeItem passes ownership to the caller, hence the delete. It can also move the current row
    // and so run SetControlStatus while FMultiList still holds the removed group; the call at the
    // end sets the buttons from the final state. Removing the last group would otherwise leave OK
    // enabled.
    delete FList->takeItem(row);
    FMultiList.removeAt(row);
    SetControlStatus();
}

void TFrmCompact::SetControlStatus()
{
    FBtnRemove->setEnabled(FList->currentRow() >= 0 && FList->count() > 0);
    // OK depends on the groups, not on a selection, because all remaining groups are returned.
    FBtOK->setEnabled(!FMultiList.isEmpty());
}

bool ExecuteCompactDialog(QWidget* parent, QStringList& groupList, const TWClass_Table& table)
{
    auto dialog = std::make_unique<TFrmCompact>(table, parent);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // Appends to what the caller's list already holds; on cancel the list stays untouched.
    groupList.append(dialog->MultiList());
    return true;
}
