/*
 * Asks whether one object may be deleted and, after Yes, deletes it along one of two paths. From
 * the tree, AcceptWOMClass() takes the selected node, ShowObject() checks it and fills the labels,
 * and ExecuteModalOK() deletes it through its query node. Without a node, the static
 * ConfirmAndDeleteObject() builds its own window, runs it and deletes through
 * TObjectDatabaseAccess. Both paths store the project and object ids in the form before
 * ShowObject(), which reads them from there.
 */
#include "shell/ui/commands/TMethLocationDelete.h"

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_ObjectRegistry.h"
#include "database/schema/TPJO_Database.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/commands/TWQ_ObjectCommands.h"
#include "queries/ui/QueriesUiControls.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace TMethLocationDeleteDetail {

// What goes with the object: bold when it has such data, greyed when it has none.
void ShowContent(TBorlexLabel& label, bool has, const QString& present, const QString& absent)
{
    QFont font = label.font();
    font.setBold(has);
    label.setFont(font);
    label.SetCaption(has ? present : absent);
    label.setEnabled(has);
}

// An error while finding out counts as "no such data": the question is still asked.
template <class F> bool SafelyAsked(F ask)
{
    try {
        return ask();
    } catch (const std::exception&) {
        // For the check whether the object can be deleted, this false means a refusal: if that
        // check throws a std::exception, the object stays. Exceptions of other types pass through.
        return false;
    }
}

} // namespace TMethLocationDeleteDetail

TMethLocationDelete::TMethLocationDelete(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 250);
    PlaceDatabaseTextRow(this, u"LabQuestion"_s, LocalizedString(2333), 8);
    FLabObjectName = PlaceDatabaseTextRow(this, u"LabObjectName"_s, QString(), 30);
    // A bold font of its own, so that the label is measured as it is drawn.
    QFont bold = FLabObjectName->font();
    bold.setBold(true);
    FLabObjectName->setFont(bold);
    PlaceDatabaseTextRow(this, u"LabNoUndo"_s, LocalizedString(2334), 56);
    PlaceDatabaseTextRow(this, u"LabSubObjects"_s, LocalizedString(2982), 90);
    FLabMeasurements = PlaceDatabaseTextRow(this, u"LabMeasurements"_s, QString(), 112);
    FLabDocuments = PlaceDatabaseTextRow(this, u"LabDocuments"_s, QString(), 134);
    FBtnYes = PlaceQueryButton(this, u"BtnYes"_s, 1729, GlyphI_Delete, 2331, 270, 210);
    FBtnNo = PlaceQueryButton(this, u"BtnNo"_s, 1730, GlyphI_CancelWork, 1652, 366, 210);
    // Nothing is deleted by a stray Enter.
    FBtnNo->setDefault(true);
    // The buttons just close the dialog with a result. The deletion comes afterwards, in
    // ExecuteModalOK() or after exec() in ConfirmAndDeleteObject().
    connect(FBtnYes, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnNo, &QPushButton::clicked, this, [this] { reject(); });
}

void TMethLocationDelete::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2331));
}

bool TMethLocationDelete::ShowObject(TPJO_Database& database, TWClass_Database& registered,
                                     const QString& longName)
{
    using namespace TMethLocationDeleteDetail;
    // Checked before any label is filled, so a refused object leaves the labels as they were and
    // the user sees just the message.
    const bool deletable =
        SafelyAsked([&] { return TWQ_ObjectCommands::CanDeleteObject(registered, FProjectID, FObjectID); });
    if (!deletable) {
        MessageBoxRes(2618, 2331, mtInformation);
        return false;
    }
    FLabObjectName->SetCaption(longName);
    // The object is asked for measurements only in a database that has the data types; otherwise
    // && stops first and the label shows the greyed text 2978.
    const bool measurements = database.HasDatTypes() && SafelyAsked([&] {
                                  return database.INFO_LocationHasINV(FProjectID, FObjectID);
                              });
    ShowContent(*FLabMeasurements, measurements,
                LocalizedString(2441) + u" ("_s + LocalizedString(2977) + u')', LocalizedString(2978));
    // Same pattern as above: without the document tables the query is not run and the label shows
    // text 2980.
    const bool documents = database.HasADCTabs &&
                           SafelyAsked([&] { return database.INFO_LocationHasADC(FProjectID, FObjectID); });
    ShowContent(*FLabDocuments, documents, LocalizedString(2857) + u" ("_s + LocalizedString(2979) + u')',
                LocalizedString(2980));
    return true;
}

