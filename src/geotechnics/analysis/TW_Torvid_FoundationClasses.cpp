#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationType, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationTypes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationClass, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_FoundationClasses, TW_Borlex)

// --- A foundation type ----------------------------------------------------------------------------

void TWClass_Torvid_FoundationType::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropGeneratorName);
    InitProperty<TW_PropertyString>(PropXMLParameterName);
    InitProperty<TW_PropertyString>(PropXMLName);
    InitProperty<TW_PropertyByte>(PropHasSections);
    InitProperty<TW_PropertyString>(PropSectionsName);
    InitProperty<TW_PropertyByte>(PropDrawType);
    InitBorlexClass<TWClass_TorvidO_Foundations>(PropPreDefinedFoundations, 1);
}

void TWClass_Torvid_FoundationType::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_FoundationType::GetUserClassName() const
{
    return TextOrLocalized(Name(), 1042);
}

void TWClass_Torvid_FoundationType::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TTorvidFoundationDrawType TWClass_Torvid_FoundationType::DrawType() const
{
    return GetPVByte(PropDrawType) == 1 ? TTorvidFoundationDrawType::torvfddt_spudcan
                                        : TTorvidFoundationDrawType::torvfddt_none;
}

TWClass_TorvidO_Foundations* TWClass_Torvid_FoundationType::PreDefinedFoundations() const
{
    return ChildAs<TWClass_TorvidO_Foundations>(PropPreDefinedFoundations);
}

void TWClass_Torvid_FoundationType::PreparePreDefinedFoundations()
{
    TWClass_TorvidO_Foundations* foundations = PreDefinedFoundations();
    for (qsizetype i = 0; foundations && i < foundations->Count(); ++i) {
        TWClass_TorvidO_Foundation* foundation = foundations->Item(i);
        if (!foundation)
            continue;
        TWClass_TorvidO_Analyses* analyses = foundation->TorvidO_Analyses();
        for (qsizetype j = 0; j < analyses->Count(); ++j) {
            TWClass_TorvidO_Analyse* analysis = analyses->Item(j);
            if (const TWClass_Torvid_Analyse* type = analysis ? analysis->AnalyseConfig() : nullptr)
                analysis->ModelNorms()->BuildupModelNorms(*type);
        }
        analyses->PrepareInputModelNorms();
        foundation->PrepareProperties();
    }
}

// --- The types of a class ----------------------------------------------------------------------------

const TW_MetaClass& TWClass_Torvid_FoundationTypes::FoundationTypeClass()
{
    return TWClass_Torvid_FoundationType::StaticClass();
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

TWClass_Torvid_FoundationType* TWClass_Torvid_FoundationTypes::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_FoundationType>(this, index);
}

QString TWClass_Torvid_FoundationTypes::FoundationTypeGUID(const TW_Borlex* foundationType)
{
    return foundationType ? foundationType->GetPVString(TypePropGUID) : QString();
}

QString TWClass_Torvid_FoundationTypes::FoundationTypeName(const TW_Borlex* foundationType)
{
    return foundationType ? foundationType->GetPVString(TypePropName) : QString();
}

TWClass_Torvid_FoundationType* TWClass_Torvid_FoundationTypes::FindFoundationType(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_FoundationType* type = Item(i);
        if (type && FoundationTypeGUID(type) == foundationTypeGUID)
            return type;
    }
    return nullptr;
}

void TWClass_Torvid_FoundationTypes::PreparePreDefinedFoundations()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_Torvid_FoundationType* type = Item(i))
            type->PreparePreDefinedFoundations();
    }
}

void TWClass_Torvid_FoundationClass::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropName);
    // The types are a node below their class.
    InitBorlexClass<TWClass_Torvid_FoundationTypes>(PropFoundationTypes, 1);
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
            TWClass_Torvid_FoundationType* type = types->Item(j);
            if (type)
                list.AddObject(type->GetUserClassName().isEmpty() ? TWClass_Torvid_FoundationTypes::FoundationTypeName(type)
                                                                  : type->GetUserClassName(),
                               type);
        }
    }
}

TWClass_Torvid_FoundationType* TWClass_Torvid_FoundationClasses::FoundFoundationType(const QString& foundationTypeGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_FoundationClass* foundationClass = Item(i);
        if (TWClass_Torvid_FoundationType* type = foundationClass ? foundationClass->FoundationTypes()->FindFoundationType(foundationTypeGUID) : nullptr)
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
