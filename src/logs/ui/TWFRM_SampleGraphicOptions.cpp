/*
 * Edits how samples are drawn as graphics, with a control table for the plain values and code for
 * the two Custom rows, the translation type and the symbol field. The page is bound to the graphic
 * options, and EditedObject leads on to the sample graphic inside them. SetupPage reads the field
 * names of the sample table and with them the default sign field, which ControlChanged later needs
 * to recognise the default. An empty stored field name stands for that default.
 */
#include "logs/ui/TWFRM_SampleGraphicOptions.h"

#include "foundation/text/Ext_Strings.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/ui/TWFRM_SampleSourceOptions.h"

using namespace Qt::StringLiterals;

namespace TWFRMSampleGraphicOptionsDetail {

using TGraphic = TWClass_SampleGraphic;

// CBL_TRC and CBFields are Custom, so SetupPage fills them and ControlChanged stores them. The
// names are the keys for all lookups in this file. The symbol position values do not follow the
// order on the form: top is 1, center is 0 and bottom is 2.
constexpr TPageControl Rows[] = {
    {.Name = "LBNorm", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 1127, .Form = pcf_Colon},
    {.Name = "CBL_TRC",
     .Kind = pck_ComboList,
     .Left = 8,
     .Top = 24,
     .Width = 284,
     .Height = 22,
     .Property = TGraphic::PropSampleTRC,
     .Code = 203,
     .Custom = true,
     .Help = "@1038"},
    {.Name = "LBSelNorm", .Kind = pck_Label, .Left = 8, .Top = 50, .Width = 284, .Height = 17, .Help = ""},
    {.Name = "LBField", .Kind = pck_Label, .Left = 8, .Top = 72, .Caption = 5873, .Form = pcf_Colon},
    {.Name = "CBFields",
     .Kind = pck_Combo,
     .Left = 8,
     .Top = 90,
     .Width = 284,
     .Height = 22,
     .Property = TGraphic::PropSymbolField,
     .Code = 203,
     .MaxLength = 255,
     .Custom = true},
    {.Name = "CBDrawColors",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 118,
     .Width = 284,
     .Height = 19,
     .Caption = 1125,
     .Property = TGraphic::PropDrawColors,
     .Code = 201,
     .Help = "1"},
    {.Name = "CBDrawTicks",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 138,
     .Width = 284,
     .Height = 19,
     .Caption = 1207,
     .Property = TGraphic::PropDrawTicks,
     .Code = 201,
     .Help = "1"},
    {.Name = "CBDrawIntervall",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 158,
     .Width = 284,
     .Height = 19,
     .Caption = 1211,
     .Property = TGraphic::PropDrawIntervall,
     .Code = 201},
    {.Name = "CBLegend",
     .Kind = pck_Check,
     .Left = 8,
     .Top = 178,
     .Width = 284,
     .Height = 19,
     .Caption = 1811,
     .Property = TGraphic::PropShowInLegend,
     .Code = 202},
    {.Name = "LBKast", .Kind = pck_Label, .Left = 8, .Top = 204, .Caption = 1208},
    {.Name = "LBWidth", .Kind = pck_Label, .Left = 24, .Top = 226, .Caption = 1050, .Form = pcf_Colon},
    // Tenths of a millimetre: 2.5 mm is stored as 25.
    {.Name = "EdWidth",
     .Kind = pck_Spin,
     .Left = 120,
     .Top = 222,
     .Width = 70,
     .Height = 22,
     .Property = TGraphic::PropRectangleWidth,
     .Code = 202,
     .Min = 0,
     .Max = 100,
     .Decimals = 1,
     .Scale = 10,
     .Help = "2"},
    {.Name = "LBmmWidth", .Kind = pck_Label, .Left = 194, .Top = 226, .Literal = "mm"},
    {.Name = "LBHeight", .Kind = pck_Label, .Left = 24, .Top = 252, .Caption = 1051, .Form = pcf_Colon},
    {.Name = "EDHeight",
     .Kind = pck_Spin,
     .Left = 120,
     .Top = 248,
     .Width = 70,
     .Height = 22,
     .Property = TGraphic::PropRectangleHeight,
     .Code = 202,
     .Min = 0,
     .Max = 100,
     .Decimals = 1,
     .Scale = 10,
     .Help = "2"},
    {.Name = "LBmmHeight", .Kind = pck_Label, .Left = 194, .Top = 252, .Literal = "mm"},
    {.Name = "CBIntv",
     .Kind = pck_Check,
     .Left = 24,
     .Top = 276,
     .Width = 268,
     .Height = 19,
     .Caption = 1209,
     .Property = TGraphic::PropUseIntervallHeight,
     .Code = 202},
    // The symbol position is kept on the form but not offered.
    {.Name = "LBSymPos",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 302,
     .Caption = 4707,
     .Form = pcf_Colon,
     .Hidden = true},
    {.Name = "RBTop",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 320,
     .Width = 88,
     .Height = 19,
     .Caption = 1020,
     .Property = TGraphic::PropSymbolPosition,
     .Code = 201,
     .Value = 1,
     .Hidden = true},
    {.Name = "RBCenter",
     .Kind = pck_Radio,
     .Left = 98,
     .Top = 320,
     .Width = 88,
     .Height = 19,
     .Caption = 1018,
     .Property = TGraphic::PropSymbolPosition,
     .Code = 201,
     .Value = 0,
     .Help = "1",
     .Hidden = true},
    {.Name = "RBBottom",
     .Kind = pck_Radio,
     .Left = 188,
     .Top = 320,
     .Width = 88,
     .Height = 19,
     .Caption = 1021,
     .Property = TGraphic::PropSymbolPosition,
     .Code = 201,
     .Value = 2,
     .Hidden = true},
};

} // namespace TWFRMSampleGraphicOptionsDetail

