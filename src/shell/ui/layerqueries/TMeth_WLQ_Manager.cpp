/*
 * Lists the stored layer-query executions of a database with their state and deletes a chosen one.
 * AcceptWOMClass finds the database of the node and reads the execution rows into WLQInfo;
 * FillList then joins the database's definitions with those rows by execution number. Item data
 * carries the identity of the definition and the row found from FillList to DeleteSelected. A
 * deletion changes the database first, then WLQInfo, and fills the list again from memory.
 * FillList uses TheDatabase unchecked, so it may run only after AcceptWOMClass has found one.
 */
#include "shell/ui/layerqueries/TMeth_WLQ_Manager.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImageList.h"
#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/ui/QueriesUiControls.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TMethWLQManagerDetail {

// Holds the definition's Obj_Ident rather than a pointer, so DeleteSelected looks the definition
// up again when it needs it.
constexpr int DefinitionRole = Qt::UserRole + 1;
// Set only when a row was found for the definition; DeleteSelected takes a missing value as "no
// row".
constexpr int RowRole = Qt::UserRole + 2;
const QString ExecutionKind = u"WLQEXEC"_s;

// The execution number of a caption, -1 for a caption that is no number.
int32_t ExecutionNumber(const QString& caption)
{
    // " 12 " gives 12 and "abc" gives -1. Zero counts as a number, which is why the callers test
    // for >= 0.
    bool ok = false;
    const int32_t number = caption.trimmed().toInt(&ok);
    return ok ? number : -1;
}

} // namespace TMethWLQManagerDetail

using namespace TMethWLQManagerDetail;

TMeth_WLQ_Manager::TMeth_WLQ_Manager(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(620, 400);
    PlaceQueryText(this, u"LBHint"_s, LocalizedString(2779), 8, 6, 604, 36);
    FList = new QTreeWidget(this);
    FList->setObjectName(u"WLQList"_s);
    FList->setGeometry(8, 46, 604, 300);
    FList->setRootIsDecorated(false);
    FList->setColumnCount(4);
    FList->setHeaderLabels({u"WLQ_ID"_s, LocalizedString(2051), LocalizedString(4435), LocalizedString(4420)});
    FList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    FBtnClose = PlaceQueryButton(this, u"BtnClose"_s, 1659, GlyphI_CancelWork, 1659, 8, 360, 120);
    FBtnDelete = PlaceQueryButton(this, u"BtnDelete"_s, 1086, GlyphI_Delete, 1086, 136, 360, 120);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 264, 360, 120);
    connect(FBtnClose, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnDelete, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { DeleteSelected(); }); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(FList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    UpdateButtons();
}

TMeth_WLQ_Manager::~TMeth_WLQ_Manager() = default;

void TMeth_WLQ_Manager::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(1145));
}

bool TMeth_WLQ_Manager::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!dynamic_cast<TWOMDB_Objects*>(node))
        return false;
    // The adapter is kept in FNode only once it has yielded a database; otherwise it goes away
    // with this call.
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    TheDatabase = adapter->Physical();
    if (!TheDatabase)
        return false;
    FNode = std::move(adapter);
    // The executions are stored among the database's own definitions.
    WLQInfo.reset();
    // Without a definition of this kind WLQInfo stays null and nothing is read. The list is then
    // empty, because FillList starts from the definitions and not from the rows.
    if (TheDatabase->DatabaseDEF().HasObjects(ExecutionKind)) {
        WLQInfo = TPJO_Database::CreateTableFromSystemStr(ExecutionKind);
        // The column list is taken from the new table's own structure, so the fields asked for are
        // the ones it can hold.
        QStringList fields;
        const TWClass_FieldDefs& defs = *WLQInfo->TableStructure()->FieldDefs();
        for (qsizetype i = 0; i < defs.Count(); ++i)
            fields.append(defs.GetFieldName(i));
        TheDatabase->TABLES_ReadBorlexTableData(u"WLQ_EXECUTE"_s, fields.join(u','), {}, *WLQInfo, false,
                                                u"WLQ_ID"_s, QString());
    }
    FillList();
    return true;
}

