#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/objecttypes/TTableTypeSet.h"

#include <QString>

#include <cstdint>

class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_LoadedBorlexObject;
class TWClass_ProjectParams;

// Location objects read from a database once and then found again by project id and object
// number; the list frees the objects its entries own.
class TWClass_LoadedBorlexObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LoadedBorlexObjects)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_LoadedBorlexObject* LoadedBorlexObject(qsizetype index) const;
    // Appends an entry for the object; it owns the object when holdBorlexObjectInstance is set.
    TWClass_LoadedBorlexObject* AddLoadedBorlexObject(TWClass_BorlexObject* borlexObject,
                                                      bool prepareObjectForGraphic, const QString& unitSystem,
                                                      bool holdBorlexObjectInstance);
    // Reads the object of the project (without its data sequences) for drawing; the cached
    // project of the database takes the project's name, alias, author and date. Failures pass on
    // and add nothing.
    TWClass_LoadedBorlexObject* LoadBorlexObjectToGraphic(TWClass_Database& database,
                                                          const TWClass_ProjectParams& projectParams,
                                                          int32_t objectID, const QString& unitSystem);
    // By an id that starts with the project id (6 characters) and the object number (4 digits);
    // none when the id does not split or the number is 0. Project ids compare exactly.
    TWClass_LoadedBorlexObject* FindLBorlexObject(const QString& svObjectID) const;
    TWClass_LoadedBorlexObject* FindLBorlexObject(const QString& prjID, int32_t locID) const;
    // Frees the entry (and the object when the entry owns it); nothing when there is none.
    void RemoveBorlexObject(const QString& prjID, int32_t locID);
    // The object of the id, read from the database with the tables of loadTabs (all when empty,
    // never the data sequences) the first time and kept; none when the id does not split.
    // Failures pass on and add nothing.
    TWClass_BorlexObject* FormelBorlexObjectNeeded(TPJO_Database& database, const QString& svObjectID,
                                                   const TTableTypeSet& loadTabs);
};
