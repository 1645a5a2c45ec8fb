#include "reports/calculated/TW_ListComparison.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphicElementar.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ListComparisonParam, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ListComparisonManualParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ListComparisonBase, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ListComparisonAutoParams, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ListComparison, TW_Borlex)

// ---- Parameter

void TWClass_ListComparisonParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParameterName);
    if (InitProperty<TW_PropertyByte>(PropSensitivity))
        SetSensitivity(100);
    if (InitProperty<TW_PropertyByte>(PropViewOptListParam))
        SetViewOptListParam(lcmpAll);
    if (InitProperty<TW_PropertyByte>(PropViewOptNILParam))
        SetViewOptNILParam(lcmpDisplayNILParam);
}

void TWClass_ListComparisonParam::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(903);
}

QString TWClass_ListComparisonParam::GetUserClassName() const
{
    return ParameterName().isEmpty() ? LocalizedString(6157) : GetUIMesParamName();
}

QString TWClass_ListComparisonParam::GetUIMesParamName() const
{
    if (const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>())
        return element->INFO_GetUIGraphicParamName(ParameterName());
    return ParameterName();
}

// ---- Parameter list

void TWClass_ListComparisonManualParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ListComparisonParam::StaticClass());
}

void TWClass_ListComparisonManualParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    CalculatedParamListInfo(options, TWClass_ListComparisonParam::StaticClass());
}

QString TWClass_ListComparisonManualParams::GetUserClassName() const
{
    return LocalizedString(3700);
}

TWClass_ListComparisonParam* TWClass_ListComparisonManualParams::Param(qsizetype index) const
{
    return CalculatedParamOf<TWClass_ListComparisonParam>(*this, index);
}

TWClass_ListComparisonParam* TWClass_ListComparisonManualParams::AddParam(const QString& name)
{
    TWClass_ListComparisonParam* param = AddClassToCollection<TWClass_ListComparisonParam>();
    param->SetParameterName(name);
    return param;
}

// ---- Base

void TWClass_ListComparisonBase::InitProperties()
{
    TW_Borlex::InitProperties();
    const bool fresh = InitProperty<TW_PropertyString>(PropDataType);
    InitProperty<TW_PropertyString>(PropListGroup);
    InitProperty<TW_PropertyString>(PropListname);
    // A comparison stored before the automatic list existed keeps its hand-made list.
    if (InitProperty<TW_PropertyByte>(PropParameterSourceType))
        SetParameterSourceType(fresh ? pms_Auto : pms_Manuell);
    InitProperty<TW_PropertyString>(PropParameterSource);
}

QString TWClass_ListComparisonBase::GetUserClassName() const
{
    return LocalizedString(3701);
}

bool TWClass_ListComparisonBase::BaseDefined() const
{
    return !DataType().isEmpty() && !ListGroup().isEmpty() && !Listname().isEmpty();
}

bool TWClass_ListComparisonBase::GetMesProgram(QString& dataType, QString& programme) const
{
    dataType = DataType();
    programme = ParameterSource();
    return ParameterSourceType() == pms_Auto;
}

// ---- Automatic settings

void TWClass_ListComparisonAutoParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ListComparisonManualParams>(PropParams);
    if (InitProperty<TW_PropertyByte>(PropSensitivity))
        SetSensitivity(100);
    if (InitProperty<TW_PropertyByte>(PropViewOptListParam))
        SetPVByte(PropViewOptListParam, uint8_t(lcmpAll));
    if (InitProperty<TW_PropertyByte>(PropViewOptNILParam))
        SetPVByte(PropViewOptNILParam, uint8_t(lcmpDisplayNILParam));
}

QString TWClass_ListComparisonAutoParams::GetUserClassName() const
{
    return LocalizedString(3858);
}

TWClass_ListComparisonManualParams* TWClass_ListComparisonAutoParams::Params() const
{
    return static_cast<TWClass_ListComparisonManualParams*>(GetChildObject(PropParams));
}

void TWClass_ListComparisonAutoParams::SetViewOptListParam(TListCompareListOption option)
{
    SetPVByte(PropViewOptListParam, uint8_t(option));
    const TWClass_ListComparisonManualParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        if (TWClass_ListComparisonParam* param = params.Param(i))
            param->SetViewOptListParam(option);
    }
}

void TWClass_ListComparisonAutoParams::SetViewOptNILParam(TListCompareNILOption option)
{
    SetPVByte(PropViewOptNILParam, uint8_t(option));
    const TWClass_ListComparisonManualParams& params = *Params();
    for (qsizetype i = 0; i < params.Count(); ++i) {
        if (TWClass_ListComparisonParam* param = params.Param(i))
            param->SetViewOptNILParam(option);
    }
}

// ---- List comparison

void TWClass_ListComparison::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ListComparisonBase>(PropBase);
    InitBorlexClass<TWClass_ListComparisonManualParams>(PropManualParams);
    InitBorlexClass<TWClass_ListComparisonAutoParams>(PropAutoParams);
}

void TWClass_ListComparison::TreeViewUI_CreateChildNodes()
{
    if (Base()->ParameterSourceType() == pms_Auto)
        TreeViewUI_AddChildClass(AutoParams());
    else
        TreeViewUI_AddChildClass(ManualParams());
}

