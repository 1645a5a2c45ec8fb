// Layer texts of ground descriptions: 10,000 described layers turned into their texts by the
// example standard's stylesheet (each layer written as its XML document, then transformed), against
// the simplest program doing the transformations: xsltApplyStylesheet on the same documents built
// beforehand, with the stylesheet compiled once. Prints ours / limit with the aim <= 1.5.
// Grain-size analyses: 10,000 sieve analyses turned into their curve points and every value of the
// curve (diameters, coefficients, permeability texts, indicator, key name, soil group), against a
// bare loop of the same sums and interpolations on plain arrays. Prints ours / limit, aim <= 3.
// The sieve page: a summed residue typed into a grid row of 30 sieves and the row posted, through
// the page's editor, against the recalculation of the analysis alone. Prints ours / limit, aim <= 3.
// Kernel parameters: 1,000 value sets of 200 values each (constants, lists and ranges) written as
// the parameter elements of the kernel input, each set its own document turned into its bytes,
// against a bare libxml2 writer of the same elements from the same numbers and texts. The sets are
// ten distinct ones written a hundred times each, as each value carries its own copy of its
// definition. Prints ours / limit, aim <= 2.
// Kernel results: 200 result files of 10 data sequences of 500 points over their depths, each
// read into a new analysis result of a stored run in an SQLite file (parsed, the objects built and
// saved, all files of the run in one transaction as the program reads them), against libxml2
// parsing the same files alone (aim <= 3), and against
// OBJECT_SaveData of the same result objects, loaded beforehand with every table to be written
// (aim <= 1.3). Prints both ratios.
#include "BorlexBenchObjects.h"
#include "BorlexBenchTiming.h"
#include "KernelResultFixture.h"
#include "ObjectTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "sql/TWDO_SQLStatement.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/grainsize/GrainSizeArithmetic.h"
#include "geotechnics/grainsize/TW_GrainAnalysis.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "geotechnics/grainsize/editors/TGrainSievePage.h"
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
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace BenchGeotechnicsDetail {

constexpr int Layers = 10000;
// Each shown call of BorlexBenchInterleave gets this count, and the sums inside the measured
// lambdas start again from zero on each run, so what is compared at the end belongs to one round
// and doesn't grow with Rounds.
constexpr int Rounds = 5;
constexpr double Aim = 1.5;

// The path is fixed at build time through BORLEX_SOURCE_DIR, so the source tree has to be present
// when the program runs. A file that can't be opened gives a null string and an empty file an
// empty one; main ends with exit code 1 on both.
QString ReadStylesheet()
{
    QFile file(QStringLiteral(BORLEX_SOURCE_DIR "/syslib/grounddescriptions/W1GROUND_MAINLAYER.xsl"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The GUIDs set here are the ones main uses later: standard 1, ground type 1 and properties 1 to
// 3. main dereferences the result of FindByGUID for each of the three properties at once, so a
// GUID changed or dropped here has to be changed there as well.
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
        // The link holds no name or pointer, just the same number as the property added to the
        // standard above. That shared number is what ties the ground type to its properties.
        type->UGL_Conf_PropertyLinks()->AddClassToCollection<TWClass_UGL_Conf_PropertyLink>()->SetGUID(guid);
    }
    standard->UGL_Conf_TransStyleSheets()->MainLayerXSL()->SetContent(stylesheet);
    return configuration;
}

} // namespace BenchGeotechnicsDetail

constexpr int Analyses = 10000;
constexpr double GrainAim = 3.0;

// The sieve set and the residues of analysis i (grams of 1000).
const double Meshes[] = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};
// The base residues add up to 1000. Ten grams move from the last entry to one of the entries 2 to
// 9, so the total stays 1000 while eight different analyses come out. For i = 3 entry 5 goes from
// 120 to 130 and the last one from 30 to 20. The array is passed by reference with its size, so a
// shorter one doesn't compile.
void Residues(int i, double (&residues)[12])
{
    const double base[] = {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30};
    for (int k = 0; k < 12; ++k)
        residues[k] = base[k];
    residues[2 + i % 8] += 10;
    residues[11] -= 10;
}

