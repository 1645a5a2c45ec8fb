// A 50 MB download from python3's http.server on the loopback interface through the program's
// HTTP client (into memory, as every download is held), beside curl fetching the same address with
// the body discarded (the limit). Wall time, since curl runs as a process of its own; the aim is a
// time within 1.5 times curl's.
//
// Then an automation client's picture request (DATARequest: the request text checked, the layout
// loaded and prepared, a PNG of its page drawn) beside drawing the same PNG of the layout already
// prepared (GetImageData, the limit); the aim is 1.2 times the limit.
//
// Then the layer-query service over 10,000 layer records of 500 boreholes in an SQLite file (the
// records read, each borehole built and classified, the results written into an SQLite table)
// beside classifying the same boreholes already built in memory (SVQ_CalcOperationLayer alone,
// the limit); the aim is 1.5 times the limit.
//
// Then the D-Bus trip of a 1 MB answer on a private bus of the bench's own (dbus-daemon with the
// session configuration of the tests): a client's ProduceData of a 1 MB request that names no
// producer, answered with its kept text (the request quoted, about 1 MB), through the program's
// automation object; beside a minimal service of plain QtDBus on the same bus that answers the same
// call with the text it was sent (the limit). The aim is 1.5 times the limit.
//
// Then 16 threads each asking the portal's request manager for 1,000 portal pages it has cached
// (the request's hash taken, the page found in the cache list and copied), beside 16
// threads each doing 1,000 lookups of the same query text in a QHash under one mutex (the limit).
// Wall time; the aim is 5 times the limit.
#include "BorlexBenchGraphicsApp.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/dbus/TBorlexDBusApplication.h"
#include "automationserver/portal/TW_HTTP_RequestManager.h"
#include "automationserver/portal/web/TBorlexWebRequest.h"
#include "automationserver/portal/web/TBorlexWebResponse.h"
#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_BorlexConfigWebSite.h"
#include "automationserver/service/TW_BorlexConfigWebSites.h"
#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_ServerConfig.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/net/TBorlexHTTP.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "objects/TW_BorlexObject.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/layerqueries/TW_LayerQuerySystemLoader.h"
#include "queries/layerqueries/TW_SVQ_Classifications.h"
#include "queries/layerqueries/TW_SVQ_Definitions.h"
#include "queries/layerqueries/TW_SVQ_Execute.h"
#include "queries/layerqueries/TW_SVQ_Layer.h"
#include "queries/layerqueries/TW_SVQ_LayerQuery.h"
#include "queries/layerqueries/TW_SVQ_Layers.h"
#include "queries/layerqueries/TW_SVQ_Operation.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "BorlexBenchTiming.h"
#include "BorlexEmbeddedTexts.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchAutomationDetail {

// Limit factor for the download part; the other parts have aims of their own. Aims only choose the
// printed verdict and do not affect the exit code.
constexpr double Aim = 1.5;
constexpr double PictureAim = 1.2;
constexpr int PictureRounds = 15;
constexpr int Rounds = 5;
// Has to stay a multiple of the 1 MB block that main writes. With a remainder the file would
// become longer than Size, and the check for exactly Size received bytes would fail.
constexpr qsizetype Size = qsizetype{50} * 1024 * 1024;

// Wall time of one call on the steady clock, which does not jump when the system time is set.
double Seconds(const std::function<void()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A layout of 40 boxes on an A4 page.
std::unique_ptr<TWClass_Graphic> BoxLayout()
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    // Page and box measures are in tenths of a millimetre: 2100 by 2970 is A4 upright.
    layout->Page()->GetPageParams()->SetPageSizeX(2100);
    layout->Page()->GetPageParams()->SetPageSizeY(2970);
    for (int i = 0; i < 40; ++i) {
        auto* box = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        // The boxes fill a grid of five columns and eight rows. Box 7 lies in column 2 and row 1,
        // at 860 and 450. The last one, box 39, ends at 1920 and 2800, still inside the page.
        box->SetElementPosition(100 + (i % 5) * 380, 100 + (i / 5) * 350, 300, 250);
        box->SetExtention();
    }
    return layout;
}

