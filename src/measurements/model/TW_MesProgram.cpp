#include "measurements/model/TW_MesProgram.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexCompare.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MesPrograms.h"

BORLEX_CLASS_IMPL(TWClass_MesProgram, TW_Borlex)

void TWClass_MesProgram::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_StringList>(PropFieldList);
    InitProperty<TW_PropertyWord32>(PropOptions);
    InitProperty<TW_PropertyByte>(PropStandard);
}

void TWClass_MesProgram::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8066;
}

QString TWClass_MesProgram::GetUserClassName() const
{
    return TextOrLocalized(Name(), 6124);
}

int32_t TWClass_MesProgram::ClassImageIndex() const
{
    return Standard() ? 17 : 390;
}

bool TWClass_MesProgram::GetDisplayCompareFrame() const
{
    return Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
}

bool TWClass_MesProgram::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(Name());
    return true;
}

bool TWClass_MesProgram::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (Name().isEmpty())
        return validInfo.Refuse(this, 1643, true);
    if (const TWClass_MesPrograms* programs = ProgramCollection()) {
        for (qsizetype i = 0; i < programs->Count(); ++i) {
            const TWClass_MesProgram* other = programs->Program(i);
            if (other && other != this && Ext_SameTextAZ(other->Name(), Name()))
                return validInfo.Refuse(this, 5670);
        }
    }
    if (Standard() && FieldList()->Count() == 0)
        return validInfo.Refuse(this, 7632);
    return true;
}

TWClass_StringList* TWClass_MesProgram::FieldList() const
{
    return ChildAs<TWClass_StringList>(PropFieldList);
}

void TWClass_MesProgram::GetFields(TBorlexStringList& list) const
{
    list.Clear();
    const TWClass_StringList* fields = FieldList();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        list.Add(fields->GetString(i));
}

void TWClass_MesProgram::SetStandardProgram(bool standard)
{
    TWClass_MesPrograms* programs = ProgramCollection();
    if (!programs)
        return;
    if (!standard) {
        SetStandard(false);
        TreeViewUI_RefreshImage();
        return;
    }
    for (qsizetype i = 0; i < programs->Count(); ++i) {
        if (TWClass_MesProgram* program = programs->Program(i)) {
            program->SetStandard(program == this);
            program->TreeViewUI_RefreshImage();
        }
    }
}

void TWClass_MesProgram::AddList(const TBorlexStringList& list)
{
    TWClass_StringList* fields = FieldList();
    for (qsizetype i = fields->Count() - 1; i >= 0; --i) {
        if (list.IndexOf(fields->GetString(i)) < 0)
            fields->AtFree(i);
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (!fields->HasString(list[i], false))
            fields->AddString(list[i]);
    }
}

TWClass_MesPrograms* TWClass_MesProgram::ProgramCollection() const
{
    return dynamic_cast<TWClass_MesPrograms*>(ParentBorlex());
}
