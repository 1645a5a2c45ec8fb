/*
 * Edits which samples a column takes from the sample table: the sample types with their field, the
 * fields for begin and end, and the object of a multi-object frame. Field names come from the
 * loaded object through InvTableFieldNames, which also finds the default sign field. SetupPage
 * fills the combo boxes from these lists and remembers the default, and ControlChanged writes
 * their texts back by property. An empty name for the type field stands for the default.
 */
#include "logs/ui/TWFRM_SampleSourceOptions.h"

#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexComboBox.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"

using namespace Qt::StringLiterals;

namespace TWFRMSampleSourceOptionsDetail {

using TSource = TWClass_SampleSourceOptions;

// The inventory table type that SampleTableFieldNames asks for.
constexpr uint16_t SampleTableType = 9;
// Field names are short; longer texts are cut while typed.
constexpr int MaxFieldName = 255;

// The three field combo boxes are Custom, since their entries depend on the loaded object. LBIndex
// and EDIndex belong to GBMultiFrame and are placed inside it: their tops of 26 and 22 count from
// the group at 218.
constexpr TPageControl Rows[] = {
    {.Name = "LBSed", .Kind = pck_Label, .Left = 8, .Top = 6, .Caption = 3185, .Form = pcf_Colon},
    {.Name = "LBArt", .Kind = pck_Label, .Left = 8, .Top = 26, .Caption = 1171, .Form = pcf_Colon},
    {.Name = "EDArten",
     .Kind = pck_Edit,
     .Left = 8,
     .Top = 44,
     .Width = 284,
     .Height = 22,
     .Property = TSource::PropProbenarten,
     .Code = 203,
     .MaxLength = 255},
    {.Name = "RBInc",
     .Kind = pck_Radio,
     .Left = 8,
     .Top = 70,
     .Width = 120,
     .Height = 19,
     .Caption = 2723,
     .Property = TSource::PropProbenartenExl,
     .Code = 203,
     .Value = 0,
     .Help = "1"},
    {.Name = "RBEx",
     .Kind = pck_Radio,
     .Left = 136,
     .Top = 70,
     .Width = 120,
     .Height = 19,
     .Caption = 2724,
     .Property = TSource::PropProbenartenExl,
     .Code = 203,
     .Value = 1},
    {.Name = "LBField", .Kind = pck_Label, .Left = 8, .Top = 96, .Caption = 3231, .Form = pcf_Colon},
    {.Name = "CBFields",
     .Kind = pck_Combo,
     .Left = 8,
     .Top = 114,
     .Width = 284,
     .Height = 22,
     .Property = TSource::PropProbenartenField,
     .Code = 203,
     .MaxLength = MaxFieldName,
     .Custom = true},
    {.Name = "LBSam", .Kind = pck_Label, .Left = 8, .Top = 144, .Caption = 6223, .Form = pcf_Colon},
    {.Name = "LBSamBeg", .Kind = pck_Label, .Left = 8, .Top = 166, .Caption = 6221, .Form = pcf_Colon},
    {.Name = "CBSampleBeg",
     .Kind = pck_Combo,
     .Left = 120,
     .Top = 162,
     .Width = 172,
     .Height = 22,
     .Property = TSource::PropSampleBeginField,
     .Code = 203,
     .MaxLength = MaxFieldName,
     .Custom = true},
    {.Name = "LBSamEnd", .Kind = pck_Label, .Left = 8, .Top = 192, .Caption = 6225, .Form = pcf_Colon},
    {.Name = "CBSampleEnd",
     .Kind = pck_Combo,
     .Left = 120,
     .Top = 188,
     .Width = 172,
     .Height = 22,
     .Property = TSource::PropSampleEndField,
     .Code = 203,
     .MaxLength = MaxFieldName,
     .Custom = true},
    {.Name = "GBMultiFrame",
     .Kind = pck_Group,
     .Left = 8,
     .Top = 218,
     .Width = 284,
     .Height = 54,
     .Caption = 2998},
    {.Name = "LBIndex",
     .Kind = pck_Label,
     .Left = 8,
     .Top = 26,
     .Caption = 3374,
     .Form = pcf_Colon,
     .Group = "GBMultiFrame"},
    {.Name = "EDIndex",
     .Kind = pck_Spin,
     .Left = 150,
     .Top = 22,
     .Width = 90,
     .Height = 22,
     .Property = TSource::PropMFrameObjIndex,
     .Code = 203,
     .Group = "GBMultiFrame",
     .Min = 1,
     .Max = 65000},
};

// The shown text need not be among the items: indexOf then gives -1, nothing is selected, and the
// edit text still shows the name. The text has to be set last, because clearing and selecting
// change it.
void FillCombo(TBorlexComboBox* combo, const QStringList& items, const QString& shown)
{
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(int(items.indexOf(shown)));
    combo->setEditText(shown);
}

} // namespace TWFRMSampleSourceOptionsDetail

// Shared with the graphic options page, so both offer the same fields and find the same default.
QStringList SampleTableFieldNames(const TWClass_LoadedBorlexObject* loaded, bool numbersOnly,
                                  QString& defaultSignField)
{
    return InvTableFieldNames(loaded, TWFRMSampleSourceOptionsDetail::SampleTableType, numbersOnly, defaultSignField);
}