// Compares the full picture request with drawing alone. The request names a file, so the layout is
// saved first, and each request has to load it again, while the limit draws from one copy loaded
// before the rounds.
int PictureRequest(const QString& folder)
{
    const QString file = folder + u"/B.WLO"_s;
    BoxLayout()->SaveToFile(file);
    // Image type 11 and resolution 1000 come back as arguments of GetImageData below. Changing
    // them on one side only would compare two different pictures.
    const QString request = u"[Params]\r\nEXECUTE=ProducePortalImage\r\nLAYOUT="_s + file +
                            u"\r\n[Image]\r\nImageType=11\r\nResolution=1000\r\n"_s;
    auto prepared = TW_Borlex::CreateRoot<TWClass_Graphic>();
    prepared->LoadFromFileExt(file, nullptr);
    std::vector<double> ours;
    std::vector<double> limit;
    qsizetype oursSize = 0;
    qsizetype limitSize = 0;
    BorlexBenchInterleave(
        PictureRounds,
        [&] {
            ours.push_back(Seconds([&] { oursSize = Borlex_COM_Bridge::DATARequest(request).Bytes.size(); }));
        },
        [&] {
            limit.push_back(
                Seconds([&] { limitSize = prepared->GetImageData(QString(), 11, 1000, 70, 1).size(); }));
        });
    // An empty result means that no picture was drawn, and its time would be meaningless. The
    // sizes are those of the last round, and the bridge's kept message gives the reason.
    if (oursSize == 0 || limitSize == 0) {
        std::fprintf(stderr, "bench_automation: no picture (%s)\n",
                     Borlex_COM_Bridge::ExceptionMsg().toLocal8Bit().constData());
        return 1;
    }
    const double o = BorlexBenchMedian(ours);
    const double l = BorlexBenchMedian(limit);
    std::printf(
        "PNG picture request of a layout  ours %8.4f s  prepared %8.4f s  ratio %.2f  aim <= %.1f  %s\n", o,
        l, o / l, PictureAim, BorlexBenchVerdict(o / l <= PictureAim));
    return 0;
}

constexpr double LayerQueryAim = 1.5;
constexpr int LayerQueryRounds = 3;
// 500 boreholes with 20 layers each make the 10,000 records that the printed text names, so that
// text has to follow a change here.
constexpr int Boreholes = 500;
constexpr int LayersPerBorehole = 20;

// A table of the SEP 3 borehole type with the fields of its system table and the further ones.
void AddTable(TWClass_ObjectTypeDefinitions& definitions, const QString& descriptor, uint16_t type,
              const QString& systemName, const QStringList& numbers)
{
    // The borehole type has to be in the definitions before this is called, because the new table
    // is entered into its list of tables at the end. The fields of the system table come first and
    // the extra number fields after them.
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(descriptor);
    structure->Description()->SetDisplayNameCLDefault(descriptor);
    structure->Description()->SetTab_Type(type);
    structure->Description()->SetIsMainTab(type == 1);
    structure->FieldDefs()->AppendFields(*SystemStructures().GetSystemStructure(systemName)->FieldDefs(), {});
    for (const QString& name : numbers)
        structure->FieldDefs()->AddDoubleFieldDef(name, name);
    TWClass_FieldDefs& fields = *structure->FieldDefs();
    // Fields without a long name get their own field name as one; names already present stay.
    for (qsizetype i = 0; i < fields.Count(); ++i)
        if (fields.FieldDef(i)->Field_Long().isEmpty())
            fields.FieldDef(i)->SetField_Long(fields.GetFieldName(i));
    fields.SetFieldCnt();
    definitions.FindObjectType(u"ABDBSEP3"_s)->TableNames()->AddString(descriptor);
}

// Runs a script through the sqlite3 command-line program, which reads it from its standard input.
// False means that the program did not start, did not end within two minutes or reported an error.
bool RunSql(const QString& file, const QString& script)
{
    QProcess sqlite;
    sqlite.start(u"sqlite3"_s, {file});
    sqlite.waitForStarted(10000);
    sqlite.write(script.toUtf8());
    // The closed channel tells sqlite3 that the script is complete. Without it the program would
    // go on waiting for input and the call would run into its timeout.
    sqlite.closeWriteChannel();
    return sqlite.waitForFinished(120000) && sqlite.exitCode() == 0;
}

