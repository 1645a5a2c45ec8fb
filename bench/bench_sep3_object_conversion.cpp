// The conversion of SEP1 boreholes into objects of the current standard: 200 boreholes of 50
// layers each through the object converter (master data, groundwater, layer descriptions with
// their versions, titles, sub-layers, messages and protocol), against the simplest correct program
// for the same texts: the two passes of the layer converter over the layers' field texts alone,
// in the same order, without tables or records. Prints both times and their ratio, with "NOT MET"
// where the aim is not reached.
#include "ObjectTestSupport.h"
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
#include "objects/TW_BorlexObjectParams.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Objects = 200;
constexpr int Layers = 50;
constexpr int Rounds = 3;
constexpr double Aim = 1.5;

const QStringList LayerFields = {u"STRAT"_s,  u"PETRO"_s,   u"GENESE"_s, u"FARBE"_s, u"ZUSATZ"_s, u"ERGBEM"_s,
                                 u"BESCHBG"_s, u"BESCHBV"_s, u"GRUPPE"_s, u"KALK"_s,  u"BEMERK"_s};

// Layer texts: stratigraphy, petrography, genesis, colour, additional information.
const QStringList Samples[] = {
    {u"qh"_s, u"Lc"_s, u"bo"_s, u"br"_s, u"Wu"_s},
    {u"qh"_s, u"U(s)"_s, u"fl"_s, u"gr"_s, QString()},
    {u"qp"_s, u"G,lg,S"_s, u"fl"_s, u"gr"_s, u"ho"_s},
    {u"qp"_s, u"S(g)"_s, u"gl"_s, u"br"_s, u"gw(3.2),ho"_s},
    {u"qp"_s, u"fS,mS-T,u(t)"_s, QString(), u"br"_s, QString()},
};

double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::unique_ptr<TWClass_BorlexObject> Borehole(int number)
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    object->Params()->SetProjectID(u"PRJ001"_s);
    object->Params()->SetLocationID(number);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"TRMSTDV1"_s);
    AddObjectTestTable(definitions, u"TRMSTDV1"_s, u"TRMSTDT1"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"SHORTNAME"_s});
    TWClass_TableStructure* layers =
        AddObjectTestTable(definitions, u"TRMSTDV1"_s, u"TRMSVGEO"_s, 2, u"LOCDEPTH"_s, QString(), LayerFields);
    layers->FieldDefs()->FieldDef(layers->FieldDefs()->FindFieldIndex(u"ZUSATZ"_s))->SetField_Dic(u"S3ZUSAT"_s);
    definitions.CheckObjectTypeStructures();
    TWClass_Record* head = object->TABLES_TableNeeded(u"TRMSTDT1"_s)->AppendRecord();
    head->SetValue(u"LONGNAME"_s, u"Bohrung "_s + QString::number(number));
    TWClass_Table& table = *object->TABLES_TableNeeded(u"TRMSVGEO"_s);
    for (int i = 0; i < Layers; ++i) {
        TWClass_Record* record = table.AppendObjectRecord(false);
        record->SetValue(u"DEPTH"_s, QString::number(0.5 * (i + 1)));
        const QStringList& sample = Samples[i % std::size(Samples)];
        for (qsizetype f = 0; f < sample.size(); ++f)
            record->SetValue(LayerFields[f], sample[f]);
    }
    return object;
}

std::unique_ptr<TWClass_BorlexObjectConverter> Sep3Object()
{
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObjectConverter>();
    object->Params()->SetProjectID(u"PRJ002"_s);
    object->Params()->SetLocationID(1);
    TWClass_ObjectTypeDefinitions& definitions = *object->ObjectTypeDefinitions();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"ABDBSEP3"_s);
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3STAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                       {u"LONGNAME"_s, u"SHORTNAME"_s, u"HSYS"_s});
    QStringList titles;
    for (int i = 3; i <= 15; ++i)
        titles.append(u"T"_s + QString::number(i));
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHTIT"_s, 18, u"LOCSVZN"_s, QString(), titles);
    QStringList fields;
    for (int i = 7; i <= 29; ++i)
        fields.append(u"F"_s + QString::number(i));
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3SCHDAT"_s, 19, u"LOCDEPNV"_s, QString(), fields)
        ->Description()
        ->SetLayerHasComponents(true);
    QStringList levels;
    for (int i = 3; i <= 18; ++i)
        levels.append(u"G"_s + QString::number(i));
    AddObjectTestTable(definitions, u"ABDBSEP3"_s, u"S3GRUNDW"_s, 16, u"LOCDEPTH"_s, QString(), levels);
    definitions.CheckObjectTypeStructures();
    return object;
}

} // namespace

