// Layer texts of ground descriptions: 10,000 described layers turned into their texts by the
// example standard's stylesheet (each layer written as its XML document, then transformed), against
// the simplest program doing the transformations: xsltApplyStylesheet on the same documents built
// beforehand, with the stylesheet compiled once. Prints ours / limit with the aim <= 1.5.
#include "BorlexBenchTiming.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/grounddescriptions/TUGLConfigs.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/TW_UGL_ObjectGroundDescription.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchGeotechnicsDetail {

constexpr int Layers = 10000;
constexpr int Rounds = 5;
constexpr double Aim = 1.5;

QString ReadStylesheet()
{
    QFile file(QStringLiteral(BORLEX_SOURCE_DIR "/syslib/grounddescriptions/W1GROUND_MAINLAYER.xsl"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::unique_ptr<TWClass_UGL_Conf> Configuration(const QString& stylesheet)
{
    auto configuration = TW_Borlex::CreateRoot<TWClass_UGL_Conf>();
    auto* standard = configuration->UGL_Conf_Standards()->AddClassToCollection<TWClass_UGL_Conf_Standard>();
    standard->SetGUID(1);
    standard->SetName(u"Example (BS 5930 style)"_s);
    const std::pair<uint16_t, QString> properties[] = {{1, u"Principal soil type"_s}, {2, u"Density"_s}, {3, u"Colour"_s}};
    auto* type = standard->UGL_Conf_GroundTypes()->AddClassToCollection<TWClass_UGL_Conf_GroundType>();
    type->SetGUID(1);
    type->SetName(u"Coarse soil"_s);
    for (const auto& [guid, name] : properties) {
        auto* property = standard->UGL_Conf_Properties()->AddClassToCollection<TWClass_UGL_Conf_Property>();
        property->SetGUID(guid);
        property->SetName(name);
        type->UGL_Conf_PropertyLinks()->AddClassToCollection<TWClass_UGL_Conf_PropertyLink>()->SetGUID(guid);
    }
    standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(stylesheet);
    return configuration;
}

} // namespace BenchGeotechnicsDetail

int main(int argc, char** argv)
{
    using namespace BenchGeotechnicsDetail;
    QCoreApplication application(argc, argv);
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    const QString stylesheet = ReadStylesheet();
    if (stylesheet.isEmpty()) {
        std::fprintf(stderr, "the example stylesheet cannot be read\n");
        return 1;
    }
    InstallGroundDescriptions();
    TUGLConfigs::Current()->AddUGL(u"W1GROUND"_s, Configuration(stylesheet));
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"W1GROUND"_s);
    TWClass_FieldDef* depth = table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"DEPTHTO"_s, QString());
    depth->SetField_Unit(u"m"_s);
    depth->SetField_Dec(2);
    table->SetTableClassData(TW_Borlex::CreateRoot<TWClass_UGL_ObjectGroundDescription>());
    auto* borehole = static_cast<TWClass_UGL_ObjectGroundDescription*>(table->TableClassData())
                         ->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->SetStandardGUID(1);
    const QString densities[] = {u"Loose"_s, u"Medium dense"_s, u"Dense"_s};
    for (int i = 0; i < Layers; ++i) {
        TWClass_UGL_Layer* layer = borehole->LayerData()->AddLayer(0.5 * (i + 1));
        TWClass_UGL_GroundType* groundType = layer->UGL_Description()->MainGroundType();
        groundType->SetGroundTypeGUID(1);
        groundType->PrepareNeededProperties(1, true);
        groundType->UGL_Properties()->FindByGUID(1)->SetPropValue(i % 2 ? u"sand"_s : u"gravel"_s);
        groundType->UGL_Properties()->FindByGUID(2)->SetPropValue(densities[i % 3]);
        groundType->UGL_Properties()->FindByGUID(3)->SetPropValue(u"brown"_s);
    }

    // The limit: the same documents, built beforehand, through libxslt alone.
    std::vector<std::unique_ptr<TBorlexXmlDocument>> documents;
    for (int i = 0; i < Layers; ++i) {
        documents.push_back(std::make_unique<TBorlexXmlDocument>());
        borehole->WriteLayerXML(*documents.back(), *borehole->LayerData()->Layer(i), 0);
    }
    const QByteArray sheetBytes = stylesheet.toUtf8();
    xsltStylesheetPtr sheet = xsltParseStylesheetDoc(
        xmlReadMemory(sheetBytes.constData(), int(sheetBytes.size()), "sheet.xsl", "UTF-8", XML_PARSE_NONET));
    if (!sheet) {
        std::fprintf(stderr, "libxslt does not compile the stylesheet\n");
        return 1;
    }
    TBenchSide ours;
    TBenchSide limit;
    size_t ourLength = 0;
    size_t limitLength = 0;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            ours.Add(BorlexBenchMeasure([&] {
                         ourLength = 0;
                         for (int i = 0; i < Layers; ++i) {
                             TWClass_UGL_Layer* layer = borehole->LayerData()->Layer(i);
                             borehole->GenerateDescription(*layer);
                             ourLength += size_t(layer->Description().size());
                         }
                     }),
                     Layers);
        },
        [&] {
            limit.Add(BorlexBenchMeasure([&] {
                          limitLength = 0;
                          for (const auto& document : documents) {
                              xmlDocPtr result = xsltApplyStylesheet(sheet, document->Doc(), nullptr);
                              xmlChar* text = nullptr;
                              int size = 0;
                              xsltSaveResultToString(&text, &size, result, sheet);
                              limitLength += size_t(QString::fromUtf8(reinterpret_cast<const char*>(text), size).size());
                              xmlFree(text);
                              xmlFreeDoc(result);
                          }
                      }),
                      Layers);
        });
    xsltFreeStylesheet(sheet);
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("%d layer texts: ours %.1f us/layer   limit %.1f us/layer   ours / limit %.2f   aim <= %.1f   %s\n",
                Layers, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, Aim, BorlexBenchVerdict(ratio <= Aim));
    if (ourLength != limitLength) {
        std::fprintf(stderr, "the texts differ in length: %zu against %zu\n", ourLength, limitLength);
        return 1;
    }
    return 0;
}
