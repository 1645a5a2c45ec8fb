#pragma once

#include "sql/TSQLDialect.h"

#include <QString>
#include <QStringList>

#include <vector>

class TW_Borlex;
class TWClass_DictionaryRegistration;

// What the dictionaries ask of other subsystems: rows of a database table (database dictionaries),
// the use of dictionaries by measurement data types, and the ground-description configurations
// that register dictionaries of their own. Each subsystem installs its implementation at start-up;
// the base classes are the quiet defaults of runs without it.

// Reading dictionary tables of a project database. Until the connection layer installs its reader
// every read fails cleanly: a database dictionary is then loaded but unusable, its error kept.
class IBorlexDictionaryDatabase
{
public:
    IBorlexDictionaryDatabase() = default;
    virtual ~IBorlexDictionaryDatabase() = default;
    IBorlexDictionaryDatabase(const IBorlexDictionaryDatabase&) = delete;
    IBorlexDictionaryDatabase& operator=(const IBorlexDictionaryDatabase&) = delete;

    // The name of the database (to tell which one a dictionary was read from); empty by default.
    virtual QString DatabaseName(const TW_Borlex* database) const;
    // The SQL dialect of the database's connection.
    virtual TSQLDialect Dialect(const TW_Borlex* database) const;
    // Runs a select whose names are already checked and quoted and returns its rows, each with the
    // selected columns as texts (NULL as an empty text). Raises EBorlexError when it cannot;
    // the default always does, as no connection layer is there.
    virtual std::vector<QStringList> ReadRows(TW_Borlex* database, const QString& statement, int columns);

    static IBorlexDictionaryDatabase& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static IBorlexDictionaryDatabase* Install(IBorlexDictionaryDatabase* hook);
};

// The measurement description's use of dictionaries. Until it exists every dictionary counts as
// needed by some data type, so that nothing is deleted that a data type might use.
class IBorlexDictionaryDataTypeUsage
{
public:
    IBorlexDictionaryDataTypeUsage() = default;
    virtual ~IBorlexDictionaryDataTypeUsage() = default;
    IBorlexDictionaryDataTypeUsage(const IBorlexDictionaryDataTypeUsage&) = delete;
    IBorlexDictionaryDataTypeUsage& operator=(const IBorlexDictionaryDataTypeUsage&) = delete;

    // Some measurement data type needs the dictionary. True by default.
    virtual bool DICT_COMPLEX_NeedDictionary(const QString& descriptor) const;
    // Appends the display name of every data type whose dictionaries hold the descriptor.
    virtual void DICT_COMPLEX_ListOfDatTypesUseDictionary(const QString& descriptor, QStringList& list) const;
    // A dictionary was renamed: the data types bound to the old descriptor are bound to the new one.
    virtual void DICT_ChangeDictionaryItemDescriptor(const QString& oldDescriptor,
                                                     const QString& newDescriptor);

    static IBorlexDictionaryDataTypeUsage& Current();
    static IBorlexDictionaryDataTypeUsage* Install(IBorlexDictionaryDataTypeUsage* hook);
};

// The loaded ground-description configurations, which register dictionaries of their own.
class IBorlexDictionaryGroundDescriptions
{
public:
    IBorlexDictionaryGroundDescriptions() = default;
    virtual ~IBorlexDictionaryGroundDescriptions() = default;
    IBorlexDictionaryGroundDescriptions(const IBorlexDictionaryGroundDescriptions&) = delete;
    IBorlexDictionaryGroundDescriptions& operator=(const IBorlexDictionaryGroundDescriptions&) = delete;

    // Every loaded configuration registers its dictionaries not registered yet. Nothing by default.
    virtual void AddUGLDictionaries(TWClass_DictionaryRegistration& registration) const;
    // The dictionary descriptor of the field of the configuration; false when the configuration is
    // not loaded (it reports that itself) or has no such field. False by default.
    virtual bool GetDictionaryDescriptor(const QString& uglDescriptor, const QString& fieldName,
                                         QString& dictionaryDescriptor) const;

    static IBorlexDictionaryGroundDescriptions& Current();
    static IBorlexDictionaryGroundDescriptions* Install(IBorlexDictionaryGroundDescriptions* hook);
};