// Returns the field names of one table type and, through the reference, the name of its default
// sign field. The default remains empty if the object names none or if its field is not in the
// list.
QStringList InvTableFieldNames(const TWClass_LoadedBorlexObject* loaded, uint16_t invTableType, bool numbersOnly,
                               QString& defaultSignField)
{
    // Cleared before the first return, so a caller never keeps the default of an object loaded
    // earlier.
    defaultSignField.clear();
    const TWClass_BorlexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object)
        return {};
    using O = TLTO_BuildFieldListOption;
    TLTO_BuildFieldListOptions options = O::lbtvo_FieldNames;
    // This filter also limits where the default can be found: a text field is missing from the
    // numeric list and then cannot be matched.
    if (numbersOnly)
        options |= O::lbtvo_NumberFieldsOnly;
    TBorlexStringList list;
    // The call fills the list with names and attached field definitions, and returns the long name
    // of the default field.
    const QString longName =
        object->TABLES_GetINVTabFieldNames(invTableType, list, options, 0);
    QStringList names;
    for (int i = 0; i < list.Count(); ++i) {
        names.append(list[i]);
        // The object names the default field by its long name; the column stores field names.
        const auto* field = static_cast<const TWClass_FieldDef*>(list.Objects(i));
        // Translates the long name to the field name: if the object reports "Sample sign" and the
        // entry "SIGN" has that long display, the default becomes "SIGN". The first match wins,
        // and entries without a field definition are passed over.
        if (defaultSignField.isEmpty() && field && !longName.isEmpty() &&
            Ext_SameTextAZ(field->Field_LongDisplay(), longName))
            defaultSignField = list[i];
    }
    return names;
}

std::span<const TPageControl> TWFRM_SampleSourceOptions::Table()
{
    return TWFRMSampleSourceOptionsDetail::Rows;
}

// The lowest control, the group, ends at 218 + 54 = 272 of the 280 in height.
TWFRM_SampleSourceOptions::TWFRM_SampleSourceOptions(QWidget* owner)
    : TWFRM_WellSamplePage(owner, TWFRMSampleSourceOptionsDetail::Rows, 300, 280)
{
}

// Loads the lists for the three combo boxes; without source options they are left as they are.
void TWFRM_SampleSourceOptions::SetupPage()
{
    const auto* source = dynamic_cast<const TWFRMSampleSourceOptionsDetail::TSource*>(EditedObject());
    if (!source)
        return;
    const QStringList fields = SampleTableFieldNames(LoadedObject(), false, DefPrbSignField);
    // The numeric list gets a variable of its own for the default. Passing DefPrbSignField again
    // would clear it and might not find the field among the numbers.
    QString unused;
    const QStringList numbers = SampleTableFieldNames(LoadedObject(), true, unused);
    TWFRMSampleSourceOptionsDetail::FillCombo(
        ControlAs<TBorlexComboBox>("CBFields"), fields,
        source->ProbenartenField().isEmpty() ? DefPrbSignField : source->ProbenartenField());
    // Begin and end offer numeric fields only and have no default to show, so an empty stored name
    // stays empty.
    TWFRMSampleSourceOptionsDetail::FillCombo(ControlAs<TBorlexComboBox>("CBSampleBeg"), numbers,
                                              source->SampleBeginField());
    TWFRMSampleSourceOptionsDetail::FillCombo(ControlAs<TBorlexComboBox>("CBSampleEnd"), numbers,
                                              source->SampleEndField());
}

// The frame index can be used only if the element is part of a multi-object frame. The hint is
// taken from the stored index and is emptied without source options.
void TWFRM_SampleSourceOptions::RefreshStates()
{
    const auto* source = dynamic_cast<const TWFRMSampleSourceOptionsDetail::TSource*>(EditedObject());
    const bool inMultiFrame = Element() && Element()->INFO_IsPartOfMFrame();
    for (const char* name : {"GBMultiFrame", "LBIndex", "EDIndex"})
        Control(QString::fromLatin1(name))->setEnabled(inMultiFrame);
    const QString hint = source ? FrameObjectHint(source->MFrameObjIndex()) : QString();
    Control(u"GBMultiFrame"_s)->setToolTip(hint);
    Control(u"EDIndex"_s)->setToolTip(hint);
}

// One path serves all three combo boxes: the row supplies both the control's name and the
// property, so the strings are read and written without a branch for each field.
bool TWFRM_SampleSourceOptions::ControlChanged(const TPageControl& row)
{
    TW_Borlex* source = EditedObject();
    const auto* combo = ControlAs<TBorlexComboBox>(row.Name);
    if (!source || !combo)
        return false;
    QString text = combo->currentText();
    // Only the type field has a default that is stored as an empty name. For begin and end the
    // same text is kept as typed, because there an empty name does not lead back to it.
    if (row.Property == TWFRMSampleSourceOptionsDetail::TSource::PropProbenartenField &&
        !DefPrbSignField.isEmpty() && Ext_SameTextAZ(text, DefPrbSignField))
        text.clear();
    // Compared after the replacement above, so choosing the default again while the stored name is
    // empty reports no change.
    if (text == source->GetPVString(row.Property))
        return false;
    source->SetPVString(row.Property, text);
    return true;
}
