#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"
#include "reports/calculated/TW_ReportStat.h"

#include <QString>

#include <cstdint>

class TWClass_BorlexTree;

// One compared parameter ("data type:field") with its sensitivity and display options, and the
// limit the last comparison found for it.
class TWClass_ListComparisonParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ListComparisonParam)

    enum : uint8_t
    {
        PropParameterName = 1,
        PropSensitivity = 2,
        PropViewOptListParam = 3,
        PropViewOptNILParam = 4,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Parameter" while unnamed, else the parameter's display name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 203; }

    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& name) { SetPVString(PropParameterName, name); }
    uint8_t Sensitivity() const { return GetPVByte(PropSensitivity); }
    void SetSensitivity(uint8_t percent) { SetPVByte(PropSensitivity, percent); }
    TListCompareListOption ViewOptListParam() const { return TListCompareListOption(GetPVByte(PropViewOptListParam)); }
    void SetViewOptListParam(TListCompareListOption option) { SetPVByte(PropViewOptListParam, uint8_t(option)); }
    TListCompareNILOption ViewOptNILParam() const { return TListCompareNILOption(GetPVByte(PropViewOptNILParam)); }
    void SetViewOptNILParam(TListCompareNILOption option) { SetPVByte(PropViewOptNILParam, uint8_t(option)); }
    // The display name from the element above, else the name itself.
    QString GetUIMesParamName() const;

    // Run-time: the limit (-1: none) and its unit.
    double ListValue = -1.0;
    QString ListValueUnit;
};

// The hand-made parameter list of a list comparison, also the built one of the automatic settings.
class TWClass_ListComparisonManualParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ListComparisonManualParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Parameter list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_ListComparisonParam* Param(qsizetype index) const;
    TWClass_ListComparisonParam* AddParam(const QString& name);
};

// The data type, the comparison list and where the parameters come from.
class TWClass_ListComparisonBase : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ListComparisonBase)

    enum : uint8_t
    {
        PropDataType = 1,
        PropListGroup = 2,
        PropListname = 3,
        PropParameterSourceType = 4,
        PropParameterSource = 5,
    };

    void InitProperties() override;
    // "List options".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& dataType) { SetPVString(PropDataType, dataType); }
    QString ListGroup() const { return GetPVString(PropListGroup); }
    void SetListGroup(const QString& group) { SetPVString(PropListGroup, group); }
    QString Listname() const { return GetPVString(PropListname); }
    void SetListname(const QString& name) { SetPVString(PropListname, name); }
    TParameterSourceType ParameterSourceType() const
    {
        return TParameterSourceType(GetPVByte(PropParameterSourceType));
    }
    void SetParameterSourceType(TParameterSourceType type) { SetPVByte(PropParameterSourceType, uint8_t(type)); }
    QString ParameterSource() const { return GetPVString(PropParameterSource); }
    void SetParameterSource(const QString& programme) { SetPVString(PropParameterSource, programme); }
    // Data type, group and list are all named.
    bool BaseDefined() const;
    bool GetMesProgram(QString& dataType, QString& programme) const;
};

// The automatically built parameters and the settings each of them gets.
class TWClass_ListComparisonAutoParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ListComparisonAutoParams)

    enum : uint8_t
    {
        PropParams = 1,
        PropSensitivity = 2,
        PropViewOptListParam = 3,
        PropViewOptNILParam = 4,
    };

    void InitProperties() override;
    // "parameter settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 183; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_ListComparisonManualParams* Params() const;
    uint8_t Sensitivity() const { return GetPVByte(PropSensitivity); }
    void SetSensitivity(uint8_t percent) { SetPVByte(PropSensitivity, percent); }
    TListCompareListOption ViewOptListParam() const { return TListCompareListOption(GetPVByte(PropViewOptListParam)); }
    // Also given to every built parameter.
    void SetViewOptListParam(TListCompareListOption option);
    TListCompareNILOption ViewOptNILParam() const { return TListCompareNILOption(GetPVByte(PropViewOptNILParam)); }
    // Also given to every built parameter.
    void SetViewOptNILParam(TListCompareNILOption option);
};

// A comparison of measured values with the limits of a comparison list.
class TWClass_ListComparison : public TW_Borlex, public IMesdataListComparison
{
    BORLEX_CLASS(TWClass_ListComparison)

    enum : uint8_t
    {
        PropBase = 1,
        PropManualParams = 2,
        PropAutoParams = 3,
    };

    void InitProperties() override;
    void TreeViewUI_CreateChildNodes() override;
    // "List comparison".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 131; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_ListComparisonBase* Base() const;
    TWClass_ListComparisonManualParams* ManualParams() const;
    TWClass_ListComparisonAutoParams* AutoParams() const;
    // The hand-made list, or the built one for an automatic source.
    TWClass_ListComparisonManualParams* Params() const;
    // Rebuilds the automatic list from the element's numeric programme fields.
    void CheckAutoParams();
    // The "List comparison results" node of the column macros: the sample's name, date and time
    // of the base's data type, then the result fields ordered by caption.
    void BuildListComparisonParameters(TWClass_BorlexTree& tree) const;

    // IMesdataListComparison
    QString DataType() const override;
    QString ListGroup() const override;
    QString Listname() const override;
    qsizetype ParamCount() const override;
    QString ParameterName(qsizetype index) const override;
    uint8_t Sensitivity(qsizetype index) const override;
    TListCompareListOption ViewOptListParam(qsizetype index) const override;
    TListCompareNILOption ViewOptNILParam(qsizetype index) const override;
    double ListValue(qsizetype index) const override;
    QString ListValueUnit(qsizetype index) const override;
    void SetListValue(qsizetype index, double limit, const QString& unit) override;
};
