/*
 * Supplies the foundation's side of a shared object page: the overrides give the base frame
 * property ids, values, generator state and variation count, or carry out its refresh and unit
 * conversion. Apart from Items, they reach the object through Edited, which yields null when the
 * bound object is no foundation, and each copes with that null. The one control added here is a
 * check box, filled by SetupEdits and written back on a click.
 */
#include "geotechnics/ui/analysis/TWFRM_TorvidO_Foundation.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "gui/TBorlexCheckBox.h"

using namespace Qt::StringLiterals;

TWFRM_TorvidO_Foundation::TWFRM_TorvidO_Foundation(QWidget* owner) : TWFRM_TorvidO_ObjectHeader(owner, u"Edit_Name"_s)
{
    const int top = AddRowAbovePanel(26);
    FCBCustom = new TBorlexCheckBox(FindFramePanel());
    FCBCustom->setObjectName(u"CBCustom"_s);
    FCBCustom->setText(LocalizedString(4592));
    FCBCustom->setGeometry(8, top, 300, 21);
    // Bound to clicked, which Qt does not emit for setChecked, so filling the box in SetupEdits
    // cannot write back to the foundation.
    connect(FCBCustom, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([this, checked] {
            TWClass_TorvidO_Foundation* foundation = Edited();
            if (InSetup() || !foundation)
                return;
            foundation->SetIsConfigCustom(checked);
            PropertyChange(296);
        });
    });
}

TWClass_TorvidO_Foundation* TWFRM_TorvidO_Foundation::Edited() const
{
    return dynamic_cast<TWClass_TorvidO_Foundation*>(GetPropertyClassObject());
}

// Looks for a TWClass_Torvid_Config among the object's parents; without a bound object the answer
// is false.
bool TWFRM_TorvidO_Foundation::InConfiguration() const
{
    const TW_Borlex* object = GetPropertyClassObject();
    return object && object->HasAsParent(TWClass_Torvid_Config::StaticClass());
}

void TWFRM_TorvidO_Foundation::SetupEdits()
{
    TWFRM_TorvidO_ObjectHeader::SetupEdits();
    const TWClass_TorvidO_Foundation* foundation = Edited();
    if (!foundation)
        return;
    TSetupGuard guard(this);
    // The box is hidden for a foundation outside the configuration, yet its check mark is set in
    // both cases.
    FCBCustom->setVisible(InConfiguration());
    FCBCustom->setChecked(foundation->IsConfigCustom());
}

TWFRM_TorvidO_ObjectHeader::TItems TWFRM_TorvidO_Foundation::Items() const
{
    return {TWClass_TorvidO_Foundation::PropName, TWClass_TorvidO_Foundation::PropComment,
            TWClass_TorvidO_Foundation::PropTreeName, TWClass_TorvidO_Foundation::PropUnitSystemGUID, tusp_Foundation};
}

TWClass_InputPropertiesValues* TWFRM_TorvidO_Foundation::PropertyValues() const
{
    const TWClass_TorvidO_Foundation* foundation = Edited();
    return foundation ? foundation->InputPropertiesValues() : nullptr;
}

bool TWFRM_TorvidO_Foundation::IsGenerator() const
{
    const TWClass_TorvidO_Foundation* foundation = Edited();
    return foundation && foundation->IsGenerator();
}

QString TWFRM_TorvidO_Foundation::VariationText() const
{
    // Empty text, not a zero, when there is no foundation to count for.
    const TWClass_TorvidO_Foundation* foundation = Edited();
    return foundation ? QString::number(foundation->VariationCount()) : QString();
}

void TWFRM_TorvidO_Foundation::RefreshGeneralData()
{
    if (TWClass_TorvidO_Foundation* foundation = Edited())
        foundation->RefreshFieldContentOnSVObject();
}

void TWFRM_TorvidO_Foundation::ConvertToUnitSystem()
{
    if (TWClass_TorvidO_Foundation* foundation = Edited())
        foundation->SetupUnitSystem();
}