std::span<const TPageControl> TWFRM_SampleGraphicOptions::Table()
{
    return TWFRMSampleGraphicOptionsDetail::Rows;
}

// The height of 302 ends where the hidden symbol position rows begin; the last visible row,
// CBIntv, ends at 276 + 19 = 295. Showing those rows would need a taller page.
TWFRM_SampleGraphicOptions::TWFRM_SampleGraphicOptions(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMSampleGraphicOptionsDetail::Rows, 300, 302)
{
}

// Null if the page is bound to anything but graphic options; the methods below test for this.
TW_Borlex* TWFRM_SampleGraphicOptions::EditedObject() const
{
    const auto* options = dynamic_cast<const TWClass_SampleGraphicOptions*>(FPropBorlex);
    return options ? options->SampleGraphic() : nullptr;
}

// Fills both lists from the current object. Without a sample graphic the controls keep their
// contents.
void TWFRM_SampleGraphicOptions::SetupPage()
{
    const auto* graphic = dynamic_cast<const TWFRMSampleGraphicOptionsDetail::TGraphic*>(EditedObject());
    if (!graphic)
        return;
    FillTranslationTypes("CBL_TRC", graphic->SampleTRC());
    auto* fields = ControlAs<TBorlexComboBox>("CBFields");
    fields->clear();
    // This call also sets DefPrbSignField, so it has to come before the default is used for the
    // text below. False asks for all fields, not just the numeric ones.
    fields->addItems(SampleTableFieldNames(LoadedObject(), false, DefPrbSignField));
    // An empty stored name is shown as the default field, so the user sees which field is really
    // in use.
    const QString shown = graphic->SymbolField().isEmpty() ? DefPrbSignField : graphic->SymbolField();
    // A field that the table does not have gives index -1 and no selection. The edit text is set
    // afterwards, because changing the index replaces it; this way an unknown stored name stays
    // visible.
    fields->setCurrentIndex(fields->findText(shown));
    fields->setEditText(shown);
}

// Brings the enabled states and the translation label in line with the stored values.
void TWFRM_SampleGraphicOptions::RefreshStates()
{
    const auto* graphic = dynamic_cast<const TWFRMSampleGraphicOptionsDetail::TGraphic*>(EditedObject());
    // A height of its own and a position make sense only if the symbol does not take the height of
    // the interval. Without a graphic the result is false and the four controls are disabled.
    const bool ownHeight = graphic && !graphic->UseIntervallHeight();
    for (const char* name : {"EDHeight", "RBTop", "RBCenter", "RBBottom"})
        Control(QString::fromLatin1(name))->setEnabled(ownHeight);
    // The text is built from the stored type, so it follows each change of the translation.
    ControlAs<TBorlexLabel>("LBSelNorm")
        ->setText(graphic ? CurrentTranslationText(graphic->SampleTRC()) : QString());
}

// Handles the two Custom rows: CBFields by name, any other row as the translation list. True is
// returned only after a new value has been stored.
bool TWFRM_SampleGraphicOptions::ControlChanged(const TPageControl& row)
{
    auto* graphic = dynamic_cast<TWFRMSampleGraphicOptionsDetail::TGraphic*>(EditedObject());
    if (!graphic)
        return false;
    if (QLatin1StringView(row.Name) == u"CBFields"_s) {
        // The text is read, not the index, since the combo box also takes typed names.
        QString text = ControlAs<TBorlexComboBox>("CBFields")->currentText();
        // Choosing the default is stored as an empty name: with a default of "SIGN", picking
        // "SIGN" stores "". SetupPage turns this back into the default of whichever table is
        // loaded then.
        if (!DefPrbSignField.isEmpty() && Ext_SameTextAZ(text, DefPrbSignField))
            text.clear();
        // Compared after the default has been replaced by the empty name, so picking the default
        // while it is already in use is no change.
        if (text == graphic->SymbolField())
            return false;
        graphic->SetSymbolField(text);
        return true;
    }
    const int type = ChosenTranslationType("CBL_TRC");
    // The order matters: the libraries are loaded only for a valid type that differs from the
    // stored one, and if loading fails the old type remains.
    if (type < 0 || type == graphic->SampleTRC() || !LoadTranslationLibraries("CBL_TRC", type))
        return false;
    graphic->SetSampleTRC(static_cast<uint8_t>(type));
    return true;
}
