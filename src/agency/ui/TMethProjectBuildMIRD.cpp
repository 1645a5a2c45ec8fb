/*
 * Edits a working list of the objects of one project. AcceptWOMClass reads the list into FObjects,
 * a node dropped on the tree goes through eventFilter to DropNode, and DeleteSelected takes
 * entries out. These methods change FObjects first and then rebuild the tree with FillList, so row
 * i of the tree stands for FObjects[i]. The list is handed to the database in ApplyClick, which
 * both Apply and OK call; Cancel leaves without it.
 */
#include "agency/ui/TMethProjectBuildMIRD.h"

#include "agency/ui/TAgencyExchangeNode.h"
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodIdent.h"
#include "database/model/TW_Database.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexNodeDrop.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTextButton.h"
#include "gui/TBorlexTreeView.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethProjectBuildMIRDDetail {

constexpr uint16_t TextCaption = 3483;
constexpr uint16_t TextObjectList = 2353;
constexpr uint16_t TextAddObjects = 2393;
constexpr uint16_t TextApply = 1725;

// The item data a tree view's drag carries.
const QString TreeItemsMime = u"application/x-qabstractitemmodeldatalist"_s;

// The node a drag from the databases tree carries: the tree's selected node. A drag started by
// another widget of the program (the list itself) carries none; one whose source is unknown (it
// began outside this program's widgets) is taken by its item data.
TWOM_Elementar* DraggedNode(const QDropEvent& event, TWOM_Elementar* databasesRoot)
{
    // Drags of plain text or files lack this format and are refused. Only the presence of the
    // format is tested, its content is not decoded.
    if (!event.mimeData() || !event.mimeData()->hasFormat(TreeItemsMime))
        return nullptr;
    if (event.source() && !dynamic_cast<TBorlexTreeView*>(event.source()))
        return nullptr;
    return IAgencyProjectNodes::Current().SelectedNode(databasesRoot);
}

} // namespace TMethProjectBuildMIRDDetail

// Builds the widgets without captions for the window, heading and list; those follow in
// AcceptWOMClass, when the project name is known.
TMethProjectBuildMIRD::TMethProjectBuildMIRD(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethProjectBuildMIRDDetail;
    resize(420, 480);
    auto* layout = new QVBoxLayout(this);
    FHeading = new TBorlexLabel(this);
    FHeading->setObjectName(u"TracingCaption"_s);
    layout->addWidget(FHeading);
    auto* row = new QHBoxLayout();
    FLBLocs = new TBorlexLabel(this);
    FLBLocs->setObjectName(u"LBLocs"_s);
    row->addWidget(FLBLocs, 1);
    auto* remove = new TBorlexSpeedButton(this);
    remove->setObjectName(u"SB_Delete"_s);
    remove->BorlexSetup(0, 0, 0, 0, 5623, GlyphI_DeleteElement,
                        [this] { ApplicationRunGuarded([this] { DeleteSelected(); }); });
    row->addWidget(remove);
    layout->addLayout(row);
    FObjectListView = new QTreeWidget(this);
    FObjectListView->setObjectName(u"ObjectListView"_s);
    FObjectListView->setColumnCount(1);
    FObjectListView->header()->hide();
    FObjectListView->setRootIsDecorated(false);
    // Several rows can be selected at once, which DeleteSelected relies on to remove them in one
    // pass.
    FObjectListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FObjectListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FObjectListView->setAcceptDrops(true);
    // Item views receive drag and drop events on their viewport, so the viewport has to accept
    // drops and carry the filter. A filter on the tree widget itself would miss them.
    FObjectListView->viewport()->setAcceptDrops(true);
    FObjectListView->viewport()->installEventFilter(this);
    layout->addWidget(FObjectListView, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    TBorlexButton* apply = AddTextButton(this, buttons, u"BtnAssign"_s, TextApply,
                                         BorlexStandardIcon(style(), QStyle::SP_DialogApplyButton),
                                         LocalizedString(TextApply));
    TBorlexButton* ok = AddTextButton(this, buttons, u"ButtonOK"_s, 1651,
                                      BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(1651));
    TBorlexButton* cancel = AddTextButton(this, buttons, u"ButtonCancel"_s, 1652,
                                          BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                          LocalizedString(1652));
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ApplyClick(); }); });
    // Both steps share one guard: if applying throws, the close is skipped and the edited list
    // stays on screen.
    connect(ok, &QPushButton::clicked, this, [this] {
        ApplicationRunGuarded([this] {
            ApplyClick();
            CloseCommand();
        });
    });
    connect(cancel, &QPushButton::clicked, this, [this] { CloseCommand(); });
}

void TMethProjectBuildMIRD::CreateHintsAndTags()
{
    using namespace TMethProjectBuildMIRDDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FHeading->SetCaption(LocalizedString(TextCaption) + u" : "_s + FProject.Name);
    FLBLocs->SetCaption(LocalizedString(TextObjectList));
}

