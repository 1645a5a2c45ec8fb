/*
 * Walks a list of objects and passes each one to a step, which writes what it did into a protocol
 * shared by the whole run. The run looks after loading, progress, cancel and errors, while the
 * step does the work. WriteHeader comes first, then Run object by object, then Finish, which is
 * also reached after a cancel or a caught exception. The static helpers serve the steps, for their
 * protocol lines and for finding a key in a master table.
 */
#include "agency/exchange/TAgencyExchangeRun.h"

#include "database/model/TW_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"

#include <QVariant>

using namespace Qt::StringLiterals;

TAgencyExchangeRun::TAgencyExchangeRun(TWClass_Database& source)
    : FSource(source), FSourceAccess(std::make_unique<TObjectDatabaseAccess>(*source.WDODatabase(), &source))
{
}

TAgencyExchangeRun::~TAgencyExchangeRun() = default;

TAgencyRunResult TAgencyExchangeRun::Run(const std::vector<TAgencyExchangeObject>& objects,
                                         TAgencyExchangeStep& step)
{
    TAgencyRunResult result;
    TPTO_Protokoll protocol;
    // Stands outside the try block: an exception from the header leaves Run and gives no result,
    // unlike one from the walk.
    step.WriteHeader(protocol);
    {
        // The progress window is stopped whatever ends the walk.
        const TProgressActionScope progress(step.CaptionText(), int32_t(objects.size()) + 1, true);
        try {
            for (const TAgencyExchangeObject& item : objects) {
                // Asked before the object is loaded, so a cancel never interrupts an object half
                // way.
                if (UserAbortRequested()) {
                    result.Cancelled = true;
                    break;
                }
                ProgressAction_SetActionTxtInc(item.VisName);
                // A new object for each round, so nothing of the previous one carries over. With
                // an id of 0 or less it reaches the step unfilled.
                auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
                if (item.ObjectID > 0)
                    FSourceAccess->OBJECT_LoadData(*object, item.ProjectID, item.ObjectID, step.SourceTables(),
                                                   {});
                step.Run(*object, item, protocol);
                // Reached only when the step returns: if the third object throws, Processed stays
                // at 2.
                ++result.Processed;
            }
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorMessagesReversed(e, lines);
            for (const QString& line : lines)
                protocol.Add(line);
            result.Failed = true;
        }
    }
    // Called before the lines are copied, so that what the step adds here still reaches the
    // result.
    step.Finish(protocol);
    result.Lines = protocol.Lines();
    return result;
}

void TAgencyExchangeRun::AddOutcome(TPTO_Protokoll& protocol, const QString& line)
{
    protocol.Add(line);
    protocol.AddUnderline(u'_');
    protocol.AddEmptyLine();
}

QString TAgencyExchangeRun::NowText()
{
    return Ext_DateTimeToStrLocal(Ext_NowDateTime());
}

TAgencyKeyMatch TAgencyExchangeRun::FindByKey(TPJO_Database& database, const QString& masterTable,
                                              const QString& field, const QString& key, bool numeric)
{
    TAgencyKeyMatch match;
    QVariant value = key;
    if (numeric) {
        double number = 0.0;
        // A key such as "abc" returns the empty match with Count 0, and no query is sent.
        if (!Ext_TryStrToFloat(key, number))
            return match;
        value = number;
    }
    const QString table = database.WDO_SQLTableName(database.WDO_GetPrefixTabName(masterTable));
    // The fixed order makes the first row the same on each call: for the rows B/2 and A/7 the
    // match names A/7 with Count 2.
    const QList<QStringList> rows = database.WDO_ReadBoundRows(
        u"SELECT PRJ_ID, LOCID FROM "_s + table + u" WHERE "_s + field + u" = ? ORDER BY PRJ_ID, LOCID"_s,
        {value});
    // Counts all rows although only the first one's ids are kept, so that a caller can tell a
    // unique key from an ambiguous one.
    match.Count = int32_t(rows.size());
    if (!rows.isEmpty() && rows.first().size() >= 2) {
        match.ProjectID = rows.first().at(0);
        match.ObjectID = rows.first().at(1).toInt();
    }
    return match;
}
