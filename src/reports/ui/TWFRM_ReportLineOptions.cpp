/*
 * Edits the line-removal and sample-description options of a report's data source, although the
 * page's own object is a child of that source. DataSource() therefore steps up to the parent for
 * loading and storing alike. SetupEdits copies the source's values into the controls, and
 * afterwards each signal handler writes one value back and reports ChangeReport. During setup the
 * handlers leave the source untouched, so filling the page does not count as an edit.
 */
#include "reports/ui/TWFRM_ReportLineOptions.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportLineOptions.h"

#include <QLineEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMReportLineOptionsDetail {

constexpr uint16_t ChangeReport = 203;
// The column is stored in one byte, counted from 0.
constexpr int LastColumn = 256;

} // namespace TWFRMReportLineOptionsDetail

TWFRM_ReportLineOptions::TWFRM_ReportLineOptions(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportLineOptionsDetail;
    using S = TWClass_ReportDataSource;
    SetDesignSize(300, 210);
    QWidget* panel = FindFramePanel();
    // Only creates the box and sets its ident; the handlers that store its value are connected
    // further down through flag.
    auto box = [this, panel](const QString& name, uint16_t text, int top, uint8_t prop) {
        auto* check = new TBorlexCheckBox(panel);
        check->setObjectName(name);
        check->setText(LocalizedString(text));
        check->setGeometry(8, top, 284, 20);
        SetControlIdent(check, prop);
        return check;
    };
    FCBRemoveEmpty = box(u"CBRemoveEmpty"_s, 2725, 4, S::PropRemoveEmptyLines);
    FLBFirstColumn = new TBorlexLabel(panel);
    FLBFirstColumn->setObjectName(u"LBFirstColumn"_s);
    FLBFirstColumn->setGeometry(26, 28, 200, 20);
    FLBFirstColumn->setText(LocalizedString(2726));
    FEDFirstColumn = new TBorlexSpinEdit(panel);
    FEDFirstColumn->setObjectName(u"EDFirstColumn"_s);
    FEDFirstColumn->SetSpinValueType(vtInteger);
    FEDFirstColumn->SetMinValue(1);
    // Column 256 is stored as 255, the highest value of one byte.
    FEDFirstColumn->SetMaxValue(LastColumn);
    FEDFirstColumn->setGeometry(230, 26, 60, 22);
    SetControlIdent(FEDFirstColumn, S::PropEmptyCheckCol);
    FCBIdentical = box(u"CBIdentical"_s, 1033, 54, S::PropRemoveDuplicateLines);
    FCBNoMeasurements = box(u"CBNoMeasurements"_s, 1910, 78, S::PropRemoveEmptyMeasurementLines);
    auto* descriptions = new TBorlexGroupBox(panel);
    descriptions->setObjectName(u"GBSampleDescriptions"_s);
    descriptions->setTitle(LocalizedString(4603));
    descriptions->setGeometry(4, 104, 290, 66);
    // Both radio buttons have the group box as parent, which makes them exclusive in Qt: ticking
    // one clears the other.
    FRBTopOnly = new TBorlexRadioButton(descriptions);
    FRBTopOnly->setObjectName(u"RBTopOnly"_s);
    FRBTopOnly->setText(LocalizedString(4604));
    FRBTopOnly->setGeometry(8, 20, 276, 20);
    FRBAllDepths = new TBorlexRadioButton(descriptions);
    FRBAllDepths->setObjectName(u"RBAllDepths"_s);
    FRBAllDepths->setText(LocalizedString(4605));
    FRBAllDepths->setGeometry(8, 42, 276, 20);
    // The two buttons stand for a single property, and its ident is put on the first.
    SetControlIdent(FRBTopOnly, S::PropSampleWDConnect);

    // Takes the setter as a member pointer, so one handler body serves three boxes. The inner
    // lambda copies that pointer because it outlives this constructor.
    auto flag = [this](TBorlexCheckBox* check, void (S::*set)(bool)) {
        connect(check, &QCheckBox::toggled, this, [this, set](bool checked) {
            ApplicationRunGuarded([&] {
                // Runs before the setup test, so the column field follows the box while the page
                // is being loaded too.
                UpdateEnabling();
                TWClass_ReportDataSource* source = DataSource();
                if (InSetup() || !source)
                    return;
                (source->*set)(checked);
                PropertyChange(ChangeReport);
            });
        });
    };
    flag(FCBRemoveEmpty, &S::SetRemoveEmptyLines);
    flag(FCBIdentical, &S::SetRemoveDuplicateLines);
    flag(FCBNoMeasurements, &S::SetRemoveEmptyMeasurementLines);
    // Shown from 1, stored from 0; a refused text stays at the field and stores nothing.
    connect(FEDFirstColumn->Editor(), &QLineEdit::textChanged, this, [this] {
        ApplicationRunGuarded([&] {
            TWClass_ReportDataSource* source = DataSource();
            if (InSetup() || !source || FEDFirstColumn->IsEmpty() || !FEDFirstColumn->TypedTextRefusal().isEmpty())
                return;
            // Relies on a value from 1 to 256: 1 becomes 0 and 256 becomes 255, whereas 0 would
            // wrap to 255 and 257 to 0.
            const auto column = uint8_t(std::lround(FEDFirstColumn->Value()) - 1);
            // The text can change and still mean the same column; then nothing is stored and no
            // change is reported.
            if (column == source->EmptyCheckCol())
                return;
            source->SetEmptyCheckCol(column);
            PropertyChange(ChangeReport);
        });
    });
    for (TBorlexRadioButton* option : {FRBTopOnly, FRBAllDepths})
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            ApplicationRunGuarded([&] {
                TWClass_ReportDataSource* source = DataSource();
                // Switching the choice fires toggled twice, once for the button that loses the
                // tick and once for the one that gains it. Dropping the unticked one leaves a
                // single store and a single change report.
                if (!checked || InSetup() || !source)
                    return;
                source->SetSampleWDConnect(FRBTopOnly->isChecked() ? TSampleWDConnect::sgdc_top
                                                                   : TSampleWDConnect::sgdc_all);
                PropertyChange(ChangeReport);
            });
        });
}