// The sand share of a layer: coarse (class 1) from 5 on.
double Sand(int borehole, int layer)
{
    // Whole numbers from 0 to 9. Borehole 1 gets 0, 3 and 6 in its first three layers, so the
    // third is the first coarse one. Over 20 layers each digit comes up twice, which gives ten
    // coarse and ten fine layers in every borehole.
    return (borehole * 7 + layer * 3) % 10;
}

// Sets up configuration, object types and layer-query system, writes the query and both databases,
// then compares the service with classification in memory. The order matters: the configuration
// reads the INI file, and the query refers to the object type.
int LayerQueryRequest(const QString& folder)
{
    QFile ini(folder + u"/BORLEX.INI"_s);
    ini.open(QIODevice::WriteOnly);
    ini.write("[Automation]\r\nLayerQueryServer=1\r\n");
    ini.close();
    CreateConfiguration({QString(), folder, false, QString()});
    // The definitions are handed over to the system and from here on reached through it, because
    // the service looks them up there and not in a local variable.
    SetSystemObjectTypeDefinitions(TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>());
    TWClass_ObjectTypeDefinitions& definitions = *SystemObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
    AddTable(definitions, u"S3STAMM"_s, 1, u"LOCHEAD"_s, {});
    AddTable(definitions, u"S3SCHTIT"_s, 2, u"LOCDEPTH"_s, {});
    AddTable(definitions, u"S3GRUNDW"_s, 2, u"LOCDEPTH"_s, {});
    // Only this table gets the field SAND, which the two conditions of the query name and into
    // which the request maps its column of the same name.
    AddTable(definitions, u"S3SCHDAT"_s, 2, u"LOCDEPTH"_s, {u"SAND"_s});
    definitions.CheckObjectTypeStructures();
    RegisterLayerQuerySystemLibraryStep();
    SystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries).Load(QString());

    auto query = TW_Borlex::CreateRoot<TWClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"ABDBSEP3"_s);
    // The two conditions exclude each other and leave no gap: 5 is coarse, 4 is fine. So every
    // layer falls into exactly one class, and the number of results equals the number of records
    // read.
    for (const auto& [name, condition] :
         {std::pair{u"Grob"_s, u"$SAND$ >= 5"_s}, std::pair{u"Fein"_s, u"$SAND$ < 5"_s}}) {
        auto* layer = query->Definitions()->Layers()->AddClassToCollection<TWClass_SVQ_Layer>();
        layer->SetLayerName(name);
        layer->SetLayerDef(condition);
    }
    auto* classes = query->Execute()->Classifications()->AddClassToCollection<TWClass_SVQ_Operation>();
    // The request asks for the operation by this name, so the two texts have to agree.
    classes->SetOperationName(u"Klassen"_s);
    classes->IDs()->AddID(0);
    const QString wlq = folder + u"/SEP3.WLQ"_s;
    // The service loads the query from this file, and so does the limit below; both sides classify
    // with the same stored definition.
    query->SaveToWLQFile(wlq);

    const QString source = folder + u"/source.db"_s;
    const QString destination = folder + u"/destination.db"_s;
    // All inserts stand in one transaction, which spares SQLite a commit for each of the 10,000
    // rows. The depths run from 0.5 to 10 in each borehole.
    QString script =
        u"CREATE TABLE SCHICHTEN (LOCID INTEGER, INTV INTEGER, DEPTH REAL, SAND REAL);\nBEGIN;\n"_s;
    for (int b = 1; b <= Boreholes; ++b)
        for (int l = 1; l <= LayersPerBorehole; ++l)
            script +=
                u"INSERT INTO SCHICHTEN VALUES (%1, 1, %2, %3);\n"_s.arg(b).arg(l * 0.5).arg(Sand(b, l));
    script += u"COMMIT;\n"_s;
    const QString results =
        u"CREATE TABLE ERGEBNIS (ERG_ID TEXT, QUELLE TEXT, BEMERKUNG TEXT, DEPTHFROM REAL, DEPTHTO REAL,"
        u" THICKNESS REAL, RES_ID INTEGER, RES_VALUE REAL, RES_ERR INTEGER, RES_NAME TEXT, RES_EXPR TEXT,"
        u" RES_GUID TEXT, WLQ_NAME TEXT, OP_TYPE INTEGER, OP_ID INTEGER, OP_NAME TEXT, OP_COMMENT TEXT,"
        u" OP_OPT INTEGER, OP_DATE TEXT, OP_TIME TEXT, SAND REAL);\n"_s;
    if (!RunSql(source, script) || !RunSql(destination, results)) {
        std::fprintf(stderr, "bench_automation: sqlite3 could not write the databases\n");
        return 1;
    }
    // The sections name the operation, the source with its SELECT and the destination table with
    // its key field. The rows are sorted by borehole and depth, so the layers of one borehole
    // arrive together and from top to bottom.
    const QString request =
        u"[ZUBAXMethod]\r\nID=1\r\n[ZUBAXExecute]\r\nWLQFileName="_s + wlq +
        u"\r\nOperationType=1\r\nOperationName=Klassen\r\nLocTypeDesc=ABDBSEP3\r\n"
        u"[ZUBAXDataSource]\r\nADOConnection=Provider=OleSQLite.SQLiteSource;Data Source="_s +
        source +
        u"\r\nSQL=SELECT LOCID, INTV, DEPTH, SAND FROM SCHICHTEN ORDER BY LOCID, DEPTH\r\n"
        u"[ZUBAXDataSourceFields]\r\nSAND=K:SAND\r\n"
        u"[ZUBAXDataDestination]\r\nADOConnection=Provider=OleSQLite.SQLiteSource;Data Source="_s +
        destination +
        u"\r\nTable=ERGEBNIS\r\nIDField=ERG_ID\r\nID=B\r\nModul=Bench\r\nUseTransaction=True\r\n"_s;

    // The limit: the same boreholes built beforehand, only classified.
    TWClass_SVQ_LayerQuery& loaded = *SVQ_LoadedLayerQueries().LoadLayerQuery(wlq);
    // The same 500 boreholes as in the source file, built from the same depths and the same Sand
    // values before any timing. Building them inside the rounds would make the limit more than
    // classification.
    std::vector<std::unique_ptr<TWClass_BorlexObject>> objects;
    for (int b = 1; b <= Boreholes; ++b) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_Initialisation(u"ZUBAXQ"_s, 1, definitions, u"ABDBSEP3"_s);
        TWClass_Table& layers = *object->TABLES_TableNeeded(u"S3SCHDAT"_s);
        for (int l = 1; l <= LayersPerBorehole; ++l) {
            TWClass_Record& record = *layers.AppendObjectRecord(false);
            record.SetValue(u"DEPTH"_s, QString::number(l * 0.5));
            record.SetValue(u"SAND"_s, QString::number(Sand(b, l)));
        }
        objects.push_back(std::move(object));
    }
    auto rows = TWClass_Table::CreateFromSystemStructure(u"WLQLAYER"_s);
    std::vector<double> ours;
    std::vector<double> limit;
    QString answer;
    qsizetype limitRows = 0;
    BorlexBenchInterleave(
        LayerQueryRounds,
        [&] {
            // The results of the round before are removed outside the timed call, so the service
            // writes into an empty table each time and the deletion does not count.
            RunSql(destination, u"DELETE FROM ERGEBNIS;"_s);
            ours.push_back(Seconds([&] { answer = Borlex_COM_Bridge::ExecuteZUBAXMethod(request); }));
        },
        [&] {
            limit.push_back(Seconds([&] {
                limitRows = 0;
                for (const auto& object : objects) {
                    // The result table is reused for all boreholes. It is emptied before each one,
                    // because the sum below adds the whole record count; without this the second
                    // borehole would add 40 instead of 20.
                    rows->TableData()->ClearRecords();
                    bool notUnique = false;
                    loaded.SVQ_CalcOperationLayer(
                        *object, TSVQ_Operation::wlqo_class, *object->TABLES_FindTable(u"S3SCHDAT"_s), 1,
                        u"ZUBAXQ"_s, 1, *rows,
                        static_cast<TSVQ_CalculationOptions>(TSVQ_CalculationOption::qlcop_Zubax), notUnique);
                    limitRows += rows->RecordCount();
                }
            }));
        });
    // Both places of the pattern take the same number, so the answer has to report 10,000 records
    // read and 10,000 written. The comparison is on the exact text, and the limit must have
    // produced as many rows.
    const QString expected =
        u"[ResultOK]\r\nInRecordCount=%1\r\nOutRecordCount=%1\r\n"_s.arg(Boreholes * LayersPerBorehole);
    if (answer != expected || limitRows != Boreholes * LayersPerBorehole) {
        std::fprintf(stderr, "bench_automation: the layer-query service answered %s (%lld rows in memory)\n",
                     answer.toLocal8Bit().constData(), static_cast<long long>(limitRows));
        return 1;
    }
    const double o = BorlexBenchMedian(ours);
    const double l = BorlexBenchMedian(limit);
    std::printf(
        "Layer query of 10,000 records     ours %8.3f s  in memory %8.3f s  ratio %.2f  aim <= %.1f  %s\n", o,
        l, o / l, LayerQueryAim, BorlexBenchVerdict(o / l <= LayerQueryAim));
    // The taking down runs against the order of setting up. The boreholes were built on the object
    // type definitions, so they go before those are freed, and the configuration goes last.
    objects.clear();
    SystemLibraryLoader(TSystemLibraryStep::sls_LayerQueries).Free();
    FreeSystemObjectTypeDefinitions();
    FreeConfiguration();
    return 0;
}

