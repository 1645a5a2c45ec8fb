#pragma once

#include "schema/objecttypes/TTableTypeSet.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TObjectDatabaseAccess;
class TPJO_Database;
class TPTO_Protokoll;
class TWClass_BorlexObject;
class TWClass_Database;

// One object the run walks over: a query result or the object of an object node. An object id of 0
// or less names no stored object: the step is handed an empty object to fill (an imported row of
// an outside file, whose own key the step keeps in Key).
struct TAgencyExchangeObject
{
    QString ProjectID;
    int32_t ObjectID = 0;
    QString VisName;
    QString Key = QString();
};

// One command's work on one object of the exchange frame. A step is headless: it writes its
// lines into the protocol and never shows a window, so that the lines can be compared as they
// stand.
class TAgencyExchangeStep
{
public:
    virtual ~TAgencyExchangeStep() = default;
    // The caption text number (progress window, protocol title).
    virtual uint16_t CaptionText() const = 0;
    // The table types the source object is loaded with; empty loads every table.
    virtual TTableTypeSet SourceTables() const = 0;
    // The header lines, written before the first object.
    virtual void WriteHeader(TPTO_Protokoll& protocol) = 0;
    // Works on the loaded source object.
    virtual void Run(TWClass_BorlexObject& source, const TAgencyExchangeObject& item,
                     TPTO_Protokoll& protocol) = 0;
    // After the walk, also after a failure.
    virtual void Finish(TPTO_Protokoll& /*protocol*/) {}
};

// The result of a run: the protocol lines, whether the user cancelled, whether an exception ended
// it, and how many objects the step saw.
struct TAgencyRunResult
{
    QStringList Lines;
    bool Cancelled = false;
    bool Failed = false;
    int32_t Processed = 0;
};

// How many rows of a master table hold the key, and the first one's object.
struct TAgencyKeyMatch
{
    int32_t Count = 0;
    QString ProjectID;
    int32_t ObjectID = 0;
};

// The walk of the exchange frame: the objects of a query node (or the one of an object node) are
// loaded from the source database one after the other with the step's table set, the step runs on
// each, and its protocol comes back. Progress with cancel before the next object; an exception
// ends the walk with its lines (last first) in the protocol, and the objects done stay done (each
// object is saved on its own; no transaction spans the run).
class TAgencyExchangeRun
{
public:
    explicit TAgencyExchangeRun(TWClass_Database& source);
    ~TAgencyExchangeRun();

    TWClass_Database& Source() const { return FSource; }
    TObjectDatabaseAccess& SourceAccess() const { return *FSourceAccess; }

    TAgencyRunResult Run(const std::vector<TAgencyExchangeObject>& objects, TAgencyExchangeStep& step);

    // The outcome line, its underline (at most 50 "_") and an empty line.
    static void AddOutcome(TPTO_Protokoll& protocol, const QString& line);
    // The header line "text" + date and time.
    static QString NowText();
    // The rows of the prefixed master table whose field equals the key, the key bound as a value:
    // as a number when numeric (a key that is no number matches nothing), else as text.
    static TAgencyKeyMatch FindByKey(TPJO_Database& database, const QString& masterTable, const QString& field,
                                     const QString& key, bool numeric);

private:
    TWClass_Database& FSource;
    std::unique_ptr<TObjectDatabaseAccess> FSourceAccess;
};