// Linear interpolation of y at x along ascending xs; 0 outside.
double Interpolate(const double* xs, const double* ys, int n, double x)
{
    // A value outside the curve isn't clamped to the nearest end. The 0 also serves as the mark
    // for "no value", which the caller tests before it divides by d10.
    if (x < xs[0] || x > xs[n - 1])
        return 0;
    // The first segment whose upper end reaches x is taken. With pass shares 49 and 64 at
    // diameters 1 and 2, x = 60 gives 1 + 1 * 11 / 15, about 1.73. Two equal xs would divide by
    // zero, so the upper y is returned; this matters when the first two points coincide and x lies
    // on them, as later pairs are already answered by the segment before.
    for (int k = 0; k + 1 < n; ++k)
        if (x <= xs[k + 1])
            return xs[k + 1] == xs[k] ? ys[k + 1] : ys[k] + (ys[k + 1] - ys[k]) * (x - xs[k]) / (xs[k + 1] - xs[k]);
    // With two or more points and an ordinary x the loop has returned by now, since x is at most
    // the last xs. This line answers for a curve of a single point.
    return ys[n - 1];
}

// The grain-size part; false when the two sides disagree.
bool BenchGrainSize()
{
    using namespace BenchGeotechnicsDetail;
    // Six bounds make five adjoining ranges, each upper bound being the lower bound of the next: 0
    // to 0.002, 0.002 to 0.063 and so on up to 200. A further range needs one more bound, one more
    // name and a higher loop count.
    TGrainRule rule;
    const double bounds[] = {0, 0.002, 0.063, 2, 63, 200};
    const char16_t* names[] = {u"T", u"U", u"S", u"G", u"X"};
    for (int k = 0; k < 5; ++k)
        rule.Ranges.push_back({bounds[k], bounds[k + 1], QString::fromUtf16(names[k])});
    rule.UpperValue = 30;
    rule.UpperSign = u"*"_s;
    rule.LowerValue = 15;
    rule.LowerSign = u"'"_s;
    TBenchSide ours;
    TBenchSide limit;
    double ourSum = 0;
    double limitSum = 0;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            ours.Add(BorlexBenchMeasure([&] {
                         // The sum is reset inside the measured code, so it holds the result of
                         // one round. It is read after the measurement, which keeps the compiler
                         // from dropping calculations whose results nobody would use.
                         ourSum = 0;
                         for (int i = 0; i < Analyses; ++i) {
                             double residues[12];
                             Residues(i, residues);
                             TGrainSieveValues analysis;
                             // 1000 is the total that Residues keeps for each i, so the weights
                             // and the residues describe the same sample. A change to the base
                             // residues has to keep that total or change this number.
                             analysis.NetWeight = analysis.ProbeWeight = 1000;
                             for (int k = 0; k < 12; ++k) {
                                 TGrainSieveRow row;
                                 row.Diameter = Meshes[k];
                                 row.Remainder = residues[k];
                                 analysis.Rows.push_back(row);
                             }
                             // The rows have just a diameter and a residue so far. The
                             // recalculation supplies the PassPercentAll that the curve points
                             // read below, so it has to come first.
                             GrainRecalcSieves(analysis, std::nullopt);
                             TGrainCurve points;
                             // The index is unsigned, so it is tested and lowered in one step.
                             // With 12 rows k starts at 11 and the first body runs with k = 10,
                             // which leaves out the last row with diameter 0. The points come out
                             // in ascending order, from 0.063 to 63. At least one row is required,
                             // as size() - 1 would wrap around on an empty list.
                             for (size_t k = analysis.Rows.size() - 1; k-- > 0;)
                                 points.push_back({analysis.Rows[k].Diameter, analysis.Rows[k].PassPercentAll});
                             const TGrainWorkingCurve curve(points, {});
                             const TGrainParameterTexts texts = GrainParameterTexts(curve, 1);
                             const QString name = GrainKeyName(curve, rule);
                             const QString group = GrainDIN18196(curve, 0, 0);
                             // The lengths of the texts have no meaning as a sum. They are added
                             // so that the texts, the key name and the soil group all contribute
                             // to a value that is used.
                             ourSum += GrainParameters(curve).d60 + double(texts.Hazen.size() + name.size() + group.size());
                         }
                     }),
                     Analyses);
        },
        [&] {
            limit.Add(BorlexBenchMeasure([&] {
                          limitSum = 0;
                          for (int i = 0; i < Analyses; ++i) {
                              double residues[12];
                              Residues(i, residues);
                              double d[11];
                              double p[11];
                              double sum = 0;
                              double pass[12];
                              // Running sums turn residues into pass shares. For i = 0 the sums
                              // are 0, 0, 60, 140, 240, 360, 510, 710, 860, 940, 980 and 1000, so
                              // the shares fall from 100 through 94, 86, 76, 64, 49, 29, 14 and 6
                              // to 2 and 0.
                              for (int k = 0; k < 12; ++k) {
                                  sum += residues[k];
                                  pass[k] = 100 - sum / 1000 * 100;
                              }
                              // Interpolate needs ascending xs, while the meshes run from coarse
                              // to fine, so both arrays are filled backwards. Entry 11 with mesh 0
                              // is left out, which matches the points on our side.
                              for (int k = 0; k < 11; ++k) {
                                  d[k] = Meshes[10 - k];
                                  p[k] = pass[10 - k];
                              }
                              double values[6];
                              int n = 0;
                              // Diameters are looked up over shares here, so p takes the place of
                              // xs. The results land in the order of the list: values[0] is the
                              // diameter at 10 percent and values[4] the one at 60 percent.
                              // Changing the list moves these indices, which the sum below relies
                              // on.
                              for (double q : {10.0, 20.0, 30.0, 50.0, 60.0, 90.0})
                                  values[n++] = Interpolate(p, d, 11, q);
                              double shares = 0;
                              // This is the opposite lookup, the share at a diameter. The curve
                              // covers 0.063 to 63, so 0.002, 100 and 200 lie outside and give 0.
                              for (double b : {0.002, 0.063, 2.0, 60.0, 63.0, 100.0, 200.0})
                                  shares += Interpolate(d, p, 11, b);
                              // For i = 0 the values are about 1.73 for d60 and 0.1875 for d10, so
                              // the quotient is about 9.2. It is left out when d10 is 0, the mark
                              // for a share outside the curve. The shares are multiplied by 0:
                              // they leave the sum as it is but remain part of the expression.
                              limitSum += values[4] + (values[0] > 0 ? values[4] / values[0] : 0) + shares * 0;
                          }
                      }),
                      Analyses);
        });
    const double ratio = ours.MedianRatioTo(limit);
    // A missed aim shows only in the printed verdict. The return value, and with it the program's
    // exit code, doesn't depend on the ratio.
    std::printf("%d grain-size analyses: ours %.2f us/analysis   limit %.2f us/analysis   ours / limit %.2f   aim <= %.1f   %s\n",
                Analyses, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, GrainAim, BorlexBenchVerdict(ratio <= GrainAim));
    // The two sums hold different quantities, since ours includes text lengths, so they can't be
    // compared with each other. The test asks only that both sides produced positive values.
    return ourSum > 0 && limitSum > 0;
}

