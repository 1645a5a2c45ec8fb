#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TPJO_Database;
class TWClass_Database;
class TWClass_Dictionary;
class TWClass_FieldDefs;
class TWClass_Table;
class TW_Borlex;

// One row of the agency's project list as the databases tree shows it.
struct TMIRDProjectEntry
{
    int32_t Number = 0;
    QString Name;
    // 0: the project's object list may be edited and the project deleted.
    int32_t Option = 1;
    bool operator==(const TMIRDProjectEntry& other) const = default;
};

// One object of a project's working list: the object and the agency's investigation number.
struct TMIRDProjectObject
{
    QString ProjectID;
    int32_t ObjectID = 0;
    QString Name;
    int32_t AufID = 0;
};

// What the create window hands over: the texts as entered, the institution and the five profile
// parameters as the long texts of their dictionaries (empty: none).
struct TMIRDProjectInput
{
    QString Name;
    QString Content;
    QString Author;
    QDate Date;
    QString Institution;
    QStringList Parameters;
};

// The field a refused creation points at: the window shows the message and focuses it.
enum class TMIRDProjectField : uint8_t
{
    None,
    Name,
    Institution,
    Parameter1,
    Parameter2,
    Parameter3,
    Parameter4,
    Parameter5,
};

struct TMIRDCreateResult
{
    // 0 when refused.
    int32_t Number = 0;
    TMIRDProjectField Refused = TMIRDProjectField::None;
    // The message and its caption for the refused field.
    QString Message;
    QString Caption;
};

// The agency's own project administration of a one-table-set database whose project list is
// <prefix>_MIRD_PRJ: projects are rows of PROJEKTE, their objects rows of PROJ_AUF by the
// objects' investigation numbers. The list and its object view are the database's and only read.
// Every value reaches the database as a bound value.
class TMIRDProjects
{
public:
    explicit TMIRDProjects(TPJO_Database& database);
    ~TMIRDProjects();

    static constexpr int32_t FirstProjectNumber = 10000;

    // The option of a listed project: its fourth column above 9999, else 1 (never editable).
    static int32_t OptionValue(int32_t number, int32_t fourthColumn);
    static bool Editable(int32_t option) { return option == 0; }
    // The field lists PROJEKTE and PROJ_AUF are checked or created from.
    static void ProjectFields(TWClass_FieldDefs& fields);
    static void ObjectFields(TWClass_FieldDefs& fields);

    // Profile parameters only where the owner of new objects is the owner of system queries.
    bool ParametersAllowed() const;
    QString ObjectOwner() const;
    QString ParameterTable() const;
    QString ObjectView() const;

    // The rows of <prefix>_MIRD_PRJ of the owner of new objects or of "ALLUSERS", by PBEZ.
    QList<TMIRDProjectEntry> ListProjects();

    void CheckProjectTable();
    void CheckObjectTable();
    // The highest PNR + 1, at least 10000.
    int32_t NextProjectNumber();
    // Checks the input against the dictionaries (none: no codes at all), then writes the
    // PROJEKTE row. A refusal writes nothing.
    TMIRDCreateResult Create(const TMIRDProjectInput& input, const TWClass_Dictionary* institutions,
                             const TWClass_Dictionary* parameters);

    // The objects of the project's view (AufID from AUF_ID_NR).
    QList<TMIRDProjectObject> ReadObjects(int32_t number);
    // Appends the object unless listed (same project and object) or without an AUF_ID (0).
    static bool AddObject(QList<TMIRDProjectObject>& list, const TMIRDProjectObject& object);
    // The master-data field AUF_ID of the object of the registered database; 0 when it has none.
    static int32_t ObjectAufID(TWClass_Database& database, const QString& projectID, int32_t objectID);
    // The project's PROJ_AUF rows become the list's, as one unit of work.
    void ApplyObjects(int32_t number, const QList<TMIRDProjectObject>& list);
    // The project's PROJ_AUF rows, then its PROJEKTE row, as one unit of work.
    void Delete(int32_t number);

private:
    void DeleteRows(const QString& tableName, const QString& keyField, int32_t number);

    TPJO_Database& FDatabase;
};
