/*
 * Edits the unit and format of one field and rates the unit on each refresh of its validation
 * image. SetupEdits loads both edits, and the bindings carry typed text back to the field.
 * OnValidateField_Unit only changes the display: image, hint and panel height. The one step that
 * removes data, clearing the parameter views, sits in UnitEditFinished, reached by leaving the
 * edit or by picking a unit in the dialog.
 */
#include "schema/ui/TWFRM_FieldDef_FieldUnit.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "gui/Ext_NotBuilt.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TW3PropertyBinders.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/ui/SchemaFrameHooks.h"

using namespace Qt::StringLiterals;

namespace TWFRM_FieldDef_FieldUnitDetail {

// Editing is allowed when there is no configuration or it has no system part; only an existing
// system part can refuse.
bool SystemEditAllowed()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

// The parent classes whose fields keep the unit the measurement description gives them:
// measurement parameter groups and input properties.
constexpr uint16_t ParameterGroupClass = 576;
constexpr uint16_t InputPropertyClass = 864;

// Heights of pan_Units for a known unit and for every other case. The edits end at 6 + 21 = 27, so
// they stay visible at 35.
constexpr int UnitsPanelKnown = 185;
constexpr int UnitsPanelOther = 35;

} // namespace TWFRM_FieldDef_FieldUnitDetail

using namespace TWFRM_FieldDef_FieldUnitDetail;

TWFRM_FieldDef_FieldUnit::TWFRM_FieldDef_FieldUnit(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(460, 220);
    QWidget* panel = FindFramePanel();
    FPanUnits = new TBorlexPanel(panel);
    FPanUnits->setObjectName(u"pan_Units"_s);
    FPanUnits->setGeometry(0, 0, 460, UnitsPanelOther);
    FLblUnit = new TBorlexLabel(FPanUnits);
    FLblUnit->setObjectName(u"lbl_Unit"_s);
    FLblUnit->SetCaption(LocalizedStringColon(7090));
    FLblUnit->move(8, 9);
    FEdUnit = new TBorlexButtonEdit(FPanUnits);
    FEdUnit->setObjectName(u"tbx_Unit"_s);
    FEdUnit->setMaxLength(40);
    FEdUnit->SetButtonGlyph(btglyph_3Dots);
    FEdUnit->SetButtonHint(LocalizedStringEllipsis(7090));
    FEdUnit->setGeometry(FLblUnit->RightEnd() + 10, 6, 110, 21);
    FLblFieldFmt = new TBorlexLabel(FPanUnits);
    FLblFieldFmt->setObjectName(u"lbl_FieldFmt"_s);
    FLblFieldFmt->SetCaption(LocalizedStringColon(7785));
    FLblFieldFmt->move(FEdUnit->x() + FEdUnit->width() + 25, 9);
    FEdFieldFmt = new TBorlexEdit(FPanUnits);
    FEdFieldFmt->setObjectName(u"tbx_FieldFmt"_s);
    FEdFieldFmt->setMaxLength(40);
    FEdFieldFmt->setGeometry(FLblFieldFmt->RightEnd() + 15, 6, 90, 21);
    FPanParameterViews = new TBorlexPanel(panel);
    FPanParameterViews->setObjectName(u"pan_ParameterViews"_s);
    FPanParameterViews->setGeometry(0, UnitsPanelOther, 460, 185);
    if (!SystemEditAllowed()) {
        FEdUnit->setEnabled(false);
        FEdFieldFmt->setEnabled(false);
    }
    FEdUnit->Notify()->OnRefreshValidationImage = [this](QWidget*, const QString& text, int32_t& imageIndex,
                                                         QString& hint) {
        OnValidateField_Unit(text, hint, imageIndex);
    };
    FEdUnit->OnButtonClick = [this](QObject*) { UnitButtonClick(); };
    // The button stays in place but is disabled when no selection dialog is installed.
    if (!HasUnitSelectionDialog())
        DisableNotBuilt(*FEdUnit->Button());
    BindText(this, FEdFieldFmt, TWClass_FieldDef::PropField_Fmt, btr_Trim, 0);
    BindText(this, FEdUnit, TWClass_FieldDef::PropField_Unit, btr_Trim, 0);
    // UnitEditFinished reads the unit from the field, not from the edit. The binding is therefore
    // made first, as Qt calls slots in the order they were connected.
    connect(FEdUnit, &QLineEdit::editingFinished, this, [this] { UnitEditFinished(); });
}

