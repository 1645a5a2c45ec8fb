#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TObjectDatabaseAccess;
class TW_Borlex;

// The analysis objects of the Torvid foundation and ground-mass analysis: location objects of
// ordinary object types whose table "W1GROOPT" carries a GUID and an option number.
class TTorvidObjects
{
public:
    explicit TTorvidObjects(TObjectDatabaseAccess& access);

    // The objects of the type (ordered by LONGNAME): of the project, or, with a GUID, of that GUID
    // in any project; with an option other than 0 only those of the option. With objectsInResult
    // the loaded location objects go into the collection, else copies of the persistent objects
    // their class tables hold. Nothing for an object type the database does not know.
    void TORVID_ReadObjects(const QString& projectID, const QString& objectType, bool objectsInResult,
                            const QString& objectGUID, int32_t torvidOption,
                            std::vector<std::unique_ptr<TW_Borlex>>& collection);
    // Some analysis object carries the GUID.
    bool TORVID_HasResultObject(const QString& resultGUID);

private:
    TObjectDatabaseAccess& FAccess;
};