int main()
{
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    TSep3FixtureDictionaries lists;
    TDictionaryObjectServices services;
    TObjectDictionaryServicesScope servicesScope(services);
    auto options = TW_Borlex::CreateRoot<TWClass_ObjectConvertOptions>();
    options->SetExtractErrata(true);
    options->SetExtractSublayers(true);
    auto rules = TW_Borlex::CreateRoot<TWClass_SvzCodeTransformer>();

    std::vector<std::unique_ptr<TWClass_BorlexObject>> boreholes;
    for (int i = 0; i < Objects; ++i)
        boreholes.push_back(Borehole(i + 1));
    // The same texts as the converter sees them: the groundwater entries are out of the layers.
    std::vector<QStringList> texts;
    for (int i = 0; i < Layers; ++i) {
        QStringList sample = Samples[i % std::size(Samples)];
        if (sample[4].startsWith(u"gw"_s))
            sample[4] = u"ho"_s;
        texts.push_back(sample);
    }

    qsizetype ours = 0;
    qsizetype plain = 0;
    std::vector<double> ratios;
    double oursSeconds = 0;
    double plainSeconds = 0;
    for (int round = 0; round < Rounds; ++round) {
        TLayerStatistic statistic;
        QStringList protocol;
        const double a = Seconds([&] {
            for (const auto& borehole : boreholes) {
                auto converter = Sep3Object();
                converter->CONVERT_SEPToSEP3(*borehole, protocol, statistic, *options, *rules);
                ours += converter->TABLES_FindTable(u"S3SCHDAT"_s)->RecordCount();
            }
        });
        const double b = Seconds([&] {
            auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
            TLayerStatistic alone;
            // The order of the layer conversion: the preparations, then the second pass.
            const std::pair<int, const char16_t*> prepare[] = {
                {4, u"S3ZUSAT"}, {3, u"S3FARBE"}, {2, u"S3GENES"}, {1, u"S3PETRO"}, {0, u"S3STRAT"},
                {1, u"S3PETRO"}, {2, u"S3GENES"}, {3, u"S3FARBE"}, {4, u"S3ZUSAT"}};
            const std::pair<int, const char16_t*> modify[] = {
                {1, u"S3PETRO"}, {2, u"S3GENES"}, {0, u"S3STRAT"}, {3, u"S3FARBE"}, {4, u"S3ZUSAT"}};
            for (int object = 0; object < Objects; ++object) {
                for (int layer = 0; layer < Layers; ++layer) {
                    TSEP3TreeConverter converter(tree.get(), &alone, options.get(), rules.get(), false);
                    QStringList fields = texts[layer];
                    for (const auto& [field, dictionary] : prepare) {
                        if (fields[field].isEmpty())
                            continue;
                        converter.CreateTreeSEP1SEP3Prepare(QString::fromUtf16(dictionary), fields[field], 0, 1);
                        fields[field] = converter.Hauptschicht().Schicht();
                    }
                    for (const auto& [field, dictionary] : modify) {
                        if (fields[field].isEmpty())
                            continue;
                        converter.CreateTreeSEP1SEP3Modify(QString::fromUtf16(dictionary), fields[field], 0, 1);
                        plain += converter.Hauptschicht().Schicht().size();
                    }
                }
            }
        });
        oursSeconds += a;
        plainSeconds += b;
        ratios.push_back(a / b);
    }
    if (ours == 0 || plain == 0) {
        std::printf("nothing was converted\n");
        return 1;
    }
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios[ratios.size() / 2];
    std::printf("SEP3 object conversion of %d boreholes of %d layers: ours %.2f ms/borehole, the layer passes alone "
                "%.2f ms/borehole, ratio %.2f (aim <= %.2f) %s\n",
                Objects, Layers, oursSeconds / Rounds / Objects * 1e3, plainSeconds / Rounds / Objects * 1e3, ratio,
                Aim, ratio <= Aim ? "met" : "NOT MET");
    return 0;
}
