/*
 * Adds the import options to the exchange frame and turns them into a TBEXOLImportStep. The
 * constructor takes the mode from the special functions and presets, hides or enables the options
 * to suit it. CreateStep reads the controls and gives the step two callbacks, one that puts a
 * question to the user and one that reports saved objects. It dereferences FNode.Source, so a
 * source must be set before a run starts.
 */
#include "agency/ui/TMeth_BEXOL_ImportExtData.h"

#include "agency/ui/AgencyUiControls.h"
#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_Database.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethBEXOLImportExtDataDetail {

// The same number as CaptionText() returns in the header; here it titles the question box, so
// change both together.
constexpr uint16_t TextCaption = 9114;
constexpr uint16_t TextOptions = 1545;
constexpr uint16_t TextSVExists = 9229;
constexpr uint16_t TextActionAsk = 9230;
constexpr uint16_t TextActionAutomatic = 9231;
constexpr uint16_t TextSVChange = 9232;
constexpr uint16_t TextSVAppend = 9233;
constexpr uint16_t TextCopyMeasurements = 7374;
constexpr uint16_t TextCopyDocuments = 2968;
constexpr uint16_t HintActionAsk = 11535;
constexpr uint16_t HintActionAutomatic = 11536;
constexpr uint16_t HintSVChange = 11537;
constexpr uint16_t HintSVAppend = 11538;
constexpr uint16_t HintCopyMeasurements = 11539;
constexpr uint16_t HintCopyDocuments = 11540;

} // namespace TMethBEXOLImportExtDataDetail

TMeth_BEXOL_ImportExtData::TMeth_BEXOL_ImportExtData(QWidget* parent) : TAgencyExchangeFrame(parent)
{
    using namespace TMethBEXOLImportExtDataDetail;
    const TWClass_BorlexConfig* config = BorlexConfig();
    FMode = ImportModeOf(config ? config->ConfigSpecialFunctions() : nullptr);

    setFixedSize(370, 520);
    auto* frame = qobject_cast<QVBoxLayout*>(layout());
    FGBxOptions = new TBorlexGroupBox(this);
    FGBxOptions->setObjectName(u"GBx_Options"_s);
    auto* options = new QVBoxLayout(FGBxOptions);
    FLabSVExists = AddAgencyControl<TBorlexLabel>(FGBxOptions, options, u"Lab_SVExists"_s);
    FLabSVExists->setWordWrap(true);
    FActionAsk = AddAgencyControl<TBorlexRadioButton>(FGBxOptions, options, u"RdB_ActionAsk"_s);
    FActionAutomatic = AddAgencyControl<TBorlexRadioButton>(FGBxOptions, options, u"RdB_ActionAutomatic"_s);
    FActionAutomatic->setChecked(true);
    // Its own parent keeps the two actions apart from the ask-or-automatic choice.
    FPanActionAutomatic = AddAgencyControl<QWidget>(FGBxOptions, options, u"Pan_ActionAutomatic"_s);
    auto* actions = new QVBoxLayout(FPanActionAutomatic);
    actions->setContentsMargins(20, 0, 0, 0);
    FSVChange = AddAgencyControl<TBorlexRadioButton>(FPanActionAutomatic, actions, u"RdB_SVChange"_s);
    FSVAppend = AddAgencyControl<TBorlexRadioButton>(FPanActionAutomatic, actions, u"RdB_SVAppend"_s);
    FCBxMES = AddAgencyControl<TBorlexCheckBox>(FGBxOptions, options, u"CBxMES"_s);
    // A child of the frame, not of the options group, and disabled until the mode below allows it.
    // The measurements box, in contrast, is offered in every mode.
    FCBxADC = new TBorlexCheckBox(this);
    FCBxADC->setObjectName(u"CBxADC"_s);
    FCBxADC->setEnabled(false);
    // Below the database list, above the buttons.
    const int buttonsRow = frame ? frame->count() - 1 : 0;
    // Relies on the base frame adding its buttons last. With four items the buttons are at index
    // 3: the group goes in at 3, the check box at 4, and the buttons end up at 5. If the layout is
    // of another type, nothing is inserted.
    if (frame) {
        frame->insertWidget(buttonsRow, FGBxOptions);
        frame->insertWidget(buttonsRow + 1, FCBxADC);
    }

    // The mode decides what a user can choose. midBEXOL offers replacing alone, as appending is
    // hidden; midXUPH presets appending and hides the documents box; midPESK also presets
    // appending but leaves both actions and the documents box available.
    switch (FMode) {
    case TModeImport::midBEXOL:
        FSVChange->setChecked(true);
        FSVAppend->hide();
        FCBxADC->setEnabled(true);
        break;
    case TModeImport::midXUPH:
        FSVAppend->setChecked(true);
        FCBxADC->hide();
        break;
    case TModeImport::midPESK:
        FSVAppend->setChecked(true);
        FCBxADC->setEnabled(true);
        break;
    }
}

