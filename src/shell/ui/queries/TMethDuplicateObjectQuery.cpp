/*
 * Lets the user pick target projects for a copy of one query and passes the choice to the tree
 * commands. AcceptWOMClass checks the node, fills the list from the project list of the node's
 * database and preselects the query's own project. OK, or a double click on a row, accepts the
 * window, and ExecuteModalOK then turns the selected rows into the targets. The list itself holds
 * the choice between these steps, and each row carries its project id as item data.
 */
#include "shell/ui/queries/TMethDuplicateObjectQuery.h"

#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <QHeaderView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace TMethDuplicateObjectQueryDetail {

// Item data role of the project id in column 0. The preselection and the targets are read from it,
// so they do not depend on the texts shown in the columns.
constexpr int IdRole = Qt::UserRole + 1;

} // namespace TMethDuplicateObjectQueryDetail

using namespace TMethDuplicateObjectQueryDetail;

TMethDuplicateObjectQuery::TMethDuplicateObjectQuery(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 420);
    auto* icon = new TBorlexImage(this);
    icon->setObjectName(u"ImgCaption"_s);
    icon->setGeometry(8, 6, 48, 48);
    if (const TBorlexImageList* images = MethodImagesMasked())
        icon->SetImageFromImageList(*images, MI_DuplQuery);
    TBorlexLabel* caption = PlaceQueryLabel(this, u"LBCaption"_s, LocalizedString(2994), 64, 6);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    PlaceQueryText(this, u"LBHelp"_s, LocalizedString(2590), 64, 26, 388, 40);
    PlaceQueryLabel(this, u"LBProjects"_s, LocalizedString(2591) + u':', 8, 76);
    FProjectList = new QTreeWidget(this);
    FProjectList->setObjectName(u"ProjectList"_s);
    FProjectList->setGeometry(8, 96, 444, 270);
    FProjectList->setRootIsDecorated(false);
    FProjectList->setColumnCount(2);
    FProjectList->setHeaderLabels({LocalizedString(2591), LocalizedString(2126)});
    FProjectList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // In this mode a plain click switches one row on or off and leaves the others alone, so
    // several projects can be chosen without a modifier key.
    FProjectList->setSelectionMode(QAbstractItemView::MultiSelection);
    FBtnOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_Duplicate, 2537, 8, 380, 100);
    FBtnCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 116, 380, 100);
    FBtnAll = PlaceQueryButton(this, u"BtnAll"_s, 1733, GlyphI_AddAll, 1733, 224, 380, 100);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 332, 380, 100);
    FBtnOK->setDefault(true);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FBtnAll, &QPushButton::clicked, this, [this] { FProjectList->selectAll(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // The clicks that make up a double click toggle the row and may leave it off, so it is
    // selected again before accepting. Other rows selected earlier stay selected and become
    // targets too.
    connect(FProjectList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        item->setSelected(true);
        accept();
    });
}

TMethDuplicateObjectQuery::~TMethDuplicateObjectQuery() = default;

void TMethDuplicateObjectQuery::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2537));
}

bool TMethDuplicateObjectQuery::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    // Only the two query kinds are asked for their query; for a node of another kind the pointer
    // stays null and the node is refused below.
    const TWQ_CommandNode::TKind kind = adapter->Kind();
    TWClass_WQQuery* query =
        kind == TWQ_CommandNode::TKind::ObjectQuery || kind == TWQ_CommandNode::TKind::MesQuery
            ? adapter->Query()
            : nullptr;
    TPJO_Database* physical = adapter->Physical();
    const QString sourceProjectID = adapter->ProjectID();
    // Every condition is tested before the list is cleared, so a refused node leaves the window's
    // rows and FNode untouched.
    if (!query || !query->IsLoaded() || !physical || sourceProjectID.isEmpty() || !node->GetDataBaseKnoten())
        return false;
    auto projects = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    physical->PRJMAN_ReadProjectList(*projects, true, false);
    FProjectList->clear();
    for (qsizetype i = 0; i < projects->Count(); ++i) {
        const TWClass_ProjectParams* params = projects->Item(i);
        auto* item = new QTreeWidgetItem(FProjectList, {params->PrjName(), params->PrjID()});
        item->setData(0, IdRole, params->PrjID());
    }
    // Sorting comes before the search for the source project, because the fallback below takes the
    // top row and that should be the first project by name.
    FProjectList->sortItems(0, Qt::AscendingOrder);
    QTreeWidgetItem* selected = nullptr;
    for (int i = 0; i < FProjectList->topLevelItemCount() && !selected; ++i) {
        if (FProjectList->topLevelItem(i)->data(0, IdRole).toString() == sourceProjectID)
            selected = FProjectList->topLevelItem(i);
    }
    // The source project may not be in the list that was read; then the first row is preselected.
    // With an empty list this is null too, hence the test that follows.
    if (!selected)
        selected = FProjectList->topLevelItem(0);
    if (selected) {
        selected->setSelected(true);
        // NoUpdate moves only the keyboard position. A command that also changed the selection
        // could toggle off the row selected just above.
        FProjectList->setCurrentItem(selected, 0, QItemSelectionModel::NoUpdate);
    }
    FNode = std::move(adapter);
    return true;
}

// Collects the targets from top to bottom, so they follow the sorted order of the list and not the
// order of the clicks. With rows A, B and C, source B preselected and A clicked as well, the
// targets are A, then B. If the user has switched every row off, an empty target list is passed
// on.
void TMethDuplicateObjectQuery::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FNode)
        return;
    QList<TWQ_QueryTreeCommands::TTargetProject> targets;
    for (int i = 0; i < FProjectList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = FProjectList->topLevelItem(i);
        if (item->isSelected())
            targets.append({item->data(0, IdRole).toString(), item->text(0)});
    }
    TWQ_QueryTreeCommands::DuplicateIntoProjects(*FNode, targets);
}

// Fills the list with four numbered sample rows and needs no node. The rows carry no project id,
// and FNode is not set here.
void TMethDuplicateObjectQuery::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FProjectList->clear();
    for (int i = 1; i <= 4; ++i)
        new QTreeWidgetItem(FProjectList, {LocalizedString(2084) + u' ' + QString::number(i), QString()});
}
