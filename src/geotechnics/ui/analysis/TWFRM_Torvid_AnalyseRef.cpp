/*
 * Offers two exclusive radio buttons for the execution type of an analysis reference. A click
 * writes the type to the object, and SetupEdits selects the button that matches the stored type.
 * Both paths get the object from Reference() and do nothing when it returns null.
 */
#include "geotechnics/ui/analysis/TWFRM_Torvid_AnalyseRef.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "gui/TBorlexRadioButton.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

TWFRM_Torvid_AnalyseRef::TWFRM_Torvid_AnalyseRef(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(420, 70);
    QWidget* panel = FindFramePanel();
    auto* kinds = new QButtonGroup(this);
    FRBSimultan = new TBorlexRadioButton(panel);
    FRBSimultan->setObjectName(u"RB_Simultan"_s);
    FRBSimultan->setText(LocalizedString(10023));
    FRBSimultan->setGeometry(8, 8, 404, 21);
    FRBSequential = new TBorlexRadioButton(panel);
    FRBSequential->setObjectName(u"RB_Sequential"_s);
    FRBSequential->setText(LocalizedString(10024));
    FRBSequential->setGeometry(8, 34, 404, 21);
    for (TBorlexRadioButton* button : {FRBSimultan, FRBSequential}) {
        kinds->addButton(button);
        // One handler serves both buttons: the group has already unchecked the other one, so
        // FRBSimultan alone decides the type.
        connect(button, &QRadioButton::clicked, this, [this] {
            ApplicationRunGuarded([this] {
                if (TWClass_Torvid_AnalyseRef* reference = Reference(); reference && !InSetup())
                    reference->SetModuleExecutionType(FRBSimultan->isChecked() ? TModuleExecutionType::met_Simultan
                                                                               : TModuleExecutionType::met_Sequential);
            });
        });
    }
}

TWClass_Torvid_AnalyseRef* TWFRM_Torvid_AnalyseRef::Reference() const
{
    return dynamic_cast<TWClass_Torvid_AnalyseRef*>(GetPropertyClassObject());
}

void TWFRM_Torvid_AnalyseRef::SetupEdits()
{
    const TWClass_Torvid_AnalyseRef* reference = Reference();
    if (!reference)
        return;
    // Any type other than met_Simultan selects the sequential button, so one of the two is checked
    // once an object is loaded.
    TSetupGuard guard(this);
    (reference->ModuleExecutionType() == TModuleExecutionType::met_Simultan ? FRBSimultan : FRBSequential)
        ->setChecked(true);
}

void TWFRM_Torvid_AnalyseRef::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    // Without an object SetupEdits checks neither button, so this mode selects one itself.
    // setChecked sends no clicked signal, and nothing is stored.
    if (helpCtrlClassMode)
        FRBSimultan->setChecked(true);
}
