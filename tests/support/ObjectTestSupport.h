#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_BorlexObject;
class TWClass_ObjectTypeDefinitions;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TPJO_Database;

// The project, made by its user "anna" and named "Site " and its id.
void AddTestProject(TPJO_Database& database, const QString& projectID, uint32_t options = 0);
// A structure of the object type with the fields of the system structure and further text fields
// of 40 characters, each field with a long name (its name where it has none), so that the type
// reads back from a database; a table of type 1 is the main master-data table.
TWClass_TableStructure* AddObjectTestTable(TWClass_ObjectTypeDefinitions& definitions,
                                           const QString& objectType, const QString& descriptor,
                                           uint16_t tableType, const QString& systemName,
                                           const QString& invType, const QStringList& extraFields = {});
// A borehole "BOREHOLE" of project PRJ001, location 42: master data BHHEAD (with LONGNAME, unless
// left out), layers BHLAYER, samples BHSAMPLE, filters BHFILTER, pipes BHPIPES; checked.
std::unique_ptr<TWClass_BorlexObject> TestBorehole(bool withMaster = true);
// A sounding "CPT" of project PRJ001, location 42: master data SHEAD, the data-sequence registry
// SREG (10, with PARDESC) and data SDATA (11); checked, temporary tables prepared.
std::unique_ptr<TWClass_BorlexObject> TestSounding();
// A new record with the values from field 0 on (empty texts left out).
TWClass_Record* AddTestRecord(TWClass_Table& table, const QStringList& values);

// A fixture object type installed in the system library for the lifetime of the scope, so that
// registering it in a project offers no installation; a library type of the same name gives way
// to it and comes back afterwards.
class TInstalledFixtureType
{
public:
    TInstalledFixtureType(const TWClass_ObjectTypeDefinitions& source, const QString& objectType);
    ~TInstalledFixtureType();
    TInstalledFixtureType(const TInstalledFixtureType&) = delete;
    TInstalledFixtureType& operator=(const TInstalledFixtureType&) = delete;

private:
    QString FObjectType;
    // The system library's own type of the name, taken out while the fixture's stands in for it.
    std::unique_ptr<TWClass_ObjectTypeDefinitions> FLibraryType;
};
