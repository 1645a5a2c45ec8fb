/*
 * Extends the exchange frame with three group boxes of choices and turns their state into the
 * options of a TQKArchiveStep. The constructor builds the controls with their defaults,
 * CreateHintsAndTags gives them their texts afterwards, and CreateStep reads them for a run. The
 * choices are kept nowhere but in the widgets, so a change made after CreateStep does not reach a
 * step already made. The step calls back into the frame twice: to have a project picked and to
 * pass each saved object on to the node.
 */
#include "agency/ui/TMeth_QK_ImportToArchive.h"

#include "agency/exchange/TQKArchiveStep.h"
#include "agency/ui/AgencyUiControls.h"
#include "agency/ui/TDlgSelectProject.h"
#include "database/model/TW_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TMethQKImportToArchiveDetail {

constexpr uint16_t TextGeneralData = 2142;
constexpr uint16_t TextCoordinates = 2753;
constexpr uint16_t TextLayers = 1158;
constexpr uint16_t TextCasing = 2164;
constexpr uint16_t TextMeasurements = 2441;
constexpr uint16_t TextDocuments = 2857;
constexpr uint16_t TextLOC1 = 11867;
constexpr uint16_t TextLOC2 = 11868;
constexpr uint16_t TextMESImport = 11869;
// First of four consecutive numbers: 11870 to 11873 are reached as TextMES1 + i, so the block must
// stay contiguous and in the order of the labels.
constexpr uint16_t TextMES1 = 11870;
constexpr uint16_t TextMesExtend = 11874;
constexpr uint16_t TextMesReplace = 11875;
constexpr uint16_t TextMesIgnore = 11876;
constexpr uint16_t TextADCSyn = 11877;
constexpr uint16_t TextADCCop = 11878;

// Word wrap is on because these labels carry explanations in a frame of fixed width.
TBorlexLabel* AddLabel(QWidget* parent, QBoxLayout* layout, const QString& name)
{
    auto* label = AddAgencyControl<TBorlexLabel>(parent, layout, name);
    label->setWordWrap(true);
    return label;
}

} // namespace TMethQKImportToArchiveDetail

TMeth_QK_ImportToArchive::TMeth_QK_ImportToArchive(QWidget* parent) : TAgencyExchangeFrame(parent)
{
    using namespace TMethQKImportToArchiveDetail;
    // The size is fixed, so a control added here needs the height raised as well.
    setFixedSize(560, 820);
    auto* frame = qobject_cast<QVBoxLayout*>(layout());

    FGBLOC = new TBorlexGroupBox(this);
    FGBLOC->setObjectName(u"GBLOC"_s);
    auto* loc = new QVBoxLayout(FGBLOC);
    FLBLOC1 = AddLabel(FGBLOC, loc, u"LBLOC1"_s);
    FCBxCoordinates = AddAgencyControl<TBorlexCheckBox>(FGBLOC, loc, u"CBx_Coordinates"_s);
    FCBxGenData = AddAgencyControl<TBorlexCheckBox>(FGBLOC, loc, u"CBx_GenData"_s);
    FCBxLayers = AddAgencyControl<TBorlexCheckBox>(FGBLOC, loc, u"CBx_Layers"_s);
    FCBxCasing = AddAgencyControl<TBorlexCheckBox>(FGBLOC, loc, u"CBx_Casing"_s);
    FLBLOC2 = AddLabel(FGBLOC, loc, u"LBLOC2"_s);

    FGBMes = new TBorlexGroupBox(this);
    FGBMes->setObjectName(u"GBMes"_s);
    auto* mes = new QVBoxLayout(FGBMes);
    FCBxMESImport = AddAgencyControl<TBorlexCheckBox>(FGBMes, mes, u"CBx_MESImport"_s);
    FLBMES[0] = AddLabel(FGBMes, mes, u"LBMES1"_s);
    FLBMES[1] = AddLabel(FGBMes, mes, u"LBMES2"_s);
    // The three radio buttons are given the same parent, which is what makes Qt keep them mutually
    // exclusive; the labels between them do not matter for that.
    FRBMesExtend = AddAgencyControl<TBorlexRadioButton>(FGBMes, mes, u"RBMes_Extend"_s);
    FRBMesIgnore = AddAgencyControl<TBorlexRadioButton>(FGBMes, mes, u"RBMes_Ignore"_s);
    FLBMES[2] = AddLabel(FGBMes, mes, u"LBMES3"_s);
    FLBMES[3] = AddLabel(FGBMes, mes, u"LBMES4"_s);
    FRBMesReplace = AddAgencyControl<TBorlexRadioButton>(FGBMes, mes, u"RBMes_Replace"_s);

    FGBADC = new TBorlexGroupBox(this);
    FGBADC->setObjectName(u"GBADC"_s);
    auto* adc = new QVBoxLayout(FGBADC);
    FCBADCSyn = AddAgencyControl<TBorlexCheckBox>(FGBADC, adc, u"CBADC_SYN"_s);
    FCBADCCop = AddAgencyControl<TBorlexCheckBox>(FGBADC, adc, u"CBADC_COP"_s);

    // The defaults take over everything and extend existing measurements. They are set before the
    // signal is connected, so MESImportClick does not run while the frame is being built.
    for (TBorlexCheckBox* box :
         {FCBxCoordinates, FCBxGenData, FCBxLayers, FCBxCasing, FCBxMESImport, FCBADCSyn, FCBADCCop})
        box->setChecked(true);
    FRBMesExtend->setChecked(true);
    // Below the database list, above the buttons.
    if (frame) {
        // The last item of the base layout is the button row. With 5 items its index is 4; the
        // boxes go in at 4, 5 and 6 and push the buttons to 7.
        const int buttonsRow = frame->count() - 1;
        frame->insertWidget(buttonsRow, FGBLOC);
        frame->insertWidget(buttonsRow + 1, FGBMes);
        frame->insertWidget(buttonsRow + 2, FGBADC);
    }
    // No first call is needed: the box starts checked and the radio buttons start enabled, so both
    // already agree.
    connect(FCBxMESImport, &QCheckBox::toggled, this, [this] { MESImportClick(); });
}

