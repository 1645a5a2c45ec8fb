/*
 * Keeps the editor's six general settings as typed properties and moves them between memory and
 * one registry section. Reading hands over a default with each value name, and writing stores
 * under the same names, so a renamed or added value has to change in both methods. The entry mode
 * takes an extra step in both directions: it passes through a pair of mapping functions between
 * enum and stored integer.
 */
#include "editor/measurementeditor/TW_MesEdit_Options.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_Property.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesEdit_Options, TW_Borlex)

const QString TWClass_MesEdit_Options::RegistryKey = u"ChildWindows\\"_s;
const QString TWClass_MesEdit_Options::RegistrySection = u"MesEdit"_s;

void TWClass_MesEdit_Options::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropLastDataType);
    InitProperty<TW_PropertyString>(PropLastInvType);
    InitProperty<TW_PropertyInt16>(PropLastSampleType);
    InitProperty<TW_PropertyInt16>(PropGraphicHeight);
    if (InitProperty<TW_PropertyByte>(PropRulerRangeEditType))
        SetRulerRangeEditType(tlre_buttoncalendar);
    InitProperty<TW_PropertyByte>(PropSaveRulerRangeBetweenDataType);
}

TMesEditRulerRangeEditType TWClass_MesEdit_Options::RulerRangeEditType() const
{
    // The property byte goes through the mapping meant for registry numbers. That works because
    // the enum values 0, 1 and 2 equal the stored ones; renumbering either side breaks this
    // getter.
    return RulerRangeEditTypeOfStored(GetPropertyValueEnum(PropRulerRangeEditType).ToByte());
}

void TWClass_MesEdit_Options::SetRulerRangeEditType(TMesEditRulerRangeEditType editType)
{
    SetPropertyValueEnum(PropRulerRangeEditType, TWVariant::FromByte(editType));
}

TMesEditRulerRangeEditType TWClass_MesEdit_Options::RulerRangeEditTypeOfStored(int32_t stored)
{
    // A stored 2 gives tlre_edit, while 7 or -1 ends in the default branch, so callers get one of
    // the three enum values whatever the registry holds.
    switch (stored) {
    case 1:
        return tlre_buttonedit;
    case 2:
        return tlre_edit;
    default:
        return tlre_buttoncalendar;
    }
}

int32_t TWClass_MesEdit_Options::StoredOfRulerRangeEditType(TMesEditRulerRangeEditType editType)
{
    switch (editType) {
    case tlre_buttonedit:
        return 1;
    case tlre_edit:
        return 2;
    default:
        return 0;
    }
}

void TWClass_MesEdit_Options::ReadFromRegistry()
{
    SetLastDataType(ExtReg_ReadString(RegistryKey, RegistrySection, u"LastDataType"_s, QString()));
    SetLastInvType(ExtReg_ReadString(RegistryKey, RegistrySection, u"LastInvType"_s, QString()));
    // The property has 16 bits, so a stored number keeps its value between -32768 and 32767.
    SetLastSampleType(
        static_cast<int16_t>(ExtReg_ReadInteger(RegistryKey, RegistrySection, u"LastSampleType"_s, 0)));
    // A height of 120 applies until one has been stored.
    SetGraphicHeight(
        static_cast<int16_t>(ExtReg_ReadInteger(RegistryKey, RegistrySection, u"GraphicHeight"_s, 120)));
    SetRulerRangeEditType(RulerRangeEditTypeOfStored(
        ExtReg_ReadInteger(RegistryKey, RegistrySection, u"ControllerEditType"_s, 0)));
    SetSaveRulerRangeBetweenDataType(
        ExtReg_ReadBool(RegistryKey, RegistrySection, u"SaveControllerRange"_s, false));
}

void TWClass_MesEdit_Options::WriteToRegistry() const
{
    ExtReg_WriteString(RegistryKey, RegistrySection, u"LastDataType"_s, LastDataType());
    ExtReg_WriteString(RegistryKey, RegistrySection, u"LastInvType"_s, LastInvType());
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"LastSampleType"_s, LastSampleType());
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"GraphicHeight"_s, GraphicHeight());
    ExtReg_WriteInteger(RegistryKey, RegistrySection, u"ControllerEditType"_s,
                        StoredOfRulerRangeEditType(RulerRangeEditType()));
    ExtReg_WriteBool(RegistryKey, RegistrySection, u"SaveControllerRange"_s, SaveRulerRangeBetweenDataType());
}
