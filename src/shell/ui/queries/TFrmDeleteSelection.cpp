/*
 * Asks for confirmation, with the selection's name in bold, before a selection is deleted.
 * AcceptWOMClass tests the node, fills in the name and keeps a command adapter in FNode;
 * ExecuteModalOK later uses that adapter up. Yes and No merely end the dialog with accept or
 * reject, so nothing is deleted while it is open.
 */
#include "shell/ui/queries/TFrmDeleteSelection.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "queries/commands/TWQ_SelectionCommands.h"
#include "queries/ui/QueriesUiControls.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOM_Elementar.h"

using namespace Qt::StringLiterals;

TFrmDeleteSelection::TFrmDeleteSelection(QWidget* parent) : TBorlexMethodForm(parent)
{
    resize(420, 170);
    auto* image = new TBorlexImage(this);
    image->setObjectName(u"ImgDelete"_s);
    image->setGeometry(8, 8, 48, 48);
    if (const TBorlexImageList* images = MethodImagesMasked())
        image->SetImageFromImageList(*images, MI_DelSelection);
    PlaceQueryText(this, u"LabQuestion"_s, LocalizedString(7251), 64, 8, 348, 20);
    FLabSelectionName = PlaceQueryText(this, u"LabSelectionName"_s, QString(), 64, 32, 348, 20);
    QFont bold = FLabSelectionName->font();
    bold.setBold(true);
    FLabSelectionName->setFont(bold);
    PlaceQueryText(this, u"LabNoUndo"_s, LocalizedString(2334), 64, 60, 348, 20);
    FBtnYes = PlaceQueryButton(this, u"BtnYes"_s, 1729, GlyphI_Delete, 7260, 226, 130);
    FBtnNo = PlaceQueryButton(this, u"BtnNo"_s, 1730, GlyphI_CancelWork, 1652, 322, 130);
    // No is the default button, so Enter pressed without choosing a button leaves the selection
    // alone.
    FBtnNo->setDefault(true);
    connect(FBtnYes, &QPushButton::clicked, this, [this] { accept(); });
    connect(FBtnNo, &QPushButton::clicked, this, [this] { reject(); });
}

TFrmDeleteSelection::~TFrmDeleteSelection() = default;

void TFrmDeleteSelection::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(7260));
}

bool TFrmDeleteSelection::AcceptWOMClass()
{
    TWOM_Elementar* node = WOMClass();
    if (!node)
        return false;
    auto adapter = std::make_unique<TWOM_CommandNode>(*node);
    if (!TWQ_SelectionCommands::CanDuplicateOrDelete(*adapter))
        return false;
    // Reached only after the check has passed, so a refused node changes neither the shown name
    // nor FNode.
    FLabSelectionName->SetCaption(node->GetUserClassName());
    FNode = std::move(adapter);
    return true;
}

void TFrmDeleteSelection::ExecuteModalOK(bool& treeFocus)
{
    treeFocus = true;
    if (!FNode)
        return;
    // The adapter moves to a local first: FNode is already empty while Delete runs, and a second
    // call returns at the test above.
    std::unique_ptr<TWOM_CommandNode> node = std::move(FNode);
    TWQ_SelectionCommands::Delete(*node);
}