QString TWClass_ListComparison::GetUserClassName() const
{
    return LocalizedString(6186);
}

TWClass_ListComparisonBase* TWClass_ListComparison::Base() const
{
    return static_cast<TWClass_ListComparisonBase*>(GetChildObject(PropBase));
}

TWClass_ListComparisonManualParams* TWClass_ListComparison::ManualParams() const
{
    return static_cast<TWClass_ListComparisonManualParams*>(GetChildObject(PropManualParams));
}

TWClass_ListComparisonAutoParams* TWClass_ListComparison::AutoParams() const
{
    return static_cast<TWClass_ListComparisonAutoParams*>(GetChildObject(PropAutoParams));
}

TWClass_ListComparisonManualParams* TWClass_ListComparison::Params() const
{
    return Base()->ParameterSourceType() == pms_Manuell ? ManualParams() : AutoParams()->Params();
}

void TWClass_ListComparison::CheckAutoParams()
{
    const TWClass_ListComparisonBase& base = *Base();
    if (base.ParameterSourceType() != pms_Auto)
        return;
    TWClass_ListComparisonAutoParams& automatic = *AutoParams();
    TWClass_ListComparisonManualParams& params = *automatic.Params();
    params.FreeAll();
    if (base.DataType().isEmpty())
        return;
    const IBorlexGraphicElementar* element = ParentSupports<IBorlexGraphicElementar>();
    if (!element)
        return;
    QStringList names;
    element->INFO_GetMesProgramFieldNames(base.DataType(), base.ParameterSource(), true, names);
    for (const QString& name : names) {
        TWClass_ListComparisonParam* param = params.AddParam(base.DataType() + u':' + name);
        param->SetSensitivity(automatic.Sensitivity());
        param->SetViewOptListParam(automatic.ViewOptListParam());
        param->SetViewOptNILParam(automatic.ViewOptNILParam());
    }
}

QString TWClass_ListComparison::DataType() const
{
    return Base()->DataType();
}

QString TWClass_ListComparison::ListGroup() const
{
    return Base()->ListGroup();
}

QString TWClass_ListComparison::Listname() const
{
    return Base()->Listname();
}

qsizetype TWClass_ListComparison::ParamCount() const
{
    return Params()->Count();
}

QString TWClass_ListComparison::ParameterName(qsizetype index) const
{
    const TWClass_ListComparisonParam* param = Params()->Param(index);
    return param ? param->ParameterName() : QString();
}

uint8_t TWClass_ListComparison::Sensitivity(qsizetype index) const
{
    const TWClass_ListComparisonParam* param = Params()->Param(index);
    return param ? param->Sensitivity() : 100;
}

TListCompareListOption TWClass_ListComparison::ViewOptListParam(qsizetype index) const
{
    const TWClass_ListComparisonParam* param = Params()->Param(index);
    return param ? param->ViewOptListParam() : lcmpAll;
}

TListCompareNILOption TWClass_ListComparison::ViewOptNILParam(qsizetype index) const
{
    const TWClass_ListComparisonParam* param = Params()->Param(index);
    return param ? param->ViewOptNILParam() : lcmpDisplayNILParam;
}

double TWClass_ListComparison::ListValue(qsizetype index) const
{
    const TWClass_ListComparisonParam* param = Params()->Param(index);
    return param ? param->ListValue : -1.0;
}

QString TWClass_ListComparison::ListValueUnit(qsizetype index) const
{
    const TWClass_ListComparisonParam* param = Params()->Param(index);
    return param ? param->ListValueUnit : QString();
}

void TWClass_ListComparison::SetListValue(qsizetype index, double limit, const QString& unit)
{
    if (TWClass_ListComparisonParam* param = Params()->Param(index)) {
        param->ListValue = limit;
        param->ListValueUnit = unit;
    }
}

void TWClass_ListComparison::BuildListComparisonParameters(TWClass_BorlexTree& tree) const
{
    constexpr int32_t ImageResult = 46;
    constexpr int32_t ImageSample = 110;
    TWClass_BorlexTreeNode* node = tree.AddNameDescriptorNode(nullptr, uint16_t(3709), nullptr, 131, u"CALCPARS"_s);
    const QString dataType = DataType();
    tree.AddNameDescriptorNode(node, uint16_t(6153), nullptr, ImageSample, dataType + u":SMPNAME"_s);
    tree.AddNameDescriptorNode(node, uint16_t(6161), nullptr, ImageSample, dataType + u":SMPDATE"_s);
    tree.AddNameDescriptorNode(node, uint16_t(6167), nullptr, ImageSample, dataType + u":SMPTIME"_s);
    tree.AddNodesByCaption(node,
                           {{3712, u"%MESPARAMLONG"_s},
                            {3713, u"%MESPARAMSHORT"_s},
                            {3601, u"%LISTPARAMUNIT"_s},
                            {3707, u"%LISTVALUE"_s},
                            {3708, u"%MESVALUE"_s},
                            {6159, u"%MESPERCENT"_s},
                            {6142, u"%MESFACTOR"_s},
                            {3711, u"%LISTVALUESENS"_s},
                            {3710, u"%SENSITIVITY"_s},
                            {4834, u"%MESPARAMVALUE"_s},
                            {4835, u"%MESPARAMUNIT"_s}},
                           ImageResult);
}
