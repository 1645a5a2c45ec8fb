/*
 * Builds the yes/no window that deletes the stored query or group of one tree node. AcceptWOMClass
 * checks the node and keeps a command adapter for it in FNode; after Yes, ExecuteModalOK hands
 * that adapter to the tree commands, which do the deletion. ForGroup picks the texts, the picture
 * and the help page, so a derived window only has to override that one method.
 */
#include "shell/ui/queries/TMethDeleteObjectQuery.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "queries/commands/TWQ_QueryTreeCommands.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

using namespace Qt::StringLiterals;

TMethDeleteObjectQuery::TMethDeleteObjectQuery(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(460, 230);
    FImage = new TBorlexImage(this);
    FImage->setObjectName(u"ImgDelete"_s);
    FImage->setGeometry(8, 8, 48, 48);
    FLabQuestion = PlaceQueryText(this, u"LabQuestion"_s, QString(), 64, 8, 388, 36);
    FLabQueryName = PlaceQueryText(this, u"LabQueryName"_s, QString(), 64, 48, 388, 20);
    QFont bold = FLabQueryName->font();
    bold.setBold(true);
    FLabQueryName->setFont(bold);
    PlaceQueryText(this, u"LabNoUndo"_s, LocalizedString(2334), 64, 76, 388, 20);
    PlaceQueryText(this, u"LabNote"_s, LocalizedString(2673), 64, 100, 388, 54);
    FBtnYes = PlaceQueryButton(this, u"BtnYes"_s, 1729, GlyphI_Delete, 0, 266, 190);
    FBtnNo = PlaceQueryButton(this, u"BtnNo"_s, 1730, GlyphI_CancelWork, 1652, 362, 190);
    // Nothing is deleted by a stray Enter; Escape answers No.
    FBtnNo->setDefault(true);
    connect(FBtnYes, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnNo, &QPushButton::clicked, this, [this] { reject(); });
}

TMethDeleteObjectQuery::~TMethDeleteObjectQuery() = default;

// These texts depend on ForGroup, which is virtual: called from the constructor it would not yet
// reach a derived class's override, so they are set here.
void TMethDeleteObjectQuery::CreateHintsAndTags()
{
    const bool group = ForGroup();
    setWindowTitle(LocalizedString(group ? 2351 : 2342));
    FBtnYes->setToolTip(windowTitle());
    FLabQuestion->SetCaption(LocalizedString(group ? 2352 : 2348));
    if (const TBorlexImageList* images = MethodImagesMasked())
        FImage->SetImageFromImageList(*images, group ? MI_DeleteGroup : MI_DeleteQuery);
}

int32_t TMethDeleteObjectQuery::GetHelpID() const
{
    return ForGroup() ? 2997 : 2987;
}

bool TMethDeleteObjectQuery::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    // The adapter stays local until the node has passed the check, so a refused node leaves FNode
    // and the shown name as they were.
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    if (!TWQ_QueryTreeCommands::CanDeleteQuery(*adapter))
        return false;
    FLabQueryName->SetCaption(node->GetUserClassName());
    FNode = std::move(adapter);
    return true;
}

void TMethDeleteObjectQuery::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (FNode)
        TWQ_QueryTreeCommands::DeleteQuery(*FNode);
    // The deletion takes the node out of the tree, so the adapter on it is dropped at once; with
    // FNode empty a second call deletes nothing.
    FNode.reset();
}

void TMethDeleteObjectQuery::SetHelpCtrlClassMode(int32_t /*helpCtrlClassMode*/)
{
    FLabQueryName->SetCaption(LocalizedString(ForGroup() ? 2350 : 2341));
}