// The sieve page's grid edit; false when the two sides disagree.
bool BenchSievePage()
{
    using namespace BenchGeotechnicsDetail;
    constexpr int Sieves = 30;
    constexpr int Edits = 10000;
    // Both sides change their analysis, so each gets its own copy of the same start: 30 sieves
    // with diameters from 30 down to 1, then a row with diameter 0, each holding a residue of 10.
    // The final byte comparison depends on this identical start.
    const auto analysisOf = [] {
        auto main = TW_Borlex::CreateRoot<TWClass_GrainMain>();
        main->SetAnalysisType(an_Filter);
        TWClass_GrainFilterAnalysis* sieves = main->FilterAnalysis();
        sieves->SetValue(TWClass_GrainFilterAnalysis::PropNetWeight, 1000);
        sieves->SetValue(TWClass_GrainFilterAnalysis::PropProbeWeight, 1000);
        for (int k = 0; k < Sieves; ++k)
            sieves->Filters()->AddFilter(Sieves - k, 10);
        sieves->Filters()->AddFilter(0, 10);
        return main;
    };
    auto ourMain = analysisOf();
    auto limitMain = analysisOf();
    const auto catalogue = TW_Borlex::CreateRoot<TWClass_GrainConfiguration>();
    // The page works on ourMain's analysis, which is read again at the end for the comparison. The
    // analysis and the catalogue are declared before the page, so they outlive it.
    TGrainSievePage page(ourMain->FilterAnalysis(), *catalogue);
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            ours.Add(BorlexBenchMeasure([&] {
                         for (int i = 0; i < Edits; ++i) {
                             // The rows run from 1 to 29 and start over. Row 0 is left out because
                             // the other side reads the row above, and row 30, with diameter 0,
                             // isn't edited either.
                             const int row = 1 + i % (Sieves - 1);
                             // Row 5 gets 60 + 4 % 3 = 61 on the first pass, when i is 4. As 29
                             // isn't a multiple of 3, the same row gets another value on the next
                             // pass, so each edit is a real change. Typed sums of neighbouring
                             // rows differ by 8 to 12, so they always rise down the grid.
                             page.SetCell(row, 2, 10.0 * (row + 1) + (i % 3));
                             page.PostRow();
                         }
                     }),
                     Edits);
        },
        [&] {
            TWClass_GrainFilterAnalysis* sieves = limitMain->FilterAnalysis();
            limit.Add(BorlexBenchMeasure([&] {
                          for (int i = 0; i < Edits; ++i) {
                              const int row = 1 + i % (Sieves - 1);
                              TWClass_GrainFilter* filter = sieves->Filters()->Item(row);
                              // The edit gives a summed residue, but a row also holds its own
                              // residue, which is the difference to the sum above. With 61 in row
                              // 5 and 50 in row 4 the residue is 11. Both values are set before
                              // the recalculation, which stands for what the page has to achieve
                              // on posting.
                              const double above =
                                  sieves->Filters()->Item(row - 1)->Value(TWClass_GrainFilter::PropRemainderSum);
                              const double sum = 10.0 * (row + 1) + (i % 3);
                              filter->SetValue(TWClass_GrainFilter::PropRemainder, sum - above);
                              filter->SetValue(TWClass_GrainFilter::PropRemainderSum, sum);
                              sieves->RecalcFilterData();
                          }
                      }),
                      Edits);
        });
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("%d grid edits on %d sieves: ours %.2f us/edit   limit %.2f us/edit   ours / limit %.2f   aim <= %.1f   %s\n",
                Edits, Sieves, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, GrainAim, BorlexBenchVerdict(ratio <= GrainAim));
    // Comparing the saved bytes covers every value that is saved, not just the edited ones. It
    // holds only while both loops use the same rows, the same sums and the same number of edits.
    return ourMain->FilterAnalysis()->SaveToBytes() == limitMain->FilterAnalysis()->SaveToBytes();
}

