#include "schema/tables/TW_RecordValue.h"

#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_Property.h"
#include "schema/tables/TW_MesValueExtension.h"

BORLEX_CLASS_IMPL(TWClass_RecordValue, TW_Borlex)

void TWClass_RecordValue::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropFieldIndex);
    InitProperty<TW_PropertyString>(PropValue);
    // Most values have no extension, so it is stored only where there is one.
    if (TW_BorlexLoaded* loaded = LoadedBorlex()) {
        const TW_Object* stored = loaded->FirstItemWithIdent(PropMesValExt);
        if (stored && stored->AsBorlex())
            InitBorlexClass(TWClass_MesValueExtension::StaticClass(), PropMesValExt);
    }
}

TWClass_MesValueExtension* TWClass_RecordValue::MesValExt() const
{
    return ChildAs<TWClass_MesValueExtension>(PropMesValExt);
}

TWClass_MesValueExtension* TWClass_RecordValue::MesValueExtensionNeed()
{
    if (TWClass_MesValueExtension* extension = MesValExt())
        return extension;
    return static_cast<TWClass_MesValueExtension*>(
        SetObject(PropMesValExt, CreateChild<TWClass_MesValueExtension>(this)));
}

void TWClass_RecordValue::MesValueExtensionClear()
{
    FreeObject(PropMesValExt);
}
