/*
 * Lets the user pick one of the other open databases and runs a derived window's step over the
 * objects of the start node. AcceptWOMClass reads the node and fills the list, a click on a row
 * stores the destination name and enables OK, and OK opens that database, builds the step through
 * CreateStep, runs it and hands it to AfterRun. FNode carries the names and callbacks for this, so
 * AcceptWOMClass has to succeed before a click or OK has any effect.
 */
#include "agency/ui/TAgencyExchangeFrame.h"

#include "agency/ui/AgencyUiControls.h"
#include "agency/ui/IAgencyProjectNodes.h"

#include "commands/TW_OpenMethods.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexTextButton.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TAgencyExchangeFrameDetail {

constexpr uint16_t TextArchiveDatabase = 9116;
constexpr uint16_t HintOK = 11360;
constexpr uint16_t HintCancel = 11361;

} // namespace TAgencyExchangeFrameDetail

TAgencyExchangeFrame::TAgencyExchangeFrame(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TAgencyExchangeFrameDetail;
    setFixedSize(370, 330);
    auto* layout = new QVBoxLayout(this);
    AddAgencyHeader(this, layout, u"MethodIcon"_s, FMethodIcon, FLBHelp);
    FDBListView = AddAgencyDatabaseList(this, layout, 330, FLBDB);
    AddAgencyOKCancel(this, layout, LocalizedString(HintOK), 1652, LocalizedString(HintCancel), FButtonOK,
                      FButtonCancel);
    connect(FDBListView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { SelectDestination(item ? item->text(0) : QString()); });
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TAgencyExchangeFrame::~TAgencyExchangeFrame() = default;

// CaptionText, HelpText, CancelText and IconIndex are pure virtual, so they can be called only
// once the derived object exists and not from the constructor above.
void TAgencyExchangeFrame::CreateHintsAndTags()
{
    setWindowTitle(LocalizedString(CaptionText()));
    FLBHelp->SetCaption(LocalizedString(HelpText()));
    FLBDB->SetCaption(LocalizedStringColon(TAgencyExchangeFrameDetail::TextArchiveDatabase));
    FButtonCancel->setText(LocalizedString(CancelText()));
    if (TBorlexImageList* images = MethodImages())
        FMethodIcon->SetImageFromImageList(*images, IconIndex());
}

void TAgencyExchangeFrame::InitMethod()
{
    FDestinationName.clear();
    FButtonOK->setEnabled(false);
}

bool TAgencyExchangeFrame::AcceptWOMClass()
{
    FNode = IAgencyProjectNodes::Current().ExchangeNode(WOMClass());
    if (!FNode.Source || !FNode.Objects || !FNode.OpenDestination)
        return false;
    // The open commands save and release their objects first: the run changes the tree.
    if (!BorlexMethods().CheckAllowChange(true, true))
        return false;
    if (NeedsQueryNode() && !FNode.HasQueryNode)
        return false;
    FillAgencyDatabaseList(*FDBListView, FNode.DestinationNames);
    FDestinationName.clear();
    FButtonOK->setEnabled(false);
    return true;
}

void TAgencyExchangeFrame::SelectDestination(const QString& databaseName)
{
    // A name that is not among the node's destinations, such as the empty one from a click without
    // an item, clears the choice and disables OK again.
    FDestinationName = FNode.DestinationNames.contains(databaseName) ? databaseName : QString();
    FButtonOK->setEnabled(!FDestinationName.isEmpty());
}

void TAgencyExchangeFrame::ButtonOKClick()
{
    if (FDestinationName.isEmpty() || !FNode.Source)
        return;
    TWClass_Database* destination = FNode.OpenDestination(FDestinationName);
    if (!destination)
        return;
    // The step lives until the end of this method, so AfterRun can still read what the run left in
    // it. An override must not keep the reference.
    std::unique_ptr<TAgencyExchangeStep> step = CreateStep(*destination);
    FLastProtocol = RunAgencyStepAndShowProtocol(*FNode.Source, FNode.Objects(), *step, CaptionText());
    AfterRun(*step);
}