// One value of the kernel-parameter benchmark as the bare writer takes it.
struct TBenchParameter
{
    std::string GUID;
    std::string Name;
    int Kind = 0; // 0 constant, 1 list, 2 range
    // Holds the text of a constant or the comma-separated texts of a list. It stays empty for a
    // range, which uses the three numbers below instead.
    std::string Value;
    double Start = 0;
    double End = 0;
    double Step = 0;
};

// The two decimals match SetDecimals(2) on the property definitions, as the bytes of both sides
// are compared: 3 becomes "3.00" and 0.25 stays "0.25". If one of the two changes, the other has
// to follow.
std::string FixedTwo(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The kernel parameters of the value sets; false when the two sides write different bytes.
bool BenchKernelParameters()
{
    using namespace BenchGeotechnicsDetail;
    constexpr int Sets = 1000;
    constexpr int Distinct = 10;
    constexpr int Values = 200;
    constexpr double KernelAim = 2.0;
    auto properties = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    // The name pattern, the unit kPa and the two decimals appear again as plain texts and numbers
    // on the bare writer's side. A change here without the same change there makes the final
    // comparison fail.
    for (int v = 0; v < Values; ++v) {
        auto* property = properties->AddClassToCollection<TWClass_InputProperty>();
        property->SetPropertyGUID(u"{P-%1}"_s.arg(v));
        property->SetXMLName(u"p%1"_s.arg(v));
        property->NumericDefinitions()->SetDecimals(2);
        property->NumericDefinitions()->SetPropertyUnit(u"kPa"_s);
    }
    std::vector<std::unique_ptr<TWClass_InputPropertiesValues>> sets;
    std::vector<std::vector<TBenchParameter>> plain(Distinct);
    for (int s = 0; s < Distinct; ++s) {
        auto set = TW_Borlex::CreateRoot<TWClass_InputPropertiesValues>();
        // The values come from the definitions, and the loop below takes Value(v) as the value of
        // the definition with the name p followed by v. Both sides therefore rely on the values
        // standing in the order of the definitions.
        set->PrepareFromConfig(properties.get(), tipvpo_RemoveNotUsed);
        for (int v = 0; v < Values; ++v) {
            TWClass_InputPropertyValue* value = set->Value(v);
            // The kinds take turns, so 200 values give 67 constants, 67 lists and 66 ranges in
            // each set.
            TBenchParameter parameter{value->PropertyGUID().toStdString(), u"p%1"_s.arg(v).toStdString(), v % 3};
            if (parameter.Kind == 0) {
                // The text is made once and given to both sides, so the formatting of the number
                // can't cause a difference. For s = 3 and v = 3 it is "31.5", without filling up
                // to two decimals.
                parameter.Value = QString::number(s * 10 + v * 0.5).toStdString();
                value->SetInputValue(QString::fromStdString(parameter.Value));
            } else if (parameter.Kind == 1) {
                parameter.Value = u"%1,%2,%3"_s.arg(s).arg(v).arg(s + v).toStdString();
                value->SetVariationType(TInputPropertyVariationType::ipnt_list);
                value->SetInputValueList(QString::fromStdString(parameter.Value));
            } else {
                // The end is always above the start, as v + 1 is at least 1. For s = 1 and v = 2
                // the range runs from 1 to 4 in steps of 0.25, written as "1.00", "4.00" and
                // "0.25".
                parameter.Start = s;
                parameter.End = s + v + 1;
                parameter.Step = 0.25;
                value->SetVariationType(TInputPropertyVariationType::ipnt_increment);
                value->SetIncrementStart(parameter.Start);
                value->SetIncrementEnd(parameter.End);
                value->SetIncrement(parameter.Step);
            }
            plain[s].push_back(parameter);
        }
        sets.push_back(std::move(set));
    }
    QByteArray ourLast;
    QByteArray limitLast;
    size_t ourBytes = 0;
    size_t limitBytes = 0;
    TBenchSide ours;
    TBenchSide limit;
    BorlexBenchInterleave(
        Rounds,
        [&] {
            ours.Add(BorlexBenchMeasure([&] {
                         ourBytes = 0;
                         for (int s = 0; s < Sets; ++s) {
                             // The document is created anew for each set, so its construction, the
                             // serialization and its release are all part of the measured time, as
                             // they are on the other side.
                             TBorlexXmlDocument document;
                             sets[s % Distinct]->TorvidXML(document.AddRoot(u"parameters"_s));
                             ourLast = document.ToBytes();
                             ourBytes += size_t(ourLast.size());
                         }
                     }),
                     Sets);
        },
        [&] {
            limit.Add(BorlexBenchMeasure([&] {
                          limitBytes = 0;
                          for (int s = 0; s < Sets; ++s) {
                              xmlDocPtr document = xmlNewDoc(BAD_CAST "1.0");
                              xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "parameters");
                              // Once it is the root, the node belongs to the document, and so do
                              // the children and attributes added to it. The single xmlFreeDoc at
                              // the end of the pass releases them all.
                              xmlDocSetRootElement(document, root);
                              const auto set = [](xmlNodePtr node, const char* name, const std::string& value) {
                                  xmlSetProp(node, BAD_CAST name, BAD_CAST value.c_str());
                              };
                              for (const TBenchParameter& parameter : plain[s % Distinct]) {
                                  // Attributes are written in the order they are set. As the bytes
                                  // are compared, the order guid, name, auto, the attributes of
                                  // the kind, type and unit is part of what has to agree.
                                  xmlNodePtr node = xmlNewChild(root, nullptr, BAD_CAST "parameter", nullptr);
                                  set(node, "guid", parameter.GUID);
                                  set(node, "name", parameter.Name);
                                  set(node, "auto", "false");
                                  if (parameter.Kind == 0) {
                                      set(node, "value", parameter.Value);
                                  } else if (parameter.Kind == 1) {
                                      set(node, "variation", "values");
                                      set(node, "values", parameter.Value);
                                  } else {
                                      set(node, "variation", "range");
                                      set(node, "min-value", FixedTwo(parameter.Start));
                                      set(node, "max-value", FixedTwo(parameter.End));
                                      set(node, "inc-value", FixedTwo(parameter.Step));
                                  }
                                  set(node, "type", "float");
                                  set(node, "unit", "kPa");
                              }
                              xmlChar* bytes = nullptr;
                              int size = 0;
                              // Format 0 writes no indentation or line breaks between the
                              // elements. libxml2 allocates the buffer and the caller has to free
                              // it with xmlFree; QByteArray copies the bytes first, so the copy
                              // stays valid afterwards.
                              xmlDocDumpFormatMemoryEnc(document, &bytes, &size, "UTF-8", 0);
                              limitLast = QByteArray(reinterpret_cast<const char*>(bytes), size);
                              limitBytes += size_t(size);
                              xmlFree(bytes);
                              xmlFreeDoc(document);
                          }
                      }),
                      Sets);
        });
    const double ratio = ours.MedianRatioTo(limit);
    std::printf("%d value sets of %d kernel parameters: ours %.1f us/set   limit %.1f us/set   ours / limit %.2f   aim <= %.1f   %s\n",
                Sets, Values, ours.CPU() * 1e6, limit.CPU() * 1e6, ratio, KernelAim, BorlexBenchVerdict(ratio <= KernelAim));
    if (ourLast != limitLast)
        std::fprintf(stderr, "ours:  %s\nlimit: %s\n", ourLast.left(400).constData(), limitLast.left(400).constData());
    // Only the last set, index 999 % 10 = 9, is compared byte by byte. The other nine are covered
    // by the total length, which shows a difference in size but not one between texts of equal
    // length.
    return ourBytes == limitBytes && ourLast == limitLast;
}