void TMeth_BEXOL_ImportExtData::CreateHintsAndTags()
{
    using namespace TMethBEXOLImportExtDataDetail;
    // The base sets its own texts first; the table below then gives each option its label and tool
    // tip from one pair of text numbers.
    TAgencyExchangeFrame::CreateHintsAndTags();
    FGBxOptions->setTitle(LocalizedString(TextOptions));
    FLabSVExists->SetCaption(LocalizedString(TextSVExists));
    const std::pair<QAbstractButton*, std::pair<uint16_t, uint16_t>> controls[] = {
        {FActionAsk, {TextActionAsk, HintActionAsk}},
        {FActionAutomatic, {TextActionAutomatic, HintActionAutomatic}},
        {FSVChange, {TextSVChange, HintSVChange}},
        {FSVAppend, {TextSVAppend, HintSVAppend}},
        {FCBxMES, {TextCopyMeasurements, HintCopyMeasurements}},
        {FCBxADC, {TextCopyDocuments, HintCopyDocuments}},
    };
    for (const auto& [control, texts] : controls) {
        control->setText(LocalizedString(texts.first));
        control->setToolTip(LocalizedString(texts.second));
    }
}

std::unique_ptr<TAgencyExchangeStep> TMeth_BEXOL_ImportExtData::CreateStep(TWClass_Database& destination)
{
    // The choices are read at each start of a run.
    auto step = std::make_unique<TBEXOLImportStep>(*FNode.Source, destination, FMode);
    step->Ask = FActionAsk->isChecked();
    // One button decides for both actions: if it is not checked, the step appends. The value is
    // passed on even when Ask is set.
    step->Replace = FSVChange->isChecked();
    step->CopyMeasurements = FCBxMES->isChecked();
    // isVisibleTo asks whether the box itself was hidden, regardless of whether the window is on
    // screen. In midXUPH this is false, so documents are not copied there whatever the check
    // state.
    step->CopyDocuments = FCBxADC->isVisibleTo(this) && FCBxADC->isChecked();
    step->Confirm = [](const QString& question) {
        using namespace TMethBEXOLImportExtDataDetail;
        const int answer = MessageDialogText(question, LocalizedString(TextCaption), {mbYes, mbNo}, mbYes,
                                             mtConfirmation);
        // Only mrNo becomes No; any other result counts as Yes, which is also the default button.
        return answer == mrNo ? TBEXOLAnswer::No : TBEXOLAnswer::Yes;
    };
    // The name is copied into the callback, so it does not depend on the destination reference.
    // The frame is captured by pointer and has to outlive the step's use of this callback.
    step->OnObjectSaved = [this, name = destination.DatabaseName()](TWClass_BorlexObject& saved) {
        // ObjectSaved is optional; without it saved objects are simply not reported.
        if (FNode.ObjectSaved)
            FNode.ObjectSaved(name, saved);
    };
    return step;
}
