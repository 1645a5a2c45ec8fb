#include "shell/ui/publications/TMeth_NewPublication.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MessageDialogs.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_Publications.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOMSY_Publication.h"
#include "shell/objectmanager/TWOMSY_Publications.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TMeth_NewPublicationDetail {

constexpr uint16_t NewPublicationTextCaption = 2148;
constexpr uint16_t NewPublicationTextEnterName = 2239;
constexpr uint16_t NewPublicationTextReplace = 2996;
constexpr uint16_t NewPublicationTextConfirmation = 1732;

} // namespace TMeth_NewPublicationDetail

using namespace TMeth_NewPublicationDetail;

TMeth_NewPublication::TMeth_NewPublication(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(440, 120);
    PlaceQueryText(this, u"LBEnterName"_s, LocalizedString(NewPublicationTextEnterName), 8, 8, 424, 20);
    FEditName = PlaceQueryEdit(this, u"EditName"_s, 8, 32, 424);
    FEditName->setToolTip(LocalizedString(NewPublicationTextEnterName));
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 8, 82, 100);
    FButtonOK = PlaceQueryButton(this, u"ButtonOK"_s, 1651, GlyphI_OK, 1651, 224, 82, 100);
    FButtonOK->setDefault(true);
    FButtonCancel = PlaceQueryButton(this, u"ButtonCancel"_s, 1652, GlyphI_CancelWork, 1652, 332, 82, 100);
    connect(FEditName, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    UpdateOK();
}

void TMeth_NewPublication::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(NewPublicationTextCaption));
}

bool TMeth_NewPublication::AcceptWOMClass()
{
    FNode = dynamic_cast<TWOMSY_Publications*>(WOMClass());
    UpdateOK();
    return FNode != nullptr;
}

QString TMeth_NewPublication::FileNameOfName() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    if (!system)
        return QString();
    // A name that is no plain file name gives none: it could reach outside the folder.
    return TWClass_Publications::PublicationFileName(system->ConfigFolder(), FEditName->text());
}

void TMeth_NewPublication::UpdateOK()
{
    FButtonOK->setEnabled(!FileNameOfName().isEmpty());
}

void TMeth_NewPublication::ButtonOKClick()
{
    const QString fileName = FileNameOfName();
    if (fileName.isEmpty() || !FNode)
        return;
    if (QFileInfo::exists(fileName) &&
        MessageDialogResFmt(NewPublicationTextReplace, {fileName}, NewPublicationTextConfirmation,
                            {mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    auto publication = TW_Borlex::CreateRoot<TWClass_Publication>();
    publication->SaveBorlexClassToFile(fileName);
    FFileName = fileName;
    // The folder is read again: the list and the nodes then hold the new file (in place of a
    // replaced one).
    FNode->Refresh(true, false);
    accept();
}

void TMeth_NewPublication::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FNode || FFileName.isEmpty())
        return;
    FNode->TreeViewUI_ExpandNode(false);
    for (TWOMSY_Publication* child : FNode->ChildNodes<TWOMSY_Publication>()) {
        if (child->FileName != FFileName)
            continue;
        child->TreeViewUI_SelectNode();
        treeFocus = false;
        PostBorlexMessage({bmc_StartMethod, CWT_EditPublication, {}});
        return;
    }
}
