#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_Math_EquationLinear;
class TWClass_SignOutLine;
class TWClass_Table;

// The statistic functions of a data-sequence serie (the program's other statistic methods take
// the plain name); only the first five are calculated.
enum class TDataSeqStatisticMethod : uint8_t
{
    stm_min,
    stm_max,
    stm_mean,
    lin_trend,
    lin_toleranceBound,
    lin_transformation,
};

// What a statistic asks of the element it lies in: the ground units of its first object and the
// depth range of that object's ground description.
class IDataSeqStatisticHost
{
public:
    virtual ~IDataSeqStatisticHost() = default;
    virtual void AddGroundUnitData(TWClass_Table& dataTable, TWClass_Table& depthTable,
                                   const QString& groundUnitField) = 0;
    virtual void GetSVMinMaxDepth(double& minDepth, double& maxDepth) = 0;
};

// One statistic function over the values of a serie: a result line over depth (minimum, maximum,
// mean, linear trend or a tolerance bound above it), optionally one per ground unit. Value tables
// hold the depth in field 0, the value in 1, the group in 2 and the break flag in 4.
class TWClass_DataSeqStatistic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqStatistic)

    enum : uint8_t
    {
        PropStatisticMethod = 1,
        PropCombinePerGU = 2,
        PropCombineField = 3,
        PropSignOutLine = 4,
        PropTolerance = 5,
    };
    static constexpr qsizetype FieldDepth = 0;
    static constexpr qsizetype FieldValue = 1;
    static constexpr qsizetype FieldGroup = 2;
    static constexpr qsizetype FieldBreak = 4;

    TWClass_DataSeqStatistic();
    ~TWClass_DataSeqStatistic() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The name of the method; "Statistc function" for a transformation.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 318; }

    TDataSeqStatisticMethod StatisticMethod() const { return static_cast<TDataSeqStatisticMethod>(GetPVByte(PropStatisticMethod)); }
    void SetStatisticMethod(TDataSeqStatisticMethod value) { SetPVByte(PropStatisticMethod, static_cast<uint8_t>(value)); }
    bool CombinePerGU() const { return GetPVBoolean(PropCombinePerGU); }
    void SetCombinePerGU(bool value) { SetPVBoolean(PropCombinePerGU, value); }
    QString CombineField() const { return GetPVString(PropCombineField); }
    void SetCombineField(const QString& value) { SetPVString(PropCombineField, value); }
    TWClass_SignOutLine* SignOutLine() const;
    // Percent of the value span.
    int16_t Tolerance() const { return GetPVInt16(PropTolerance); }
    void SetTolerance(int16_t value) { SetPVInt16(PropTolerance, value); }

    // The result line of the serie it lies in (over all its objects).
    void CalculateDataSeqStatistic();
    // The result line of one value table into the table; with depthTable one line per interval of
    // it, else over the ground description's range.
    void CalculateValueTable(TWClass_Table& table, TWClass_Table* depthTable);
    // The name, a carriage return, and each equation on a line of its own.
    QString GetLegendText() const;
    // The texts of field 2 in a list sorted without duplicates (ignoring case), and per text a
    // table of copies of the records whose text is exactly the listed spelling.
    static qsizetype SplitByGroup(const TWClass_Table& table, std::vector<std::unique_ptr<TWClass_Table>>& groups);

    std::unique_ptr<TWClass_Table> FMergedValueTab;
    std::vector<std::unique_ptr<TWClass_Table>> FGUResultValueTabs;
    std::vector<std::unique_ptr<TWClass_Table>> FGUDepthTabs;
    QStringList FEquationStrings;
    double FSVMinDepth = 0.0;
    double FSVMaxDepth = 0.0;

private:
    // The equation of the method fitted to the table; none when the depths give no line.
    std::unique_ptr<TWClass_Math_EquationLinear> MakeEquation(const TWClass_Table& table) const;
    void AddProtocolLines(const QStringList& lines) const;
};