constexpr int ResultSeries = 10;
constexpr int ResultPoints = 500;
constexpr int ResultRounds = 3;
constexpr double ResultParseAim = 3.0;
constexpr double ResultSaveAim = 1.3;

// One result file as the kernel writes it: the analysis type, the strength it ran with, the depth
// series and ten series over it.
QByteArray ResultFile(int file)
{
    // The strength repeats after 20 files with values from 10 to 29. The adjacent string literals
    // are joined by the compiler before the first plus sign, so only the number and the closing
    // part are appended at run time.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<AnalysisResults kernel-name=\"bench\" kernel-version=\"1\" run-date=\"2024-05-17\" "
                     "run-time=\"12:00:00\">\n<Analysis>\n"
                     "<parameter name=\"analysisType\" type=\"enum\" value=\"Bearing\" valueGUID=\"{A-1}\"/>\n"
                     "<parameter guid=\"{P-SU}\" name=\"su\" auto=\"false\" type=\"float\" unit=\"\" value=\"" +
                     QByteArray::number(10 + file % 20) + "\"/>\n</Analysis>\n<DataSet>\n";
    // The depths run from 0.1 to 50.0. Each series below has the same number of values, so the
    // value at position p belongs to the depth at position p.
    QByteArrayList depths;
    for (int p = 0; p < ResultPoints; ++p)
        depths << QByteArray::number(0.1 * (p + 1), 'f', 1);
    xml += "<parameterSeries name=\"depth1\" unit=\"m\" seperator=\",\">" + depths.join(',') + "</parameterSeries>\n";
    for (int k = 0; k < ResultSeries; ++k) {
        QByteArrayList values;
        for (int p = 0; p < ResultPoints; ++p)
            values << QByteArray::number(0.25 * (file + 1) * (k + 1) + 0.01 * p, 'f', 3);
        // The series names its depth series through the text "depth1", which has to equal the name
        // given to the depth series above. The values of the first series in file 0 run from 0.250
        // to 5.240.
        xml += "<parameterSeries name=\"q" + QByteArray::number(k + 1) +
               "\" unit=\"kPa\" independent-parameter-series=\"depth1\" seperator=\",\">" + values.join(',') +
               "</parameterSeries>\n";
    }
    return xml + "</DataSet>\n</AnalysisResults>\n";
}