// Null when the page has no object or the parent is of another class, so callers test the result
// before using it.
TWClass_ReportDataSource* TWFRM_ReportLineOptions::DataSource() const
{
    return FPropBorlex ? dynamic_cast<TWClass_ReportDataSource*>(FPropBorlex->ParentBorlex()) : nullptr;
}

void TWFRM_ReportLineOptions::SetupEdits()
{
    const TWClass_ReportDataSource* source = DataSource();
    if (!source)
        return;
    FCBRemoveEmpty->setChecked(source->RemoveEmptyLines());
    // Reverses the shift made on storing: a stored 0 is shown as 1.
    FEDFirstColumn->SetValue(source->EmptyCheckCol() + 1);
    FCBIdentical->setChecked(source->RemoveDuplicateLines());
    FCBNoMeasurements->setChecked(source->RemoveEmptyMeasurementLines());
    (source->SampleWDConnect() == TSampleWDConnect::sgdc_top ? FRBTopOnly : FRBAllDepths)->setChecked(true);
    // Needed besides the toggled handler: setChecked sends no signal when the box already has that
    // state, so an option that loads as unticked into an unticked box would leave the column field
    // enabled.
    UpdateEnabling();
}

// Reads the box and not the data source, so the result is right even when nothing has been stored
// yet.
void TWFRM_ReportLineOptions::UpdateEnabling()
{
    FLBFirstColumn->setEnabled(FCBRemoveEmpty->isChecked());
    FEDFirstColumn->setEnabled(FCBRemoveEmpty->isChecked());
}
