/*
 * Turns a stored text type into the text shown for a regression or a calculated line. DisplayText
 * finds the parent by its class number and takes finished strings from it through a text source
 * interface. For the chi-square, critical t and critical F types it formats FBufferedValue
 * instead, which has to be set beforehand and is NaN after creation and after ClearDisplay. The
 * table TypeNames gives the types their names and decides which are offered below which parent.
 */
#include "charts/regression/TW_RegressionTextResult.h"

#include "charts/regression/TW_RegressionSettings.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_RegressionTextResult, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_RegressionTextResults, TW_Borlex)

namespace TWRegressionTextResultDetail {

constexpr int32_t HelpTextResult = 8677;
constexpr uint16_t TextResults = 8571;
constexpr uint16_t TextResultHint = 1749;

// The name of each type below a regression and below a calculated line (0: not offered there).
struct TTypeNames
{
    TRegrResTextType Type;
    uint16_t BelowRegression;
    uint16_t BelowLine;
};

// A type needs a row here to have a name and to be offered. rrtt_FitRSquare has 0 in both columns,
// so it is offered nowhere and its name is empty.
constexpr TTypeNames TypeNames[] = {
    {rrtt_RegressionFormula, 8572, 0}, {rrtt_RSquare, 8573, 0},    {rrtt_FValue, 8545, 0},
    {rrtt_AdjRSquare, 8578, 0},        {rrtt_PValue, 3382, 0},     {rrtt_ChiSquare, 8536, 0},
    {rrtt_CriticalT, 10015, 0},        {rrtt_FitFormula, 0, 6948}, {rrtt_FitCorrCoeff, 0, 8543},
    {rrtt_FitQuality, 0, 1230},        {rrtt_FitFValue, 0, 8545},  {rrtt_FitRSquare, 0, 0},
    {rrtt_CriticalF, 10077, 0},        {rrtt_TValues, 10081, 0},   {rrtt_ValStatistics, 10165, 0},
};

// Answers 0 both for a type without a row and for one not offered below the given parent:
// rrtt_RSquare gives 8573 below a regression and 0 below a line.
uint16_t TypeText(TRegrResTextType type, bool belowRegression)
{
    for (const TTypeNames& names : TypeNames)
        if (names.Type == type)
            return belowRegression ? names.BelowRegression : names.BelowLine;
    return 0;
}

bool IsRegressionType(TRegrResTextType type)
{
    // Relies on the numeric order of the enumerators. Moving one, or inserting one inside these
    // ranges, changes which parent DisplayText asks for the text.
    return type <= rrtt_CriticalT || (type >= rrtt_CriticalF && type <= rrtt_ValStatistics);
}

} // namespace TWRegressionTextResultDetail

void TWClass_RegressionTextResult::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropTextType))
        SetTextType(rrtt_RegressionFormula);
    InitProperty<TW_PropertyReal>(PropRxPos);
    InitProperty<TW_PropertyReal>(PropRyPos);
    InitProperty<TW_PropertyByte>(PropClipText);
    InitBorlexClass<TWClass_Font>(PropFont);
    // The settings of all three tests are set up whatever the text type is, so that a later change
    // of type finds its own; the tree shows just the matching one.
    InitBorlexClass<TWClass_RegressionTTestSettings>(PropTTestSettings);
    InitBorlexClass<TWClass_RegressionChiTestSettings>(PropChiTestSettings);
    InitBorlexClass<TWClass_RegressionFTestSettings>(PropFTestSettings);
}

void TWClass_RegressionTextResult::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // NaN marks a value that has not been supplied yet. The buffer is a runtime field and not one
    // of the properties set up in InitProperties.
    FBufferedValue = std::numeric_limits<double>::quiet_NaN();
}

void TWClass_RegressionTextResult::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(TWRegressionTextResultDetail::HelpTextResult);
}

QString TWClass_RegressionTextResult::TypeName(TRegrResTextType type, bool belowRegression)
{
    const uint16_t text = TWRegressionTextResultDetail::TypeText(type, belowRegression);
    return text ? LocalizedString(text) : QString();
}

// The order follows the rows of TypeNames. Below a line it is rrtt_FitFormula, rrtt_FitCorrCoeff,
// rrtt_FitQuality, rrtt_FitFValue.
QList<TRegrResTextType> TWClass_RegressionTextResult::OfferedTypes(bool belowRegression)
{
    QList<TRegrResTextType> types;
    for (const auto& names : TWRegressionTextResultDetail::TypeNames)
        if ((belowRegression ? names.BelowRegression : names.BelowLine) != 0)
            types.append(names.Type);
    return types;
}

QString TWClass_RegressionTextResult::GetUserClassName() const
{
    // Depends on the parent as well as on the type, so a type not offered there has an empty name.
    return TypeName(TextType(), BelowRegression());
}

