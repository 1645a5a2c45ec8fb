/*
 * Fills a list with objects or investigations from the database and returns the id and name of the
 * one the user picks. SelectLinkInvID drives the dialog: Prepare stores the filter values and sets
 * the texts, then a click on a radio button makes FillList query the database. Both filters, the
 * object left out and the investigation type, go into the SQL as bound values. ButtonOKClick
 * copies the selected row into the result fields before the dialog closes.
 */
#include "database/ui/TDlgSelLInv.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexRadioButton.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgSelLInvDetail {

// A missing structure, missing field definitions or an index at or past the count gives an empty
// name, so the captions in Prepare can still be built.
QString FieldLongName(const TWClass_TableStructure* structure, qsizetype index)
{
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    return fields && index < fields->Count() ? fields->GetFieldLongName(index) : QString();
}

} // namespace TDlgSelLInvDetail

using namespace TDlgSelLInvDetail;

TDlgSelLInv::TDlgSelLInv(QWidget* parent) : TBorlexDlgForm(parent)
{
    resize(460, 400);
    auto* layout = new QVBoxLayout(this);
    FLBText = new TBorlexLabel(this);
    FLBText->setObjectName(u"LBText"_s);
    FLBText->setWordWrap(true);
    layout->addWidget(FLBText);
    FRGInvType = new TBorlexGroupBox(this);
    FRGInvType->setObjectName(u"RGInvType"_s);
    auto* items = new QVBoxLayout(FRGInvType);
    // The position in this array is the kind passed to FillList: text 2226 belongs to kind 0, 2227
    // to kind 1 and 2228 to kind 2.
    const uint16_t texts[3] = {2226, 2227, 2228};
    for (int kind = 0; kind < 3; ++kind) {
        FItems[kind] = new TBorlexRadioButton(FRGInvType);
        FItems[kind]->setObjectName(u"RGInvType"_s + QString::number(kind));
        FItems[kind]->setText(LocalizedString(texts[kind]));
        // Only the button and its text take clicks, not the row beside them.
        items->addWidget(FItems[kind], 0, Qt::AlignLeft);
        // Qt emits clicked for a click but not for setChecked, so checking a button from code does
        // not fill the list. The kind is captured by value because the loop variable is gone when
        // the click comes.
        connect(FItems[kind], &QRadioButton::clicked, this, [this, kind] { FillList(kind); });
    }
    layout->addWidget(FRGInvType);
    FDescView = new TBorlexListView(this);
    FDescView->setObjectName(u"DescView"_s);
    FDescView->setColumnCount(2);
    FDescView->setRootIsDecorated(false);
    FDescView->header()->hide();
    FDescView->setSortingEnabled(true);
    FDescView->sortByColumn(0, Qt::AscendingOrder);
    layout->addWidget(FDescView);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FButtonOK = new TBorlexButton(this);
    FButtonOK->setObjectName(u"ButtonOK"_s);
    FButtonOK->setText(LocalizedString(1651));
    FButtonOK->setDefault(true);
    FButtonCancel = new TBorlexButton(this);
    FButtonCancel->setObjectName(u"ButtonCancel"_s);
    FButtonCancel->setText(LocalizedString(1652));
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    layout->addLayout(buttons);
    connect(FDescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TDlgSelLInv::~TDlgSelLInv() = default;

// Must run before FillList, which lists nothing without a database. Only the address of the
// database is kept, so it has to outlive the use of the dialog.
void TDlgSelLInv::Prepare(TWClass_Database& database, const TWClass_TableStructure* linkStructure,
                          int32_t locID, const QString& invType)
{
    FDatabase = &database;
    FASVZLocID = locID;
    FAnInvT = invType == u"???"_s ? QString() : invType;
    const QString linked = FieldLongName(linkStructure, 5);
    const QString target = FieldLongName(linkStructure, 6);
    setWindowTitle(LocalizedStringFmt(2221, {linked}));
    FLBText->SetCaption(LocalizedStringFmt(2222, {linked, target}));
    FRGInvType->setTitle(LocalizedStringFmt(2225, {target}));
}

QString TDlgSelLInv::InvIDPattern() const
{
    if (FAnInvT.isEmpty() || !FDatabase || !FDatabase->WDODatabase())
        return QString();
    const TPJO_Database& physical = *FDatabase->WDODatabase();
    // The type is matched behind the first 10 characters of the id, with 3 more after it. A type
    // of three characters gives 10 + 3 + 3 = 16, the length to which ButtonOKClick cuts the id.
    return physical.WDO_SingleJoker(10) + FAnInvT + physical.WDO_SingleJoker(3);
}

void TDlgSelLInv::FillList(int kind)
{
    // Clearing comes before the database check, so a call without a database leaves an empty list
    // and not the entries of the kind chosen before.
    FDescView->clear();
    TPJO_Database* physical = FDatabase ? FDatabase->WDODatabase() : nullptr;
    if (!physical)
        return;
    const QString pattern = InvIDPattern();
    QVariantList values;
    QStringList conditions;
    QList<QStringList> rows;
    if (kind == 0) {
        // Each condition with a "?" is appended together with its value, because the values are
        // bound by position. With locID 7 and a type, the values are 7 and then the pattern, in
        // the order of the two placeholders.
        if (FASVZLocID != -1) {
            conditions.append(u"LOCID <> ?"_s);
            values.append(FASVZLocID);
        }
        if (!pattern.isEmpty()) {
            conditions.append(u"INVID LIKE ?"_s);
            values.append(pattern);
        }
        QString sql = u"SELECT LONGNAME, INVID FROM "_s +
                      physical->WDO_SQLTableName(physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s));
        if (!conditions.isEmpty())
            sql += u" WHERE "_s + conditions.join(u" AND "_s);
        rows = physical->WDO_ReadBoundRows(sql + u" ORDER BY LONGNAME"_s, values);
        for (const QStringList& row : rows) {
            // A row with fewer columns than selected is skipped, since the indexes below would run
            // past its end.
            if (row.size() >= 2)
                FDescView->AddDescItem(row[0], row[1], nullptr);
        }
    } else {
        // Kind 1 reads LOC_PRBREG; any value other than 0 and 1 ends up at LOC_FILREG.
        const QString registry = kind == 1 ? u"LOC_PRBREG"_s : u"LOC_FILREG"_s;
        // The two tables are joined on project and object together. On LOCID alone, rows of
        // different projects with the same number would be paired.
        conditions.append(u"LOCREG.PRJ_ID = INVREG.PRJ_ID"_s);
        conditions.append(u"LOCREG.LOCID = INVREG.LOCID"_s);
        if (FASVZLocID != -1) {
            conditions.append(u"LOCREG.LOCID <> ?"_s);
            values.append(FASVZLocID);
        }
        if (!pattern.isEmpty()) {
            conditions.append(u"INVREG.INVID LIKE ?"_s);
            values.append(pattern);
        }
        // The row indexes used below follow this column order: 1 is SHORTNAME, 2 is INVID and 3 is
        // INVNAME. A new column belongs at the end, or the indexes must change too.
        const QString sql = u"SELECT LOCREG.LOCID, LOCREG.SHORTNAME, INVREG.INVID, INVREG.INVNAME FROM "_s +
                            physical->WDO_SQLTableName(physical->WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                            u" LOCREG, "_s +
                            physical->WDO_SQLTableName(physical->WDO_GetPrefixTabName(registry)) +
                            u" INVREG WHERE "_s + conditions.join(u" AND "_s);
        rows = physical->WDO_ReadBoundRows(sql, values);
        for (const QStringList& row : rows) {
            // The visible text joins both names: "A1" and "Test" are listed as "A1 - Test", with
            // the id in the second column.
            if (row.size() >= 4)
                FDescView->AddDescItem(row[1] + u" - "_s + row[3], row[2], nullptr);
        }
    }
    // This query has no ORDER BY for kinds 1 and 2, so the order comes from here, by the visible
    // text. Sorting has to precede the choice of the current entry, or that entry would not be the
    // first one shown.
    FDescView->sortItems(0, Qt::AscendingOrder);
    if (FDescView->topLevelItemCount() > 0)
        FDescView->setCurrentItem(FDescView->topLevelItem(0));
}

// Serves the OK button and the double click alike. With nothing selected the dialog stays open and
// the result fields keep their values.
void TDlgSelLInv::ButtonOKClick()
{
    const TBorlexListViewItem* item = TBorlexListViewItem::Of(FDescView->GetFirstSelected());
    if (!item)
        return;
    FSelInv = item->SubItem(0).left(16);
    FSelInvT = item->text(0);
    accept();
}

// selInv and selInvT are written only after a confirmation; on cancel the caller's strings stay as
// they were. Both are copied before the dialog is deleted.
bool SelectLinkInvID(TWClass_Database& database, const TWClass_TableStructure* linkStructure, int32_t locID,
                     const QString& invType, QString& selInv, QString& selInvT)
{
    auto* dialog = CreateBorlexForm<TDlgSelLInv>(ActiveProgramForm());
    dialog->Prepare(database, linkStructure, locID, invType);
    dialog->MoveToParentCenter();
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (ok) {
        selInv = dialog->SelInv();
        selInvT = dialog->SelInvT();
    }
    delete dialog;
    return ok;
}
