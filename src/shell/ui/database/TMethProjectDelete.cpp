/*
 * Asks for confirmation and then deletes the project behind the selected tree node. AcceptWOMClass
 * stores the project node and its parent database, shows the project name and, if HasADCTabs is
 * set, looks for documents to warn about. BtnDeleteClick works from these two stored pointers,
 * asks once more and leaves the deletion to the database node.
 */
#include "shell/ui/database/TMethProjectDelete.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiControls.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Project.h"

using namespace Qt::StringLiterals;

namespace TMethProjectDeleteDetail {

// Without the escaping, a name such as "Plant <old>" would lose its last part, because the label
// would take it for a tag.
QString BoldText(const QString& text)
{
    return u"<b>"_s + text.toHtmlEscaped() + u"</b>"_s;
}

} // namespace TMethProjectDeleteDetail

TMethProjectDelete::TMethProjectDelete(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 280);
    FLBHelp = PlaceDatabaseTextRow(this, u"LBHelp"_s, QString(), 8, 36);
    PlaceDatabaseTextRow(this, u"LabQuestion1"_s, LocalizedString(2056), 50);
    FLabProjectName = PlaceDatabaseTextRow(this, u"LabProjectName"_s, QString(), 72);
    // The name in bold, as marked-up text: whatever characters it holds are shown as they are.
    FLabProjectName->setTextFormat(Qt::RichText);
    PlaceDatabaseTextRow(this, u"LabQuestion2"_s, LocalizedString(2057), 94);
    PlaceDatabaseTextRow(this, u"LabNoUndo"_s, LocalizedString(2102), 116);
    FLabDocumentWarning = PlaceDatabaseTextRow(this, u"LabDocumentWarning"_s, QString(), 142, 54);
    FLabDocumentWarning->hide();
    FBtnDelete = PlaceDatabaseButton(this, u"BtnDelete"_s, 2064, 190, 240);
    FBtnCancel = PlaceDatabaseButton(this, u"BtnCancel"_s, 1652, 280, 240);
    // The Enter key therefore cancels by default; deleting takes a deliberate choice.
    FBtnCancel->setDefault(true);
    FButtonHelp = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 370, 240);
    connect(FBtnDelete, &QPushButton::clicked, this, [this] { BtnDeleteClick(); });
    connect(FBtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMethProjectDelete::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2321));
    FLBHelp->SetCaption(LocalizedString(2322));
}

// Accepts only a project node that sits directly below a database node with a physical database.
// The members are set after these tests, so a refused node leaves them unchanged.
bool TMethProjectDelete::AcceptWOMClass()
{
    auto* node = dynamic_cast<TWOMDB_Project*>(WOMClass());
    auto* database = node ? dynamic_cast<TWOMDB_Database*>(node->ParentKnoten()) : nullptr;
    if (!node || !database || !database->PPJO_Database())
        return false;
    FWOMProject = node;
    FWOMDatabase = database;
    FLabProjectName->SetCaption(TMethProjectDeleteDetail::BoldText(node->ProjectParams()->PrjName()));
    TPJO_Database& physical = *database->PPJO_Database();
    if (physical.HasADCTabs) {
        bool hasDocuments = false;
        {
            TProgressActionScope progress(2321, 1, false);
            ProgressAction_SetActionTxtInc(LocalizedString(2124));
            hasDocuments = physical.INFO_ProjektHasADC(node->ProjectParams()->PrjID());
        }
        if (hasDocuments) {
            FLabDocumentWarning->SetCaption(LocalizedStringFmt(2950, {LocalizedString(2843)}));
            FLabDocumentWarning->show();
        }
    }
    return true;
}

void TMethProjectDelete::BtnDeleteClick()
{
    if (!FWOMProject || !FWOMDatabase)
        return;
    const QString question = LocalizedString(2323) + u"\r\n\r\n"_s + FWOMProject->ProjectParams()->PrjName() +
                             u"\r\n\r\n"_s + LocalizedString(2122) + u"\r\n"_s + LocalizedString(2102);
    // No is the preselected answer, and any result other than Yes leaves the project alone and
    // this window open.
    if (MessageDialogText(question, LocalizedString(2321), {mbYes, mbNo}, mbNo, mtWarning) != mrYes)
        return;
    TWOMDB_Project* project = FWOMProject;
    // Cleared before the deletion, so the window no longer points to a node that is going away,
    // and a further click stops at the test at the top.
    FWOMProject = nullptr;
    FWOMDatabase->DeleteProject(project);
    accept();
}

void TMethProjectDelete::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FLabProjectName->SetCaption(TMethProjectDeleteDetail::BoldText(LocalizedString(2313)));
}
