/*
 * Describes the page for an object's info text as a table of controls, which the base class
 * builds, fills and stores. The overrides handle what a plain row cannot: the translation type is
 * stored as a number but listed by name, and the macro is trimmed before it is stored. The macro
 * can also be written in an editor opened by the field's button; its result goes back into the
 * field, and so takes the same way as typed text.
 */
#include "sections/ui/TWFRM_SectionObjectInfoOptions.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexComboBox.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"

using namespace Qt::StringLiterals;

namespace TWFRMSectionObjectInfoOptionsDetail {

using O = TWClass_SectionObjectInfoOptions;
constexpr uint16_t ChangeRuler = TWFRM_SectionObjectInfoOptions::ChangeRuler;
constexpr uint16_t TextHeading = 3171;
constexpr uint16_t TextMacro = 5935;
constexpr uint16_t TextMacroEditor = 1941;
constexpr uint16_t TextTranslation = 1128;
constexpr uint16_t TextPosition = 1256;
constexpr uint16_t TextBelow = 8840;
constexpr uint16_t TextBetween = 8841;
// The example heading of the help pictures.
constexpr uint16_t HelpHeading = 1360;

// Both position buttons share one property and differ in Value; the label row before them serves
// as their caption and holds no property.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Edit, .Name = u"EDCaption", .Caption = TextHeading, .CaptionEnd = lpc_Colon, .Label = u"LBCaption", .Ident = O::PropTextCaption, .Code = ChangeRuler},
    {.Kind = lpk_Edit, .Name = u"EDMacro", .Caption = TextMacro, .CaptionEnd = lpc_Colon, .Label = u"LBMacro", .Ident = O::PropTextMacro, .Code = ChangeRuler},
    {.Kind = lpk_List, .Name = u"CBL_TRC", .Caption = TextTranslation, .CaptionEnd = lpc_Colon, .Label = u"LBTRC", .Ident = O::PropTranslateTRC, .Code = ChangeRuler},
    {.Kind = lpk_Label, .Name = u"LBPosition", .Caption = TextPosition, .CaptionEnd = lpc_Colon},
    {.Kind = lpk_Radio, .Name = u"RBBelow", .Caption = TextBelow, .Ident = O::PropTextPositionType, .Value = int32_t(TSectionObjectInfoTextPosition::spoitp_BelowObject), .Code = ChangeRuler, .HelpValue = 1},
    {.Kind = lpk_Radio, .Name = u"RBBetween", .Caption = TextBetween, .Ident = O::PropTextPositionType, .Value = int32_t(TSectionObjectInfoTextPosition::spoitp_BetweenObjects), .Code = ChangeRuler},
};

} // namespace TWFRMSectionObjectInfoOptionsDetail

TWFRM_SectionObjectInfoOptions::TWFRM_SectionObjectInfoOptions(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMSectionObjectInfoOptionsDetail::Controls, 320)
{
    using namespace TWFRMSectionObjectInfoOptionsDetail;
    // Has to come first, because the lookups below search the controls it creates. The macro field
    // and the type list are used without a test, so their rows must stay in the table.
    BuildControls();
    auto* macro = ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    macro->SetButtonGlyph(btglyph_3Dots);
    macro->SetButtonHint(LocalizedString(TextMacroEditor));
    macro->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { EditMacro(); }); };
    // The caption's own edit has no button.
    if (auto* caption = ControlAs<TBorlexButtonEdit>(u"EDCaption"_s))
        caption->Button()->setVisible(false);
    auto* types = ControlAs<TBorlexComboBox>(u"CBL_TRC"_s);
    // Filled once, here. FillControl and StoreControl both work from the names in this list, and
    // its first entry is the one shown for type 0.
    types->addItems(TranslationTypes().TypeNamesAutoByName());
}

void TWFRM_SectionObjectInfoOptions::EditMacro()
{
    using namespace TWFRMSectionObjectInfoOptionsDetail;
    auto* options = dynamic_cast<TWClass_SectionObjectInfoOptions*>(FPropBorlex);
    // The editor stays closed while the page is being filled and in help mode, where the field
    // holds an example and not the object's macro.
    if (!options || InSetup() || HelpMode())
        return;
    QString macro = options->TextMacro();
    // The editor works on the local copy. If it returns false, field and object both stay as they
    // were.
    if (!EditMacroText(options, O::PropTextMacro, LocalizedString(TextMacroEditor), GetCenterPos(), macro,
                       tedmt_makro))
        return;
    // The edit stores and reports what the editor gave.
    ControlAs<TBorlexButtonEdit>(u"EDMacro"_s)->setText(macro);
}

void TWFRM_SectionObjectInfoOptions::FillControl(const TLayerPageControl& row, QWidget* control)
{
    if (row.Ident != TWClass_SectionObjectInfoOptions::PropTranslateTRC) {
        TWFRM_LayerColumnPage::FillControl(row, control);
        return;
    }
    auto* list = static_cast<TBorlexComboBox*>(control);
    // The property holds a type number and not a list position, so the entry has to be found
    // through its name.
    const int type = FPropBorlex->GetPVByte(row.Ident);
    int selected = 0;
    // The search starts at 1 because entry 0 is already the default. If the stored type is 7 and
    // its name stands at position 3, the result is 3. Type 0 skips the loop, and a number that no
    // name carries also ends at entry 0.
    for (int i = 1; i < list->count() && type != 0; ++i)
        if (TWClass_TranslationTypes::TypeNumberOfName(list->itemText(i)) == type)
            selected = i;
    list->setCurrentIndex(selected);
}

bool TWFRM_SectionObjectInfoOptions::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    using O = TWClass_SectionObjectInfoOptions;
    if (row.Ident == O::PropTextMacro) {
        // Trimmed before the comparison, so blanks added around the macro neither store nor report
        // a change.
        const QString macro = static_cast<TBorlexButtonEdit*>(control)->text().trimmed();
        if (macro == FPropBorlex->GetPVString(row.Ident))
            return false;
        FPropBorlex->SetPVString(row.Ident, macro);
        return true;
    }
    if (row.Ident == O::PropTranslateTRC) {
        // Turns the chosen name back into its number, the reverse of the search in FillControl.
        // Comparing numbers makes picking the same type again no change.
        const int type = TWClass_TranslationTypes::TypeNumberOfName(static_cast<TBorlexComboBox*>(control)->currentText());
        if (type == FPropBorlex->GetPVByte(row.Ident))
            return false;
        // The property is one byte wide, so a type number has to lie within 0 to 255 to survive
        // the cast.
        FPropBorlex->SetPVByte(row.Ident, static_cast<uint8_t>(type));
        return true;
    }
    return TWFRM_LayerColumnPage::StoreControl(row, control);
}

void TWFRM_SectionObjectInfoOptions::SetupHelpPage()
{
    using namespace TWFRMSectionObjectInfoOptionsDetail;
    // Only the text fields get example contents here; the checked position button comes from
    // HelpValue in the table.
    ControlAs<TBorlexButtonEdit>(u"EDCaption"_s)->setText(LocalizedString(HelpHeading));
    ControlAs<TBorlexButtonEdit>(u"EDMacro"_s)->setText(u"$SHORTNAME$"_s);
}