constexpr double DBusAim = 1.5;
constexpr int DBusRounds = 15;
// Length of the filler in the request. Both answers contain the request text, so each has to be at
// least this long.
constexpr qsizetype DBusAnswerSize = qsizetype{1024} * 1024;

// The limit's service: ProduceData answers result type 1 and the text it was sent, as the
// program's object answers a request without a producer.
class TEchoObject : public QDBusVirtualObject
{
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Any other call is declined by returning false, and QtDBus then answers the caller with
        // an error.
        if (message.member() != u"ProduceData"_s || message.arguments().size() != 1)
            return false;
        // The three values have the shape the client expects: a type, a flag and the text wrapped
        // in a variant as the third one.
        return connection.send(message.createReply(
            {int32_t{1}, false, QVariant::fromValue(QDBusVariant(message.arguments().at(0).toString()))}));
    }
    QString introspect(const QString&) const override { return QString(); }
};

// The client: blocking calls from a thread of its own over a connection of its own, while the
// main thread serves both objects.
class TDBusClient : public QThread
{
public:
    TDBusClient(const QString& address, const QString& request) : FAddress(address), FRequest(request) {}

    void run() override
    {
        // The connection is opened inside the thread and under a name different from the server's.
        // With the same name Qt would hand back the existing connection, and the messages would
        // not travel over a connection of the client's own.
        QDBusConnection connection = QDBusConnection::connectToBus(FAddress, u"bench-automation-client"_s);
        if (!connection.isConnected()) {
            Failure = connection.lastError().message();
            return;
        }
        // Makes one timed call to the object at the given path. Both sides use the same service,
        // interface and request, so only the answering object differs.
        const auto call = [&](const QString& path, std::vector<double>& times, qsizetype& size) {
            QDBusMessage message = QDBusMessage::createMethodCall(
                TBorlexDBusApplication::ServiceName, path, TBorlexDBusApplication::InterfaceName,
                u"ProduceData"_s);
            message << FRequest;
            times.push_back(Seconds([&] {
                // The thread blocks here for up to 60 seconds, until the event loop of the main
                // thread has let the object answer.
                const QDBusMessage reply = connection.call(message, QDBus::Block, 60000);
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 3) {
                    Failure = reply.errorMessage();
                    // A failed call sets the size to zero, so the later length check catches it
                    // even when the error message is empty.
                    size = 0;
                    return;
                }
                size = reply.arguments().at(2).value<QDBusVariant>().variant().toString().size();
            }));
        };
        BorlexBenchInterleave(
            DBusRounds, [&] { call(TBorlexDBusApplication::ObjectPath, Ours, OursSize); },
            [&] { call(u"/Echo"_s, Limit, LimitSize); });
        // The local handle is replaced by an empty one before the disconnection, because Qt closes
        // the connection only when no copy of it is held any more.
        connection = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(u"bench-automation-client"_s);
    }

    // Written by the client thread and read by the main thread only after wait() has returned, so
    // they need no lock.
    std::vector<double> Ours;
    std::vector<double> Limit;
    qsizetype OursSize = 0;
    qsizetype LimitSize = 0;
    QString Failure;