void TWClass_RegressionTextResult::TreeViewUI_CreateChildNodes()
{
    // Stays null for types without test settings; these get just the font node.
    TW_Borlex* settings = nullptr;
    switch (TextType()) {
    case rrtt_ChiSquare: settings = ChiTestSettings(); break;
    case rrtt_CriticalT: settings = TTestSettings(); break;
    case rrtt_CriticalF: settings = FTestSettings(); break;
    default: break;
    }
    if (settings)
        TreeViewUI_AddChildClass(settings);
    if (TWClass_Font* font = Font())
        TreeViewUI_AddChildClass(font);
}

TWClass_Font* TWClass_RegressionTextResult::Font() const
{
    return ChildAs<TWClass_Font>(PropFont);
}

TWClass_RegressionTTestSettings* TWClass_RegressionTextResult::TTestSettings() const
{
    return ChildAs<TWClass_RegressionTTestSettings>(PropTTestSettings);
}

TWClass_RegressionChiTestSettings* TWClass_RegressionTextResult::ChiTestSettings() const
{
    return ChildAs<TWClass_RegressionChiTestSettings>(PropChiTestSettings);
}

TWClass_RegressionFTestSettings* TWClass_RegressionTextResult::FTestSettings() const
{
    return ChildAs<TWClass_RegressionFTestSettings>(PropFTestSettings);
}

// The type alone decides which parent is looked for. A regression type below a calculated line
// without a regression above it therefore gives an empty text, and so does a fit type without a
// line.
QString TWClass_RegressionTextResult::DisplayText() const
{
    using namespace TWRegressionTextResultDetail;
    const TRegrResTextType type = TextType();
    if (IsRegressionType(type)) {
        const auto* regression = dynamic_cast<const IRegressionTextSource*>(GetParentClass(RegressionClassNumber));
        if (!regression)
            return QString();
        // Passes true for the name because this is reached for regression types alone. The number
        // is formatted as it stands; nothing is computed here.
        const auto buffered = [&]() -> QString {
            return TypeName(type, true) + u" = "_s + Ext_FloatToStrGeneralDot(FBufferedValue);
        };
        switch (type) {
        case rrtt_RegressionFormula: return regression->RegressionFormula();
        case rrtt_RSquare: return regression->RSquare();
        case rrtt_FValue: return regression->FStatistic();
        case rrtt_AdjRSquare: return regression->RSquareAdj();
        case rrtt_PValue: return regression->PValue();
        // These three are not asked of the regression: their text comes from the buffered number,
        // which must be filled in before.
        case rrtt_ChiSquare:
        case rrtt_CriticalT:
        case rrtt_CriticalF: return buffered();
        case rrtt_TValues: return regression->TValues();
        case rrtt_ValStatistics: return regression->ValStatistics();
        default: return QString();
        }
    }
    const auto* line = dynamic_cast<const ITrendLineTextSource*>(GetParentClass(CalculatedLineClassNumber));
    if (!line)
        return QString();
    const TTrendLineInfo& info = line->TrendLineTexts();
    switch (type) {
    case rrtt_FitFormula: return info.Formula;
    case rrtt_FitCorrCoeff: return info.CorrCoeff;
    case rrtt_FitQuality: return info.FitQuality;
    case rrtt_FitFValue: return info.FStatistic;
    // rrtt_FitRSquare ends here with an empty text, in keeping with its row without names.
    default: return QString();
    }
}

// Affects just the three buffered types; the other texts are read from the parent on each call.
void TWClass_RegressionTextResult::ClearDisplay()
{
    FBufferedValue = std::numeric_limits<double>::quiet_NaN();
}

// --- Collection ---

void TWClass_RegressionTextResults::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_RegressionTextResult::StaticClass());
}

void TWClass_RegressionTextResults::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base class fills the options first, so the assignments below take precedence.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_RegressionTextResult::StaticClass();
    options.PropsMsg = 202;
    options.HintRes = TWRegressionTextResultDetail::TextResultHint;
    options.MinItemCount = 0;
}

QString TWClass_RegressionTextResults::GetUserClassName() const
{
    return LocalizedString(TWRegressionTextResultDetail::TextResults);
}

// Null for a bad index or an item of another class, which ClearDisplays relies on to skip it.
TWClass_RegressionTextResult* TWClass_RegressionTextResults::Result(qsizetype index) const
{
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_RegressionTextResult*>(CollectionItemClass(index))
                                         : nullptr;
}

TWClass_RegressionTextResult* TWClass_RegressionTextResults::AddResult(TRegrResTextType type)
{
    auto* result = AddClassToCollection<TWClass_RegressionTextResult>();
    // Set after the item is added, because InitProperties gives a new result the type
    // rrtt_RegressionFormula.
    result->SetTextType(type);
    return result;
}

// Afterwards the chi-square, critical t and critical F results need new values before their texts
// are read again.
void TWClass_RegressionTextResults::ClearDisplays()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_RegressionTextResult* result = Result(i))
            result->ClearDisplay();
}
