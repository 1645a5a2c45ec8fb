/*
 * Shows two lists side by side: the mixed samples of a project and the members of the one that is
 * current. AcceptWOMClass must have returned true before the buttons are used, as it creates the
 * TSampleMixer the click handlers work on. Each handler changes the data through the mixer and
 * then refills from it, so the lists are never edited directly. FillMixedSamples reloads the left
 * list and ends in ShowMixedSample, which reloads the right one and ends in SetButtons.
 */
#include "agency/ui/TMeth_SampleMixer.h"

#include "agency/samples/TSampleMixer.h"
#include "agency/ui/AgencyUiControls.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "agency/ui/TDlgSamplesSelect.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TMeth_SampleMixer::TMeth_SampleMixer(QWidget* parent) : TBorlexMethodForm(parent)
{
    setFixedSize(620, 420);
    auto* layout = new QVBoxLayout(this);
    AddAgencyHeader(this, layout, u"MethodIcon"_s, FMethodIcon, FLBHelp);
    auto* grid = new QGridLayout();
    FLBxMixedSamples = new QListWidget(this);
    FLBxMixedSamples->setObjectName(u"LBx_MixedSamples"_s);
    FLBxSamples = new QListWidget(this);
    FLBxSamples->setObjectName(u"LBx_Samples"_s);
    // Only the samples are sorted by the widget. The mixed samples keep the mixer's order, so a
    // row there equals the index in MixedSamples().
    FLBxSamples->setSortingEnabled(true);
    grid->addWidget(FLBxMixedSamples, 0, 0);
    grid->addWidget(FLBxSamples, 0, 1);
    // Makes a button without giving it a layout, then places it in the grid: column 0 under the
    // mixed samples, column 1 under the members.
    const auto button = [&](const QString& name, uint16_t text, QStyle::StandardPixmap picture, uint16_t hint,
                            int row, int column) {
        TBorlexButton* made = AddTextButton(this, nullptr, name, text, BorlexStandardIcon(style(), picture),
                                            LocalizedString(hint));
        grid->addWidget(made, row, column);
        return made;
    };
    FBtnAddMixedSample = button(u"Btn_AddMixedSample"_s, 7944, QStyle::SP_FileDialogNewFolder, 11885, 1, 0);
    FBtnDeleteMixedSample = button(u"Btn_DeleteMixedSample"_s, 7945, QStyle::SP_TrashIcon, 11886, 2, 0);
    FBtnAddSample = button(u"Btn_AddSample"_s, 7946, QStyle::SP_ArrowRight, 11887, 1, 1);
    FBtnDeleteSample = button(u"Btn_DeleteSample"_s, 7947, QStyle::SP_DialogDiscardButton, 11888, 2, 1);
    layout->addLayout(grid, 1);
    auto* closeRow = new QHBoxLayout();
    closeRow->addStretch();
    TBorlexButton* close = AddTextButton(this, closeRow, u"BtnClose"_s, 1659,
                                         BorlexStandardIcon(style(), QStyle::SP_DialogCloseButton), LocalizedString(11722));
    layout->addLayout(closeRow);
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
    // The handlers that work with the mixer run inside ApplicationRunGuarded, because Qt does not
    // support exceptions leaving a slot. Closing only calls accept() and needs no guard.
    connect(FLBxMixedSamples, &QListWidget::currentRowChanged, this,
            [this] { ApplicationRunGuarded([this] { ShowMixedSample(); }); });
    connect(FBtnAddMixedSample, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { AddMixedSampleClick(); }); });
    connect(FBtnDeleteMixedSample, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { DeleteMixedSampleClick(); }); });
    connect(FBtnAddSample, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { AddSampleClick(); }); });
    connect(FBtnDeleteSample, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { DeleteSampleClick(); }); });
    // Both lists are still empty here, so this disables everything but the creation of a mixed
    // sample.
    SetButtons();
}

TMeth_SampleMixer::~TMeth_SampleMixer() = default;

void TMeth_SampleMixer::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(7942));
    FLBHelp->SetCaption(LocalizedString(7941) + u"\n"_s + LocalizedString(7943));
    if (TBorlexImageList* images = MethodImages())
        FMethodIcon->SetImageFromImageList(*images, 57);
}

// Returns false without creating a mixer when the node belongs to no database. Otherwise the mixer
// is bound to the node's project, the node's callback is kept for later and the lists are filled
// with the first row current.
bool TMeth_SampleMixer::AcceptWOMClass()
{
    const TAgencyProjectNode node = IAgencyProjectNodes::Current().ProjectNode(WOMClass());
    if (!node.Database)
        return false;
    FMixer = std::make_unique<TSampleMixer>(*node.Database, node.ProjectID);
    FObjectTypeEntered = node.ObjectTypeEntered;
    FillMixedSamples(0);
    return true;
}