private:
    QString FAddress;
    QString FRequest;
};

// Starts a private bus, registers the program's object and the echo object on it, and lets a
// client thread call both in turn. The text tables are registered first, because the program's
// answer is built from its stored texts.
int DBusAnswer()
{
    // The kept text is the program's, from the built-in text tables.
    for (const TBorlexEmbeddedTextTable& table : BorlexEmbeddedTextTables())
        RegisterEmbeddedTextTable(table.Name, table.Record);
    InitStringResources();
    TWClass_StringResources::SetUserLanguage(9);
    QProcess daemon;
    // Without forking the daemon stays a child process that can be ended below. It prints its
    // address to standard output, which is how the bench learns where to connect.
    daemon.start(u"dbus-daemon"_s, {u"--config-file="_s + QStringLiteral(BORLEX_DBUS_SESSION_CONF),
                                    u"--nofork"_s, u"--print-address=1"_s});
    if (!daemon.waitForStarted(10000) || !daemon.waitForReadyRead(10000)) {
        std::fprintf(stderr, "bench_automation: dbus-daemon did not start\n");
        return 1;
    }
    // The address ends with a line break that must not become part of it.
    const QString address = QString::fromUtf8(daemon.readLine().trimmed());
    int result = 0;
    {
        QDBusConnection server = QDBusConnection::connectToBus(address, u"bench-automation-server"_s);
        TBorlexDBusApplication application;
        TEchoObject echo;
        if (!server.isConnected() ||
            !server.registerVirtualObject(TBorlexDBusApplication::ObjectPath, &application) ||
            !server.registerVirtualObject(u"/Echo"_s, &echo) ||
            !server.registerService(TBorlexDBusApplication::ServiceName)) {
            std::fprintf(stderr, "bench_automation: the service could not be registered on %s\n",
                         address.toLocal8Bit().constData());
            result = 1;
        } else {
            // A request of about 1 MB without a producer: its kept text quotes it whole.
            const QString request = u"[Params]\r\nData="_s + QString(DBusAnswerSize, u'x') + u"\r\n"_s;
            TDBusClient client(address, request);
            QEventLoop loop;
            // Connected before the thread starts, so that its end cannot be missed and the loop is
            // certain to be left.
            QObject::connect(&client, &QThread::finished, &loop, &QEventLoop::quit);
            client.start();
            // This loop serves the calls. Waiting for the thread without it would leave the
            // client's calls unanswered until they time out.
            loop.exec();
            client.wait();
            if (!client.Failure.isEmpty() || client.OursSize < DBusAnswerSize ||
                client.LimitSize < DBusAnswerSize) {
                std::fprintf(stderr, "bench_automation: the D-Bus answer was short (%lld, %lld): %s\n",
                             static_cast<long long>(client.OursSize), static_cast<long long>(client.LimitSize),
                             client.Failure.toLocal8Bit().constData());
                result = 1;
            } else {
                const double o = BorlexBenchMedian(client.Ours);
                const double l = BorlexBenchMedian(client.Limit);
                std::printf("D-Bus trip of a 1 MB answer      ours %8.4f s  plain QtDBus %8.4f s  ratio %.2f  aim "
                            "<= %.1f  %s\n",
                            o, l, o / l, DBusAim, BorlexBenchVerdict(o / l <= DBusAim));
            }
        }
        // Both objects are local to this block, so they are taken off the bus before they are
        // destroyed. The connection is closed before the daemon is stopped.
        server.unregisterObject(u"/Echo"_s);
        server.unregisterObject(TBorlexDBusApplication::ObjectPath);
        server = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(u"bench-automation-server"_s);
    }
    daemon.terminate();
    daemon.waitForFinished(10000);
    return result;
}

