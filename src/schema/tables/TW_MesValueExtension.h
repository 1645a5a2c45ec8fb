#pragma once

#include "foundation/model/TW_Borlex.h"

class TMEMClass_MesValueExtension;

// The stored form of a measured value's extension: one property per key, the key number as its
// ident (TMesValueExtensionKey); texts as String, MesMethod and QualiFlag as Int32, dates and
// date-times as DateTime.
class TWClass_MesValueExtension : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueExtension)

    void InitProperties() override;

    // Every key's value of the in-memory form into the properties.
    void AssignMEM2ClassItems(const TMEMClass_MesValueExtension& MEMItems);
    // Every property into the in-memory form, written as its setters write it. An empty text, the
    // number 0 and a date that reads as none remove the key's line instead of leaving an empty
    // one, so that an extension reads back with the text it was stored with.
    void AssignClass2MEMItems(TMEMClass_MesValueExtension& MEMItems) const;
};
