// A statistic report of ten parameters over 50,000 samples of one measuring point (500,000
// values), over the whole period: the measurement data list's summary of the loaded values, the
// values collected per parameter, and count, mean, minimum and maximum with their dates, median,
// standard deviation, variance and sum written as the report's result rows. The simplest program
// doing the same work is the limit: a plain loop over the same value texts that reads them as
// numbers and computes the sums, sorts for the median and keeps the extremes' dates.
// Printed: the ratio ours / limit (median of interleaved rounds, processor time), aim at 3x or
// less.
#include "MesdataListTestSupport.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "reports/calculated/TW_ReportStat.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include "BorlexBenchMain.h"
#include "BorlexBenchTiming.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchStatisticReportsDetail {

constexpr int Samples = 50'000;
constexpr int Parameters = 10;
constexpr int Rounds = 5;
constexpr double Aim = 3.0;
const QString Point = u"PRJ0010042BOH000"_s;

QString ParameterName(int p)
{
    return u"P"_s + QString::number(p);
}

QString ValueText(int sample, int p)
{
    return QString::number(0.5 + ((sample * 7919 + p * 104729) % 100000) / 1000.0, 'f', 3);
}

QString DateText(int sample)
{
    return Ext_DateToStrDMY(Ext_StrToDateDMY(u"01.01.1990"_s) + sample / 4);
}

struct TLimitResult
{
    int Count = 0;
    double Mean = 0, Min = 0, Max = 0, Median = 0, StdDev = 0, Variance = 0, Sum = 0;
    QString MinDate, MaxDate;
};

// The plain loop: every parameter's texts read as numbers with their dates, then the figures.
std::vector<TLimitResult> PlainStatistic(const std::vector<std::vector<QString>>& values,
                                         const std::vector<QString>& dates)
{
    std::vector<TLimitResult> results(Parameters);
    std::vector<double> numbers;
    numbers.reserve(Samples);
    for (int p = 0; p < Parameters; ++p) {
        numbers.clear();
        TLimitResult& result = results[size_t(p)];
        for (int s = 0; s < Samples; ++s) {
            double value = 0;
            if (!Ext_TryStrToFloat(values[size_t(p)][size_t(s)], value))
                continue;
            if (numbers.empty() || value < result.Min) {
                result.Min = value;
                result.MinDate = dates[size_t(s)];
            }
            if (numbers.empty() || value > result.Max) {
                result.Max = value;
                result.MaxDate = dates[size_t(s)];
            }
            result.Sum += value;
            numbers.push_back(value);
        }
        const size_t n = numbers.size();
        result.Count = int(n);
        result.Mean = result.Sum / double(n);
        double squares = 0;
        for (const double value : numbers)
            squares += (value - result.Mean) * (value - result.Mean);
        result.Variance = squares / double(n - 1);
        result.StdDev = std::sqrt(result.Variance);
        std::sort(numbers.begin(), numbers.end());
        result.Median = n % 2 ? numbers[n / 2] : (numbers[n / 2 - 1] + numbers[n / 2]) / 2.0;
    }
    return results;
}

} // namespace BenchStatisticReportsDetail

int main(int argc, char** argv)
{
    using namespace BenchStatisticReportsDetail;
    using namespace MesdataListTestSupport;
    BorlexBenchKeepFreedMemory();
    QCoreApplication application(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());

    QStringList names;
    for (int p = 0; p < Parameters; ++p)
        names.append(ParameterName(p));
    std::unique_ptr<TWClass_MeasurementDescription> description = NewDescription();
    const TWClass_MeasurementDataType& water = *AddDataType(*description, u"WAN"_s, names);
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->AssignClass(description.get());
    SetSystemMeasurementDescription(std::move(system));
    auto list = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    list->InitalizeMeasurementDescription(*description, QString());

    std::vector<std::vector<QString>> values(Parameters, std::vector<QString>(Samples));
    std::vector<QString> dates(Samples);
    for (int s = 0; s < Samples; ++s) {
        dates[size_t(s)] = DateText(s);
        QList<std::pair<QString, QString>> row;
        for (int p = 0; p < Parameters; ++p) {
            values[size_t(p)][size_t(s)] = ValueText(s, p);
            row.append({names[p], values[size_t(p)][size_t(s)]});
        }
        AddLoaded(*list, water, Point, u"S"_s + QString::number(s), dates[size_t(s)], row);
    }
    auto statistic = TW_Borlex::CreateRoot<TWClass_ReportStat>();
    statistic->SetParameterSourceType(pms_Manuell);
    for (const QString& name : names)
        statistic->ManuellParams()->AddParam(u"WAN:"_s + name);

    int rows = 0;
    QString oursMean;
    std::vector<TLimitResult> limitResults;
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            BorlexBenchSettleFreedMemory();
            ours.Add(BorlexBenchMeasure([&] {
                auto result = TW_Borlex::CreateRoot<TWClass_Table>();
                list->CalcStatistic(nullptr, 1, {Point}, {u"WAN"_s}, nullptr, QString(), *statistic, *result);
                rows = result->RecordCount();
                const qsizetype mean =
                    result->ReadTableStructure()->FieldDefs()->FindFieldIndex(u"%MESPARAMMID"_s);
                oursMean = rows > 0 && mean >= 0 ? result->GetRecord(0)->GetValue(mean) : QString();
            }));
        },
        [&] {
            BorlexBenchSettleFreedMemory();
            limit.Add(BorlexBenchMeasure([&] { limitResults = PlainStatistic(values, dates); }));
        });
    std::printf("%d samples x %d parameters; %d result rows, mean of P0 %s (plain loop %.4f, median %.4f)\n",
                Samples, Parameters, rows, qPrintable(oursMean),
                limitResults.empty() ? 0.0 : limitResults[0].Mean,
                limitResults.empty() ? 0.0 : limitResults[0].Median);
    BorlexBenchPrintCost("statistic of 10 parameters over 50,000 samples", ours, limit, "run", Aim);
    return rows == Parameters ? 0 : 1;
}
