/*
 * Edits the elevation settings of a cross section's parameters. Params looks them up from the
 * shown object upwards, and Section goes on from there to the section whose general-data field
 * names fill both lists. A handler compares or stores its value and then calls Changed, which
 * refills the page and reports ChangeScenes. FFieldLines ties SetupEdits to the datum handler: the
 * handler turns a list index into a field through it, so list and lines must be filled together
 * and in the same order.
 */
#include "sections/ui/TWFRM_SectionElevationOptions.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpinEdit.h"
#include "logdata/TW_ScaleParams.h"
#include "sections/section/TSectionGenDataFields.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/ui/SectionPageControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRMSectionElevationOptionsDetail {

constexpr uint16_t TextDatumGroup = 2606;
constexpr uint16_t TextDatumExplanation = 11241;
constexpr uint16_t TextInclination = 5821;
constexpr uint16_t TextShowInclination = 5827;
constexpr uint16_t TextHeight = 1243;
constexpr uint16_t TextCutLevel = 1583;
constexpr uint16_t TextAt = 1584;
constexpr uint16_t TextCutDepth = 4701;
// Metres of reduced level and of depth.
constexpr double MaxLevel = 100000;

} // namespace TWFRMSectionElevationOptionsDetail

TWFRM_SectionElevationOptions::TWFRM_SectionElevationOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMSectionElevationOptionsDetail;
    namespace C = SectionPageControls;
    SetDesignSize(340, 400);
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);

    TBorlexGroupBox* datum = C::Group(panel, layout, u"GBDatum"_s, LocalizedString(TextDatumGroup));
    auto* datumLayout = new QVBoxLayout(datum);
    C::Label(datum, datumLayout, u"LBDatum"_s, LocalizedString(TextDatumExplanation))->setWordWrap(true);
    FNNFields = new TBorlexComboBox(datum);
    FNNFields->setObjectName(u"NNFields"_s);
    FNNFields->setToolTip(LocalizedString(TextDatumGroup));
    datumLayout->addWidget(FNNFields);
    SetControlIdent(FNNFields, TWClass_SectionParams::PropCalculateAbsoluteVar);
    // Qt sends activated only for a choice by the user, not when SetupEdits sets the index. It
    // also comes when the same entry is picked again, which the comparison with the stored field
    // catches.
    connect(FNNFields, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            TWClass_SectionParams* params = Params();
            if (InSetup() || !params)
                return;
            // The first entry is the empty one: no correction; one after the lines is the stored
            // field that no line names, which stays.
            if (index > FFieldLines.size())
                return;
            // The blank entry shifts the lines by one. With 3 lines, index 3 reads FFieldLines[2],
            // while index 4 has already returned above; without that test the access would run
            // past the end.
            const QString field =
                index <= 0 ? QString() : SectionGenDataFields::FieldOfLine(FFieldLines[index - 1]);
            if (field == params->CalculateAbsoluteVar())
                return;
            params->SetCalculateAbsoluteVar(field);
            Changed();
        });
    });

    TBorlexGroupBox* angle = C::Group(panel, layout, u"GBAngle"_s, LocalizedString(TextInclination));
    auto* angleLayout = new QVBoxLayout(angle);
    C::Label(angle, angleLayout, u"LBAngle"_s, LocalizedStringColon(TextInclination));
    FCBAngle = new TBorlexComboBox(angle);
    FCBAngle->setObjectName(u"CBAngle"_s);
    FCBAngle->setEditable(true);
    // Typed names are not added to the list, which keeps holding just the section's field lines.
    FCBAngle->setInsertPolicy(QComboBox::NoInsert);
    FCBAngle->setToolTip(LocalizedString(TextInclination));
    angleLayout->addWidget(FCBAngle);
    SetControlIdent(FCBAngle, TWClass_ScaleParams::PropAngleField);
    connect(FCBAngle, &QComboBox::activated, this, [this] { ApplicationRunGuarded([&] { AngleFieldLeft(); }); });
    // Choosing an entry and finishing the text both end in AngleFieldLeft. If both signals come
    // for one input, the second finds the field already stored and does nothing.
    connect(FCBAngle->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ApplicationRunGuarded([&] { AngleFieldLeft(); }); });
    FUseAngle = C::Check(angle, angleLayout, u"UseAngle"_s, LocalizedString(TextShowInclination), [this](bool checked) {
        TWClass_SectionParams* params = Params();
        if (InSetup() || !params)
            return;
        params->ScaleParams()->SetUseAngleInGraphic(checked);
        Changed();
    });
    SetControlIdent(FUseAngle, TWClass_ScaleParams::PropUseAngleInGraphic);

    TBorlexGroupBox* height = C::Group(panel, layout, u"GBHeight"_s, LocalizedString(TextHeight));
    auto* heightGrid = new QGridLayout(height);
    // No layout is passed, because the box is put into the grid below, where it spans all three
    // columns.
    FCBCut = C::Check(height, nullptr, u"CBCut"_s, LocalizedString(TextCutLevel), [this](bool checked) {
        TWClass_SectionParams* params = Params();
        if (InSetup() || !params)
            return;
        params->SetCutAbsolute(checked);
        Changed();
    });
    // The long caption may be cut by a narrow panel: its tooltip shows it whole.
    FCBCut->setToolTip(LocalizedString(TextCutLevel));
    heightGrid->addWidget(FCBCut, 0, 0, 1, 3);
    SetControlIdent(FCBCut, TWClass_SectionParams::PropCutAbsolute);
    // A reduced level may lie below the datum, so negative values are allowed here; the depth
    // further down starts at 0.
    FEDCut = C::UnitRow(height, heightGrid, 1, u"EDCut"_s, LocalizedString(TextAt), u"m"_s, -MaxLevel, MaxLevel, 2,
                        [this](double value) {
                            TWClass_SectionParams* params = Params();
                            if (InSetup() || !params || value == params->CutAbsoluteValue())
                                return;
                            // Reached only for a value that differs from the stored one, so
                            // leaving the field untouched reports nothing.
                            params->SetCutAbsoluteValue(value);
                            Changed();
                        });
    SetControlIdent(FEDCut, TWClass_SectionParams::PropCutAbsoluteValue);
    // Independent of the level cut above: this page lets both cuts be switched on together.
    FCBCutGOK = C::Check(height, nullptr, u"CBCutGOK"_s, LocalizedString(TextCutDepth), [this](bool checked) {
        TWClass_SectionParams* params = Params();
        if (InSetup() || !params)
            return;
        params->SetCutGOK(checked);
        Changed();
    });
    heightGrid->addWidget(FCBCutGOK, 2, 0, 1, 3);
    SetControlIdent(FCBCutGOK, TWClass_SectionParams::PropCutGOK);
    FEDCutGOK = C::UnitRow(height, heightGrid, 3, u"EDCutGOK"_s, QString(), u"m"_s, 0, MaxLevel, 2, [this](double value) {
        TWClass_SectionParams* params = Params();
        if (InSetup() || !params || value == params->CutGOKValue())
            return;
        params->SetCutGOKValue(value);
        Changed();
    });
    SetControlIdent(FEDCutGOK, TWClass_SectionParams::PropCutGOKValue);
    layout->addStretch(1);
}