// Wall seconds of 16 threads running the work 1,000 times each.
double ThreadedSeconds(const std::function<void()>& work)
{
    // 16 threads with 1,000 calls make 16,000 calls per measurement. Starting and joining the
    // threads counts on both sides. The threads share one work function, so whatever it touches
    // has to stand parallel use.
    constexpr int Threads = 16;
    constexpr int PerThread = 1000;
    return Seconds([&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t)
            threads.emplace_back([&] {
                for (int i = 0; i < PerThread; ++i)
                    work();
            });
        for (std::thread& thread : threads)
            thread.join();
    });
}

// Fills the portal's page cache with one request and then measures the same request from all
// threads, against a plain hash under a mutex. Success requires that only the first request ran a
// worker.
int CachedPortalGets(const QString& folder)
{
    constexpr double CacheAim = 5.0;
    auto service = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    TWClass_BorlexConfigWebSite* site = service->HTTP_Server()->ServerConfig()->ConfigWebSites()->AddItem();
    site->SetName(u"S"_s);
    site->SetTmpFileFolder(folder);
    TWClass_BorlexConfigWebLayout* layout = site->Layouts()->AddItem();
    // The names S and log are the ones the request address gives for WEBSITE and LAYOUT; with
    // other names the request would not reach this layout.
    layout->SetURLName(u"log"_s);
    layout->SetFileName(folder + u"/log.wlo"_s);
    TWClass_HTTP_RequestManager manager;
    manager.Server = service->HTTP_Server();
    manager.OnPrepareWorker = [](TWClass_HTTP_RequestWorker& worker) { worker.CacheOption = {true, 60, true}; };
    const TBorlexWebRequest request =
        TBorlexWebRequest::FromTarget(u"GET"_s, u"/getportalpage?WEBSITE=S&LAYOUT=log&PageNumber=2"_s, u"h"_s, 80);
    {
        // The untimed first request runs the worker whose page then stays in the cache. Without it
        // the first timed round would include producing the page.
        TBorlexWebResponse response;
        manager.ManageRequest(request, response, hrt_GetPortalPage);
    }
    QHash<QString, QString> pages;
    pages.insert(TBorlexWebRequest::FieldsText(request.QueryFields), u"<html></html>"_s);
    QMutex lock;
    // Counted by 16 threads and therefore atomic. In the limit it also gives the lookup a visible
    // effect.
    std::atomic<qsizetype> found{0};
    std::vector<double> ours;
    std::vector<double> limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            ours.push_back(ThreadedSeconds([&] {
                TBorlexWebResponse response;
                manager.ManageRequest(request, response, hrt_GetPortalPage);
            }));
        },
        [&] {
            limit.push_back(ThreadedSeconds([&] {
                // The key is built anew for each lookup, as a stand-alone request would need it,
                // and before the lock is taken, so the threads hold the mutex only for the search.
                const QString key = TBorlexWebRequest::FieldsText(request.QueryFields);
                QMutexLocker locker(&lock);
                if (pages.contains(key))
                    ++found;
            }));
        });
    // One worker is the one from the request before the rounds. A higher number means that some
    // timed requests produced their page instead of finding it, and the times would not be those
    // of the cache.
    if (manager.WorkersRun() != 1) {
        std::fprintf(stderr, "bench_automation: cached portal pages ran %lld workers\n",
                     static_cast<long long>(manager.WorkersRun()));
        return 1;
    }
    const double o = BorlexBenchMedian(ours);
    const double l = BorlexBenchMedian(limit);
    std::printf("16 x 1,000 cached portal GETs    ours %8.4f s  QHash+mutex %8.4f s  ratio %.2f  aim <= %.1f  %s\n",
                o, l, o / l, CacheAim, BorlexBenchVerdict(o / l <= CacheAim));
    return 0;
}

} // namespace BenchAutomationDetail

