// The conversion of SEP1 boreholes into objects of the current standard: 200 boreholes of 50
// layers each through the object converter (master data, groundwater, layer descriptions with
// their versions, titles, sub-layers, messages and protocol), against the simplest correct program
// for the same texts: the two passes of the layer converter over the layers' field texts alone,
// in the same order, without tables or records. Prints both times and their ratio, with "NOT MET"
// where the aim is not reached.
#include "BorlexBenchTiming.h"
#include "Sep3ConversionObjects.h"
#include "Sep3FixtureDictionaries.h"

#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TSEP3TreeConverter.h"
#include "import/conversion/TW_BorlexObjectConverter.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// With 50 layers each, one measurement of either side covers 10,000 layers.
constexpr int Objects = 200;
constexpr int Layers = 50;
constexpr int Rounds = 2;
constexpr double Aim = 1.5;

// Layer texts: stratigraphy, petrography, genesis, colour, additional information.
const QStringList Samples[] = {
    {u"qh"_s, u"Lc"_s, u"bo"_s, u"br"_s, u"Wu"_s},
    {u"qh"_s, u"U(s)"_s, u"fl"_s, u"gr"_s, QString()},
    {u"qp"_s, u"G,lg,S"_s, u"fl"_s, u"gr"_s, u"ho"_s},
    {u"qp"_s, u"S(g)"_s, u"gl"_s, u"br"_s, u"gw(3.2),ho"_s},
    {u"qp"_s, u"fS,mS-T,u(t)"_s, QString(), u"br"_s, QString()},
};

// Builds one borehole whose layers cycle through the samples. The number goes into the object and
// its long name, so the boreholes differ there while their layer texts are all alike.
std::unique_ptr<TWClass_BorlexObject> Borehole(int number)
{
    QStringList columns{u"DEPTH"_s};
    // The first five layer fields must stand in the order of the sample columns, because each row
    // below is the depth followed by the five sample texts.
    columns.append(Sep1LayerFields().mid(0, 5));
    QList<QStringList> rows;
    // Depths grow in steps of 0.5 from 0.5 for the first layer to 25 for the fiftieth.
    for (int i = 0; i < Layers; ++i)
        rows.append(QStringList{QString::number(0.5 * (i + 1))} + Samples[i % std::size(Samples)]);
    auto object = Sep1Borehole(number, columns, rows);
    object->TABLES_FindTable(u"TRMSTDT1"_s)
        ->GetRecord(0)
        ->SetValue(u"LONGNAME"_s, u"Bohrung "_s + QString::number(number));
    return object;
}

} // namespace

int main()
{
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    TSep3FixtureDictionaries lists;
    TDictionaryObjectServices services;
    // Declared after the services it refers to, so it is destroyed before them.
    TObjectDictionaryServicesScope servicesScope(services);
    auto options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    options->SetExtractErrata(true);
    options->SetExtractSublayers(true);
    // No dictionary is added to these rules. Both sides receive the same rules and options, so
    // neither gains from a different setup.
    auto rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

    // Built ahead of the measurements, so the cost of building stays out of the times. Every round
    // converts these same objects again.
    std::vector<std::unique_ptr<TWClass_BorlexObject>> boreholes;
    for (int i = 0; i < Objects; ++i)
        boreholes.push_back(Borehole(i + 1));
    // The same texts as the converter sees them: the groundwater entries are out of the layers.
    std::vector<QStringList> texts;
    for (int i = 0; i < Layers; ++i) {
        QStringList sample = Samples[i % std::size(Samples)];
        // Applies to the fourth sample alone, so to layers 3, 8, ..., 48 counted from 0, which is
        // 10 of the 50. An empty text does not start with the prefix and stays as it is.
        if (sample[4].startsWith(u"gw"_s))
            sample[4] = u"ho"_s;
        texts.push_back(sample);
    }

    // The two sums have different units, records here and characters for the limit. They are
    // tested for zero at the end and never compared with each other.
    qsizetype ours = 0;
    qsizetype plain = 0;
    TLayerStatistic statistic;
    QStringList protocol;
    TBenchSide oursSide;
    TBenchSide limitSide;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            oursSide.Add(BorlexBenchMeasure([&] {
                             for (const auto& borehole : boreholes) {
                                 // Each borehole gets a fresh target object, so the record count
                                 // below belongs to this borehole, and creating and destroying the
                                 // target is part of the measured time.
                                 auto converter = Sep3LayerObject();
                                 converter->CONVERT_SEPToSEP3(*borehole, protocol, statistic, *options,
                                                              *rules);
                                 ours += converter->TABLES_FindTable(u"S3SCHDAT"_s)->RecordCount();
                             }
                         }),
                         Objects);
        },
        [&] {
            limitSide.Add(
                BorlexBenchMeasure([&] {
                    // One tree and one statistic serve all 10,000 layers of a measurement;
                    // creating them is timed too.
                    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
                    TLayerStatistic alone;
                    // The order of the layer conversion: the preparations, then the second pass.
                    const std::pair<int, const char16_t*> prepare[] = {
                        {4, u"S3ZUSAT"}, {3, u"S3FARBE"}, {2, u"S3GENES"}, {1, u"S3PETRO"}, {0, u"S3STRAT"},
                        {1, u"S3PETRO"}, {2, u"S3GENES"}, {3, u"S3FARBE"}, {4, u"S3ZUSAT"}};
                    // Each field passes here once, petrography first. The results are counted but
                    // not written back to the fields.
                    const std::pair<int, const char16_t*> modify[] = {
                        {1, u"S3PETRO"}, {2, u"S3GENES"}, {0, u"S3STRAT"}, {3, u"S3FARBE"}, {4, u"S3ZUSAT"}};
                    for (int object = 0; object < Objects; ++object) {
                        for (int layer = 0; layer < Layers; ++layer) {
                            // A new converter per layer lets nothing gathered from one layer reach
                            // the next, while all steps of the same layer share it.
                            TSEP3TreeConverter converter(tree.get(), &alone, options.get(), rules.get(),
                                                         false);
                            // A copy, because the preparations overwrite the fields; every
                            // borehole has to start from the unchanged texts.
                            QStringList fields = texts[layer];
                            for (const auto& [field, dictionary] : prepare) {
                                // Skips fields without text, and also a field that its first
                                // preparation left empty. The fifth sample has no genesis and no
                                // additional information, so it takes at most 5 of the 9
                                // preparations and 3 of the 5 second passes.
                                if (fields[field].isEmpty())
                                    continue;
                                converter.CreateTreeSEP1SEP3Prepare(QString::fromUtf16(dictionary),
                                                                    fields[field], 0, 1);
                                // Carries the prepared text forward: the second preparation of the
                                // field and the second pass both read it from here.
                                fields[field] = converter.Hauptschicht().Schicht();
                            }
                            for (const auto& [field, dictionary] : modify) {
                                if (fields[field].isEmpty())
                                    continue;
                                converter.CreateTreeSEP1SEP3Modify(QString::fromUtf16(dictionary),
                                                                   fields[field], 0, 1);
                                plain += converter.Hauptschicht().Schicht().size();
                            }
                        }
                    }
                }),
                Objects);
        });
    // Guards against reporting a ratio for a run in which one side produced no output; this is the
    // one case that ends with exit code 1.
    if (ours == 0 || plain == 0) {
        std::printf("nothing was converted\n");
        return 1;
    }
    BorlexBenchPrintCost("SEP3 object conversion, " + std::to_string(Objects) + " boreholes of " +
                             std::to_string(Layers) + " layers",
                         oursSide, limitSide, "borehole", Aim);
    return 0;
}