TWClass_FieldDef* TWFRM_FieldDef_FieldUnit::Field() const
{
    return dynamic_cast<TWClass_FieldDef*>(GetPropertyClassObject());
}

void TWFRM_FieldDef_FieldUnit::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Only the unit is locked for these parents; the format edit is left to SetupEdits.
    if (object && (object->HasAsParent(ParameterGroupClass) || object->HasAsParent(InputPropertyClass)))
        FEdUnit->setEnabled(false);
}

void TWFRM_FieldDef_FieldUnit::SetupEdits()
{
    TWClass_FieldDef* field = Field();
    if (!field)
        return;
    FEdFieldFmt->setText(field->GetPVString(TWClass_FieldDef::PropField_Fmt));
    FEdUnit->setText(field->Field_Unit());
    // Called by hand because a QLineEdit reports no change when it is given the text it already
    // has, while the new field may need another image and height.
    FEdUnit->Notify()->DoChange(FEdUnit->text());
    const bool fullDecimals = field->EditFullDecimals();
    FLblFieldFmt->SetCaption(LocalizedStringColon(fullDecimals ? 8710 : 7785));
    // Without the system right the constructor has disabled the edit, and it must not be enabled
    // again here.
    if (SystemEditAllowed())
        FEdFieldFmt->setEnabled(fullDecimals);
}

void TWFRM_FieldDef_FieldUnit::OnValidateField_Unit(const QString& text, QString& hint, int32_t& imageIndex)
{
    imageIndex = 0;
    hint.clear();
    TWClass_FieldDef* field = Field();
    // A field that is not a double has no unit to check, so it gets no image, no hint and the low
    // panel.
    if (!field || !field->IsDouble()) {
        FPanUnits->resize(FPanUnits->width(), UnitsPanelOther);
        return;
    }
    // Trimmed like the bound value, so " m " is checked as "m".
    const QString unit = text.trimmed();
    const TWClass_GUnitSystem* units = UnitConversionSystem();
    // Without a conversion system every unit counts as unknown.
    if (units && units->FindUnit(unit)) {
        imageIndex = 364;
        FPanUnits->resize(FPanUnits->width(), UnitsPanelKnown);
    } else {
        imageIndex = 420;
        hint = LocalizedString(8372);
        FPanUnits->resize(FPanUnits->width(), UnitsPanelOther);
    }
    const TWClass_ParameterViews* views = field->Field_ParameterViews();
    // Runs last so that its hint and image replace those above. A known unit that does not fit the
    // views thus shows 420, while the panel height stays as set.
    if (views && views->Count() > 0 && !views->IsConvertable(unit)) {
        TBorlexStringList symbols;
        views->GetSymbolList(symbols);
        // The list starts with the basic unit's caption; the hint names the display units.
        QStringList displayUnits = symbols.ToQStringList();
        // The symbols "m", "cm", "mm" give the hint "cm, mm". removeFirst needs a list that is not
        // empty, which the basic unit's entry ensures.
        displayUnits.removeFirst();
        hint = LocalizedStringFmt(8379, {TWVariant(displayUnits.join(u", "_s))});
        imageIndex = 420;
    }
}

void TWFRM_FieldDef_FieldUnit::UnitEditFinished()
{
    TWClass_FieldDef* field = Field();
    TWClass_ParameterViews* views = field ? field->Field_ParameterViews() : nullptr;
    // Removed only when the user is done typing, so that a half-typed symbol costs no views.
    if (InSetup() || !views || views->Count() == 0 || views->IsConvertable(field->Field_Unit()))
        return;
    // The whole list is emptied, not just single views, since IsConvertable judges the unit
    // against the list as one.
    views->Clear();
    PropertyChange(0);
}

void TWFRM_FieldDef_FieldUnit::UnitButtonClick()
{
    TWClass_FieldDef* field = Field();
    if (!field || !field->IsDouble())
        return;
    QString symbol;
    if (ExecuteUnitSelectionDialog(symbol)) {
        // setText does not emit editingFinished, so the check of the views has to be started by
        // hand.
        FEdUnit->setText(symbol);
        UnitEditFinished();
    }
}