TWClass_SectionParams* TWFRM_SectionElevationOptions::Params() const
{
    // Starts with the shown object itself and climbs through its parents, so the page works for
    // the parameters as well as for a node below them. The nearest match wins.
    for (TW_Borlex* object = FPropBorlex; object; object = object->ParentBorlex())
        if (auto* params = dynamic_cast<TWClass_SectionParams*>(object))
            return params;
    return nullptr;
}

TWClass_Section* TWFRM_SectionElevationOptions::Section() const
{
    // Without parameters the loop does not run and the result is null, so callers need no test of
    // Params first.
    for (TW_Borlex* object = Params(); object; object = object->ParentBorlex())
        if (auto* section = dynamic_cast<TWClass_Section*>(object))
            return section;
    return nullptr;
}

void TWFRM_SectionElevationOptions::AngleFieldLeft()
{
    TWClass_SectionParams* params = Params();
    if (InSetup() || !params)
        return;
    // A chosen line stands for the field in its brackets; a typed name is taken as typed.
    const QString field = SectionGenDataFields::FieldOfLine(FCBAngle->currentText());
    if (field == params->ScaleParams()->AngleField())
        return;
    // Stored as the bare field name, not as the list line; SetupEdits finds the line again through
    // LineOfField.
    params->ScaleParams()->SetPVString(TWClass_ScaleParams::PropAngleField, field);
    Changed();
}

void TWFRM_SectionElevationOptions::Changed()
{
    // Refilling comes first, so that the page fits the new value before others react. Ticking the
    // level cut, for example, enables its value field here.
    RunSetupEdits();
    PropertyChange(ChangeScenes);
}

void TWFRM_SectionElevationOptions::SetupEdits()
{
    const TWClass_SectionParams* params = Params();
    if (!params)
        return;
    const TWClass_Section* section = Section();
    // Parameters without a section give no lines. The lists then offer no fields, but a stored
    // field is still shown by the steps below.
    FFieldLines = section ? section->GetGenDataFieldNames() : QStringList();
    FNNFields->clear();
    FNNFields->addItem(QString());
    FNNFields->addItems(FFieldLines);
    FNNFields->setCurrentIndex(
        int(SectionGenDataFields::LineOfField(FFieldLines, params->CalculateAbsoluteVar()) + 1));
    // A stored field no line names stays shown as stored.
    if (FNNFields->currentIndex() == 0 && !params->CalculateAbsoluteVar().isEmpty()) {
        FNNFields->addItem(params->CalculateAbsoluteVar());
        // The added entry is the last one. With 3 lines the list then has 5 entries and this is
        // index 4, which lies above the number of lines, so the datum handler ignores a click on
        // it.
        FNNFields->setCurrentIndex(FNNFields->count() - 1);
    }
    FCBAngle->clear();
    FCBAngle->addItems(FFieldLines);
    const QString angle = params->ScaleParams()->AngleField();
    const qsizetype angleLine = SectionGenDataFields::LineOfField(FFieldLines, angle);
    // This list has no blank entry, so the line number is the index. Otherwise the text must be
    // set even when it is empty, because Qt selects the first entry when an empty list is filled
    // and that field would look chosen.
    if (angleLine >= 0)
        FCBAngle->setCurrentIndex(int(angleLine));
    else
        FCBAngle->setEditText(angle);
    FUseAngle->setChecked(params->ScaleParams()->UseAngleInGraphic());
    FCBCut->setChecked(params->CutAbsolute());
    FEDCut->SetValue(params->CutAbsoluteValue());
    // The value can be edited only while its cut is switched on, but the stored number stays
    // visible either way.
    FEDCut->setEnabled(ShowEnabled() && params->CutAbsolute());
    FCBCutGOK->setChecked(params->CutGOK());
    FEDCutGOK->SetValue(params->CutGOKValue());
    FEDCutGOK->setEnabled(ShowEnabled() && params->CutGOK());
}
