/*
 * Shows the load options of a measurement data type and writes each change straight back into the
 * options object. SetupEdits copies the object into the controls under a setup guard, and the
 * change handlers return while that guard is active, so filling the frame is not taken for input.
 * The ruler check box governs the other two controls through ApplyEnabling, which runs after
 * loading and again when the box is toggled. Handlers that store a value end with PropertyChange
 * so that the surrounding editor learns of the edit.
 */
#include "measurements/ui/TWFRM_MeasurementDataTypeLoadOptions.h"

#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

// Creates the controls, ties them to their model properties with SetControlIdent and connects the
// handlers last. The initial count of 10 is therefore set before a handler exists and cannot reach
// an options object.
TWFRM_MeasurementDataTypeLoadOptions::TWFRM_MeasurementDataTypeLoadOptions(QWidget* owner)
    : TW3PropertyFrame(owner)
{
    SetDesignSize(460, 90);
    QWidget* panel = FindFramePanel();
    FCBUseTimeLineRuler = new TBorlexCheckBox(panel);
    FCBUseTimeLineRuler->setObjectName(u"CBUseTimeLineRuler"_s);
    FCBUseTimeLineRuler->setText(LocalizedString(3449));
    FCBUseTimeLineRuler->setGeometry(10, 8, 440, 20);
    SetControlIdent(FCBUseTimeLineRuler, TWClass_MeasurementDataTypeLoadOptions::PropUseTimeLineRuler);
    FCBBuildMesFrequency = new TBorlexCheckBox(panel);
    FCBBuildMesFrequency->setObjectName(u"CBBuildMesFrequency"_s);
    FCBBuildMesFrequency->setText(LocalizedString(4396));
    FCBBuildMesFrequency->setGeometry(10, 32, 440, 20);
    SetControlIdent(FCBBuildMesFrequency, TWClass_MeasurementDataTypeLoadOptions::PropBuildMesFrequency);
    FLBInitRecCount = new TBorlexLabel(panel);
    FLBInitRecCount->setObjectName(u"LBInitRecCount"_s);
    FLBInitRecCount->SetCaption(LocalizedString(3451) + u":"_s);
    FLBInitRecCount->adjustSize();
    FLBInitRecCount->move(10, 60);
    FEDInitRecCount = new TBorlexSpinEdit(FindFramePanel());
    FEDInitRecCount->setObjectName(u"EDInitRecCount"_s);
    FEDInitRecCount->SetMinValue(10);
    // 32767 is the largest int16_t, the type InitRecCountChanged casts the count to; a higher
    // limit would need a wider type there and in the model.
    FEDInitRecCount->SetMaxValue(32767);
    FEDInitRecCount->SetIncrement(1000);
    FEDInitRecCount->SetIntValue(10);
    // Starts 10 pixels after the caption, whose width depends on the translation; the label must
    // have run adjustSize before this line reads it.
    FEDInitRecCount->setGeometry(FLBInitRecCount->x() + FLBInitRecCount->width() + 10, 58, 90, 21);
    SetControlIdent(FEDInitRecCount, TWClass_MeasurementDataTypeLoadOptions::PropInitiallyRecordCount);

    connect(FCBUseTimeLineRuler, &QAbstractButton::toggled, this, [this](bool checked) {
        if (InSetup() || !LoadOptions())
            return;
        LoadOptions()->SetUseTimeLineRuler(checked);
        ApplyEnabling();
        PropertyChange(0);
    });
    connect(FCBBuildMesFrequency, &QAbstractButton::toggled, this, [this](bool checked) {
        if (InSetup() || !LoadOptions())
            return;
        LoadOptions()->SetBuildMesFrequency(checked);
        PropertyChange(0);
    });
    connect(FEDInitRecCount->Editor(), &QLineEdit::textChanged, this, [this] { InitRecCountChanged(); });
}

TWClass_MeasurementDataTypeLoadOptions* TWFRM_MeasurementDataTypeLoadOptions::LoadOptions() const
{
    // Gives null without an object or with one of another class, so callers test the result before
    // using it.
    return dynamic_cast<TWClass_MeasurementDataTypeLoadOptions*>(GetPropertyClassObject());
}

void TWFRM_MeasurementDataTypeLoadOptions::SetupEdits()
{
    const TWClass_MeasurementDataTypeLoadOptions* options = LoadOptions();
    if (!options)
        return;
    TSetupGuard guard(this);
    FCBUseTimeLineRuler->setChecked(options->UseTimeLineRuler());
    FCBBuildMesFrequency->setChecked(options->BuildMesFrequency());
    FEDInitRecCount->SetIntValue(options->InitiallyRecordCount());
    // Has to be called here as well: the toggled handler that normally does it returns early under
    // the guard.
    ApplyEnabling();
}

void TWFRM_MeasurementDataTypeLoadOptions::ApplyEnabling()
{
    const bool ruler = FCBUseTimeLineRuler->isChecked();
    const bool editable = ShowEnabled();
    FCBBuildMesFrequency->setEnabled(ruler && editable);
    FEDInitRecCount->setEnabled(ruler && editable);
}

void TWFRM_MeasurementDataTypeLoadOptions::InitRecCountChanged()
{
    TWClass_MeasurementDataTypeLoadOptions* options = LoadOptions();
    // An edit emptied while typing keeps the stored count until a number is there again.
    if (InSetup() || !options || FEDInitRecCount->IsEmpty())
        return;
    const int count = FEDInitRecCount->CheckedIntValue();
    // Text that changes without changing the number, such as a leading zero, raises no change
    // notice.
    if (count == options->InitiallyRecordCount())
        return;
    options->SetInitiallyRecordCount(static_cast<int16_t>(count));
    PropertyChange(0);
}

void TWFRM_MeasurementDataTypeLoadOptions::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The help view ticks both boxes and shows 5000 as sample content; the guard keeps these
    // values out of a loaded options object.
    TSetupGuard guard(this);
    FCBUseTimeLineRuler->setChecked(true);
    FCBBuildMesFrequency->setChecked(true);
    FEDInitRecCount->SetIntValue(5000);
}
