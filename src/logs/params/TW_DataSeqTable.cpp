#include "logs/params/TW_DataSeqTable.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_DataSeqTable, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_DataSeqSingleValues, TW_Borlex)

namespace TWDataSeqTableDetail {

// "Values", "Table".
constexpr uint16_t TextValues = 1292;
constexpr uint16_t TextTable = 1173;
// The coded values: not investigated, not traceable, not found.
constexpr uint16_t TextNotInvestigated = 1301;
constexpr uint16_t TextNotTraceable = 1302;
constexpr uint16_t TextNotFound = 1303;
constexpr uint16_t DataSeqSerieClassNumber = 131;

const TWClass_DataSeqSerie* SerieAbove(const TW_Borlex& object)
{
    return dynamic_cast<const TWClass_DataSeqSerie*>(object.GetParentClass(DataSeqSerieClassNumber));
}

} // namespace TWDataSeqTableDetail

void TWClass_DataSeqTable::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropDrawValues);
    InitProperty<TW_PropertyByte>(PropUseNullValues);
    InitProperty<TW_PropertyByte>(PropInterpretValues);
    InitBorlexClass<TWClass_Font>(PropSchriftart);
    InitBorlexClass<TWClass_Line>(PropZwischenlinie);
    InitProperty<TW_PropertyInt16>(PropTextOffsetX);
    InitProperty<TW_PropertyInt16>(PropTextOffsetY);
    InitProperty<TW_PropertyByte>(PropVerticalTextAlign);
    InitProperty<TW_PropertyByte>(PropUseDecimals);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    InitProperty<TW_PropertyString>(PropOptionalMacro);
}

void TWClass_DataSeqTable::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1601;
}

bool TWClass_DataSeqTable::ShowsSingleValues() const
{
    const TWClass_DataSeqSerie* serie = TWDataSeqTableDetail::SerieAbove(*this);
    const TWClass_DataSeqGraphic* graphic = serie ? serie->Graphic() : nullptr;
    return graphic && graphic->DrawsSymbols();
}

QString TWClass_DataSeqTable::GetUserClassName() const
{
    using namespace TWDataSeqTableDetail;
    return LocalizedString(ShowsSingleValues() ? TextValues : TextTable);
}

int32_t TWClass_DataSeqTable::ClassImageIndex() const
{
    return ShowsSingleValues() ? 21 : 64;
}

const TW_MetaClass& TWClass_DataSeqTable::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (ShowsSingleValues())
        return TWFrame_DataSeqSingleValues::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

TW_Borlex* TWClass_DataSeqTable::GetFrameInfoHandler()
{
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_Font* TWClass_DataSeqTable::Schriftart() const
{
    return ChildAs<TWClass_Font>(PropSchriftart);
}

TWClass_Line* TWClass_DataSeqTable::Zwischenlinie() const
{
    return ChildAs<TWClass_Line>(PropZwischenlinie);
}

bool TWClass_DataSeqTable::OptionalMacroAllowed() const
{
    const TWClass_DataSeqSerie* serie = TWDataSeqTableDetail::SerieAbove(*this);
    const TWClass_DataSeqParam* param = serie ? serie->ParamDef() : nullptr;
    return param && (param->ParamFromMeasurement() || param->ParamFromQuery());
}

QString TWClass_DataSeqTable::ValueText(double value, int decimals) const
{
    using namespace TWDataSeqTableDetail;
    if (value == 0 && !UseNullValues())
        return QString();
    if (InterpretValues()) {
        if (value == 0)
            return LocalizedString(TextNotInvestigated);
        if (value == -88)
            return LocalizedString(TextNotTraceable);
        if (value == -99)
            return LocalizedString(TextNotFound);
        if (value < 0)
            return u'<' + Ext_FloatToStrFixed(std::fabs(value), decimals);
    }
    return Ext_FloatToStrFixed(value, decimals);
}

QString TWClass_DataSeqTable::LabelText(bool valueOK, double value, const QString& label) const
{
    using namespace TWDataSeqTableDetail;
    if (!valueOK)
        return label;
    if (value == 0 && !UseNullValues())
        return QString();
    QString text = label;
    bool less = false;
    if (InterpretValues()) {
        if (value == 0)
            return LocalizedString(TextNotInvestigated);
        if (value == -88)
            return LocalizedString(TextNotTraceable);
        if (value == -99)
            return LocalizedString(TextNotFound);
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(u'-')) {
            less = true;
            text = trimmed.mid(1);
        }
    }
    if (UseDecimals())
        text = Ext_FloatToStrFixed(less ? std::fabs(value) : value, Decimals());
    else
        text.replace(u'.', Ext_LocaleDecimalSeparator());
    return less ? u'<' + text : text;
}
