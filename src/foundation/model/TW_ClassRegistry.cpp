#include "foundation/model/TW_ClassRegistry.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_ClassTable.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"

using namespace Qt::StringLiterals;

TW_ClassRegistry::TW_ClassRegistry()
{
    RegisterBorlexClass(TW_Borlex::StaticClass(), 1);
}

TW_ClassRegistry::~TW_ClassRegistry() = default;

TW_ClassRegistry*& TW_ClassRegistry::CurrentPointer()
{
    static TW_ClassRegistry* current = nullptr;
    return current;
}

TW_ClassRegistry& TW_ClassRegistry::Current()
{
    TW_ClassRegistry*& current = CurrentPointer();
    if (!current) {
        // The process-wide registry lives until the program ends.
        static TW_ClassRegistry process;
        current = &process;
    }
    return *current;
}

void TW_ClassRegistry::RegisterBorlexClass(const TW_MetaClass& cls, uint16_t number)
{
    if (FByNumber.contains(number))
        throw EBorlexError::CreateStr(u"Duplicate Class Registration: "_s + cls.Name());
    TW_ClassRegistryEntry entry;
    entry.BorlexClass = &cls;
    entry.BorlexClassName = cls.Name();
    entry.BorlexClassGUID = number;
    FByNumber.insert(number, entry);
    FByFoldedName.insert(Ext_UpperCaseAZ(cls.Name()), number);
    FByClass.insert(&cls, number);
}

void TW_ClassRegistry::RegisterAlias(const QString& name, uint16_t number)
{
    const QString folded = Ext_UpperCaseAZ(name);
    if (!FByFoldedName.contains(folded))
        FByFoldedName.insert(folded, number);
}

void TW_ClassRegistry::RegisterStandIn(const QString& className, uint16_t number)
{
    auto standIn = std::make_unique<TW_MetaClass>(className, &TW_BorlexLoaded::StaticClass(),
                                                  &TW_BorlexLoaded::NewStandIn, number);
    RegisterBorlexClass(*standIn, number);
    FStandIns.push_back(std::move(standIn));
}

const TW_MetaClass* TW_ClassRegistry::GetBorlexClass(uint16_t number) const
{
    auto it = FByNumber.constFind(number);
    return it == FByNumber.constEnd() ? nullptr : it->BorlexClass;
}

const TW_MetaClass& TW_ClassRegistry::BorlexClassOrBase(uint16_t number) const
{
    const TW_MetaClass* cls = GetBorlexClass(number);
    return cls ? *cls : TW_Borlex::StaticClass();
}

uint16_t TW_ClassRegistry::GetBorlexClassGUID(const QString& className) const
{
    auto it = FByFoldedName.constFind(Ext_UpperCaseAZ(className));
    if (it == FByFoldedName.constEnd())
        throw EBorlexError::CreateResFmt(3208, {className});
    return *it;
}

uint16_t TW_ClassRegistry::GetBorlexClassGUID(const TW_MetaClass& cls) const
{
    auto it = FByClass.constFind(&cls);
    if (it != FByClass.constEnd())
        return *it;
    return GetBorlexClassGUID(cls.Name());
}

std::unique_ptr<TW_Borlex> TW_ClassRegistry::CreateClassByNumber(uint16_t number) const
{
    const TW_MetaClass* cls = GetBorlexClass(number);
    if (!cls)
        throw EBorlexError::CreateResFmt(3208, {QString::number(number)});
    return TW_Borlex::CreateRoot(*cls);
}

const TW_MetaClass* TW_ClassRegistry::GetClassDisplayInfo(uint16_t number, QString& name,
                                                          int32_t& imageIndex) const
{
    const TW_MetaClass* cls = GetBorlexClass(number);
    if (!cls || cls->IsAbstract()) {
        name = LocalizedString(2893);
        imageIndex = -1;
        return cls;
    }
    std::unique_ptr<TW_Borlex> object = TW_Borlex::CreateRoot(*cls);
    name = object->GetUserClassName();
    imageIndex = object->ClassImageIndex();
    return cls;
}

TW_ClassRegistryScope::TW_ClassRegistryScope(TW_ClassRegistry& registry)
    : FPrevious(&TW_ClassRegistry::Current())
{
    TW_ClassRegistry::CurrentPointer() = &registry;
}

TW_ClassRegistryScope::~TW_ClassRegistryScope()
{
    TW_ClassRegistry::CurrentPointer() = FPrevious;
}

void AddClassNumberEntry(QStringList& list, const QString& text, uint16_t number)
{
    list.append(QString::number(number) + u'\t' + text);
}

void RegisterBorlexClasses(TW_ClassRegistry& registry)
{
    for (std::size_t i = 0; i < BorlexClassTableSize; ++i) {
        const TW_ClassTableEntry& row = BorlexClassTable[i];
        if (registry.IsRegistered(row.Number))
            continue; // TW_Borlex itself is registered by every registry
        const QString name = QString::fromLatin1(row.Name);
        if (const TW_MetaClass* built = TW_MetaClass::FindBuiltClass(name))
            registry.RegisterBorlexClass(*built, row.Number);
        else
            registry.RegisterStandIn(name, row.Number);
    }
    for (std::size_t i = 0; i < BorlexClassAliasesSize; ++i)
        registry.RegisterAlias(QString::fromLatin1(BorlexClassAliases[i].Name), BorlexClassAliases[i].Number);
}
