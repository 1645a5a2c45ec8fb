#pragma once

#include "TW_SignRegistriesScope.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"

// What the chart tests share: the reference values of tests/fixtures/charts/ref/hydro.R and the
// charts' hooks installed for one test.

#include "WaterAnalysisStore.h"
#include "MainIniConfiguration.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/hooks/TChartsHooks.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/IBorlexGraphicDataServices.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QImage>
#include <QPainter>

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace ChartTestSupport {

// The free line "Limit" of the series at 12.5, drawn with a pen 3 pixels wide and named "Limit A"
// by its legend macro.
inline TWClass_WDTimeLineSerie* AddLimitLine(TWClass_WDTimeLineSeries& series)
{
    TWClass_WDTimeLineSerie* limit = series.AddSerie(wdtlsFixedLine, QStringLiteral("Limit"));
    auto* fixed = dynamic_cast<TWClass_WDTimeLineFixedLine*>(limit->FixedLine());
    fixed->SetPVReal(TWClass_WDTimeLineFixedLine::PropFixedValue, 12.5);
    fixed->Line()->SetExtendedPen(false);
    fixed->Line()->SetWidth(3);
    limit->LegendMacros()->AddClassToCollection<TWClass_LegendMacro>()->SetMacro(QStringLiteral("Limit A"));
    return limit;
}

// The options a chart is printed with: drawn directly, without a screen buffer.
inline TWL_DrawOptions PrintOptions()
{
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = WLDT_Printer;
    return options;
}

// The eight text columns of a series' points, as the series builders leave them.
inline void PreparePictureColumns(TWClass_Table& pictures)
{
    while (pictures.ReadTableStructure()->FieldDefs()->Count() < 8)
        pictures.TableStructure()->FieldDefs()->AddTextFieldDef(
            QStringLiteral("C") + QString::number(pictures.ReadTableStructure()->FieldDefs()->Count()), 40,
            QString());
}

// What the chart draws on a page of the size in page units, as the recording device lists it.
inline QStringList RecordChart(TWClass_DrawWDChart& chart, int32_t width, int32_t height)
{
    QStringList recording;
    const TWO_System page(0, 0, width, height, 0, 0, width, height, false, UnFit);
    TWO_DeviceContext dc(nullptr, &recording);
    chart.IntDrawToDevice(&dc, nullptr, page, PrintOptions());
    return recording;
}

// The chart printed where it stands on a white raster of a page of the size at 96 dpi.
inline QImage PrintChart(TWClass_DrawWDChart& chart, int32_t width, int32_t height)
{
    QImage image(width * 96 / 254, height * 96 / 254, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, width, height, image.rect());
        TWO_DeviceContext dc(&painter);
        chart.DrawToDevice(&dc, nullptr, world, PrintOptions());
    }
    painter.end();
    return image;
}

// The value hydro.R computed under the name; a name it does not know fails the test.
inline double HydroRef(const QString& name)
{
    static const QHash<QString, double> values = [] {
        QHash<QString, double> result;
        QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/ref/hydro.tsv"));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QStringList cells = in.readLine().split(u'\t');
                if (cells.size() == 2 && !cells[0].startsWith(u'#'))
                    result.insert(cells[0], cells[1].toDouble());
            }
        }
        return result;
    }();
    EXPECT_TRUE(values.contains(name)) << name.toStdString();
    return values.value(name, std::numeric_limits<double>::quiet_NaN());
}

// The rows of a tab-separated fixture, without empty lines and "#" comments.
inline QList<QStringList> TsvRows(const QString& path)
{
    QList<QStringList> rows;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            rows.append(line.split(u'\t'));
    }
    return rows;
}

// The value a reference table of name-value rows holds under the name; a name it does not hold
// fails the test.
inline double ReferenceValue(const QHash<QString, double>& values, const QString& name)
{
    EXPECT_TRUE(values.contains(name)) << name.toStdString();
    return values.value(name, std::numeric_limits<double>::quiet_NaN());
}

inline QHash<QString, double> ReferenceTable(const QString& path)
{
    QHash<QString, double> result;
    for (const QStringList& cells : TsvRows(path))
        if (cells.size() == 2)
            result.insert(cells[0], cells[1].toDouble());
    return result;
}

