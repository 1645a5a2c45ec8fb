/*
 * Creates a project under a database node or edits an existing one, with a single dialog for both.
 * AcceptWOMClass takes the mode from the selected node and decides through FUsesKorva whether the
 * general fields or the FKorva group is shown; ButtonOKClick relies on both choices. On OK the
 * values of the shown group go either to CreateProject of the database node or to ModifyProject,
 * which tests them on a scratch object before it touches the stored one. A refusal comes back as
 * text in errorMessage and leaves the dialog open. InitMethod has to run before AcceptWOMClass,
 * because it sets the mode back to create.
 */
#include "shell/ui/database/TMethProjectCreate.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/ui/DatabaseUiControls.h"
#include "database/ui/TKorvaProjectFields.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Project.h"

using namespace Qt::StringLiterals;

namespace TMethProjectCreateDetail {

// Callers pass a y two pixels below that of the matching edit, for example 26 for the label and 24
// for the edit, so that the caption lines up with the text inside the 22 pixel high field.
TBorlexLabel* PCPlaceLabel(QWidget* parent, const QString& name, const QString& caption, int y)
{
    return PlaceDatabaseLabel(parent, name, caption, 12, y, 130);
}

// T must offer the QLineEdit interface. A maxLength of 0 means that no limit is set here; passing
// 0 on to setMaxLength would leave a field that takes no text at all.
template <class T> T* PCPlaceEdit(QWidget* parent, const QString& name, int maxLength, int y)
{
    auto* edit = new T(parent);
    edit->setObjectName(name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setGeometry(150, y, 280, 22);
    return edit;
}

} // namespace TMethProjectCreateDetail

using namespace TMethProjectCreateDetail;

TMethProjectCreate::TMethProjectCreate(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(470, 290);
    FLBHelp = PCPlaceLabel(this, u"LBHelp"_s, QString(), 8);
    // Replaces the position given by the helper: the help text needs the full width and room for
    // wrapped lines.
    FLBHelp->setGeometry(8, 8, 454, 36);
    FLBHelp->setWordWrap(true);
    FGBDefault = new TBorlexGroupBox(this);
    FGBDefault->setObjectName(u"GBDefault"_s);
    FGBDefault->setTitle(LocalizedString(2044));
    FGBDefault->setGeometry(8, 50, 454, 190);
    FLBD_ID = PCPlaceLabel(FGBDefault, u"LBD_ID"_s, LocalizedString(2045), 26);
    FEDD_ID = PCPlaceEdit<TBorlexEdit>(FGBDefault, u"EDD_ID"_s, 6, 24);
    // Turns typed letters into capitals, so "ab1" becomes "AB1". textEdited reports typing only,
    // not setText, so the call inside does not trigger the handler again, and an ID filled in by
    // AcceptWOMClass is shown exactly as stored.
    connect(FEDD_ID, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            FEDD_ID->setText(text.toUpper());
    });
    PCPlaceLabel(FGBDefault, u"LBD_Name"_s, LocalizedString(2046), 56);
    FEDD_Name = PCPlaceEdit<TBorlexEdit>(FGBDefault, u"EDD_Name"_s, 40, 54);
    FLBD_Alias = PCPlaceLabel(FGBDefault, u"LBD_Alias"_s, LocalizedStringColon(2047), 86);
    // No length limit: an alias can be governed by the mask that AcceptWOMClass sets from the
    // database's format.
    FEDD_Alias = PCPlaceEdit<TBorlexCxMaskEdit>(FGBDefault, u"EDD_Alias"_s, 0, 84);
    PCPlaceLabel(FGBDefault, u"LBD_Autor"_s, LocalizedStringColon(2048), 116);
    FEDD_Autor = PCPlaceEdit<TBorlexEdit>(FGBDefault, u"EDD_Autor"_s, 30, 114);
    FCBUserPrjID = new TBorlexCheckBox(FGBDefault);
    FCBUserPrjID->setObjectName(u"CBUserPrjID"_s);
    FCBUserPrjID->setText(LocalizedString(1664));
    FCBUserPrjID->setGeometry(12, 148, 420, 20);
    FKorva = std::make_unique<TKorvaProjectFields>(this, TKorvaProjectFields::TLengths{});
    // Stays hidden until AcceptWOMClass knows which project manager the database uses; it then
    // swaps this group with FGBDefault.
    FKorva->GBKorva->hide();
    FButtonOK = PlaceDatabaseButton(this, u"ButtonOK"_s, 1651, 200, 252);
    FButtonOK->setDefault(true);
    FButtonCancel = PlaceDatabaseButton(this, u"ButtonCancel"_s, 1652, 290, 252);
    FButtonHelp = PlaceDatabaseButton(this, u"ButtonHelp"_s, 2684, 380, 252);
    // toggled fires on a change only, and the box starts unticked, so the initial disabled state
    // of the ID fields has to come from InitMethod.
    connect(FCBUserPrjID, &QCheckBox::toggled, this, [this](bool on) {
        FLBD_ID->setEnabled(on);
        FEDD_ID->setEnabled(on);
    });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

// Defined here and not in the header, where TKorvaProjectFields is only declared: the unique_ptr
// needs the complete type to delete it.
TMethProjectCreate::~TMethProjectCreate() = default;

void TMethProjectCreate::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(2313));
    FLBHelp->SetCaption(LocalizedString(1687));
}