void TMeth_WLQ_Manager::FillList()
{
    FList->clear();
    const TBorlexImageList* images = StateImagesList();
    TPJO_PrjDefs& definitions = TheDatabase->DatabaseDEF();
    TSVQ_LayerQueries* registry = SVQ_LayerQueries();
    for (qsizetype d = 0; d < definitions.Count(); ++d) {
        const TPJO_PrjDefObj* definition = definitions.At(d);
        if (!definition || definition->Obj_Desc.compare(ExecutionKind, Qt::CaseInsensitive) != 0)
            continue;
        auto* item = new QTreeWidgetItem(FList, {definition->Obj_Name});
        item->setData(0, DefinitionRole, definition->Obj_Ident);
        const int32_t number = ExecutionNumber(definition->Obj_Name);
        int row = -1;
        // Stops at the first row with the number. The caption goes through an integer, so a
        // caption "007" is looked for as "7". A null WLQInfo or a caption that is no number leaves
        // row at -1.
        for (int r = 0; WLQInfo && number >= 0 && r < WLQInfo->RecordCount() && row < 0; ++r)
            if (WLQInfo->GetRecord(r)->GetValue(u"WLQ_ID"_s).trimmed() == QString::number(number))
                row = r;
        // Stays in force when no row is found: the definition is there but its execution data is
        // not.
        int state = wlqsPartlyDeleted;
        if (row >= 0) {
            const TWClass_Record& record = *WLQInfo->GetRecord(row);
            // The execution's time: its date and hours:minutes.
            const qsizetype dateField = WLQInfo->TableStructure()->FieldDefs()->FindFieldIndex(u"OP_DATE"_s);
            // The date field is turned into day-month-year text and joined with the time text, so
            // that both can be parsed as one value comparable with the query's time stamp.
            double time = 0;
            Ext_TryStrToDateTimeDMY(
                Ext_DateToStrDMY(record.GetValueDate(dateField)) + u' ' + record.GetValue(u"OP_TIME"_s).trimmed(),
                time);
            // Only the lowest bit counts: 3 & 1 is 1, so the execution is present without a look
            // at the query file; 2 & 1 is 0, so the file decides.
            if ((record.GetValue(u"OP_OPT"_s).trimmed().toInt() & 1) != 0) {
                state = wlqsPresent;
            } else {
                // The query is only borrowed from the registry. A missing registry gives the same
                // state as a query that can't be loaded.
                const TWClass_SVQ_LayerQuery* query =
                    registry ? registry->LoadLayerQueryIgnExc(record.GetValue(u"WLQ_NAME"_s)) : nullptr;
                // A query changed after the execution makes it out of date; an equal or earlier
                // time stamp leaves it present.
                state = !query ? wlqsNoFile : query->ModifyTimeStamp() > time ? wlqsOutOfDate : wlqsPresent;
            }
            item->setText(1, record.GetValue(u"OP_NAME"_s));
            // DeleteSelected reads this column back to build the name of the object query, so the
            // column and its text must stay in step with that method.
            item->setText(2, record.GetValue(u"OP_COMMENT"_s));
            item->setText(3, Ext_DateTimeToStrLocal(time));
            item->setData(0, RowRole, row);
        }
        item->setData(0, StateRole, state);
        if (images)
            item->setIcon(0, images->Icon(state));
        // The state is the icon index itself, while the text number is counted from the first
        // state: wlqsNoFile is 92, so 2780 + 92 - 90 gives text 2782.
        item->setToolTip(0, LocalizedString(static_cast<uint16_t>(2780 + state - wlqsPresent)));
    }
    FList->sortItems(0, Qt::AscendingOrder);
    UpdateButtons();
}