// The value regr.R (lm(GW ~ P + RIV) on the monthly rows) computed under the name.
inline double RegressionRef(const QString& name)
{
    static const QHash<QString, double> values =
        ReferenceTable(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/ref/regr.tsv"));
    return ReferenceValue(values, name);
}

// The value fits.R (the trend fits of x 1..5, y 2, 4, 5, 4, 5) computed under the name.
inline double FitRef(const QString& name)
{
    static const QHash<QString, double> values =
        ReferenceTable(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/ref/fits.tsv"));
    return ReferenceValue(values, name);
}

// The first line of a tool's output that starts with the text (an ezdxf listing of the blocks of
// a DXF file, one block a line); empty when there is none.
inline QString FirstLineStartingWith(const QString& output, const QString& start)
{
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(start))
            return line;
    return QString();
}

// "NetworkPlenk" switched on for one test, through the main configuration file.
class TPlenkScope
{
public:
    TPlenkScope()
    {
        EXPECT_TRUE(ConfigureFromMainIni(FDir.path(), QStringLiteral("[SpecialFunctions]\nNetworkPlenk=1\n")));
    }
    ~TPlenkScope() { FreeConfiguration(); }
    TPlenkScope(const TPlenkScope&) = delete;
    TPlenkScope& operator=(const TPlenkScope&) = delete;

private:
    QTemporaryDir FDir;
};

class TInstalledChartHooks
{
public:
    TInstalledChartHooks() { TChartsHooks::Install(); }
    ~TInstalledChartHooks() { TChartsHooks::Remove(); }
    TInstalledChartHooks(const TInstalledChartHooks&) = delete;
    TInstalledChartHooks& operator=(const TInstalledChartHooks&) = delete;
};

// The program's loading of measurement data, as the start installs it, for the scope.
struct TProgramDataServices
{
    TProgramDataServices() : Previous(IBorlexGraphicDataServices::Install(nullptr))
    {
        InstallGraphicDataServices();
    }
    ~TProgramDataServices() { IBorlexGraphicDataServices::Install(Previous); }
    TProgramDataServices(const TProgramDataServices&) = delete;
    TProgramDataServices& operator=(const TProgramDataServices&) = delete;
    IBorlexGraphicDataServices* Previous;
};

// The chart hooks, the sign registries and the measurement-data loading of the running program.
struct TProgramChartLoading
{
    TInstalledChartHooks Hooks;
    TW_SignRegistriesScope Registries;
    TProgramDataServices Services;
};

// The sieve curve of G1 (GrainAnalysisG1Text of the grain-size database fixture: 1000 g with
// residues 0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40 g on the sieves 63 to 0.063 mm), the
// smallest grain first as the grain series gives it: diameter, passing percentage, and their
// places on the axes of a new grain-size chart (log10 of 0.001 to 100 mm; 0 to 100 %), worked out
// with python3 as (log10(d) + 3) / 5 and p / 100.
struct TSieveCurvePoint
{
    double Diameter, Passing, X, Y;
};
inline constexpr TSieveCurvePoint G1SieveCurve[] = {
    {0.063, 3, 0.359868, 0.030000},  {0.125, 7, 0.419382, 0.070000}, {0.25, 15, 0.479588, 0.150000},
    {0.5, 30, 0.539794, 0.300000},   {1, 50, 0.600000, 0.500000},    {2, 65, 0.660206, 0.650000},
    {4, 77, 0.720412, 0.770000},     {8, 87, 0.780618, 0.870000},    {16, 95, 0.840824, 0.950000},
    {31.5, 100, 0.899662, 1.000000}, {63, 100, 0.959868, 1.000000},
};

// W1 of hydro.R in mg/l, by the fields of the default library's water analysis.
inline const QList<std::pair<QString, QString>>& W1Analysis()
{
    return WaterAnalysisStore::W1Analysis();
}

// The parameters of an ion diagram read the default library's water analysis ("WAN:").
inline void UseWaterAnalysisFields(TWClass_DiagParams& params)
{
    for (qsizetype i = 0; i < params.Count(); ++i) {
        TWClass_DiagParam* item = params.Param(i);
        item->SetParameterName(item->ParameterName().replace(QStringLiteral("WAS:"), QStringLiteral("WAN:")));
    }
}

} // namespace ChartTestSupport
