/*
 * Runs a conversion over the objects of a query node, using rules from the standard configuration
 * file. AcceptWOMClass stores the node, and InitMethod loads the rules and enables OK only if that
 * worked. ButtonOKClick builds a TBEXOLConvertStep from the rules and the overwrite choice, runs
 * it and keeps the protocol. The form does not close after a run, so it can be started again with
 * another choice.
 */
#include "agency/ui/TMeth_BEXOL_Sep3Convert.h"

#include "agency/sep3/TBEXOLConvertStep.h"
#include "agency/ui/AgencyUiControls.h"
#include "agency/ui/IAgencyProjectNodes.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/BorlexImages.h"
#include "gui/BorlexStyleIcons.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTextButton.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/ui/TDlgCbxLink.h"

#include <QFile>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethBEXOLSep3ConvertDetail {

constexpr uint16_t TextCaption = 6017;
constexpr uint16_t TextHelp = 6018;
constexpr uint16_t TextOverwrite = 9232;
constexpr uint16_t TextConfiguration = 6090;
constexpr uint16_t TextNoRuleLoaded = 6100;
constexpr uint16_t HintOK = 11532;
constexpr uint16_t HintCancel = 11533;
constexpr uint16_t HintOverwrite = 11534;
constexpr int32_t IconIndex = 120;

} // namespace TMethBEXOLSep3ConvertDetail

TMeth_BEXOL_Sep3Convert::TMeth_BEXOL_Sep3Convert(QWidget* parent) : TBorlexMethodForm(parent)
{
    using namespace TMethBEXOLSep3ConvertDetail;
    setFixedSize(370, 200);
    auto* layout = new QVBoxLayout(this);
    AddAgencyHeader(this, layout, u"MethodIcon"_s, FMethodIcon, FLBHelp);
    FOverwrite = new TBorlexCheckBox(this);
    FOverwrite->setObjectName(u"CBx_Overwrite"_s);
    layout->addWidget(FOverwrite);
    layout->addStretch();
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    FButtonOK =
        AddTextButton(this, buttons, u"ButtonOK"_s, 1651,
                      BorlexStandardIcon(style(), QStyle::SP_DialogOkButton), LocalizedString(HintOK));
    FButtonOK->setDefault(true);
    FButtonOK->setEnabled(false);
    FButtonCancel = AddTextButton(this, buttons, u"ButtonCancel"_s, 1659,
                                  BorlexStandardIcon(style(), QStyle::SP_DialogCancelButton),
                                  LocalizedString(HintCancel));
    layout->addLayout(buttons);
    connect(FButtonOK, &QPushButton::clicked, this,
            [this] { ApplicationRunGuarded([this] { ButtonOKClick(); }); });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
}

TMeth_BEXOL_Sep3Convert::~TMeth_BEXOL_Sep3Convert() = default;

void TMeth_BEXOL_Sep3Convert::CreateHintsAndTags()
{
    using namespace TMethBEXOLSep3ConvertDetail;
    setWindowTitle(LocalizedString(TextCaption));
    FLBHelp->SetCaption(LocalizedString(TextHelp));
    FOverwrite->setText(LocalizedString(TextOverwrite));
    FOverwrite->setToolTip(LocalizedString(HintOverwrite));
    FButtonCancel->setText(LocalizedString(1659));
    if (TBorlexImageList* images = MethodImages())
        FMethodIcon->SetImageFromImageList(*images, IconIndex);
}

// OK follows the result of the load. If LoadConfiguration throws, this assignment is not reached
// and the button keeps the disabled state from the constructor.
void TMeth_BEXOL_Sep3Convert::InitMethod()
{
    FButtonOK->setEnabled(LoadConfiguration());
}

bool TMeth_BEXOL_Sep3Convert::LoadConfiguration()
{
    using namespace TMethBEXOLSep3ConvertDetail;
    // The old rules go first, so a load that fails leaves FConfig empty and ButtonOKClick returns
    // at once.
    FConfig.reset();
    const QString fileName = TWClass_ObjectConvertConfig::StandardFileName();
    // The conditions are tested in order: an existing file skips the offer and the download, and a
    // download starts only after the offer was accepted. Declining or a failed download gives
    // false, not an exception from here.
    if (!QFile::exists(fileName) &&
        (!OfferConversionConfigurationDownload(LocalizedString(TextConfiguration), fileName) ||
         !TWClass_ObjectConvertConfig::DownloadStandard()))
        return false;
    // Kept in a local until it is loaded and checked, so FConfig does not hold half-loaded rules.
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    try {
        config->LoadStandard();
    } catch (const std::exception& error) {
        RaiseChainedErrorRes(error, 1, TextNoRuleLoaded);
    }
    // The result is not used here, since ButtonOKClick fetches it again. Calling it now means that
    // an exception over this conversion comes up while the form is being prepared and keeps OK
    // disabled, not in the middle of a run.
    TBEXOLConvertStep::KLENHAConversion(*config);
    FConfig = std::move(config);
    return true;
}

bool TMeth_BEXOL_Sep3Convert::AcceptWOMClass()
{
    // Offered on query nodes; a single object node is refused.
    FNode = IAgencyProjectNodes::Current().ExchangeNode(WOMClass());
    // Objects is a callable and is tested here because ButtonOKClick calls it without a test of
    // its own.
    return FNode.Source && FNode.Objects && FNode.HasQueryNode && !FNode.IsObjectNode;
}

void TMeth_BEXOL_Sep3Convert::ButtonOKClick()
{
    using namespace TMethBEXOLSep3ConvertDetail;
    if (!FConfig || !FNode.Source)
        return;
    // The conversion comes from FConfig, which the form goes on owning during the run; do not
    // reset it while a step is at work.
    TBEXOLConvertStep step(*FNode.Source, TBEXOLConvertStep::KLENHAConversion(*FConfig));
    step.Overwrite = FOverwrite->isChecked();
    // The objects are requested anew at each click, and FLastProtocol is replaced by the protocol
    // of the latest run.
    FLastProtocol = RunAgencyStepAndShowProtocol(*FNode.Source, FNode.Objects(), step, TextCaption);
}
