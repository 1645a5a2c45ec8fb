#include "foundation/model/TW_BorlexObjectPathItem.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexObjectPathItem, TW_Borlex)

void TWClass_BorlexObjectPathItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyByte>(3);
    // The options are of whatever class the step needs, and absent unless a client sent some.
    if (LoaderHasClass(4))
        InitVariantBorlexClass(4);
    InitProperty<TW_PropertyByte>(5);
    InitProperty<TW_PropertyString>(6);
}

void TWClass_BorlexObjectPathItem::SetPathItemOptions(std::unique_ptr<TW_Borlex> options)
{
    if (options)
        SetObject(4, std::move(options));
    else
        FreeObject(4);
}

TBorlexObjectPathItemState TWClass_BorlexObjectPathItem::PathItemState() const
{
    const uint8_t state = GetPVByte(5);
    return state <= cpts_InvalidCreateObjectTemplate ? static_cast<TBorlexObjectPathItemState>(state)
                                                     : cpts_Unknown;
}

void TWClass_BorlexObjectPathItem::SetState(TBorlexObjectPathItemState state, const QString& message)
{
    SetPVByte(5, state);
    SetPVString(6, message);
}

void TWClass_BorlexObjectPathItem::SetStateInvalidClassName()
{
    SetState(cpts_InvalidClassName, LocalizedStringFmt(4697, {BorlexClassName()}));
}

void TWClass_BorlexObjectPathItem::SetStateInvalidChildClassName(const QString& parentClassName)
{
    SetState(cpts_InvalidClassName,
             LocalizedStringFmt(4698, {BorlexClassName(), DisplayClassName(parentClassName)}));
}

void TWClass_BorlexObjectPathItem::SetStateInvalidObjectIdentifier()
{
    SetState(cpts_InvalidObjectIdentifier, LocalizedStringFmt(4699, {BorlexObjectIdentifier()}));
}

void TWClass_BorlexObjectPathItem::SetStateInvalidInsertObject(const QString& parentClassName)
{
    SetState(cpts_InvalidInsertObject,
             LocalizedStringFmt(4700, {BorlexClassName(), DisplayClassName(parentClassName)}));
}

QString TWClass_BorlexObjectPathItem::DisplayClassName(const QString& className)
{
    const qsizetype separator = className.indexOf(u'_');
    return separator < 0 ? QString() : className.mid(separator + 1);
}
