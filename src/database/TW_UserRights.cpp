#include "database/TW_UserRights.h"

#include "database/TW_UserRight.h"
#include "foundation/model/TW_ClassRegistry.h"

BORLEX_CLASS_IMPL(TWClass_UserRights, TW_BorlexLoaded)

void TWClass_UserRights::InitProperties()
{
    TW_BorlexLoaded::InitProperties();
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    for (qsizetype i = 0; i < Count(); ++i) {
        const auto* loaded = dynamic_cast<const TW_BorlexLoaded*>(At(i));
        if (!loaded || dynamic_cast<const TWClass_UserRight*>(loaded) ||
            registry.GetBorlexClass(loaded->LoadedBorlexClassID()) != &TWClass_UserRight::StaticClass())
            continue;
        std::unique_ptr<TWClass_UserRight> right = CreateChild<TWClass_UserRight>(this);
        right->SetIdent(loaded->Ident());
        right->AssignClass(loaded);
        AtFree(i);
        AtInsert(i, std::move(right));
    }
}

TWClass_UserRight* TWClass_UserRights::Right(qsizetype index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return dynamic_cast<TWClass_UserRight*>(At(index));
}

TWClass_UserRight* TWClass_UserRights::AddRight(int32_t kind, const QString& selector, const QString& value)
{
    std::unique_ptr<TWClass_UserRight> right = CreateChild<TWClass_UserRight>(this);
    right->SetRightKind(kind);
    right->SetValue(value);
    right->SetSelector(selector);
    return static_cast<TWClass_UserRight*>(Insert(std::move(right)));
}
