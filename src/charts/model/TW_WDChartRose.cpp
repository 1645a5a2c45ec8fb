/*
 * Turns a table of direction and value records into the stacked petals, percentage scale and
 * spokes of a rose chart. Calculate drives the work in a fixed order: it makes one table per
 * direction sector, fills them from the input, classifies the values, totals them, derives the
 * scale and writes the petals to the result table. The steps pass data on through members such as
 * FSegmentTables, FSegmentCounts, FMin and FMax, so none of them can run on its own or earlier.
 * The border and ring getters read the same members and describe the latest calculation. Spokes
 * are separate and come from CalcSegmentPoints.
 */
#include "charts/model/TW_WDChartRose.h"

#include "charts/model/TW_WDChartSeries.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_ColoredSegmentDef.h"
#include "logs/params/TW_SegmentDef.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ValueParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Chart_ValueLegend, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartRose, TW_Borlex)

namespace TWWDChartRoseDetail {

constexpr uint16_t TextValueParam = 3683;
constexpr uint16_t TextLegend = 1335;
constexpr uint16_t TextRose = 8191;

// The nearest integer, halves to even.
int32_t Nearest(double value)
{
    return static_cast<int32_t>(std::nearbyint(value));
}

void AddNumericField(TWClass_Table& table, const QString& name)
{
    table.TableStructure()->FieldDefs()->AddField(name, u"N"_s, uint8_t(0), 20);
}

// The fields are added in the order of the names. Callers address them by position, so reordering
// the names changes what an index such as 0 or 1 means.
std::unique_ptr<TWClass_Table> NumericTable(std::initializer_list<const char16_t*> names)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const char16_t* name : names)
        AddNumericField(*table, QString::fromUtf16(name));
    return table;
}

void DeleteAllRecords(TWClass_Table& table)
{
    // Running from the last record down keeps the remaining indices valid while records disappear.
    for (int32_t i = table.RecordCount() - 1; i >= 0; --i)
        table.DeleteRecord(i);
}

// A translated formula read as a number.
bool ReadNumber(TWClass_BorlexObject& object, const QString& formula, const TWClass_Record& record,
                const TWClass_TableStructure* structure, double& value)
{
    const QString text = object.TRANSLATE_RecordData(formula, 0, &record, structure, TSVO_TransOpts());
    // Text such as "inf" or "nan" must not pass as a number: a NaN would fail the comparisons that
    // find the sector, the minimum and the class.
    return Ext_TryStrToFloat(text.trimmed(), value) && std::isfinite(value);
}

} // namespace TWWDChartRoseDetail

// --- Value parameter ---

void TWClass_ValueParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyString>(PropTitle);
    InitBorlexClass<TWClass_SegmentDef>(PropSegmentDef, 0);
}

QString TWClass_ValueParam::GetUserClassName() const
{
    return LocalizedString(TWWDChartRoseDetail::TextValueParam);
}

void TWClass_ValueParam::TreeViewUI_CreateChildNodes()
{
    if (TWClass_ColoredSegmentDef* colored = ColoredSegmentDef())
        TreeViewUI_AddChildClass(colored);
}