void TMeth_QK_ImportToArchive::CreateHintsAndTags()
{
    using namespace TMethQKImportToArchiveDetail;
    TAgencyExchangeFrame::CreateHintsAndTags();
    FGBLOC->setTitle(LocalizedString(TextGeneralData));
    FGBMes->setTitle(LocalizedString(TextMeasurements));
    FGBADC->setTitle(LocalizedString(TextDocuments));
    FLBLOC1->SetCaption(LocalizedString(TextLOC1));
    FLBLOC2->SetCaption(LocalizedString(TextLOC2));
    // The sum is an int and is cast back to the 16-bit text number; i = 3 gives 11873.
    for (int i = 0; i < 4; ++i)
        FLBMES[i]->SetCaption(LocalizedString(uint16_t(TextMES1 + i)));
    // Each choice's tooltip is the form's own explanation of it.
    const std::pair<QAbstractButton*, std::pair<uint16_t, uint16_t>> controls[] = {
        {FCBxCoordinates, {TextCoordinates, TextLOC1}},
        {FCBxGenData, {TextGeneralData, TextLOC1}},
        {FCBxLayers, {TextLayers, TextLOC1}},
        {FCBxCasing, {TextCasing, TextLOC1}},
        {FCBxMESImport, {TextMESImport, TextMES1}},
        {FRBMesExtend, {TextMesExtend, uint16_t(TextMES1 + 1)}},
        {FRBMesIgnore, {TextMesIgnore, TextMesIgnore}},
        {FRBMesReplace, {TextMesReplace, uint16_t(TextMES1 + 3)}},
        {FCBADCSyn, {TextADCSyn, TextADCSyn}},
        {FCBADCCop, {TextADCCop, TextADCCop}},
    };
    // The first number of a pair is the caption, the second the tooltip. The four object data
    // boxes share one explanation, while Extend and Replace reuse the texts of labels 2 and 4.
    for (const auto& [control, texts] : controls) {
        control->setText(LocalizedString(texts.first));
        control->setToolTip(LocalizedString(texts.second));
    }
}

// Disabling leaves the chosen radio button checked, so the choice is back when the box is checked
// again.
void TMeth_QK_ImportToArchive::MESImportClick()
{
    const bool on = FCBxMESImport->isChecked();
    for (TBorlexRadioButton* button : {FRBMesExtend, FRBMesReplace, FRBMesIgnore})
        button->setEnabled(on);
}

// Needs FNode.Source to be set, since it is dereferenced here. The caller owns the returned step.
std::unique_ptr<TAgencyExchangeStep> TMeth_QK_ImportToArchive::CreateStep(TWClass_Database& destination)
{
    // The choices are read at each start of a run.
    auto step = std::make_unique<TQKArchiveStep>(*FNode.Source, destination);
    TQKArchiveOptions& options = step->Options;
    options.Coordinates = FCBxCoordinates->isChecked();
    options.GeneralData = FCBxGenData->isChecked();
    options.Layers = FCBxLayers->isChecked();
    options.Casing = FCBxCasing->isChecked();
    options.Measurements = FCBxMESImport->isChecked();
    // Exactly one value results even if neither of the first two is checked: Extend is the
    // fallback. It is set whether or not measurements are imported at all.
    options.MeasurementUpdate = FRBMesReplace->isChecked() ? gmirup_Replace
                                : FRBMesIgnore->isChecked() ? gmirup_Ignore
                                                            : gmirup_Extend;
    options.UpdateDocuments = FCBADCSyn->isChecked();
    options.CopyNewDocuments = FCBADCCop->isChecked();
    // The callback holds this frame and the destination by reference, so the step must not be run
    // after either is gone.
    step->ChooseProject = [this, &destination](const QString& text, QString& projectID, bool& keep) {
        return TDlgSelectProject::Execute(text, destination, projectID, keep, this);
    };
    // The database name is copied at this point, whereas FNode.ObjectSaved is looked up at each
    // save and may be empty.
    step->OnObjectSaved = [this, name = destination.DatabaseName()](TWClass_BorlexObject& saved) {
        if (FNode.ObjectSaved)
            FNode.ObjectSaved(name, saved);
    };
    return step;
}