void TMeth_WLQ_Manager::UpdateButtons()
{
    FBtnDelete->setEnabled(FList->currentItem() != nullptr);
}

// Works in three steps: find everything that belongs to the execution, delete it in one
// transaction, then bring the memory and the list in line.
void TMeth_WLQ_Manager::DeleteSelected()
{
    QTreeWidgetItem* item = FList->currentItem();
    if (!item || !TheDatabase)
        return;
    const QString caption = item->text(0);
    // No is the default button, and an answer other than Yes ends here with nothing changed.
    if (MessageDialogResFmt(4421, {caption}, 1732, {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    TPJO_PrjDefs& definitions = TheDatabase->DatabaseDEF();
    TPJO_PrjDefObj* definition = nullptr;
    // Identity and kind must both match. If the definition is no longer there, the pointer stays
    // null and only the rows and the object query are deleted.
    for (qsizetype d = 0; d < definitions.Count() && !definition; ++d) {
        TPJO_PrjDefObj* candidate = definitions.At(d);
        if (candidate && candidate->Obj_Ident == item->data(0, DefinitionRole).toInt() &&
            candidate->Obj_Desc.compare(ExecutionKind, Qt::CaseInsensitive) == 0)
            definition = candidate;
    }
    // An execution without a row has no result name, so no object query is looked for.
    const QString resultName = item->data(0, RowRole).isValid() ? item->text(2) : QString();
    const int32_t number = ExecutionNumber(caption);
    // The object query the execution made, found by its name.
    std::unique_ptr<TWOM_CommandNode> queryNode;
    if (!resultName.isEmpty() && number >= 0) {
        // A result "Roads" of execution 12 gives "Roads [12]"; the comparison is exact, including
        // case.
        const QString name = resultName + u" ["_s + QString::number(number) + u']';
        if (auto* objects = dynamic_cast<TWOMDB_Objects*>(WOMClass()))
            for (TWOMDB_ObjectQuery* child : objects->ChildNodes<TWOMDB_ObjectQuery>())
                if (child->GetUserClassName() == name)
                    queryNode = std::make_unique<TWOM_CommandNode>(*child);
    }
    // The rows, the definition and the object query go together or not at all.
    TheDatabase->WDO_RunInTransaction([&] {
        // A caption that is no number has no rows to address; then only the definition goes.
        if (number >= 0) {
            TWDO_DF_ExecuteCommandSet set;
            for (const QString& table : {u"WLQ_EXECUTE"_s, u"WLQ_RESDESC"_s, u"WLQ_LAYER"_s}) {
                const QString name = TheDatabase->WDO_GetPrefixTabName(table);
                // A table the database does not have is passed over, since a DELETE on it would
                // fail and the rest could not go through.
                if (!TheDatabase->TableInDBExists(name))
                    continue;
                auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
                // The number is written from the parsed integer, not from the caption, so the
                // condition reads for example WLQ_ID = 12.
                command->SQLCmd.SQLCmd = u"DELETE FROM "_s + TheDatabase->WDO_SQLTableName(name) +
                                         u" WHERE WLQ_ID = "_s + QString::number(number);
                set.Add(std::move(command));
            }
            TheDatabase->WDO_ExecuteCommandSet(set);
        }
        if (definition)
            TheDatabase->PRJDEF_HandleData(3, u"DBDEF"_s, &definitions, definition);
        if (queryNode)
            TWQ_QueryTreeCommands::DeleteQuery(*queryNode);
    });
    // Reached only after the transaction returns, so an exception from it leaves the rows in
    // memory. Counting down keeps the indexes still to be visited right while records are removed.
    if (WLQInfo && number >= 0)
        for (int r = WLQInfo->RecordCount() - 1; r >= 0; --r)
            if (WLQInfo->GetRecord(r)->GetValue(u"WLQ_ID"_s).trimmed() == QString::number(number))
                WLQInfo->DeleteRecord(r);
    // Clears the list and with it the item used above, so it must come last.
    FillList();
}
