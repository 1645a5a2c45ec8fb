#pragma once

// The log-print benchmarks' common ground: the program with its system library, layouts and a
// registered SQLite database of fixture boreholes stored as the log tests store them; boreholes
// of B1's shape; and the limit, the calculated pages recorded once as pictures and replayed into
// a bare QPdfWriter.
#include "BoreholeLogStore.h"
#include "BorlexBenchDatabases.h"
#include "BorlexBenchObjects.h"
#include "BorlexBenchPdfReplay.h"
#include "BorlexBenchTiming.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Databases.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/symbols/TW_GraphicsStartup.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace BorlexBenchLogPdf {

using LayerColumnFixture::TFixtureBorehole;

// B1's shape: the head, five layers to 10 m, four samples, casing 0-6 m and screen 6-9 m.
inline TFixtureBorehole B1Shape(int number)
{
    using namespace Qt::StringLiterals;
    TFixtureBorehole b;
    b.Name = u"B"_s + QString::number(number);
    b.Title = u"B "_s + QString::number(number);
    b.Elevation = 45.30;
    b.East = u"500000.000"_s;
    b.North = u"5800000.000"_s;
    b.FinalDepth = u"10.00"_s;
    b.GwFirst = u"3.20"_s;
    b.Layers = {{0.30, u"Mu"_s, u"br"_s, QString()},
                {2.10, u"fS,u"_s, u"hbr"_s, QString()},
                {4.80, u"G,s"_s, u"gr"_s, QString()},
                {7.50, u"U,t"_s, u"gb"_s, u"stf"_s},
                {10.00, u"T"_s, u"gr"_s, u"hfst"_s}};
    b.Samples = {{u"BP1"_s, u"0.80"_s, u"1.00"_s},
                 {u"BP2"_s, u"2.80"_s, u"3.00"_s},
                 {u"BP3"_s, u"5.00"_s, u"5.20"_s},
                 {u"BP4"_s, u"8.50"_s, u"8.70"_s}};
    b.WellParts = {{u"casing"_s, u"0.00"_s, u"6.00"_s}, {u"screen"_s, u"6.00"_s, u"9.00"_s}};
    return b;
}

// A query result of the one stored borehole.
inline std::unique_ptr<TWClass_WQResult> OneObject(int number)
{
    using namespace Qt::StringLiterals;
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(BoreholeLogStore::Project(), number,
                                         u"B "_s + QString::number(number));
    result->CheckAddProject(BoreholeLogStore::Project(), u"One"_s);
    return result;
}

// The limit's pictures: every page of every result as it was calculated, recorded once in page
// units.
inline std::vector<std::unique_ptr<QPicture>>
RecordPages(TWClass_Graphic& layout, const std::vector<std::unique_ptr<TWClass_WQResult>>& results)
{
    std::vector<std::unique_ptr<QPicture>> pictures;
    const uint8_t options = TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_DrawAll) |
                            TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF);
    for (const auto& result : results) {
        layout.SetQueryResultToLayout(result.get());
        layout.SetGRLPagesC();
        const int32_t pages = std::max(layout.Page()->PageInformation.PageCount, 1);
        for (int32_t page = 1; page <= pages; ++page) {
            layout.SetActiveGraphPage(page);
            pictures.push_back(layout.GetMetaFile(options, 0));
        }
        layout.SetActiveGraphPage(1);
    }
    return pictures;
}

// The limit: the recorded pages replayed into a bare QPdfWriter of A4 pages; the PDF's size (its
// bytes into pdf where one is given).
inline size_t ReplayPdf(const std::vector<std::unique_ptr<QPicture>>& pictures, QByteArray* pdf = nullptr)
{
    return BorlexBenchReplayPdf(pictures, pdf);
}

// The interleaved rounds of a print against the replay of its recorded pages: ours (calculation
// and drawing), the limit and the calculation alone, with the sizes of the last PDFs.
struct TPrintRounds
{
    TBenchSide Ours;
    TBenchSide Limit;
    TBenchSide Calculation;
    size_t OursBytes = 0;
    size_t LimitBytes = 0;
};