void TMethProjectCreate::InitMethod()
{
    FMethodMode = mpem_Create;
    FLBD_ID->setEnabled(false);
    FEDD_ID->setEnabled(false);
}

// Returns false when the node is neither a database nor a project, or when its parameters, its
// database node or the physical database are missing. The other methods use FWOMDB_Database and
// FWOMDB_Project on the strength of this.
bool TMethProjectCreate::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (auto* database = dynamic_cast<TWOMDB_Database*>(node)) {
        FWOMDB_Database = database;
        setWindowTitle(LocalizedStringColon(2324) + u' ' + database->GetDatabaseName());
    } else if (auto* project = dynamic_cast<TWOMDB_Project*>(node)) {
        const TWClass_BorlexApplication* application = BorlexApplication();
        const TWClass_ProjectParams* params = project->ProjectParams();
        // Later code, here and in ModifyProject, dereferences ProjectParams without a test of its
        // own, so a project without parameters has to be refused at this point.
        if (!params)
            return false;
        // The node is expanded only if the application's databases do not list the project yet, or
        // if there is no application object to ask. A project that is already listed skips this
        // step.
        if (!application ||
            !application->Databases()->FindProject(params->PrjDatabaseName(), params->PrjID())) {
            try {
                project->Expand();
            } catch (const std::exception&) {
                // Any standard exception from the expansion is replaced by this one internal
                // error, so the caller sees a single kind of failure.
                throw EBorlexError::CreateStr(u"Internal Error: 8475/160617"_s);
            }
        }
        FWOMDB_Project = project;
        FWOMDB_Database = project->GetDataBaseKnoten();
        if (!FWOMDB_Database)
            return false;
        // Set only once the project and its database node are known, so update mode implies that
        // FWOMDB_Project is not null.
        FMethodMode = mpem_Update;
        setWindowTitle(LocalizedString(3295));
        FLBHelp->SetCaption(LocalizedString(3296));
    } else {
        return false;
    }
    TPJO_Database* physical = FWOMDB_Database->PPJO_Database();
    if (!physical)
        return false;
    FUsesKorva = physical->ZERUVEProjectManager();
    if (FUsesKorva) {
        FKorva->GBKorva->show();
        FGBDefault->hide();
        if (TWClass_Database* database = FWOMDB_Database->Database())
            FKorva->LoadDictionaries(*database);
        if (FMethodMode == mpem_Update)
            FKorva->Fill(*FWOMDB_Project->ProjectParams(), FWOMDB_Project->ProjectParams()->PrjName());
        // The rest concerns the alias mask and the general fields, which are hidden in this case.
        return true;
    }
    if (!physical->ProjectAliasDesc().isEmpty())
        FLBD_Alias->SetCaption(physical->ProjectAliasDesc());
    // The database stores just the mask itself; the two further mask sections are appended here.
    // The mask has to be in place before the alias text is set below.
    if (!physical->ProjectAliasFormat().isEmpty())
        FEDD_Alias->SetEditMask(physical->ProjectAliasFormat() + u";1; "_s);
    if (FMethodMode == mpem_Update) {
        const TWClass_ProjectParams& params = *FWOMDB_Project->ProjectParams();
        FEDD_Name->setText(params.PrjName());
        FEDD_Autor->setText(params.PrjAuthor());
        FEDD_Alias->setText(params.PrjAlias());
        FEDD_ID->setText(params.PrjID());
        // With the box disabled the ID fields keep the disabled state from InitMethod, so the ID
        // of an existing project can be read but not changed.
        FCBUserPrjID->setEnabled(false);
    }
    return true;
}

// Picks the name field of the group that is shown; the other group is hidden and could not take
// the focus.
void TMethProjectCreate::InitAfterShow()
{
    if (FUsesKorva)
        FKorva->EDF_Name->setFocus();
    else
        FEDD_Name->setFocus();
}