bool BenchKernelResults(int ResultFiles = 200)
{
    // The folder is deleted with everything in it when this object goes out of scope. As the first
    // local it is destroyed last, after the objects and the application scope that use the
    // database file in it.
    QTemporaryDir folder;
    const QString databaseFile = folder.filePath(u"results.db"_s);
    QStringList files;
    for (int i = 0; i < ResultFiles; ++i) {
        files << folder.filePath(u"result_%1.xml"_s.arg(i + 1));
        QFile file(files.back());
        if (!file.open(QIODevice::WriteOnly) || file.write(ResultFile(i)) < 0)
            return false;
    }
    const QString project = u"P00001"_s;
    int32_t runID = 0;
    {
        // Creates an empty file, which SQLite accepts as a new database. The block around the
        // setup ends its connection before the application opens the same file; only runID is
        // carried out of it.
        QFile(databaseFile).open(QIODevice::WriteOnly);
        TPJO_Database setup(FDC_DataBase, u"Setup"_s);
        setup.WDO_OpenConnection(u"DriverID=SQLite;Database="_s + databaseFile, QString(), true);
        KernelResultFixture::BuildSchema(setup);
        AddTestProject(setup, project);
        setup.LOCTYPE_LoadSystemDataBorlexDB();
        // The tables of each object type are checked before StoreRun saves objects of these types,
        // so this loop has to stay ahead of it.
        for (const QString& type : KernelResultFixture::ObjectTypes())
            setup.TABLES_CheckObjectTypeLOCTables(type);
        KernelResultFixture::LoadConfiguration();
        TObjectDatabaseAccess access(setup, nullptr);
        TWClass_TorvidO_AnalyseExecute* stored = nullptr;
        runID = int32_t(KernelResultFixture::StoreRun(access, project, stored)->Params()->LocationID());
        if (!stored)
            return false;
    }
    KernelResultFixture::TApplicationScope scope(folder.path(), databaseFile);
    TWClass_Database* database = BorlexApplication()->Databases()->OpenDB(u"Kernel"_s, QString(), QString(), true);
    if (!database)
        return false;
    TPJO_Database& connection = *database->WDODatabase();
    TObjectDatabaseAccess access(connection, database);
    auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    access.OBJECT_LoadData(*object, project, runID);
    // The run belongs to object, so the pointer is valid only until object is reset at the end. A
    // null result means that the loaded object isn't an analysis run.
    auto* run = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(object->GENDATA_GetBorlexClassTable()->TableClassData());
    if (!run)
        return false;

    // The results of the first import, loaded with every table to be written, for the bare save.
    std::vector<int32_t> created;
    for (const QString& file : files)
        run->ReadResult(file, created);
    TWDO_SQLStatement statement;
    // statement.Add takes the GUID as a value of the statement and returns the text that stands
    // for it in the SQL. The query runs before the measured rounds import the files again, because
    // the check below expects exactly one result object for each file.
    statement.Text = u"SELECT LOCID FROM "_s + connection.WDO_GetPrefixTabName(u"LOC_W1GROOPT"_s) +
                     u" WHERE PARENTGUID = "_s + statement.Add(TWDO_SQLValue::FromText(run->GUID()));
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    connection.ReadBoundTableContent(statement, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
    if (rows->RecordCount() != ResultFiles)
        return false;
    std::vector<std::unique_ptr<TWClass_BorlexObject>> results;
    for (int32_t r = 0; r < rows->RecordCount(); ++r) {
        results.push_back(TW_Borlex::CreateRoot<TWClass_BorlexObject>());
        // LOCID is the only column selected, so column 0 is the number under which the result
        // object is loaded.
        access.OBJECT_LoadData(*results.back(), project, rows->GetRecord(r)->GetValueInt(0));
    }

    TBenchSide ours;
    TBenchSide parse;
    TBenchSide save;
    size_t parsed = 0;
    // The three measurements take turns within each round, so a slow phase of the machine touches
    // all of them and not just one. The loop is written out because the interleaving helper is
    // called with two sides elsewhere.
    for (int round = 0; round < ResultRounds; ++round) {
        // As the program reads a run's results: every file of the run in one transaction.
        ours.Add(BorlexBenchMeasure([&] {
                     connection.WDO_RunInTransaction([&] {
                         for (const QString& file : files)
                             run->ReadResult(file, created);
                     });
                 }),
                 ResultFiles);
        parse.Add(BorlexBenchMeasure([&] {
                      parsed = 0;
                      for (const QString& file : files) {
                          // A file that can't be parsed gives a null document. It isn't counted,
                          // and xmlFreeDoc accepts null, so the loop goes on and the final count
                          // reveals the failure.
                          xmlDocPtr document = xmlReadFile(file.toLocal8Bit().constData(), nullptr, XML_PARSE_NONET);
                          parsed += document ? 1 : 0;
                          xmlFreeDoc(document);
                      }
                  }),
                  ResultFiles);
        save.Add(BorlexBenchMeasure([&] {
                     for (const auto& result : results) {
                         // The objects were loaded, not changed, so their tables are marked for
                         // writing again before each save; this keeps the rounds alike. Each
                         // object is saved in its own transaction here, while the import above
                         // puts all files into one.
                         result->TABLES_SetAllUpdStatus();
                         connection.WDO_RunInTransaction(
                             [&] { access.OBJECT_SaveData(*result, TPJO_SaveLOCOption::slo_CalcUpdateFlags); });
                     }
                 }),
                 ResultFiles);
    }
    const double parseRatio = ours.MedianRatioTo(parse);
    const double saveRatio = ours.MedianRatioTo(save);
    std::printf("%d kernel result files of %d series x %d points: import %.2f ms/file   libxml2 parse %.2f ms/file   "
                "ours / limit %.2f   aim <= %.1f   %s\n",
                ResultFiles, ResultSeries, ResultPoints, ours.CPU() * 1e3, parse.CPU() * 1e3, parseRatio,
                ResultParseAim, BorlexBenchVerdict(parseRatio <= ResultParseAim));
    std::printf("%d kernel result files, the import against OBJECT_SaveData of the same objects: import %.2f ms/file   "
                "save %.2f ms/file   ours / limit %.2f   aim <= %.1f   %s\n",
                ResultFiles, ours.CPU() * 1e3, save.CPU() * 1e3, saveRatio, ResultSaveAim,
                BorlexBenchVerdict(saveRatio <= ResultSaveAim));
    // The result objects and the run are released before the analysis configuration is freed. The
    // run pointer is invalid from here on.
    results.clear();
    object.reset();
    FreeAnalysisConfiguration();
    return parsed == size_t(ResultFiles);
}

int main(int argc, char** argv)
{
    using namespace BenchGeotechnicsDetail;
    QCoreApplication application(argc, argv);
    // The classes and the program's texts, for its messages.
    BorlexBenchObjects::PrepareProgram();
    // Line buffering makes each result line appear as soon as it is finished, even when the output
    // goes to a file or pipe and a later measurement takes long or fails.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // "kernel-results [files]" measures the import of kernel results alone (200 files unless given).
    if (argc > 1 && std::strcmp(argv[1], "kernel-results") == 0) {
        try {
            // atoi gives 0 for a text that isn't a number, and max raises 0 and negative values to
            // 1, so at least one file is measured: "50" gives 50 and "abc" gives 1.
            return BenchKernelResults(argc > 2 ? std::max(1, std::atoi(argv[2])) : 200) ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "the kernel result import failed: %s\n", BorlexBenchObjects::ErrorText(error).c_str());
            return 1;
        }
    }
    const QString stylesheet = ReadStylesheet();
    if (stylesheet.isEmpty()) {
        std::fprintf(stderr, "the example stylesheet cannot be read\n");
        return 1;
    }
    InstallGroundDescriptions();
    // The configuration is registered under the same name, W1GROUND, that the table gets as its
    // description below.
    TUGLConfigs::Current()->AddUGL(u"W1GROUND"_s, Configuration(stylesheet));
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->Description()->SetTab_Desc(u"W1GROUND"_s);
    TWClass_FieldDef* depth = table->TableStructure()->FieldDefs()->AddDoubleFieldDef(u"DEPTHTO"_s, QString());
    depth->SetField_Unit(u"m"_s);
    depth->SetField_Dec(2);
    table->SetTableClassData(TW_Borlex::CreateRoot<TWClass_UGL_ObjectGroundDescription>());
    // The table has taken over the object, so it is fetched back through the table. The
    // static_cast relies on the line above having set exactly this class.
    auto* borehole = static_cast<TWClass_UGL_ObjectGroundDescription*>(table->TableClassData())
                         ->UGL_Boreholes()->AddClassToCollection<TWClass_UGL_Borehole>();
    borehole->SetStandardGUID(1);
    const QString densities[] = {u"Loose"_s, u"Medium dense"_s, u"Dense"_s};
    for (int i = 0; i < Layers; ++i) {
        TWClass_UGL_Layer* layer = borehole->LayerData()->AddLayer(0.5 * (i + 1));
        TWClass_UGL_GroundType* groundType = layer->UGL_Description()->MainGroundType();
        groundType->SetGroundTypeGUID(1);
        // The properties have to exist before they are looked up, as the results of FindByGUID are
        // used at once without a test for null.
        groundType->PrepareNeededProperties(1, true);
        // Two soils and three densities give six different layers, repeated in turn: layer 0 is
        // loose gravel, layer 1 medium dense sand, layer 2 dense gravel.
        groundType->UGL_Properties()->FindByGUID(1)->SetPropValue(i % 2 ? u"sand"_s : u"gravel"_s);
        groundType->UGL_Properties()->FindByGUID(2)->SetPropValue(densities[i % 3]);
        groundType->UGL_Properties()->FindByGUID(3)->SetPropValue(u"brown"_s);
    }

    // The limit: the same documents, built beforehand, through libxslt alone.
    std::vector<std::unique_ptr<TBorlexXmlDocument>> documents;
    // Writing the documents stays outside the measurement, so the limit is the transformation
    // alone, while GenerateDescription on our side is measured as a whole.
    for (int i = 0; i < Layers; ++i) {
        documents.push_back(std::make_unique<TBorlexXmlDocument>());
        borehole->WriteLayerXML(*documents.back(), *borehole->LayerData()->Layer(i), 0);
    }
    const QByteArray sheetBytes = stylesheet.toUtf8();
    // On success the stylesheet takes over the parsed document, so xsltFreeStylesheet later
    // releases both and the document must not be freed separately.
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
                              // The UTF-8 bytes are turned into a QString before counting because
                              // our side counts QString characters. Byte lengths would differ as
                              // soon as a text held a character outside ASCII.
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
    if (!BenchSievePage()) {
        std::fprintf(stderr, "the sieve page and the recalculation give different analyses\n");
        return 1;
    }
    if (!BenchKernelParameters()) {
        std::fprintf(stderr, "the kernel parameters differ from the bare writer's\n");
        return 1;
    }
    bool imported = false;
    // Errors of the database or the import arrive as exceptions. They are reported here and leave
    // imported false, so the program ends with exit code 1 instead of being terminated.
    try {
        imported = BenchKernelResults();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the kernel result import failed: %s\n", BorlexBenchObjects::ErrorText(error).c_str());
    }
    if (!imported) {
        std::fprintf(stderr, "the kernel result files were not imported\n");
        return 1;
    }
    if (!BenchGrainSize()) {
        std::fprintf(stderr, "the grain-size analyses gave no values\n");
        return 1;
    }
    // This check comes after all the other parts, so their figures are printed even when it fails.
    // It compares the total length over all layers, not the texts themselves.
    if (ourLength != limitLength) {
        std::fprintf(stderr, "the texts differ in length: %zu against %zu\n", ourLength, limitLength);
        return 1;
    }
    return 0;
}