TW_Borlex* TWClass_ValueParam::GetFrameInfoHandler()
{
    // Without an enclosing graphic element the parameter answers for itself, so the result is
    // never null.
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_SegmentDef* TWClass_ValueParam::SegmentDef() const
{
    return ChildAs<TWClass_SegmentDef>(PropSegmentDef);
}

TWClass_ColoredSegmentDef* TWClass_ValueParam::ColoredSegmentDef() const
{
    const TWClass_SegmentDef* segments = SegmentDef();
    return segments ? segments->ColoredSegmentDef() : nullptr;
}

// --- Value legend ---

void TWClass_Chart_ValueLegend::InitProperties()
{
    TW_Borlex::InitProperties();
    // Here and below a default is written only when InitProperty returns true; setting it
    // unconditionally would overwrite the property in the other case too. In tenths of a
    // millimetre the defaults give a legend 3 mm wide and 30 mm high, offset by 1.2 mm.
    if (InitProperty<TW_PropertyByte>(PropDrawLegend))
        SetDrawLegend(true);
    if (InitProperty<TW_PropertyInt16>(PropXOffset))
        SetXOffset(12);
    if (InitProperty<TW_PropertyInt16>(PropYOffset))
        SetYOffset(0);
    if (InitProperty<TW_PropertyInt16>(PropXWidth))
        SetXWidth(30);
    if (InitProperty<TW_PropertyInt16>(PropYHeight))
        SetYHeight(300);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(1);
    if (InitProperty<TW_PropertyByte>(PropAlign))
        SetAlign(2);
    InitBorlexClass<TWClass_Font>(PropLegendText, 1);
}

QString TWClass_Chart_ValueLegend::GetUserClassName() const
{
    return LocalizedString(TWWDChartRoseDetail::TextLegend);
}

TWClass_Font* TWClass_Chart_ValueLegend::LegendText() const
{
    return ChildAs<TWClass_Font>(PropLegendText);
}

// --- Rose chart ---

TWClass_WDChartRose::TWClass_WDChartRose() = default;
// Constructor and destructor are defined here because the header only forward-declares
// TWClass_Table, and the unique_ptr members need the complete type to delete their tables.
TWClass_WDChartRose::~TWClass_WDChartRose() = default;

void TWClass_WDChartRose::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartDataSource>(PropDataSource, 1);
    InitBorlexClass<TWClass_AngleParam>(PropAngleParam, 2);
    InitBorlexClass<TWClass_ValueParam>(PropValueParam, 3);
    InitBorlexClass<TWClass_Chart_ValueLegend>(PropLegend, 4);
}

void TWClass_WDChartRose::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // BuildPetals relies on this order: corner c goes to fields 2c and 2c + 1, the colour to field
    // 8. It also uses the table without a null check, so records can be calculated only between
    // InitRuntimeFields and DoneRuntimeFields.
    FResultTable = TWWDChartRoseDetail::NumericTable(
        {u"X1", u"Y1", u"X2", u"Y2", u"X3", u"Y3", u"X4", u"Y4", u"Color"});
}

void TWClass_WDChartRose::DoneRuntimeFields()
{
    FSegmentTables.clear();
    FResultTable.reset();
    // The input table is borrowed, so it is only forgotten here. ConnectInputData has to be called
    // again before another calculation can read records.
    FInputTable = nullptr;
    TW_Borlex::DoneRuntimeFields();
}

QString TWClass_WDChartRose::GetUserClassName() const
{
    return LocalizedString(TWWDChartRoseDetail::TextRose);
}

TWClass_WDChartDataSource* TWClass_WDChartRose::DataSource() const
{
    return ChildAs<TWClass_WDChartDataSource>(PropDataSource);
}

TWClass_AngleParam* TWClass_WDChartRose::AngleParam() const
{
    return ChildAs<TWClass_AngleParam>(PropAngleParam);
}

TWClass_ValueParam* TWClass_WDChartRose::ValueParam() const
{
    return ChildAs<TWClass_ValueParam>(PropValueParam);
}

TWClass_Chart_ValueLegend* TWClass_WDChartRose::Legend() const
{
    return ChildAs<TWClass_Chart_ValueLegend>(PropLegend);
}

uint8_t TWClass_WDChartRose::AngleSegmentCount() const
{
    return AngleParam() ? AngleParam()->SimpleSegmentCount() : 0;
}

int32_t TWClass_WDChartRose::ValueSegmentCount() const
{
    const TWClass_ColoredSegmentDef* colored = ValueParam() ? ValueParam()->ColoredSegmentDef() : nullptr;
    return colored ? colored->SegmentCount() : 0;
}

