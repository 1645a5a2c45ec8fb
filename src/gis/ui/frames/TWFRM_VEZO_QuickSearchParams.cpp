/*
 * Switches the quick search of a layer on or off and picks the field to search. User changes go to
 * the bound object through Params(), which gives null during setup, and SetupEdits fills both
 * controls from the object, with the fields read afresh each time.
 */
#include "gis/ui/frames/TWFRM_VEZO_QuickSearchParams.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexPanel.h"
#include "sections/ui/SectionPageControls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TWFRM_VEZO_QuickSearchParams::TWFRM_VEZO_QuickSearchParams(QWidget* owner) : TW3PropertyFrame(owner)
{
    namespace C = SectionPageControls;
    SetDesignSize(300, 110);
    AlignClient = true;
    TBorlexPanel* panel = FindFramePanel();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    FUse = C::Check(panel, layout, u"Check1"_s, LocalizedString(8165), [this](bool checked) {
        if (TWClass_VEZO_QuickSearchParams* params = Params())
            params->SetUseQuickSearch(checked);
        // The list follows the box even without a bound object. It is created further down, so the
        // box must not be toggled before that.
        FField->setEnabled(checked);
    });
    C::Label(panel, layout, u"LB1"_s, LocalizedStringColon(3470));
    FField = new TBorlexCBDropDownList(panel);
    FField->setObjectName(u"CB1"_s);
    FField->setToolTip(LocalizedString(3470));
    layout->addWidget(FField);
    layout->addStretch(1);
    // The signal comes from the user's choice only, so filling the list does not change the stored
    // field.
    connect(FField, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([&] {
            if (TWClass_VEZO_QuickSearchParams* params = Params(); params && index >= 0)
                params->SetSearchField(FField->itemText(index));
        });
    });
    SetControlIdent(FUse, TWClass_VEZO_QuickSearchParams::PropUseQuickSearch);
    SetControlIdent(FField, TWClass_VEZO_QuickSearchParams::PropSearchField);
}

TWClass_VEZO_QuickSearchParams* TWFRM_VEZO_QuickSearchParams::Params() const
{
    return InSetup() ? nullptr : dynamic_cast<TWClass_VEZO_QuickSearchParams*>(FPropBorlex);
}

void TWFRM_VEZO_QuickSearchParams::SetupEdits()
{
    const TSetupGuard guard(this);
    // Params() would return null here because the guard is alive, so the bound object is cast
    // directly.
    const auto* params = dynamic_cast<TWClass_VEZO_QuickSearchParams*>(FPropBorlex);
    if (!params)
        return;
    QStringList fields;
    params->GetFieldNames(fields);
    // The old entries go first; otherwise the fields would pile up with every setup.
    FField->clear();
    FField->addItems(fields);
    // A stored field the layer no longer has shows no entry and stays stored.
    FField->setCurrentIndex(int(fields.indexOf(params->SearchField())));
    FUse->setChecked(params->UseQuickSearch());
    // Set explicitly because setChecked sends no signal when the box already has that state.
    FField->setEnabled(params->UseQuickSearch());
}

void TWFRM_VEZO_QuickSearchParams::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample field replaces the list under the guard and is not stored in a bound object.
    const TSetupGuard guard(this);
    FUse->setChecked(true);
    FField->clear();
    FField->addItem(u"SHORTNAME"_s);
    FField->setCurrentIndex(0);
}
