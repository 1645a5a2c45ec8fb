#include "schema/fields/TW_FieldValidate.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/IBorlexPictureMask.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_FieldValidate, TW_Borlex)

namespace TWFieldValidateDetail {

// The dictionaries put their code objects into the pick list; whatever else a line carries is no
// code. Checked by class name, so that codes of a stand-in class count as well.
const TW_Borlex* AsDictionaryCode(void* object)
{
    if (!object)
        return nullptr;
    const auto* borlex = static_cast<const TW_Borlex*>(object);
    for (const TW_MetaClass* cls = &borlex->ClassType(); cls; cls = cls->Parent()) {
        if (cls->Name() == u"TWClass_DictionaryCode"_s)
            return borlex;
    }
    return nullptr;
}

} // namespace TWFieldValidateDetail

TWClass_FieldValidate::TWClass_FieldValidate() : FDictionaryLongItems(Ext_CreateSortedList()) {}

TWClass_FieldValidate::~TWClass_FieldValidate() = default;

void TWClass_FieldValidate::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(1);
    InitProperty<TW_PropertyInt32>(2);
    InitProperty<TW_PropertyInt32>(3);
    InitProperty<TW_PropertyByte>(4);
    InitProperty<TW_PropertyByte>(5);
    InitProperty<TW_PropertyByte>(6);
    InitProperty<TW_PropertyByte>(7);
    InitProperty<TW_PropertyByte>(8);
    InitProperty<TW_PropertyByte>(9);
    InitProperty<TW_PropertyInt32>(10);
    InitProperty<TW_PropertyByte>(11);
    InitProperty<TW_PropertyByte>(12);
    InitProperty<TW_PropertyByte>(13);
    InitProperty<TW_PropertyString>(14);
    InitProperty<TW_PropertyByte>(15);
    InitProperty<TW_PropertyByte>(16);
    InitProperty<TW_PropertyByte>(17);
    InitProperty<TW_PropertyByte>(18);
}

void TWClass_FieldValidate::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* validate = dynamic_cast<const TWClass_FieldValidate*>(source))
        SetDictionaryLongItems(validate->DictionaryLongItems());
}

TVAL_VType TWClass_FieldValidate::ValidateType() const
{
    const uint8_t type = GetPVByte(1);
    return type <= VUserBtn ? static_cast<TVAL_VType>(type) : VNoV;
}

TMaskItem_Edit_CharCase TWClass_FieldValidate::InputCharCase() const
{
    const uint8_t charCase = GetPVByte(18);
    return charCase <= miechc_Uppercase ? static_cast<TMaskItem_Edit_CharCase>(charCase) : miechc_Normal;
}

void TWClass_FieldValidate::ResetSettings()
{
    ResetProperties();
    FDictionaryLongItems->Clear();
}

bool TWClass_FieldValidate::IsCxDateValidation() const
{
    const TVAL_VType type = ValidateType();
    return type == VPxDate || type == VPxDateTime || type == VPxTime;
}

QString TWClass_FieldValidate::ValidateMask() const
{
    return Ext_TextBeforeChar(ValidatePicture(), u';', true);
}

void TWClass_FieldValidate::SetDictionaryLongItems(const TBorlexStringList& items)
{
    if (&items == FDictionaryLongItems.get())
        return;
    FDictionaryLongItems->Clear();
    FDictionaryLongItems->AddStrings(items);
}

QString TWClass_FieldValidate::GetDictionaryCodeString(const QString& longString) const
{
    const int index = FDictionaryLongItems->IndexOf(longString);
    if (index >= 0) {
        if (const TW_Borlex* code =
                TWFieldValidateDetail::AsDictionaryCode(FDictionaryLongItems->Objects(index)))
            return code->GetPVString(1);
    }
    return longString;
}

QString TWClass_FieldValidate::GetDictionaryLongString(const QString& codeString) const
{
    const TBorlexStringList& items = *FDictionaryLongItems;
    for (int i = 0; i < items.Count(); ++i) {
        const TW_Borlex* code = TWFieldValidateDetail::AsDictionaryCode(items.Objects(i));
        if (code && Ext_SameTextAZ(code->GetPVString(1), codeString))
            return items.Strings(i);
    }
    return codeString;
}

QString TWClass_FieldValidate::ValidatePictureEmptyText() const
{
    return IBorlexPictureMask::Current().EmptyMaskText(ValidatePicture());
}

bool TWClass_FieldValidate::ValidatePictureAccepts(const QString& text) const
{
    return IBorlexPictureMask::Current().TextMatchesMask(ValidatePicture(), text);
}