// Sector i is centred on i times the sector width, with borders rounded to whole degrees. The
// lower border belongs to the sector, the upper one to its neighbour. With 8 sectors the width is
// 45: sector 0 runs from 338 to 22 and sector 1 from 22 to 68, so 350 gives 0 and 22 gives 1.
// Directions below 0 or above 360 are not wrapped and give -1.
int32_t TWClass_WDChartRose::SectorOf(double direction, int32_t sectorCount)
{
    using TWWDChartRoseDetail::Nearest;
    if (sectorCount <= 0)
        return -1;
    const double width = 360.0 / sectorCount;
    for (int32_t i = 0; i < sectorCount; ++i) {
        // Sector 0 starts below zero, for example at -22, which the correction below turns into
        // 338. That makes lower greater than upper, the mark of the sector that crosses zero.
        int32_t lower = Nearest(width * i - width / 2) % 360;
        if (lower < 0)
            lower += 360;
        const int32_t upper = Nearest(width / 2 + width * i) % 360;
        if (lower <= direction && direction < upper)
            return i;
        // The sector around 0 degrees reaches over the zero direction.
        if (lower > upper && ((direction >= lower && direction <= 360) || (direction >= 0 && direction < upper)))
            return i;
    }
    return -1;
}

void TWClass_WDChartRose::CreateSegmentTables(int32_t sectorCount)
{
    FSegmentTables.clear();
    FSegmentTables.reserve(size_t(sectorCount));
    for (int32_t i = 0; i < sectorCount; ++i)
        FSegmentTables.push_back(TWWDChartRoseDetail::NumericTable({FieldValue, FieldClass}));
    // The counts are reset together with the tables, so both keep one entry per sector under the
    // same index.
    FSegmentCounts.assign(size_t(sectorCount), 0);
}

// Files each usable value in the table of its sector and tracks the extremes. Only records with a
// readable direction, a matching sector and a readable value take part, so skipped records affect
// neither FMin and FMax nor the total. The tables must already exist for the same sectorCount,
// since the sector indexes them directly.
void TWClass_WDChartRose::ReadInputRecords(TWClass_BorlexObject* locationObject, int32_t sectorCount)
{
    const TWClass_AngleParam* angle = AngleParam();
    const TWClass_ValueParam* valueParam = ValueParam();
    if (!FInputTable || !locationObject || !angle || !valueParam)
        return;
    const TWClass_TableStructure* structure = FInputTable->ReadTableStructure();
    bool first = true;
    for (int32_t r = 0; r < FInputTable->RecordCount(); ++r) {
        const TWClass_Record* record = FInputTable->GetRecord(r);
        double direction = 0.0;
        if (!record ||
            !TWWDChartRoseDetail::ReadNumber(*locationObject, angle->Formula(), *record, structure, direction))
            continue;
        const int32_t sector = SectorOf(direction, sectorCount);
        double value = 0.0;
        if (sector < 0 ||
            !TWWDChartRoseDetail::ReadNumber(*locationObject, valueParam->Formula(), *record, structure, value))
            continue;
        TWClass_Record* entry = FSegmentTables[size_t(sector)]->AppendRecord();
        entry->SetValueReal(0, value);
        // The first accepted value replaces both extremes. Otherwise the starting 0 would remain
        // the minimum of purely positive data: 5, 3 and 9 must give 3 and 9.
        if (first || value < FMin)
            FMin = value;
        if (first || value > FMax)
            FMax = value;
        first = false;
    }
}

