/*
 * Names a parameter and works out where its values come from. The source is not stored: it follows
 * from the query name or, if that is empty, from a marker at the start of the parameter name.
 * ParamFromMeasurement and DataSequenceSourceImage both build on DataSequenceSource, so a new
 * source needs a marker test in SourceOfName and a decision in each of these two.
 */
#include "logs/params/TW_DataSeqParam.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_PreSelection.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DataSeqParam, TW_Borlex)

const QString TWClass_DataSeqParam::PrefixSamples = u"-> "_s;
// The markers differ in their second character, so no name can match two of them. The trailing
// blanks belong to the marker: one for samples, two for the others.
const QString TWClass_DataSeqParam::PrefixLayers = u"-|  "_s;
const QString TWClass_DataSeqParam::PrefixGeneralData = u"-+  "_s;
const QString TWClass_DataSeqParam::PrefixMESSamples = u"-}  "_s;
const QString TWClass_DataSeqParam::PrefixMESFilters = u"-;  "_s;
const QString TWClass_DataSeqParam::PrefixMESObject = u"-:  "_s;

namespace TWDataSeqParamDetail {

// "Parameter".
constexpr uint16_t TextClassName = 3050;
// A list of parameters, whose entries are named by their parameter.
constexpr uint16_t ParameterListClassNumber = 771;

} // namespace TWDataSeqParamDetail

void TWClass_DataSeqParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropParamName);
    InitProperty<TW_PropertyString>(PropProbenarten);
    InitProperty<TW_PropertyByte>(PropProbenartenExl);
    InitProperty<TW_PropertyByte>(PropPunktDarstellung);
    InitProperty<TW_PropertyString>(PropProbenartenField);
    InitBorlexClass<TWClass_PreSelection>(PropPreSelection, 1);
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    InitProperty<TW_PropertyString>(PropFormel);
    InitProperty<TW_PropertyString>(PropQueryName);
    InitProperty<TW_PropertyString>(PropDepthFieldName);
    InitProperty<TW_PropertyString>(PropParamNameDisplayName);
    InitProperty<TW_PropertyString>(PropParamUnit);
}

QString TWClass_DataSeqParam::GetUserClassName() const
{
    // The parent may be absent, hence the check before IsClassType. An entry without a name in
    // such a list still gets the general text 3050 instead of a blank label.
    const TW_Borlex* parent = ParentBorlex();
    if (parent && parent->IsClassType(TWDataSeqParamDetail::ParameterListClassNumber) &&
        !ParamName().isEmpty())
        return ParamName();
    return LocalizedString(TWDataSeqParamDetail::TextClassName);
}

// Never gives null: the parameter itself stands in when no graphic element encloses it.
TW_Borlex* TWClass_DataSeqParam::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_PreSelection* TWClass_DataSeqParam::PreSelection() const
{
    return ChildAs<TWClass_PreSelection>(PropPreSelection);
}

// Looks only at the text passed in, not at the query name. "-|  Sand" gives dsqsource_Layers, but
// "-| Sand" with one blank matches no marker and ends as dsqsource_DataSequence, as does an empty
// name. As the markers exclude each other, the order of the tests does not matter.
TSV_DataSequenceSource TWClass_DataSeqParam::SourceOfName(const QString& paramName)
{
    using S = TSV_DataSequenceSource;
    if (paramName.startsWith(PrefixSamples))
        return S::dsqsource_Samples;
    if (paramName.startsWith(PrefixLayers))
        return S::dsqsource_Layers;
    if (paramName.startsWith(PrefixGeneralData))
        return S::dsqsource_GeneralData;
    if (paramName.startsWith(PrefixMESSamples))
        return S::dsqsource_MESSamples;
    if (paramName.startsWith(PrefixMESFilters))
        return S::dsqsource_MESFilters;
    if (paramName.startsWith(PrefixMESObject))
        return S::dsqsource_MESObject;
    return S::dsqsource_DataSequence;
}

TSV_DataSequenceSource TWClass_DataSeqParam::DataSequenceSource(const QString& paramName) const
{
    // A query wins over any marker: once QueryName is set, even "-> Sand" gives dsqsource_Query,
    // and paramName is not looked at.
    if (!QueryName().isEmpty())
        return TSV_DataSequenceSource::dsqsource_Query;
    return SourceOfName(paramName);
}

bool TWClass_DataSeqParam::ParamFromMeasurement() const
{
    using S = TSV_DataSequenceSource;
    // Since a query wins, a name that starts with a measurement marker gives false here while a
    // query name is set.
    const S source = DataSequenceSource();
    return source == S::dsqsource_MESSamples || source == S::dsqsource_MESObject ||
           source == S::dsqsource_MESFilters;
}

int32_t TWClass_DataSeqParam::DataSequenceSourceImage() const
{
    using S = TSV_DataSequenceSource;
    switch (DataSequenceSource()) {
    case S::dsqsource_Samples:
        return 77;
    case S::dsqsource_Layers:
        return 28;
    case S::dsqsource_GeneralData:
        return 34;
    // The three measurement sources share one image; they are the same group that
    // ParamFromMeasurement accepts.
    case S::dsqsource_MESSamples:
    case S::dsqsource_MESObject:
    case S::dsqsource_MESFilters:
        return 98;
    case S::dsqsource_Query:
        return 90;
    // Leaves the switch to reach the common return, so a plain data sequence gets 9, as would any
    // value without a case.
    case S::dsqsource_DataSequence:
        break;
    }
    return 9;
}
