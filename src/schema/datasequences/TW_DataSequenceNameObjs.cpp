/*
 * Keeps a typed collection of data-sequence names and finds display names in it. The item class is
 * loaded in InitProperties and named again in the collection options, so both places have to
 * agree. Lookups go through NameObj, which turns an index into a typed entry or null, and the
 * editing buttons depend on a switch in the system configuration.
 */
#include "schema/datasequences/TW_DataSequenceNameObjs.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/datasequences/TW_DataSequenceNameObj.h"

BORLEX_CLASS_IMPL(TWClass_DataSequenceNameObjs, TW_Borlex)

namespace TWDataSequenceNameObjsDetail {

// False as long as the configuration or its system part does not exist; the list then hides its
// buttons.
bool SystemDefinitionsEditable()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
}

} // namespace TWDataSequenceNameObjsDetail

void TWClass_DataSequenceNameObjs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DataSequenceNameObj::StaticClass());
}

void TWClass_DataSequenceNameObjs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    if (TWDataSequenceNameObjsDetail::SystemDefinitionsEditable()) {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
        options.CollectionFrameButton =
            TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete;
    } else {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    }
    options.CollectionClass = &TWClass_DataSequenceNameObj::StaticClass();
    options.MinItemCount = 0;
}

void TWClass_DataSequenceNameObjs::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                    TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

QString TWClass_DataSequenceNameObjs::GetUserClassName() const
{
    return LocalizedString(8701);
}

TWClass_DataSequenceNameObj* TWClass_DataSequenceNameObjs::NameObj(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // The class check has to come before the static_cast, which verifies nothing itself; a missing
    // item or one of another class gives null.
    return item && item->InheritsFrom(TWClass_DataSequenceNameObj::StaticClass())
               ? static_cast<TWClass_DataSequenceNameObj*>(item)
               : nullptr;
}

QString TWClass_DataSequenceNameObjs::GetDisplayName(const QString& simpleSNDName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_DataSequenceNameObj* name = NameObj(i);
        // The first match ends the search even when its display name is empty, so a later
        // duplicate is not consulted.
        if (name && name->SNDName().compare(simpleSNDName, Qt::CaseInsensitive) == 0)
            return name->DisplayName();
    }
    return QString();
}