// Needs the final FMin and FMax, because the class borders divide that range evenly; this is why
// classification is a second pass after reading.
void TWClass_WDChartRose::ClassifyValues()
{
    // The gradient is calculated before BuildPetals takes the class colours from it.
    if (TWClass_ColoredSegmentDef* colored = ValueParam() ? ValueParam()->ColoredSegmentDef() : nullptr)
        colored->CalculateGradient();
    const int32_t classes = ValueSegmentCount();
    for (size_t sector = 0; sector < FSegmentTables.size(); ++sector) {
        TWClass_Table& table = *FSegmentTables[sector];
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            TWClass_Record* record = table.GetRecord(r);
            const double value = record->GetValueReal(0);
            int32_t valueClass = -1;
            // The first border not below the value decides, so a value on a border falls into the
            // lower class. With values from 0 to 10 and 5 classes the borders are 2, 4, 6, 8 and
            // 10, and 4 gets class 1.
            for (int32_t k = 0; k < classes; ++k)
                if (value <= GetBorderValue(k + 1)) {
                    valueClass = k;
                    break;
                }
            record->SetValueInt(1, valueClass);
            // A value left at class -1 is counted as well. It adds to the sector's share and to
            // the total but gets no petal piece.
            ++FSegmentCounts[sector];
        }
    }
}

// Derives the scale from the fullest sector. FValue_MESCount must be above zero, which Calculate
// checks first. If 3 of 8 values share a sector, the largest share is 37.5 %, the scale ends at 40
// % and there are 7 rings, at 5 % steps.
void TWClass_WDChartRose::CalculateScale()
{
    int32_t largest = 0;
    for (const int32_t count : FSegmentCounts)
        largest = std::max(largest, count);
    FEchtMaxPercent = largest * 100.0 / FValue_MESCount;
    FCircleCount = static_cast<uint8_t>(std::trunc(FEchtMaxPercent / (FEchtMaxPercent >= 45 ? 10 : 5)));
    const double fifths = FEchtMaxPercent / 5;
    // When the share is already a multiple of 5 the scale ends exactly there, and the ring that
    // would fall on the outer edge is dropped: 2 of 5 values give 40 %, a scale to 40 % and 7
    // rings instead of 8. The tolerance absorbs rounding in the division.
    if (std::abs(fifths - std::round(fifths)) < 1e-9) {
        FMaxPercent = std::round(fifths) * 5;
        --FCircleCount;
    } else {
        FMaxPercent = std::ceil(fifths) * 5;
    }
}

void TWClass_WDChartRose::BuildPetals(int32_t sectorCount)
{
    const TWClass_AngleParam* angleParam = AngleParam();
    const TWClass_ColoredSegmentDef* colored = ValueParam() ? ValueParam()->ColoredSegmentDef() : nullptr;
    const TWClass_ColorPalette* gradient = colored ? colored->GradienColors() : nullptr;
    const int32_t classes = ValueSegmentCount();
    for (int32_t sector = 0; sector < sectorCount; ++sector) {
        TWClass_Table& table = *FSegmentTables[size_t(sector)];
        // The counting below does not depend on this order; it remains visible in the tables that
        // SegmentTables hands out.
        table.SortByField(1, u'N');
        std::vector<int32_t> classCounts(size_t(std::max(classes, 0)), 0);
        for (int32_t r = 0; r < table.RecordCount(); ++r) {
            const int32_t k = int32_t(table.GetRecord(r)->GetValueReal(1));
            if (k >= 0 && k < classes)
                ++classCounts[size_t(k)];
        }
        // The sector's centre direction becomes a rotation relative to the zero position. With 8
        // sectors and zero position 0, sector 2 gives -90, or 90 for rot_negativ.
        double angle = 360.0 / sectorCount * sector;
        if (angleParam && angleParam->Direction() == TRotationDir::rot_negativ)
            angle = -angle;
        angle = (angleParam ? angleParam->ZeroPosition() : 0) - angle;
        double inner = 0.0;
        for (int32_t k = 0; k < classes; ++k) {
            const int32_t count = classCounts[size_t(k)];
            if (count <= 0)
                continue;
            // Radius 1 stands for FMaxPercent. With 40 values in all and a scale to 50 %, a class
            // of 10 values is 25 % and adds 0.5 to the radius.
            const double outer = inner + (100.0 / FMaxPercent) * (count * 100.0 / FValue_MESCount) / 100.0;
            const double corners[4][2] = {{0.01, inner}, {0.01, outer}, {-0.01, outer}, {-0.01, inner}};
            TWClass_Record* petal = FResultTable->AppendRecord();
            for (int c = 0; c < 4; ++c) {
                double x = 0.0;
                double y = 0.0;
                Ext_RotatePoint(x, y, corners[c][0], corners[c][1], 0, 0, angle);
                petal->SetValueReal(2 * c, x);
                petal->SetValueReal(2 * c + 1, y);
            }
            const bool hasColor = gradient && k < gradient->Count();
            // A class beyond the end of the palette gets colour 0.
            petal->SetValueInt(8, hasColor ? gradient->GetColor(k) : 0);
            // The next class starts where this one ended. Empty classes leave inner unchanged, so
            // the stack has no gaps.
            inner = outer;
        }
    }
}

