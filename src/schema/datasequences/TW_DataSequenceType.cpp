/*
 * Models one data-sequence type as two texts and two child objects, a value definition and a list
 * of names. InitProperties sets up these four properties, CheckPropertyValues later forces the
 * value definition into a fixed form, and the tree view gets both children as nodes. The typed
 * getters at the end may give null, so the callers here test the result first.
 */
#include "schema/datasequences/TW_DataSequenceType.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/datasequences/TW_DataSequenceNameObjs.h"
#include "schema/fields/TW_FieldDef.h"

BORLEX_CLASS_IMPL(TWClass_DataSequenceType, TW_Borlex)

namespace TWDataSequenceTypeDetail {

constexpr uint16_t TextUnit = 1262;
// Only the option that switches the input validation off.
constexpr uint32_t NoInputValidationOnly = 0x80000;

} // namespace TWDataSequenceTypeDetail

void TWClass_DataSequenceType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropDSTypeGUID);
    InitBorlexClass<TWClass_FieldDef>(PropFieldDef);
    InitBorlexClass<TWClass_DataSequenceNameObjs>(PropDataSequenceNameObjs);
}

void TWClass_DataSequenceType::CheckPropertyValues()
{
    using namespace TWDataSequenceTypeDetail;
    TW_Borlex::CheckPropertyValues();
    TWClass_FieldDef* field = FieldDef();
    if (!field)
        return;
    // The field type is set only when it differs, while the long text and the options below are
    // written on each call, so other values in those two do not survive this check.
    if (!field->IsDouble())
        field->SetFieldTypeType(brlxft_Double);
    field->SetField_Long(LocalizedString(TextUnit));
    // The mask has a single bit set, 1 << 19, and carries no other option.
    field->SetField_Opt(NoInputValidationOnly);
}

void TWClass_DataSequenceType::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

QString TWClass_DataSequenceType::GetUserClassName() const
{
    return TextOrLocalized(Name(), 8697);
}

void TWClass_DataSequenceType::TreeViewUI_CreateChildNodes()
{
    // Nodes are added only with a connected tree view; the value definition then comes before the
    // names.
    if (!TreeViewUI_HasConnection())
        return;
    if (TWClass_FieldDef* field = FieldDef())
        TreeViewUI_AddChildClass(field);
    if (TWClass_DataSequenceNameObjs* names = DataSequenceNameObjs())
        TreeViewUI_AddChildClass(names);
}

TWClass_FieldDef* TWClass_DataSequenceType::FieldDef() const
{
    return ChildAs<TWClass_FieldDef>(PropFieldDef);
}

TWClass_DataSequenceNameObjs* TWClass_DataSequenceType::DataSequenceNameObjs() const
{
    return ChildAs<TWClass_DataSequenceNameObjs>(PropDataSequenceNameObjs);
}
