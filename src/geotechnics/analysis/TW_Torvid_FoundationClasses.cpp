#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationTypes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationClass, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationClasses, TW_Borlex)

namespace {

constexpr uint16_t FoundationTypeClassNumber = 624;

} // namespace

const TW_MetaClass& TWClass_Torvid_FoundationTypes::FoundationTypeClass()
{
    return TW_ClassRegistry::Current().BorlexClassOrBase(FoundationTypeClassNumber);
}

void TWClass_Torvid_FoundationTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(FoundationTypeClass());
}

QString TWClass_Torvid_FoundationTypes::GetUserClassName() const
{
    return LocalizedString(4975);
}

void TWClass_Torvid_FoundationTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TorvidCollectionOptions(options, FoundationTypeClass(), TypePropName);
}

void TWClass_Torvid_FoundationTypes::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TW_Borlex* TWClass_Torvid_FoundationTypes::Item(qsizetype index) const
{
    return index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
}

QString TWClass_Torvid_FoundationTypes::FoundationTypeGUID(const TW_Borlex* foundationType)
{
    return foundationType ? foundationType->GetPVString(TypePropGUID) : QString();
}

QString TWClass_Torvid_FoundationTypes::FoundationTypeName(const TW_Borlex* foundationType)
{
    return foundationType ? foundationType->GetPVString(TypePropName) : QString();
}

TW_Borlex* TWClass_Torvid_FoundationTypes::FindFoundationType(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TW_Borlex* type = Item(i);
        if (type && FoundationTypeGUID(type) == foundationTypeGUID)
            return type;
    }
    return nullptr;
}

void TWClass_Torvid_FoundationTypes::PreparePreDefinedFoundations()
{
    // The predefined foundations of a type are built with the foundations of the analyses.
}

void TWClass_Torvid_FoundationClass::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_Torvid_FoundationTypes>(PropFoundationTypes);
    if (InitProperty<TW_PropertyByte>(PropIsActive))
        SetIsActive(true);
}

void TWClass_Torvid_FoundationClass::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_FoundationClass::GetUserClassName() const
{
    return TextOrLocalized(Name(), 1042);
}

void TWClass_Torvid_FoundationClass::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_FoundationTypes* TWClass_Torvid_FoundationClass::FoundationTypes() const
{
    return ChildAs<TWClass_Torvid_FoundationTypes>(PropFoundationTypes);
}

void TWClass_Torvid_FoundationClasses::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_FoundationClass::StaticClass());
}

QString TWClass_Torvid_FoundationClasses::GetUserClassName() const
{
    return LocalizedString(4352);
}

void TWClass_Torvid_FoundationClasses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TorvidCollectionOptions(options, TWClass_Torvid_FoundationClass::StaticClass(),
                            TWClass_Torvid_FoundationClass::PropName);
}

void TWClass_Torvid_FoundationClasses::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_FoundationClass* TWClass_Torvid_FoundationClasses::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_FoundationClass>(this, index);
}

void TWClass_Torvid_FoundationClasses::GetFoundationTypesList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_FoundationClass* foundationClass = Item(i);
        const TWClass_Torvid_FoundationTypes* types = foundationClass ? foundationClass->FoundationTypes() : nullptr;
        for (qsizetype j = 0; types && j < types->Count(); ++j) {
            TW_Borlex* type = types->Item(j);
            if (type)
                list.AddObject(type->GetUserClassName().isEmpty() ? TWClass_Torvid_FoundationTypes::FoundationTypeName(type)
                                                                  : type->GetUserClassName(),
                               type);
        }
    }
}

TW_Borlex* TWClass_Torvid_FoundationClasses::FoundFoundationType(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_FoundationClass* foundationClass = Item(i);
        if (TW_Borlex* type = foundationClass ? foundationClass->FoundationTypes()->FindFoundationType(foundationTypeGUID) : nullptr)
            return type;
    }
    return nullptr;
}

QString TWClass_Torvid_FoundationClasses::FoundFoundationClassGUID(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_FoundationClass* foundationClass = Item(i);
        if (foundationClass && foundationClass->FoundationTypes()->FindFoundationType(foundationTypeGUID))
            return foundationClass->GUID();
    }
    return QString();
}

void TWClass_Torvid_FoundationClasses::PreparePreDefinedFoundations()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Torvid_FoundationClass* foundationClass = Item(i))
            foundationClass->FoundationTypes()->PreparePreDefinedFoundations();
    }
}