// Every result is reset first, so a run without input, location object or sectors ends with zeros
// instead of earlier figures.
void TWClass_WDChartRose::Calculate(TWClass_BorlexObject* locationObject)
{
    const int32_t sectors = AngleSegmentCount();
    FMin = 0.0;
    FMax = 0.0;
    FEchtMaxPercent = 0.0;
    FMaxPercent = 0.0;
    FValue_MESCount = 0;
    FCircleCount = 0;
    CreateSegmentTables(sectors);
    ReadInputRecords(locationObject, sectors);
    ClassifyValues();
    for (const int32_t count : FSegmentCounts)
        FValue_MESCount += count;
    // Petals of an earlier calculation must not stay when nothing is counted now.
    ClearResults();
    // Leaving here also protects the later steps, which divide by the total and by FMaxPercent.
    if (FValue_MESCount == 0)
        return;
    CalculateScale();
    BuildPetals(sectors);
}

void TWClass_WDChartRose::ClearResults()
{
    if (FResultTable)
        TWWDChartRoseDetail::DeleteAllRecords(*FResultTable);
}

void TWClass_WDChartRose::CalcSegmentPoints(const TSpacePoint& point)
{
    // Without an angle parameter earlier spokes are discarded, not kept.
    FSegmentPoints = AngleParam() ? AngleParam()->SpokeEnds(point) : std::vector<TSpacePoint>();
}

TSpacePoint TWClass_WDChartRose::GetAngleSemgentPoint(qsizetype index) const
{
    // An index outside the calculated spokes yields a default point.
    return index >= 0 && index < qsizetype(FSegmentPoints.size()) ? FSegmentPoints[size_t(index)] : TSpacePoint();
}

double TWClass_WDChartRose::GetBorderValue(int32_t k) const
{
    // Border 0 is FMin and the border numbered like the class count is the upper end of the range.
    // Without classes every border is FMin.
    const int32_t classes = ValueSegmentCount();
    return classes > 0 ? FMin + (FMax - FMin) / classes * k : FMin;
}

double TWClass_WDChartRose::GetCircleRadius(int32_t i) const
{
    // The 45 % threshold must match the one in CalculateScale and GetCircleRadiusName, or rings,
    // count and labels would disagree. With nothing calculated the radius is 0, which avoids a
    // division by zero.
    const double percent = i * (FEchtMaxPercent >= 45 ? 10.0 : 5.0);
    return FEchtMaxPercent > 0 ? percent / FEchtMaxPercent : 0.0;
}

QString TWClass_WDChartRose::GetCircleRadiusName(int32_t i) const
{
    // Ring 3 is named 15% when the largest share is 37.5 %, and 30% when it is 50 %.
    const double percent = i * (FEchtMaxPercent >= 45 ? 10.0 : 5.0);
    return QString::number(TWWDChartRoseDetail::Nearest(percent)) + u'%';
}

void TWClass_WDChartRose::GetUsedDatTypes(QStringList& list) const
{
    list.clear();
    if (const TWClass_AngleParam* angle = AngleParam())
        Ext_MacroTablePrefixes(angle->Formula(), list);
    if (const TWClass_ValueParam* value = ValueParam())
        Ext_MacroTablePrefixes(value->Formula(), list);
}