// Needs update mode, as it dereferences FWOMDB_Project. An empty enhanced list means that the
// general fields were used and the extended values are to stay as they are.
bool TMethProjectCreate::ModifyProject(const QString& name, const QString& alias, const QString& author,
                                       const QStringList& enhanced, QString& errorMessage)
{
    TPJO_Database* physical = FWOMDB_Database->PPJO_Database();
    TWClass_ProjectParams& params = *FWOMDB_Project->ProjectParams();
    // The same checks as a new project, on a scratch copy.
    auto check = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    // Gives an empty string for an index beyond the list, so the general path can pass no list at
    // all. The order is the one built in ButtonOKClick: 0 is Report and 6 is CWLTP, and the call
    // below hands them over from 6 down to 0.
    const auto item = [&enhanced](int index) {
        return index < enhanced.size() ? enhanced[index] : QString();
    };
    // The project keeps its own ID and unit setting for the test. Only the scratch object is
    // filled, so after a refusal the stored parameters still hold their old values.
    if (!physical->PRJMAN_PrepareProjectParams(*check, params.PrjID(), errorMessage,
                                               params.CreateObjectImperialUnit(), item(6), item(5), item(4),
                                               item(3), item(2), item(1), item(0), alias, author, name))
        return false;
    params.SetPrjName(name);
    params.SetPrjAlias(alias);
    params.SetPrjAuthor(author);
    if (!enhanced.isEmpty())
        params.EnhancedProjectParams()->AssignClass(check->EnhancedProjectParams());
    // Comes after the setters, because the update takes its values from params.
    physical->PRJMAN_HandleProjectParams(tecmd_update, params);
    // The project list of the database and the open project show the new values.
    if (TWClass_Database* database = FWOMDB_Database->Database()) {
        // The ID is not edited here, so it still finds the entry in the list. A database without a
        // model object or a list without this project is passed over.
        if (TWClass_ProjectParams* listed = database->ProjectList()->FindProjectParams(params.PrjID()))
            listed->AssignClass(&params);
    }
    FWOMDB_Project->TreeViewUI_RefreshNodeName();
    return true;
}

void TMethProjectCreate::ButtonOKClick()
{
    if (!FWOMDB_Database)
        return;
    TPJO_Database* physical = FWOMDB_Database->PPJO_Database();
    if (!physical)
        return;
    // Keeps its default values when the general fields are used; CreateProject below receives them
    // in either case.
    TKorvaProjectFields::TValues k;
    QString name;
    QString author;
    QString alias;
    QStringList enhanced;
    if (FUsesKorva) {
        // The manager is prepared first and then asked again, since the answer kept in FUsesKorva
        // dates from the opening of the dialog. If it no longer applies, nothing is written and
        // the dialog stays open.
        physical->PRJMAN_Prepare();
        if (!physical->ZERUVEProjectManager()) {
            MessageBoxRes(3294, 2313, mtError);
            return;
        }
        k = FKorva->Values();
        name = k.Name;
        author = k.Author;
        // The position in this list is the index that ModifyProject uses; a new or moved entry has
        // to be changed there as well.
        enhanced = {k.Report, k.Title, k.Client, k.GeoPos, k.CWClient, k.CWContractor, k.CWLTP};
    } else {
        // Completeness is tested only if the database prescribes a format; without one any alias
        // text goes through to the checks of the database.
        if (!physical->ProjectAliasFormat().isEmpty() && !FEDD_Alias->IsValidInput()) {
            MessageBoxTextAt(LocalizedString(1637), FLBD_Alias->text(), mtError, -1, -1);
            FEDD_Alias->setFocus();
            return;
        }
        name = FEDD_Name->text();
        author = FEDD_Autor->text();
        alias = FEDD_Alias->text();
    }
    QString errorMessage;
    if (FMethodMode == mpem_Update) {
        if (ModifyProject(name, alias, author, enhanced, errorMessage)) {
            accept();
            return;
        }
        MessageBoxTextAt(errorMessage, LocalizedString(3295), mtWarning, -1, -1);
        return;
    }
    // An unticked box sends an empty ID, even if text was typed into the field before the box was
    // unticked again.
    const QString projectID = FCBUserPrjID->isChecked() ? FEDD_ID->text() : QString();
    if (FWOMDB_Database->CreateProject(projectID, name, author, alias, k.Report, k.Title, k.Client, k.GeoPos,
                                       k.CWClient, k.CWContractor, k.CWLTP, false, errorMessage)) {
        accept();
        return;
    }
    MessageBoxTextAt(errorMessage, LocalizedString(2006), mtWarning, -1, -1);
}

// Fills two fields with sample text and ignores the mode. It touches widgets only, so it works
// without an accepted node.
void TMethProjectCreate::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FEDD_Name->setText(LocalizedString(2313));
    FEDD_Autor->setText(u"J. Smith"_s);
}