bool TMethLocationDelete::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Object*>(WOMClass());
    TPJO_Database* physical = node ? node->GetWDODatabase() : nullptr;
    TWClass_Database* registered = node ? node->GetDatabase() : nullptr;
    // A null node leaves both pointers null, so the condition ends before node->QueryNode() is
    // reached. The query node is required because ExecuteModalOK() deletes through it.
    if (!physical || !registered || !node->QueryNode())
        return false;
    FProjectID = node->PRJ_ID();
    FObjectID = node->LOC_ID();
    if (!ShowObject(*physical, *registered, node->GetUserClassName()))
        return false;
    // Set last, after ShowObject() has agreed. After a refusal by this method the member is not
    // assigned, and ExecuteModalOK() does nothing while it is null.
    FLocObj = node;
    return true;
}

bool TMethLocationDelete::ConfirmAndDeleteObject(TPJO_Database& database, TWClass_Database* registered,
                                                 const QString& longName, const QString& projectID,
                                                 int32_t objectID)
{
    // ShowObject() takes the registered database by reference, so null has to be turned away here,
    // before a window is built.
    if (!registered)
        return false;
    // The form is released with FreeMethodForm() instead of a plain delete. As the deleter of the
    // unique_ptr it runs on each way out: refusal, No, success or an exception.
    struct TFree
    {
        void operator()(TMethLocationDelete* form) const { FreeMethodForm(form); }
    };
    std::unique_ptr<TMethLocationDelete, TFree> window(CreateBorlexForm<TMethLocationDelete>());
    // FLocObj stays null in this window; the ids alone identify the object.
    window->FProjectID = projectID;
    window->FObjectID = objectID;
    if (!window->ShowObject(database, *registered, longName))
        return false;
    window->MoveToPosition(QPoint(), ewpt_Center);
    if (window->exec() != QDialog::Accepted)
        return false;
    // The progress display lasts until the function returns, so it covers the whole deletion.
    TProgressActionScope progress(2331, 1, false);
    ProgressAction_SetActionTxtInc(LocalizedString(2028));
    // An exception from the deletion leaves the function before the return below, so the caller
    // gets true only when the call has come back normally.
    TObjectDatabaseAccess access(database, registered);
    access.OBJECT_DeleteObject(projectID, objectID,
                               TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups);
    return true;
}

void TMethLocationDelete::ExecuteModalOK(bool& treeFocus)
{
    // Set before the first return, so the caller gets true even when there is nothing to delete.
    treeFocus = true;
    TWOMDB_Object* node = FLocObj;
    // Fetched while the node still exists; everything after the deletion would have to go through
    // the query node.
    TWOMDB_ObjectQuery* queryNode = node ? node->QueryNode() : nullptr;
    if (!queryNode)
        return;
    // The form gives up its pointer before the node goes, so no later call finds a deleted object
    // in FLocObj.
    FLocObj = nullptr;
    // No window keeps working on the object that goes.
    BorlexMethods().WOMClassRemove(node);
    // The selection moves to the parent query first, and the pending events are handled while the
    // node still exists. After DeleteLocation() neither the selection nor a queued event should
    // need the node.
    queryNode->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    TProgressActionScope progress(2331, 1, false);
    ProgressAction_SetActionTxtInc(LocalizedString(2028));
    // The node must not be used after this call.
    queryNode->DeleteLocation(*node);
}
