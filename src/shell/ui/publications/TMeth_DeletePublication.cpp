#include "shell/ui/publications/TMeth_DeletePublication.h"

#include "export/publications/TW_Publication.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOMSY_Publication.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TMeth_DeletePublicationDetail {

constexpr uint16_t DeletePublicationTextCaption = 2213;
constexpr uint16_t DeletePublicationTextQuestion = 2254;
constexpr uint16_t DeletePublicationTextNoUndo = 2102;
constexpr uint16_t DeletePublicationTextNotDeleted = 2030;

} // namespace TMeth_DeletePublicationDetail

using namespace TMeth_DeletePublicationDetail;

TMeth_DeletePublication::TMeth_DeletePublication(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(440, 160);
    PlaceQueryText(this, u"LBQuestion"_s, LocalizedString(DeletePublicationTextQuestion), 8, 8, 424, 20);
    FFileName = PlaceQueryText(this, u"LBFileName"_s, QString(), 8, 32, 424, 36);
    PlaceQueryText(this, u"LBNoUndo"_s, LocalizedString(DeletePublicationTextNoUndo), 8, 72, 424, 20);
    FButtonHelp = PlaceQueryButton(this, u"ButtonHelp"_s, 2684, GlyphI_Help, 2684, 8, 124, 100);
    FButtonYes =
        PlaceQueryButton(this, u"ButtonYes"_s, 1729, GlyphI_OK, DeletePublicationTextCaption, 224, 124, 100);
    FButtonNo = PlaceQueryButton(this, u"ButtonNo"_s, 1730, GlyphI_CancelWork, 1730, 332, 124, 100);
    FButtonNo->setDefault(true);
    connect(FButtonYes, &QPushButton::clicked, this, [this] { accept(); });
    connect(FButtonNo, &QPushButton::clicked, this, [this] { reject(); });
    connect(FButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

void TMeth_DeletePublication::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(DeletePublicationTextCaption));
}

bool TMeth_DeletePublication::AcceptWOMClass()
{
    FNode = dynamic_cast<TWOMSY_Publication*>(WOMClass());
    if (!FNode)
        return false;
    FFileName->SetCaption(FNode->FileName);
    return true;
}

void TMeth_DeletePublication::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FNode)
        return;
    const QString file = FNode->FileName;
    if (QFileInfo::exists(file) && !QFile::remove(file))
        throw EBorlexError::CreateResFmt(DeletePublicationTextNotDeleted, {file});
    if (TWClass_Publication* publication = FNode->Publication())
        publication->FreeMySelf();
    TWOM_Elementar* parent = FNode->ParentKnoten();
    FNode = nullptr;
    if (!parent)
        return;
    parent->TreeViewUI_SelectNode();
    // The folder is read again: the deleted file's node goes.
    parent->Refresh(true, false);
}
