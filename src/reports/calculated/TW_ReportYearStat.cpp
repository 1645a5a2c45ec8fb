#include "reports/calculated/TW_ReportYearStat.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Macros.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "reports/element/TW_GraphicDrawReport.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ReportYearStatConfig, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_ReportYearStat, TW_Borlex)

namespace TWReportYearStatDetail {

constexpr uint16_t TextHalfYear = 3498;

double FirstOfJanuary(int yearsAhead)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    Ext_DecodeDateTime(Ext_NowDateTime(), year, month, day, hour, minute, second, msec);
    double date = 0.0;
    Ext_EncodeDateTime(year + yearsAhead, 1, 1, 0, 0, 0, 0, date);
    return date;
}

} // namespace TWReportYearStatDetail

// ---- Layout settings

void TWClass_ReportYearStatConfig::InitProperties()
{
    using namespace TWReportYearStatDetail;
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Font>(PropFont);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    if (InitProperty<TW_PropertyString>(PropMinCaption))
        SetMinCaption(u"Min"_s);
    if (InitProperty<TW_PropertyString>(PropMaxCaption))
        SetMaxCaption(u"Max"_s);
    if (InitProperty<TW_PropertyString>(PropHalf1Caption))
        SetHalf1Caption(u"1. "_s + LocalizedString(TextHalfYear));
    if (InitProperty<TW_PropertyString>(PropHalf2Caption))
        SetHalf2Caption(u"2. "_s + LocalizedString(TextHalfYear));
    if (InitProperty<TW_PropertyWord16>(PropBasicCellWide))
        SetBasicCellWide(130);
    InitProperty<TW_PropertyByte>(PropSwitchMinMax);
}

QString TWClass_ReportYearStatConfig::GetUserClassName() const
{
    return LocalizedString(3500);
}

TWClass_Font* TWClass_ReportYearStatConfig::Font() const
{
    return static_cast<TWClass_Font*>(GetChildObject(PropFont));
}

// ---- Annual statistic

void TWClass_ReportYearStat::InitProperties()
{
    using namespace TWReportYearStatDetail;
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyByte>(PropUserRange);
    if (InitProperty<TW_PropertyDateTime>(PropUserRangeStart))
        SetUserRangeStart(FirstOfJanuary(0));
    if (InitProperty<TW_PropertyDateTime>(PropUserRangeEnd))
        SetUserRangeEnd(FirstOfJanuary(1));
    if (InitProperty<TW_PropertyByte>(PropStartMonth))
        SetStartMonth(1);
    InitBorlexClass<TWClass_ReportYearStatConfig>(PropConfig);
    InitProperty<TW_PropertyByte>(PropYearCaptionJan);
}

void TWClass_ReportYearStat::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    const int month = StartMonth();
    if (month < 1 || month > 12)
        SetStartMonth(1);
}

QString TWClass_ReportYearStat::GetUserClassName() const
{
    return LocalizedString(3495);
}

TW_Borlex* TWClass_ReportYearStat::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

TWClass_ReportYearStatConfig* TWClass_ReportYearStat::Config() const
{
    return static_cast<TWClass_ReportYearStatConfig*>(GetChildObject(PropConfig));
}

TWClass_Font* TWClass_ReportYearStat::Font() const
{
    const TWClass_ReportYearStatConfig* config = Config();
    return config ? config->Font() : nullptr;
}

void TWClass_ReportYearStat::GetUsedDatTypes(QStringList& list) const
{
    Ext_MacroTablePrefixes(Formula(), list);
}

std::unique_ptr<TWClass_PreSelection> TWClass_ReportYearStat::CreatePreSelection() const
{
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    if (!UserRange())
        return selection;
    TWClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetExpressionMacro(u"($SMPDATE$>="_s + Ext_DateToSQLString(UserRangeStart(), true) + u")"_s +
                                 u" AND "_s + u"($"_s + u"SMPDATE"_s + u"$<="_s +
                                 Ext_DateToSQLString(UserRangeEnd(), true) + u")"_s);
    return selection;
}

TReportYearStatLayout TWClass_ReportYearStat::Layout() const
{
    TReportYearStatLayout layout;
    layout.StartMonth = StartMonth();
    if (const TWClass_ReportYearStatConfig* config = Config()) {
        layout.Font = config->Font();
        layout.Decimals = config->Decimals();
        layout.MinCaption = config->MinCaption();
        layout.MaxCaption = config->MaxCaption();
        layout.Half1Caption = config->Half1Caption();
        layout.Half2Caption = config->Half2Caption();
        layout.BasicCellWide = config->BasicCellWide();
        layout.SwitchMinMax = config->SwitchMinMax();
    }
    return layout;
}