// Needs a node that yields a database and a project number other than 0, which counts as no
// project. An accepted node replaces the working list by what the database holds, so unapplied
// changes are lost.
bool TMethProjectBuildMIRD::AcceptWOMClass()
{
    FProject = IAgencyProjectNodes::Current().MIRDProjectNode(WOMClass());
    if (!FProject.Database || FProject.Number == 0)
        return false;
    // Has to follow the assignment of FProject, because the heading contains its name.
    CreateHintsAndTags();
    FObjects = TMIRDProjects(*FProject.Database->WDODatabase()).ReadObjects(FProject.Number);
    FillList();
    return true;
}

// Rebuilds all rows in the order of FObjects, which also drops the current selection.
void TMethProjectBuildMIRD::FillList()
{
    FObjectListView->clear();
    for (const TMIRDProjectObject& object : FObjects)
        FObjectListView->addTopLevelItem(new QTreeWidgetItem(QStringList{object.Name}));
}

bool TMethProjectBuildMIRD::eventFilter(QObject* watched, QEvent* event)
{
    using namespace TMethProjectBuildMIRDDetail;
    // The form's own filters run before the list exists.
    if (!FObjectListView || watched != FObjectListView->viewport())
        return TBorlexMethodForm::eventFilter(watched, event);
    // Only an object or an object-query node of the project's database.
    const auto dragged = [this](const QDropEvent& drop) -> TWOM_Elementar* {
        TWOM_Elementar* node = DraggedNode(drop, WOMDB_Databases);
        const TAgencyExchangeNode source =
            node ? IAgencyProjectNodes::Current().ExchangeNode(node) : TAgencyExchangeNode();
        // The null test comes first, so a node without a database can never match a project that
        // has none either.
        return source.Source && source.Source == FProject.Database ? node : nullptr;
    };
    const bool handled = HandleNodeDragEvent(event, dragged, [this](TWOM_Elementar* node) {
        // The guard keeps an exception raised while adding objects from passing through Qt's event
        // delivery.
        ApplicationRunGuarded([this, node] { DropNode(node); });
    });
    return handled || TBorlexMethodForm::eventFilter(watched, event);
}

// Repeats the database test of eventFilter, so the method holds for any caller, and also checks
// that Objects can be called. A node that fails is ignored and the list stays as it is.
void TMethProjectBuildMIRD::DropNode(TWOM_Elementar* node)
{
    const TAgencyExchangeNode source = node ? IAgencyProjectNodes::Current().ExchangeNode(node) : TAgencyExchangeNode();
    if (!source.Source || source.Source != FProject.Database || !source.Objects)
        return;
    FObjectListView->clearSelection();
    // Fetched once, before the progress display starts, because its size is the number of steps.
    const std::vector<TAgencyExchangeObject> objects = source.Objects();
    {
        TProgressActionScope progress(TMethProjectBuildMIRDDetail::TextAddObjects,
                                      static_cast<int32_t>(objects.size()), false);
        for (const TAgencyExchangeObject& object : objects) {
            // An object is identified by project and object ID together; the visible name does not
            // count. With project A, object 5 listed, dropping A/5 and B/5 adds only B/5. The
            // search runs on FObjects anew for each object, so a repeat within the same drop is
            // caught too.
            const bool listed = std::any_of(FObjects.cbegin(), FObjects.cend(), [&object](const TMIRDProjectObject& o) {
                return o.ProjectID == object.ProjectID && o.ObjectID == object.ObjectID;
            });
            if (listed)
                continue;
            // Comes after the duplicate test, so the display names only objects that are really
            // added.
            ProgressAction_SetActionTxtInc(object.VisName);
            TMIRDProjects::AddObject(FObjects, {object.ProjectID, object.ObjectID, object.VisName,
                                                TMIRDProjects::ObjectAufID(*FProject.Database, object.ProjectID,
                                                                           object.ObjectID)});
        }
    }
    FillList();
    if (isVisible())
        FObjectListView->setFocus();
}

// Copies the unselected entries into a new list instead of erasing in the loop, so index i keeps
// fitting both tree and list. With rows 0 to 3 and rows 1 and 2 selected, entries 0 and 3 remain.
// Without a selection the content is unchanged.
void TMethProjectBuildMIRD::DeleteSelected()
{
    QList<TMIRDProjectObject> kept;
    for (int i = 0; i < FObjectListView->topLevelItemCount() && i < FObjects.size(); ++i) {
        if (!FObjectListView->topLevelItem(i)->isSelected())
            kept.append(FObjects[i]);
    }
    FObjects = kept;
    FillList();
}

// Passes the complete list under the project number, not single changes, and leaves the form open.
// Without a database it returns quietly.
void TMethProjectBuildMIRD::ApplyClick()
{
    if (!FProject.Database || !FProject.Database->WDODatabase())
        return;
    TMIRDProjects(*FProject.Database->WDODatabase()).ApplyObjects(FProject.Number, FObjects);
}

// Posts two messages in this order, the first naming this method by CWT_ProjectBuildMIRD. The form
// is not closed directly, so code after a call still runs on a living object.
void TMethProjectBuildMIRD::CloseCommand()
{
    PostBorlexMessage({48, static_cast<int64_t>(CWT_ProjectBuildMIRD), QString()});
    PostBorlexMessage({3, 1, QString()});
}