// Reloads the mixed samples and makes the wanted row current, limited to the rows there are. After
// deleting row 2 of three, two rows remain and clamp(2, 0, 1) selects row 1.
void TMeth_SampleMixer::FillMixedSamples(int select)
{
    // Clearing and selecting would each emit currentRowChanged and reload the members with a
    // half-filled list. With the signals blocked, the one explicit call at the end does it.
    const QSignalBlocker blocker(FLBxMixedSamples);
    FLBxMixedSamples->clear();
    for (const TMixerObject& mixed : FMixer->MixedSamples()) {
        auto* item = new QListWidgetItem(mixed.LONGNAME, FLBxMixedSamples);
        item->setData(Qt::UserRole, mixed.LOCID);
    }
    // The check is required: with no rows the upper limit would be -1, below the lower one, which
    // std::clamp does not allow.
    if (FLBxMixedSamples->count() > 0)
        FLBxMixedSamples->setCurrentRow(std::clamp(select, 0, FLBxMixedSamples->count() - 1));
    ShowMixedSample();
}

// Gives the LOCID stored with the current row, or 0 when no row is current; callers treat values
// up to 0 as nothing shown.
int32_t TMeth_SampleMixer::ShownObjectID() const
{
    const QListWidgetItem* item = FLBxMixedSamples->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TMeth_SampleMixer::ShowMixedSample()
{
    FLBxSamples->clear();
    if (FMixer && ShownObjectID() > 0)
        for (const QString& member : FMixer->Members(ShownObjectID())) {
            // The sorted list shows the display text, so the row says nothing about the member;
            // its key travels in the user data and is what RemoveMember gets.
            auto* item = new QListWidgetItem(FMixer->DisplayText(member), FLBxSamples);
            item->setData(Qt::UserRole, member);
        }
    SetButtons();
}

// Goes by the row counts, not by a selection. A delete button can therefore be enabled with no
// current row, which its click handler catches by returning early.
void TMeth_SampleMixer::SetButtons()
{
    FBtnDeleteMixedSample->setEnabled(FLBxMixedSamples->count() > 0);
    FBtnDeleteSample->setEnabled(FLBxSamples->count() > 0);
    // Without a mixed sample shown there is nothing to add to.
    FBtnAddSample->setEnabled(FLBxMixedSamples->count() > 0);
}

void TMeth_SampleMixer::AddMixedSampleClick()
{
    FMixer->Create();
    // Told only after Create has succeeded; an exception there skips it.
    if (FObjectTypeEntered)
        FObjectTypeEntered(TSampleMixer::ObjectType);
    // Makes the last entry current: with three mixed samples, row 2.
    FillMixedSamples(int(FMixer->MixedSamples().size()) - 1);
}

void TMeth_SampleMixer::DeleteMixedSampleClick()
{
    const QListWidgetItem* item = FLBxMixedSamples->currentItem();
    if (!item)
        return;
    const int row = FLBxMixedSamples->currentRow();
    // Any answer but Yes leaves the mixed sample as it is.
    if (MessageDialogText(LocalizedStringFmt(7952, {item->text()}), LocalizedString(6001), {mbYes, mbNo}, mbNo,
                          mtConfirmation) != mrYes)
        return;
    // The ID has to be read before the refill, because clearing the list deletes the item.
    FMixer->Delete(item->data(Qt::UserRole).toInt());
    FillMixedSamples(row);
}

void TMeth_SampleMixer::AddSampleClick()
{
    const int32_t objectID = ShownObjectID();
    if (objectID <= 0)
        return;
    // The present members go to the dialog along with the mixer. An empty result changes nothing.
    const QStringList chosen =
        TDlgSamplesSelect::SelectSamplesDialog(*FMixer, 7948, FMixer->Members(objectID), this);
    if (chosen.isEmpty())
        return;
    FMixer->AddMembers(objectID, chosen);
    ShowMixedSample();
}

void TMeth_SampleMixer::DeleteSampleClick()
{
    const QListWidgetItem* item = FLBxSamples->currentItem();
    const int32_t objectID = ShownObjectID();
    if (!item || objectID <= 0)
        return;
    FMixer->RemoveMember(objectID, item->data(Qt::UserRole).toString());
    ShowMixedSample();
}
