/*
 * Keeps a collection of matrix entries and offers it to editors and pick lists. The entry class is
 * named twice, for loading and for the collection options, and both must agree. Item is the
 * checked way to an entry, and GetNameList goes through it.
 */
#include "measurements/model/TW_MesValueMatrixes.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MesValueMatrix.h"

BORLEX_CLASS_IMPL(TWClass_MesValueMatrixes, TW_Borlex)

void TWClass_MesValueMatrixes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesValueMatrix::StaticClass());
}

void TWClass_MesValueMatrixes::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8112;
}

QString TWClass_MesValueMatrixes::GetUserClassName() const
{
    return LocalizedString(7888);
}

void TWClass_MesValueMatrixes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_MesValueMatrix::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

// Checks the range before fetching and the class before casting, so callers get either a real
// matrix entry or null.
TWClass_MesValueMatrix* TWClass_MesValueMatrixes::Item(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MesValueMatrix::StaticClass())
               ? static_cast<TWClass_MesValueMatrix*>(item)
               : nullptr;
}

void TWClass_MesValueMatrixes::GetNameList(TBorlexStringList& list) const
{
    list.Clear();
    list.Add(QString());
    for (qsizetype i = 0; i < Count(); ++i) {
        // An element that Item rejects is left out, so positions in the name list then no longer
        // equal index plus 1.
        if (TWClass_MesValueMatrix* item = Item(i))
            list.AddObject(item->Name(), item);
    }
}