inline TPrintRounds MeasurePrintRounds(int rounds, const std::function<size_t()>& print,
                                       const std::vector<std::unique_ptr<QPicture>>& pictures,
                                       const std::function<void()>& calculate)
{
    TPrintRounds r;
    for (int round = 0; round < rounds; ++round)
        BorlexBenchRotate(
            round, {[&] { r.Ours.Add(BorlexBenchMeasure([&] { r.OursBytes = print(); })); },
                    [&] { r.Limit.Add(BorlexBenchMeasure([&] { r.LimitBytes = ReplayPdf(pictures); })); },
                    [&] { r.Calculation.Add(BorlexBenchMeasure(calculate)); }});
    return r;
}

// The program as the log prints run in it: the system library and layouts in a temporary folder,
// the boreholes stored as objects 1, 2 ... of a registered SQLite database "One". The boreholes
// are stored by `store`; the object type may be adjusted before it is registered.
class TLogBenchProgram
{
public:
    using TStore = std::function<void(TObjectDatabaseAccess&)>;
    // A store that also reads the installed system library (its folder, with a trailing "/").
    using TStoreWithLibrary = std::function<void(TObjectDatabaseAccess&, const QString&)>;
    using TAdjustType = std::function<void(TWClass_ObjectTypeDefinitions&)>;

    explicit TLogBenchProgram(const TStore& store, const TAdjustType& adjustType = {})
        : TLogBenchProgram(
              TStoreWithLibrary([store](TObjectDatabaseAccess& access, const QString&) { store(access); }),
              adjustType)
    {
    }

    explicit TLogBenchProgram(const TStoreWithLibrary& store, const TAdjustType& adjustType = {})
    {
        using namespace Qt::StringLiterals;
        BorlexBenchObjects::PrepareProgram();
        const QString syslib = FDir.filePath(u"SYSLIB/"_s);
        InstallDefaultSystemLibrary(syslib);
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
        TW_GraphicsStartup::InitRegistries(syslib);
        LoadDictionaryRegistration(syslib);
        InstallDefaultSystemLayouts(FDir.filePath(u"LAYOUTS"_s));
        const TBenchBackend backend = BenchSQLiteBackend(FDir.filePath(u"bench.db"_s));
        {
            TPJO_Database database(FDC_DataBase, u"Bench"_s);
            database.WDO_OpenConnection(backend.ConnectionString, QString(), true);
            BoreholeLogStore::PrepareBoreholeDatabase(database, adjustType);
            TObjectDatabaseAccess access(database);
            store(access, syslib);
        }
        QFile write(FDir.filePath(u"BORLEX.INI"_s));
        write.open(QIODevice::WriteOnly);
        write.write(
            (u"[SystemDataBases]\n1=One\n[One]\nFireDACConnection="_s + backend.ConnectionString + u"\n"_s)
                .toUtf8());
        write.close();
        CreateConfiguration({QString(), FDir.path(), false, QString()});
        RefreshConfigDatabase();
        CreateBorlexApplication().Databases()->InitConfigDataBases();
    }
    ~TLogBenchProgram()
    {
        FreeBorlexApplication();
        FreeConfiguration();
        FreeDictionaryRegistration();
        TW_GraphicsStartup::DoneRegistries();
    }
    TLogBenchProgram(const TLogBenchProgram&) = delete;
    TLogBenchProgram& operator=(const TLogBenchProgram&) = delete;

    // The installed default borehole-log layout.
    QString LayoutFile() const { return LayoutFile(QStringLiteral("BOREHOLE_LOG.WLO")); }
    // An installed default layout by its file name.
    QString LayoutFile(const QString& name) const { return FDir.filePath(QStringLiteral("LAYOUTS/") + name); }

private:
    QTemporaryDir FDir;
};

// Stores the borehole as object `number`; raises when the save failed.
inline void StoreOrThrow(TObjectDatabaseAccess& access, int32_t number, const TFixtureBorehole& borehole)
{
    if (!BoreholeLogStore::StoreFixtureBorehole(access, number, borehole))
        throw std::runtime_error("a borehole was not stored");
}

} // namespace BorlexBenchLogPdf
