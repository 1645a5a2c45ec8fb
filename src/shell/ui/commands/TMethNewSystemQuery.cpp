/*
 * Turns a typed name into a new query definition on disk and leads the user on to editing it.
 * ButtonOKClick does the writing and leaves the path in FFileName; ExecuteModalOK uses that path
 * to find the new tree node, so it depends on the refresh ButtonOKClick made before closing. Both
 * fetch the bound node anew and check its type, since the form keeps no pointer to it.
 */
#include "shell/ui/commands/TMethNewSystemQuery.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "shell/objectmanager/TWOMSY_SystemQueries.h"
#include "shell/objectmanager/TWOMSY_SystemQuery.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TMethNewSystemQueryDetail {

constexpr uint16_t TextNewQuery = 2341;
constexpr uint16_t TextHint = 3484;
constexpr uint16_t TextFolderNotMade = 2759;
constexpr uint16_t TextReplaceFile = 2996;
constexpr uint16_t TextConfirmation = 1732;

} // namespace TMethNewSystemQueryDetail

TMethNewSystemQuery::TMethNewSystemQuery(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(420, 150);
    FLBHint = PlaceQueryText(this, u"LBHint"_s, QString(), 8, 8, 404, 50);
    FEDName = PlaceQueryEdit(this, u"EDName"_s, 8, 66, 404, 100);
    FButtonOK = PlaceQueryButton(this, u"ButtonOK"_s, 1651, GlyphI_OK, 1651, 222, 110);
    FButtonOK->setDefault(true);
    // The edit starts empty and textChanged has not fired yet, so the button has to start disabled
    // by hand.
    FButtonOK->setEnabled(false);
    FButtonCancel = PlaceQueryButton(this, u"ButtonCancel"_s, 1652, GlyphI_CancelWork, 1652, 322, 110);
    // Trims just as ButtonOKClick does: a name of three blanks keeps OK disabled.
    connect(FEDName, &QLineEdit::textChanged, this,
            [this](const QString& text) { FButtonOK->setEnabled(!text.trimmed().isEmpty()); });
    // ButtonOKClick can throw, and Qt does not support exceptions that leave a slot, hence the
    // guard.
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TMethNewSystemQuery::CreateHintsAndTags()
{
    using namespace TMethNewSystemQueryDetail;
    setWindowTitle(LocalizedString(TextNewQuery));
    FLBHint->SetCaption(LocalizedString(TextHint));
}

bool TMethNewSystemQuery::AcceptWOMClass()
{
    return dynamic_cast<TWOMSY_SystemQueries*>(WOMClass()) != nullptr;
}

void TMethNewSystemQuery::InitAfterShow()
{
    FEDName->setFocus();
}

void TMethNewSystemQuery::ButtonOKClick()
{
    using namespace TMethNewSystemQueryDetail;
    auto* node = dynamic_cast<TWOMSY_SystemQueries*>(WOMClass());
    const QString name = FEDName->text().trimmed();
    // The method is public and can run without the button, so the empty name is checked here
    // again.
    if (!node || name.isEmpty())
        return;
    // A name with a folder in it would write elsewhere: refused before anything is made.
    const QString fileName = TWClass_WQSystemQueries::NewQueryFileName(node->GetFolderName(), name);
    try {
        ForceFileFolder(fileName);
    } catch (const std::exception&) {
        throw EBorlexError::CreateResFmt(TextFolderNotMade, {QFileInfo(fileName).absolutePath()});
    }
    // The question comes only for an existing file. Any answer but Yes leaves that file untouched
    // and the dialog open for another name.
    if (QFileInfo::exists(fileName) && MessageDialogResFmt(TextReplaceFile, {fileName}, TextConfirmation,
                                                           {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(name);
    query->SetQueryType(wqwqt_SysExecute);
    // Saved before the query list and the tree hear of it: if saving throws, neither is told,
    // FFileName is not set and the dialog stays open.
    query->SaveToWSQFile(fileName);
    WQSystemQueries().SysQueryChanged(*query, fileName);
    FFileName = fileName;
    node->Refresh(true, false);
    accept();
}

void TMethNewSystemQuery::ExecuteModalOK(bool& treeFocus)
{
    auto* node = dynamic_cast<TWOMSY_SystemQueries*>(WOMClass());
    // Null when no file was written, when the bound node has another type or when the tree has no
    // node for the file; the focus then goes to the tree and no editor is started.
    TWOMSY_SystemQuery* created =
        node && !FFileName.isEmpty() ? node->FindQueryByFileName(FFileName) : nullptr;
    if (!created) {
        treeFocus = true;
        return;
    }
    // The message below names only the method and passes an empty last argument, so the new node
    // is selected first.
    created->TreeViewUI_SelectNode();
    treeFocus = false;
    PostBorlexMessage({bmc_StartMethod, CWT_EditSystemQuery, {}});
}
