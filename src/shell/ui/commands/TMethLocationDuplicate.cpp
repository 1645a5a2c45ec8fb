/*
 * Copies one object within its project and shows the copy in the tree. AcceptWOMClass() notes the
 * node, its ids and what data it has, and presets the check boxes from that. After OK,
 * ExecuteModalOK() checks that the project can take another object, makes the copy, refreshes the
 * query node and looks for the new object there by its id.
 */
#include "shell/ui/commands/TMethLocationDuplicate.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "queries/commands/TWQ_ObjectCommands.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

using namespace Qt::StringLiterals;

namespace TMethLocationDuplicateDetail {

// Bold what the object has, greyed what it has not.
void ShowContent(TBorlexLabel& label, bool has, uint16_t present, uint16_t absent)
{
    // For an object without measurements the caller passes 2977 and 2978, so the label shows 2978
    // and is greyed.
    label.SetCaption(LocalizedString(has ? present : absent));
    label.setEnabled(has);
}

} // namespace TMethLocationDuplicateDetail

TMethLocationDuplicate::TMethLocationDuplicate(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(440, 250);
    PlaceQueryText(this, u"LabInfo"_s, LocalizedString(2981), 8, 8, 424, 36);
    TBorlexGroupBox* options = PlaceQueryGroup(this, u"GBOptions"_s, LocalizedString(6611), 8, 50, 424, 140);
    FCBMeasurements = PlaceQueryCheckBox(options, u"CBMeasurements"_s, LocalizedString(7374), 10, 24, 400);
    FLabMeasurements = PlaceQueryText(options, u"LabMeasurements"_s, QString(), 30, 46, 384, 20);
    FCBDocuments = PlaceQueryCheckBox(options, u"CBDocuments"_s, LocalizedString(2968), 10, 76, 400);
    FLabDocuments = PlaceQueryText(options, u"LabDocuments"_s, QString(), 30, 98, 384, 20);
    FBtnOK = PlaceQueryButton(this, u"BtnOK"_s, 1651, GlyphI_Duplicate, 2447, 134, 212, 96);
    FBtnCancel = PlaceQueryButton(this, u"BtnCancel"_s, 1652, GlyphI_CancelWork, 1652, 236, 212, 96);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 338, 212, 96);
    // Enter starts the copy, and accept() only closes the dialog; the work is done in
    // ExecuteModalOK().
    FBtnOK->setDefault(true);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethLocationDuplicate::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2447));
}

bool TMethLocationDuplicate::AcceptWOMClass()
{
    using namespace TMethLocationDuplicateDetail;
    auto* node = dynamic_cast<TWOMDB_Object*>(WOMClass());
    TWClass_Database* database = node ? node->GetDatabase() : nullptr;
    // A null node gives a null database, so the condition ends before node->QueryNode() is called.
    // The query node is needed later to show the copy.
    if (!database || !database->WDODatabase() || !node->QueryNode())
        return false;
    FObject = node;
    FProjectID = node->PRJ_ID();
    FObjectID = node->LOC_ID();
    // The same options type serves twice: here it tells what the object has, in ExecuteModalOK()
    // what is to be copied.
    const TWQ_ObjectCommands::TDuplicateOptions content =
        TWQ_ObjectCommands::ObjectContent(*database, FProjectID, FObjectID);
    FHasINV = content.Measurements;
    FHasADC = content.Documents;
    // Existing data is preset to be copied; a box for data the object lacks is unchecked and
    // cannot be checked by the user.
    FCBMeasurements->setEnabled(FHasINV);
    FCBMeasurements->setChecked(FHasINV);
    FCBDocuments->setEnabled(FHasADC);
    FCBDocuments->setChecked(FHasADC);
    ShowContent(*FLabMeasurements, FHasINV, 2977, 2978);
    ShowContent(*FLabDocuments, FHasADC, 2979, 2980);
    return true;
}

void TMethLocationDuplicate::ExecuteModalOK(bool& treeFocus)
{
    // True is the result for each early return and for a copy that gets no node; it changes to
    // false only when the copy has been selected.
    treeFocus = true;
    TWOMDB_Object* node = FObject;
    TWClass_Database* database = node ? node->GetDatabase() : nullptr;
    TWOMDB_ObjectQuery* queryNode = node ? node->QueryNode() : nullptr;
    if (!database || !queryNode)
        return;
    // Asked before anything is changed. A project that takes no more objects ends with the message
    // and no copy.
    if (!database->PROJECT_CanAddObjects(FProjectID)) {
        MessageBoxRes(2621, 2447, mtInformation);
        return;
    }
    // If the selection cannot move to the query node, nothing is copied and FObject keeps its
    // value.
    if (!node->TrySelectQueryNode())
        return;
    // From here on the stored ids and queryNode are enough. The old node is not touched again, so
    // it need not outlive the refresh below.
    FObject = nullptr;
    TWQ_ObjectCommands::TDuplicateOptions copy;
    // Data is copied when the object has it and its box is checked: measurements present but
    // unchecked give false.
    copy.Measurements = FHasINV && FCBMeasurements->isChecked();
    copy.Documents = FHasADC && FCBDocuments->isChecked();
    int32_t newID = 0;
    {
        // The inner block ends the progress display before the tree is refreshed.
        TProgressActionScope progress(2447, 1, false);
        newID = TWQ_ObjectCommands::DuplicateObject(*database, FProjectID, FObjectID, copy);
    }
    // The query is marked as not executed before Refresh(), since its earlier result dates from
    // before the copy and cannot hold the new id. A node without a query skips this step and is
    // just refreshed.
    if (TWClass_WQQuery* query = queryNode->GetObjectQuery())
        query->Executed = false;
    queryNode->Refresh(true, false);
    // The copy may have no node here, for example when it does not show up in this query's result.
    // It still exists in the project, but nothing is selected and no message is posted.
    if (TWOMDB_Object* created = queryNode->GetLocationNode(FProjectID, newID)) {
        created->TreeViewUI_SelectNode();
        // The copy's editor is to open, so the focus is not asked back for the tree.
        treeFocus = false;
        PostBorlexMessage({41, 0, QString()});
    }
}