using namespace BenchAutomationDetail;

// Runs the parts one after the other and stops with exit code 1 at the first that fails. The
// download comes last and is set up here directly.
int main(int argc, char** argv)
{
    TBorlexBenchGraphicsApp application(argc, argv);
    QTemporaryDir dir;
    if (PictureRequest(dir.path()) != 0)
        return 1;
    if (DBusAnswer() != 0)
        return 1;
    if (CachedPortalGets(dir.path()) != 0)
        return 1;
    {
        // The layer query gets a folder of its own for its INI file, query file and databases,
        // which is removed at the end of the block.
        QTemporaryDir layerQueryDir;
        if (LayerQueryRequest(layerQueryDir.path()) != 0)
            return 1;
    }
    {
        // The file is written in 50 blocks of 1 MB into the folder that the web server will offer.
        // Leaving the block closes it, so it is complete before the server starts.
        QFile file(dir.filePath(u"big.bin"_s));
        file.open(QIODevice::WriteOnly);
        QByteArray block(1024 * 1024, 'x');
        for (qsizetype written = 0; written < Size; written += block.size())
            file.write(block);
    }
    QTcpServer probe;
    // Port 0 lets the system choose a free port. The probe only learns its number and lets it go
    // again, so that the Python server can take it.
    probe.listen(QHostAddress::LocalHost, 0);
    const uint16_t port = probe.serverPort();
    probe.close();
    QProcess server;
    server.start(u"python3"_s, {u"-m"_s, u"http.server"_s, u"--bind"_s, u"127.0.0.1"_s, u"--directory"_s,
                                dir.path(), QString::number(port)});
    bool up = false;
    // The server needs a moment to start. A refused connection fails at once, so 300 tries with
    // pauses of 50 ms give it about 15 seconds.
    for (int i = 0; i < 300 && !up; ++i) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        up = socket.waitForConnected(200);
        if (!up)
            QThread::msleep(50);
    }
    if (!up) {
        std::fprintf(stderr, "bench_automation: python3 -m http.server did not start\n");
        return 1;
    }
    const QString url = u"http://127.0.0.1:%1/big.bin"_s.arg(port);
    std::vector<double> ours;
    std::vector<double> limit;
    qsizetype received = 0;
    bool curlRan = true;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            // Each round starts with an empty byte array, so the growing of the memory is part of
            // the measured download.
            ours.push_back(Seconds([&] {
                QByteArray bytes;
                GlobalHTTPClient().Get(5626, url, bytes);
                received = bytes.size();
            }));
        },
        [&] {
            limit.push_back(Seconds([&] {
                // The start of the curl process lies inside the measured time, as it is part of
                // what this limit costs.
                QProcess curl;
                curl.start(u"curl"_s, {u"-s"_s, u"-o"_s, u"/dev/null"_s, url});
                // The earlier result stands last in the condition, so each curl process is still
                // waited for after a failure, and one failed round keeps the flag false to the
                // end.
                curlRan = curl.waitForFinished(120000) && curl.exitCode() == 0 && curlRan;
            }));
        });
    server.terminate();
    server.waitForFinished(10000);
    // Only the exact size counts as a complete download. It is checked for the last round, while
    // the curl flag covers all rounds.
    if (!curlRan || received != Size) {
        std::fprintf(stderr, "bench_automation: curl failed or the download was short (%lld bytes)\n",
                     static_cast<long long>(received));
        return 1;
    }
    const double o = BorlexBenchMedian(ours);
    const double l = BorlexBenchMedian(limit);
    std::printf("50 MB loopback download          ours %8.3f s  curl %8.3f s  ratio %.2f  aim <= %.1f  %s\n",
                o, l, o / l, Aim, BorlexBenchVerdict(o / l <= Aim));
    return 0;
}
