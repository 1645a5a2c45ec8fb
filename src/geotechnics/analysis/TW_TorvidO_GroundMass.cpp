/*
 * Models the ground as a column of stacked units, where each unit stores only its bottom and reads
 * its top from the unit above. The bottom is kept twice, as a plain real and as an input value
 * that can vary; SetBottom writes both and passes the change down the column while FDoRecalc is
 * set. The analyses held by the ground mass supply norms, and the norms decide which input values
 * the ground model and each unit carry. That selection runs through PrepareProperties after
 * loading or creating, and needs repeating when analyses, behaviours or neighbours change. Input
 * objects take this route and are validated, while result objects get their values from the
 * configuration. Both forms end in TorvidXML, which writes the ground model's values first and
 * then the units from the top down.
 */
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/TorvidAnalysisObjects.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "geotechnics/analysis/TorvidReferenceCollector.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TorvidO_GroundUnit, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_GroundUnits, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_GroundMass, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_Coordinates, TW_Borlex)

namespace TWTorvidOGroundMassDetail {

// The configured property of a unit's bottom depth.
constexpr auto BottomPropertyGUID = u"{C5B57EBD-231F-436F-B986-F24601D41B18}";
// A value whose two companions a unit is given as copies of it.
constexpr auto RelatedFirstGUID = u"{B22A5679-A6D7-4D86-A067-4DD4B39624E0}";
constexpr auto RelatedSecondGUID = u"{75F7109F-AB9C-4625-A924-AEDF4F0757B2}";
constexpr auto RelatedThirdGUID = u"{13538691-7092-48C7-8AE5-8C74E5C9D5FD}";
constexpr int MaxGroundUnits = 99;

QString Guid(const char16_t* guid)
{
    return QStringView(guid).toString();
}

// The copies of the norms chosen in the analyses.
std::unique_ptr<TWClass_Torvid_Analyse_Norms> ChosenNorms(const TWClass_TorvidO_Analyses& analyses)
{
    // The caller owns this list, and norm pointers read from it must not outlive it. Each call
    // builds a new list, so it reflects the analyses as they are at that moment.
    auto norms = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    analyses.GetNormConfigs(*norms);
    return norms;
}

// The behaviour code a stored behaviour name stands for; the text itself otherwise.
QString BehaviourCode(const QString& behaviour)
{
    // Two names can share one code: "Drained" and "Frictional" both give "f". Case is ignored, so
    // "cohesive" gives "c". A text that is already a code matches no name and comes back
    // unchanged, which makes repeated runs harmless.
    const struct
    {
        const char16_t* Name;
        const char16_t* Code;
    } names[] = {{u"Drained", u"f"}, {u"Frictional", u"f"}, {u"Undrained", u"c"}, {u"Cohesive", u"c"}, {u"Rock", u"r"}};
    for (const auto& name : names) {
        if (Ext_SameTextIgnoreCase(behaviour, name.Name))
            return QStringView(name.Code).toString();
    }
    return behaviour;
}

// The display names of the behaviours of every norm of every model of the type, with the display
// order of the first that names each.
std::map<QString, int16_t> TypeBehaviours(const TWClass_Torvid_Analyse& type)
{
    std::map<QString, int16_t> behaviours;
    const TWClass_Torvid_Analyse_Models* models = type.Models();
    for (qsizetype i = 0; i < models->Count(); ++i) {
        const TWClass_Torvid_Analyse_Model* model = models->Item(i);
        const TWClass_Torvid_Analyse_Norms* norms = model ? model->Torvid_Norms() : nullptr;
        // A missing model, norm or ground model leaves the list pointer null, and the loop
        // condition then skips it instead of failing.
        for (qsizetype j = 0; norms && j < norms->Count(); ++j) {
            const TWClass_Torvid_Analyse_Norm* norm = norms->Item(j);
            const TWClass_Torvid_Analyse_GM* groundModel = norm ? norm->GroundModel() : nullptr;
            const TWClass_Torvid_Analyse_GM_GBehaviours* list = groundModel ? groundModel->GroundBehaviours() : nullptr;
            for (qsizetype k = 0; list && k < list->Count(); ++k) {
                // emplace does not overwrite: a name first met with order 3 keeps 3 even if a
                // later norm lists it with 5.
                if (const TWClass_Torvid_Analyse_GM_GBehaviour* behaviour = list->Item(k))
                    behaviours.emplace(behaviour->GetUserClassName(), behaviour->DisplayOrder());
            }
        }
    }
    return behaviours;
}

} // namespace TWTorvidOGroundMassDetail

using namespace TWTorvidOGroundMassDetail;

// --- A ground unit ----------------------------------------------------------------------------------

void TWClass_TorvidO_GroundUnit::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyReal>(PropBottom);
    InitProperty<TW_PropertyString>(PropGroundType);
    InitProperty<TW_PropertyString>(PropGroundBehaviour);
    InitBorlexClass<TWClass_InputPropertiesValues>(PropInputPropertiesValues);
    // The starting text is taken from Bottom(), so PropBottom has to be set up before the bottom
    // value.
    if (InitBorlexClass<TWClass_InputPropertyValue>(PropBottomVariant))
        BottomVariant()->SetInputValue(Ext_FloatToStrFixedDot(Bottom(), 1));
}

void TWClass_TorvidO_GroundUnit::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The code form matters later: PrepareGroundUnitProperties compares this text with the
    // behaviour codes of the norms, and a stored name such as "Rock" would match none of them.
    SetGroundBehaviour(BehaviourCode(GroundBehaviour()));
    // The ground type goes the other way, from code to long text, because GroundTypeName returns
    // the stored text directly. A type the dictionary does not find, or finds with an empty text,
    // stays as it is.
    const TWClass_Dictionary* types = AnalysisConfiguration().DictionaryGroundType();
    QString longText;
    if (types && !GroundType().isEmpty() && types->SEARCH_DefaultLong(GroundType(), longText, false) &&
        !longText.isEmpty())
        SetGroundType(longText);
    TWClass_InputPropertiesValues* values = InputPropertiesValues();
    // Without the first value there is nothing to copy, so the two companions are not created
    // either.
    const TWClass_InputPropertyValue* first = values->GetPropertyValueByGUID(Guid(RelatedFirstGUID));
    if (!first)
        return;
    // Only a missing companion is added. One that already exists keeps its own value, even when it
    // differs from the first.
    for (const char16_t* guid : {RelatedSecondGUID, RelatedThirdGUID}) {
        if (values->GetPropertyValueByGUID(Guid(guid)))
            continue;
        // The copy arrives with the GUID of the first value and must get its own at once;
        // otherwise the lookup above would miss it on the next run and add another copy.
        auto* copy = static_cast<TWClass_InputPropertyValue*>(values->AddClassCopyToCollection(first));
        copy->SetPVString(TWClass_InputPropertyValue::PropPropertyGUID, Guid(guid));
    }
}

QString TWClass_TorvidO_GroundUnit::GetUserClassName() const
{
    const TWClass_InputPropertyValue* bottom = BottomVariant();
    const QString unit = bottom->GetCurrentUnitAbbreviation();
    QString range;
    // A varying bottom shows its maximum in brackets behind the stored bottom, or "(?)" when no
    // maximum can be read.
    if (bottom->VariationType() != TInputPropertyVariationType::ipnt_constant) {
        double maximum = 0;
        range = bottom->GetMaxRealValue(maximum) ? Ext_Format(u"(%0.1f)"_s, {TWVariant::FromDouble(maximum)}) : u"(?)"_s;
    }
    // The unit abbreviation becomes part of the format text, and the two depths are padded to four
    // characters. A top of 2, a bottom of 5.5 and a maximum of 6 in metres give " 2.0 m to
    // 5.5(6.0) m Clay - Cohesive".
    return Ext_Format(u"%4.1f "_s + unit + u" to %4.1f%s "_s + unit + u" %s - %s"_s,
                      {TWVariant::FromDouble(Top()), TWVariant::FromDouble(Bottom()), TWVariant::FromString(range),
                       TWVariant::FromString(GroundTypeName()), TWVariant::FromString(GroundBehaviourName())});
}

QString TWClass_TorvidO_GroundUnit::GetClipboardName() const
{
    return LocalizedString(5984);
}

void TWClass_TorvidO_GroundUnit::AfterUserAddCollectionItem()
{
    TW_Borlex::AfterUserAddCollectionItem();
    // Recalculation is off while the new bottom is set, because the change from its old value is
    // not the thickness added to the column. With bottoms 2, 0 (new) and 5 the new unit gets 3, a
    // change of 3; passed on, that would push the 5 to 8 instead of 6.
    const double top = Top();
    FDoRecalc = false;
    SetBottom(top + 1);
    FDoRecalc = true;
    // Each lower unit is moved here exactly once, by 1. With its recalculation on, every step
    // would also move all the units below it, so the third one down would move three times.
    for (TWClass_TorvidO_GroundUnit* next = NextUnit(); next; next = next->NextUnit()) {
        next->FDoRecalc = false;
        next->SetBottom(next->Bottom() + 1);
        next->FDoRecalc = true;
    }
    // Preparation comes after the moves, so that the depth limits are taken from the final bottoms
    // of the neighbours.
    if (GroundMass())
        PrepareGroundUnitProperties();
}

bool TWClass_TorvidO_GroundUnit::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // Only units of input objects are checked. A unit of a result object, or one outside a ground
    // mass, passes without even the base class check.
    const TWClass_TorvidO_GroundMass* mass = GroundMass();
    if (!mass || !mass->IsGenerator())
        return true;
    // Renews the limits from the current neighbours before they are read below, since a neighbour
    // may have moved since the last preparation.
    PrepareInputBottomDepth();
    // Records the number and the text and returns false, so that a check can end the method in one
    // statement. The first failing check is therefore the one reported.
    const auto refuse = [&](uint16_t number, const QString& message) {
        validInfo.Refuse(this, number);
        validInfo.ErrorMessage = message;
        return false;
    };
    if (Bottom() == 0)
        return refuse(5983, LocalizedString(5983));
    // A unit must have a thickness: with a top of 2, a bottom of 2 is refused as well as one of
    // 1.5.
    if (Top() >= Bottom())
        return refuse(1845, LocalizedString(1845));
    const TWClass_InputPropertyValue* bottom = BottomVariant();
    const double minimum = bottom->UnitDependedMinValue();
    // The upper limit counts only when it lies above the lower one. With a minimum of 2.1 and a
    // maximum of 0, a bottom of 50 passes this check and one of 2.05 is refused.
    const double maximum = bottom->UnitDependedMaxValue();
    // A definition without an upper limit (0) limits the depth from above only.
    if (bottom->PropertyDefinitions() && (Bottom() < minimum || (maximum > minimum && Bottom() > maximum))) {
        const int decimals = bottom->UnitDependedDecimals();
        return refuse(4227, Ext_Format(LocalizedString(4227),
                                       {TWVariant::FromString(bottom->GetDisplayName()),
                                        TWVariant::FromString(Ext_FloatToStrFixedDot(minimum, decimals)),
                                        TWVariant::FromString(Ext_FloatToStrFixedDot(maximum, decimals))}));
    }
    const QString behaviourCaption = LocalizedString(4985) + u":\r\n\r\n"_s;
    if (GroundBehaviour().isEmpty())
        return refuse(5908, behaviourCaption + LocalizedString(5908));
    // The behaviour must be offered by every analysis of the ground mass. Without analyses nothing
    // is offered, so any behaviour is refused here.
    if (!HasPossibleBehaviour())
        return refuse(4595, behaviourCaption + Ext_Format(LocalizedString(4595), {TWVariant::FromString(GroundBehaviourName())}) +
                                u' ' + LocalizedString(4596));
    if (GroundType().isEmpty())
        return refuse(5908, LocalizedString(4713) + u":\r\n\r\n"_s + LocalizedString(5908));
    // The base class check runs last, once the unit's own values have passed.
    return TW_Borlex::ClassIsValid(validInfo);
}

void TWClass_TorvidO_GroundUnit::SetBottom(double value)
{
    // The difference has to be taken before the new value is stored; afterwards Bottom() would
    // return the new value and the change would be 0.
    const double change = value - Bottom();
    SetPVReal(PropBottom, value);
    BottomVariant()->SetRealValue(value);
    // The flag tested is this unit's own, and the next unit tests its own in turn. The chain ends
    // at the last unit, at an unchanged bottom or at a unit with recalculation off.
    if (!FDoRecalc || change == 0)
        return;
    // Moving the next unit by the same change keeps its thickness. With bottoms 2, 5 and 9,
    // setting the first to 3 gives 3, 6 and 10.
    if (TWClass_TorvidO_GroundUnit* next = NextUnit())
        next->SetBottom(next->Bottom() + change);
}

TWClass_InputPropertiesValues* TWClass_TorvidO_GroundUnit::InputPropertiesValues() const
{
    return ChildAs<TWClass_InputPropertiesValues>(PropInputPropertiesValues);
}

TWClass_InputPropertyValue* TWClass_TorvidO_GroundUnit::BottomVariant() const
{
    return ChildAs<TWClass_InputPropertyValue>(PropBottomVariant);
}

double TWClass_TorvidO_GroundUnit::Top() const
{
    // The top is worked out on each call and never stored, so it follows the unit above without
    // any update. It uses that unit's stored bottom, not the maximum of a varying one.
    const TWClass_TorvidO_GroundUnit* previous = PreviousUnit();
    return previous ? previous->Bottom() : 0;
}

QString TWClass_TorvidO_GroundUnit::GroundBehaviourName() const
{
    const TWClass_Dictionary* behaviours = AnalysisConfiguration().DictionaryGroundBehaviour();
    QString name;
    if (behaviours && behaviours->SEARCH_DefaultLong(GroundBehaviour(), name, false) && !name.isEmpty())
        return name;
    return u"?"_s;
}

TWClass_TorvidO_GroundMass* TWClass_TorvidO_GroundUnit::GroundMass() const
{
    // The ground mass is two levels up, above the list of units. The class is checked before the
    // cast, so a detached unit or one in another kind of parent gives null, and callers test for
    // that.
    TW_Borlex* units = ParentBorlex();
    TW_Borlex* mass = units ? units->ParentBorlex() : nullptr;
    return mass && mass->InheritsFrom(TWClass_TorvidO_GroundMass::StaticClass())
               ? static_cast<TWClass_TorvidO_GroundMass*>(mass)
               : nullptr;
}

TWClass_TorvidO_GroundUnit* TWClass_TorvidO_GroundUnit::PreviousUnit() const
{
    const TW_Borlex* units = ParentBorlex();
    // A unit without a parent gets index -1, which is treated like the first unit: no previous
    // one.
    const qsizetype index = units ? units->IndexOf(this) : -1;
    return index > 0 ? TorvidCollectionItem<TWClass_TorvidO_GroundUnit>(units, index - 1) : nullptr;
}

TWClass_TorvidO_GroundUnit* TWClass_TorvidO_GroundUnit::NextUnit() const
{
    const TW_Borlex* units = ParentBorlex();
    const qsizetype index = units ? units->IndexOf(this) : -1;
    // For the last unit the index is one past the end. Walks down the column stop at null, so
    // TorvidCollectionItem has to return null there.
    return index >= 0 ? TorvidCollectionItem<TWClass_TorvidO_GroundUnit>(units, index + 1) : nullptr;
}

void TWClass_TorvidO_GroundUnit::PrepareGroundUnitProperties()
{
    TWClass_TorvidO_GroundMass* mass = GroundMass();
    if (!mass)
        return;
    // Starts as false and stays so for result objects and for input objects whose analyses have no
    // norm chosen.
    HasConfigAnalysis = false;
    const TWClass_Torvid_Config& config = AnalysisConfiguration();
    const TWClass_InputProperties* properties = config.InputProperties();
    const TWClass_InputProperty* bottomProperty =
        properties ? properties->FindPropertyByGUID(Guid(BottomPropertyGUID)) : nullptr;
    if (!bottomProperty)
        throw EBorlexError::CreateStr(u"Property GMM_ZBOT not found!"_s);
    TWClass_InputPropertyValue* bottom = BottomVariant();
    // The definition is assigned first, because PrepareInputBottomDepth writes the neighbour
    // limits into the numeric definition of the bottom value.
    bottom->AssignInputPropertyDefinitions(*bottomProperty, 0, mass->UnitSystemGUID());
    bottom->InitializeTorvidUnit();
    PrepareInputBottomDepth();
    // A result unit takes its values from the configuration, independent of norms and of its
    // behaviour.
    if (!mass->IsGenerator()) {
        config.PrepareResultInputPropertiesValues(*InputPropertiesValues());
        return;
    }
    TTorvidReferenceCollector collector;
    const auto norms = ChosenNorms(*mass->TorvidO_Analyses());
    for (qsizetype i = 0; i < norms->Count(); ++i) {
        const TWClass_Torvid_Analyse_Norm* norm = norms->Item(i);
        if (!norm)
            continue;
        // Set for any norm, even one that lists no behaviour matching this unit.
        HasConfigAnalysis = true;
        const TWClass_Torvid_Analyse_GM* groundModel = norm->GroundModel();
        const TWClass_Torvid_Analyse_GM_GBehaviours* behaviours = groundModel ? groundModel->GroundBehaviours() : nullptr;
        for (qsizetype j = 0; behaviours && j < behaviours->Count(); ++j) {
            const TWClass_Torvid_Analyse_GM_GBehaviour* behaviour = behaviours->Item(j);
            // References from all norms with the same behaviour code are gathered together. The
            // values therefore depend on the behaviour, and a changed behaviour needs this method
            // to run again.
            if (behaviour && behaviour->GBehaviourCode() == GroundBehaviour())
                collector.Add(behaviour->InputPropertyRefs());
        }
    }
    // Called once, after all norms have been visited, because one norm alone would give only part
    // of the set. It also runs when nothing was collected.
    collector.PrepareSet(*InputPropertiesValues(), mass->UnitSystemGUID());
}

void TWClass_TorvidO_GroundUnit::PrepareInputBottomDepth()
{
    TWClass_InputPropertyValue* bottom = BottomVariant();
    bottom->UseMinMaxAutoCorrect = true;
    // A varying bottom is stored as its smallest value: one between 4 and 6 sets Bottom() to 4. As
    // this goes through SetBottom, the units below move along while recalculation is on. The
    // handler captures this unit, which also holds the bottom value.
    bottom->OnPropertyValueChange = [this](TWClass_InputPropertyValue& value, TW_Borlex*) {
        double minimum = 0;
        if (value.GetMinRealValue(minimum))
            SetBottom(minimum);
    };
    // The handler above is already in place at this point; without an editable numeric definition
    // only the limits are left out.
    TWClass_InputPropertyNumeric* numeric = bottom->EditableNumericDef();
    if (!numeric)
        return;
    double limit = 0;
    const TWClass_TorvidO_GroundUnit* previous = PreviousUnit();
    const TWClass_InputPropertyValue* previousBottom = previous ? previous->BottomVariant() : nullptr;
    // Keeps the unit at least 0.1 thick in every variation. A previous bottom varying from 4 to 6
    // gives a minimum of 6.1, a constant 4 gives 4.1, and the first unit gets 0.1.
    if (previousBottom && previousBottom->VariationType() != TInputPropertyVariationType::ipnt_constant &&
        previousBottom->GetMaxRealValue(limit))
        numeric->SetMinValue(limit + 0.1);
    else
        numeric->SetMinValue(Top() + 0.1);
    const TWClass_TorvidO_GroundUnit* next = NextUnit();
    const TWClass_InputPropertyValue* nextBottom = next ? next->BottomVariant() : nullptr;
    // Only a varying next bottom limits this one from below in the column: one from 8 to 9 gives a
    // maximum of 7.9. A constant next bottom sets no maximum here, as SetBottom moves it along.
    if (nextBottom && nextBottom->VariationType() != TInputPropertyVariationType::ipnt_constant &&
        nextBottom->GetMinRealValue(limit))
        numeric->SetMaxValue(limit - 0.1);
}

QStringList TWClass_TorvidO_GroundUnit::GetPossibleBehaviours() const
{
    const TWClass_TorvidO_GroundMass* mass = GroundMass();
    const TWClass_TorvidO_Analyses* analyses = mass ? mass->TorvidO_Analyses() : nullptr;
    if (!analyses || analyses->Count() == 0)
        return {};
    // The first analysis supplies the names and their display orders; the others can only take
    // names away.
    const TWClass_Torvid_Analyse* firstType = analyses->Item(0) ? analyses->Item(0)->AnalyseConfig() : nullptr;
    std::map<QString, int16_t> possible = firstType ? TypeBehaviours(*firstType) : std::map<QString, int16_t>();
    for (qsizetype i = 1; i < analyses->Count(); ++i) {
        const TWClass_Torvid_Analyse* type = analyses->Item(i) ? analyses->Item(i)->AnalyseConfig() : nullptr;
        const std::map<QString, int16_t> other = type ? TypeBehaviours(*type) : std::map<QString, int16_t>();
        // Leaves the names common to all analyses. If the first offers Cohesive, Frictional and
        // Rock and the second Rock and Cohesive, then Cohesive and Rock remain. An analysis
        // without a configuration offers nothing and so empties the result.
        std::erase_if(possible, [&other](const auto& entry) { return !other.contains(entry.first); });
    }
    std::vector<std::pair<QString, QString>> ordered;
    // The map hands out its entries sorted by name, and the stable sort keeps that sequence for
    // behaviours with equal display orders.
    for (const auto& [name, order] : possible)
        ordered.emplace_back(QString::number(order), name);
    // The display order is compared as text, so that 10 comes before 2.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& entry : ordered)
        names.append(entry.second);
    return names;
}

bool TWClass_TorvidO_GroundUnit::HasPossibleBehaviour() const
{
    // The list holds display names, so the stored code is compared through its long text. An
    // unknown code becomes "?" and is looked up as that.
    return GetPossibleBehaviours().contains(GroundBehaviourName());
}

void TWClass_TorvidO_GroundUnit::UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID)
{
    InputPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
    BottomVariant()->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
    // Each unit converts its own bottom, so the change must not be passed on. A bottom going from
    // 3.048 m to 10 ft is a change of 6.952, which would otherwise shift the next unit as if it
    // were a real move.
    FDoRecalc = false;
    // The bottom value has just been converted; this brings the plain stored bottom into line with
    // it.
    SetBottom(BottomVariant()->RealValue());
    FDoRecalc = true;
}

int TWClass_TorvidO_GroundUnit::VariationCount() const
{
    return InputPropertiesValues()->VariationCount() * BottomVariant()->VariationCount();
}

void TWClass_TorvidO_GroundUnit::TorvidXML(_xmlNode* parent, bool resultForm) const
{
    _xmlNode* node = TBorlexXmlDocument::AddChild(parent, resultForm ? "GroundUnit" : "GroundUnitGenerator");
    const auto enumParameter = [node](const char* name, const QString& value) {
        _xmlNode* parameter = TBorlexXmlDocument::AddChild(node, "parameter");
        TBorlexXmlDocument::SetAttribute(parameter, "name", name);
        TBorlexXmlDocument::SetAttribute(parameter, "type", "enum");
        TBorlexXmlDocument::SetAttribute(parameter, "value", value);
    };
    // Type and behaviour are written as display texts, not as codes, so a behaviour the dictionary
    // does not know appears as "?".
    enumParameter("groundType", GroundTypeName());
    enumParameter("groundBehaviour", GroundBehaviourName());
    BottomVariant()->TorvidXML(node);
    InputPropertiesValues()->TorvidXML(node);
}

// --- The units ----------------------------------------------------------------------------------------

void TWClass_TorvidO_GroundUnits::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TorvidO_GroundUnit::StaticClass());
}

QString TWClass_TorvidO_GroundUnits::GetUserClassName() const
{
    return LocalizedString(4986);
}

void TWClass_TorvidO_GroundUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TorvidO_GroundUnit::StaticClass();
    const TW_Borlex* parent = ParentBorlex();
    // Only a list inside a result object counts as a result. A list with no ground mass above it
    // gets the editing buttons.
    const bool result = parent && parent->InheritsFrom(TWClass_TorvidO_GroundMass::StaticClass()) &&
                        !static_cast<const TWClass_TorvidO_GroundMass*>(parent)->IsGenerator();
    if (result) {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    } else {
        options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet |
                                        TCollectionFrameOption::tcfb_DisableMultiSelect;
        options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Insert |
                                        TCollectionFrameButton::tcfbtn_Duplicate |
                                        TCollectionFrameButton::tcfbtn_Delete;
    }
    options.MaxItemCount = MaxGroundUnits;
    // The bottom of one unit is the top of the next and a change runs down the column, so editing
    // one row can alter the text of all the rows below.
    options.NeedFullRefresh = true;
}

void TWClass_TorvidO_GroundUnits::GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const
{
    TW_Borlex::GetClipboardInfo(clipboardClass, info);
    info.ClipboardInfo |= TClipInsertOption::tclpo_AddItems;
    info.ItemsChangeMsg = 296;
}

bool TWClass_TorvidO_GroundUnits::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    if (!item || !item->InheritsFrom(TWClass_TorvidO_GroundUnit::StaticClass()))
        return true;
    auto* unit = static_cast<TWClass_TorvidO_GroundUnit*>(item);
    // Runs while the unit is still in the list, since its top and its next unit are found by
    // position. With bottoms 2, 5 and 9, deleting the second moves the third to 6, which keeps its
    // thickness of 4. SetBottom carries the change further down.
    if (TWClass_TorvidO_GroundUnit* next = unit->NextUnit())
        next->SetBottom(next->Bottom() - (unit->Bottom() - unit->Top()));
    return true;
}

TWClass_TorvidO_GroundUnit* TWClass_TorvidO_GroundUnits::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_TorvidO_GroundUnit>(this, index);
}

int TWClass_TorvidO_GroundUnits::GetVariationCount() const
{
    // Every variation of one unit combines with every variation of the others: units with 2 and 6
    // variations give 12. The count starts at 1 so that an empty column leaves the ground model's
    // own count unchanged in the total.
    int count = 1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_TorvidO_GroundUnit* unit = Item(i))
            count *= unit->VariationCount();
    }
    return count;
}

void TWClass_TorvidO_GroundUnits::UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_TorvidO_GroundUnit* unit = Item(i))
            unit->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
    }
}

// --- The ground mass ----------------------------------------------------------------------------------

TWClass_TorvidO_GroundMass::TWClass_TorvidO_GroundMass() = default;
// Defined here and not in the header, because the header only declares TWClass_Table and a
// unique_ptr needs the complete class to delete it.
TWClass_TorvidO_GroundMass::~TWClass_TorvidO_GroundMass() = default;

void TWClass_TorvidO_GroundMass::InitProperties()
{
    TW_Borlex::InitProperties();
    // Defaults are set only when InitProperty returns true. Set unconditionally, they would
    // replace a name, GUID or unit system already present.
    if (InitProperty<TW_PropertyString>(PropName))
        SetName(u"GM#"_s);
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropComment);
    InitBorlexClass<TWClass_TorvidO_Analyses>(PropTorvidO_Analyses);
    InitBorlexClass<TWClass_TorvidO_GroundUnits>(PropTorvidO_GroundUnits);
    InitProperty<TW_PropertyString>(PropTreeName);
    InitBorlexClass<TWClass_InputPropertiesValues>(PropGroundModelPropertiesValues);
    if (InitProperty<TW_PropertyString>(PropUnitSystemGUID))
        SetUnitSystemGUID(QString::fromLatin1(TorvidDefaultUnitSystemGUID));
    InitProperty<TW_PropertyString>(PropVariationName);
    InitProperty<TW_PropertyString>(PropFullName);
    InitProperty<TW_PropertyString>(PropConfigVersion);
}

void TWClass_TorvidO_GroundMass::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (!source || !source->InheritsFrom(StaticClass()))
        return;
    const auto* mass = static_cast<const TWClass_TorvidO_GroundMass*>(source);
    HasCoordinates = mass->HasCoordinates;
    // Cleared first, so that a source without a table leaves none behind here. The table is then
    // copied, as each ground mass owns its own. The coordinates node is not taken over; the tree
    // makes one when it needs it.
    FW1GROOPTTable.reset();
    if (mass->FW1GROOPTTable)
        FW1GROOPTTable.reset(static_cast<TWClass_Table*>(mass->FW1GROOPTTable->CreateCopy().release()));
}

void TWClass_TorvidO_GroundMass::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // Gives the added ground mass an identity of its own, so that it does not share a GUID with
    // the one it may have been copied from.
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_TorvidO_GroundMass::GetUserClassName() const
{
    if (IsGenerator())
        return Name();
    return TreeName().isEmpty() ? Name() : TreeName();
}

void TWClass_TorvidO_GroundMass::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

QString TWClass_TorvidO_Coordinates::GetUserClassName() const
{
    return LocalizedString(2753);
}

void TWClass_TorvidO_Coordinates::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_TorvidO_GroundMass* TWClass_TorvidO_Coordinates::GroundMass() const
{
    TW_Borlex* parent = ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_TorvidO_GroundMass::StaticClass())
               ? static_cast<TWClass_TorvidO_GroundMass*>(parent)
               : nullptr;
}

const TWClass_Table* TWClass_TorvidO_Coordinates::CoordinatesTable() const
{
    const TWClass_TorvidO_GroundMass* mass = GroundMass();
    // The table can be present without holding coordinates, because loading copies it even when it
    // has no records. The flag therefore has to be tested as well.
    return mass && mass->HasCoordinates ? mass->W1GROOPTTable() : nullptr;
}

void TWClass_TorvidO_GroundMass::TreeViewUI_CreateChildNodes()
{
    if (IsGenerator() && HasCoordinates) {
        // Made once and kept for later calls, with the ground mass as owner and the tree given a
        // plain pointer. The node holds no data: it reaches the table through its parent, which is
        // why the parent must be set, and so it also sees a table loaded later.
        if (!FCoordinates) {
            FCoordinates = TW_Borlex::CreateRoot<TWClass_TorvidO_Coordinates>();
            FCoordinates->SetParentBorlex(this);
        }
        TreeViewUI_AddChildNode(FCoordinates.get());
    }
    // The lists come with their items, each unit and analysis a node of its own.
    if (IsGenerator())
        TreeViewUI_AddChildClass(TorvidO_Analyses());
    TreeViewUI_AddChildClass(TorvidO_GroundUnits());
}

bool TWClass_TorvidO_GroundMass::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (IsGenerator() && TorvidO_Analyses()->Count() == 0)
        return validInfo.Refuse(TorvidO_Analyses(), 4232);
    return TW_Borlex::ClassIsValid(validInfo);
}

void TWClass_TorvidO_GroundMass::WObjectClassData_AfterLoad()
{
    TorvidWriteObjectName(this, Name());
    // Both are cleared before the lookup, so that an object without the table or without
    // coordinates does not keep those of an earlier load.
    FW1GROOPTTable.reset();
    HasCoordinates = false;
    if (TWClass_BorlexObject* object = EnclosingObject()) {
        if (const TWClass_Table* options = object->TABLES_FindTable(u"W1GROOPT"_s)) {
            FW1GROOPTTable.reset(static_cast<TWClass_Table*>(options->CreateCopy().release()));
            HasCoordinates = options->RecordCount() > 0 && object->GENDATA_HasField(u"LATITUDE"_s);
        }
    }
    // Depth limits, change handlers and HasConfigAnalysis exist only at run time, so a loaded
    // ground mass needs them set up again.
    PrepareProperties();
}

void TWClass_TorvidO_GroundMass::WObjectClassData_AfterCreate(bool createCopy)
{
    // A copy gets a new GUID too. It is set before the object is marked, because the mark receives
    // it.
    SetGUID(Ext_NewGUIDString());
    TorvidMarkInputObject(this, GUID());
    // A copy keeps the unit system it came with. For a new object the unit system comes before the
    // preparation, which passes it on to the values, and the input mark comes before both because
    // PrepareProperties branches on IsGenerator.
    if (!createCopy) {
        SetUnitSystemGUID(AnalysisConfiguration().DefaultUnitSystemGUID);
        PrepareProperties();
    }
}

void TWClass_TorvidO_GroundMass::WObjectClassData_SetVersion(const QString&)
{
    // The version passed in is ignored; what is stored is the version of the configuration in use
    // now.
    SetConfigVersion(AnalysisConfiguration().ConfigFileVersion());
}

bool TWClass_TorvidO_GroundMass::IsGenerator() const
{
    return TorvidIsInputObject(this);
}

TWClass_TorvidO_Analyses* TWClass_TorvidO_GroundMass::TorvidO_Analyses() const
{
    return ChildAs<TWClass_TorvidO_Analyses>(PropTorvidO_Analyses);
}

TWClass_TorvidO_GroundUnits* TWClass_TorvidO_GroundMass::TorvidO_GroundUnits() const
{
    return ChildAs<TWClass_TorvidO_GroundUnits>(PropTorvidO_GroundUnits);
}

TWClass_InputPropertiesValues* TWClass_TorvidO_GroundMass::GroundModelPropertiesValues() const
{
    return ChildAs<TWClass_InputPropertiesValues>(PropGroundModelPropertiesValues);
}

TWClass_BorlexObject* TWClass_TorvidO_GroundMass::EnclosingObject() const
{
    return TorvidEnclosingObject(this);
}

void TWClass_TorvidO_GroundMass::PrepareProperties()
{
    if (IsGenerator()) {
        TTorvidReferenceCollector collector;
        const auto norms = ChosenNorms(*TorvidO_Analyses());
        for (qsizetype i = 0; i < norms->Count(); ++i) {
            const TWClass_Torvid_Analyse_Norm* norm = norms->Item(i);
            // These are the references at ground-model level. Those tied to a behaviour are
            // collected by each unit for itself below.
            if (const TWClass_Torvid_Analyse_GM* groundModel = norm ? norm->GroundModel() : nullptr)
                collector.Add(groundModel->GMInputPropertyRefs());
        }
        collector.PrepareSet(*GroundModelPropertiesValues(), UnitSystemGUID());
    } else {
        AnalysisConfiguration().PrepareResultInputPropertiesValues(*GroundModelPropertiesValues());
    }
    TWClass_TorvidO_GroundUnits* units = TorvidO_GroundUnits();
    // A missing bottom property in the configuration raises from the first unit reached, which
    // leaves the units after it unprepared.
    for (qsizetype i = 0; i < units->Count(); ++i) {
        if (TWClass_TorvidO_GroundUnit* unit = units->Item(i))
            unit->PrepareGroundUnitProperties();
    }
}

void TWClass_TorvidO_GroundMass::SetupUnitSystem()
{
    // Uses the unit system stored in the ground mass, so SetUnitSystemGUID has to come before this
    // call.
    GroundModelPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
    TWClass_TorvidO_GroundUnits* units = TorvidO_GroundUnits();
    for (qsizetype i = 0; i < units->Count(); ++i) {
        if (TWClass_TorvidO_GroundUnit* unit = units->Item(i)) {
            unit->InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
            unit->BottomVariant()->SetupUnitSystem(UnitSystemGUID());
        }
    }
}

void TWClass_TorvidO_GroundMass::UNITS_GRAPHIC_UnitSystemConvert(const QString& unitSystemGUID)
{
    // The target unit system comes from the argument, and the stored UnitSystemGUID is not changed
    // here. Keeping the two in step is up to the caller.
    TorvidO_GroundUnits()->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
    GroundModelPropertiesValues()->UNITS_GRAPHIC_UnitSystemConvert(unitSystemGUID);
}

int TWClass_TorvidO_GroundMass::VariationCount() const
{
    return GroundModelPropertiesValues()->VariationCount() * TorvidO_GroundUnits()->GetVariationCount();
}

void TWClass_TorvidO_GroundMass::RefreshFieldContentOnSVObject()
{
    // The names are written in every case, before the test that ends the method for objects
    // without coordinates.
    TorvidWriteObjectNames(this, Name(), TreeName());
    TWClass_BorlexObject* object = EnclosingObject();
    if (!object || !HasCoordinates || !FW1GROOPTTable)
        return;
    // The coordinates go into the object first, so that the calculation after it works with the
    // new ones.
    object->TORVID_SetCoords(*FW1GROOPTTable);
    object->TABLES_SpecialCalcBeforeSave(ImportLOCOption(ilo_BaseEdit));
}

void TWClass_TorvidO_GroundMass::TorvidXML(_xmlNode* parent, bool useInObjectIds, bool resultForm) const
{
    if (!parent)
        return;
    _xmlNode* node = nullptr;
    // The form follows the argument and not IsGenerator, so the caller decides which one is
    // written. The same argument goes on to the units, which keeps their element names in line
    // with this one.
    if (resultForm) {
        node = TBorlexXmlDocument::AddChild(parent, "GroundmassModel");
        TBorlexXmlDocument::SetAttribute(node, "variation", VariationName());
        TBorlexXmlDocument::SetAttribute(node, "tree-name", TreeName());
        TBorlexXmlDocument::SetAttribute(node, "full-name", FullName());
    } else {
        node = TBorlexXmlDocument::AddChild(parent, "GroundmassModelGenerator");
        // Written only when wanted: otherwise the attribute is absent instead of "no", and the
        // result form never has it.
        if (useInObjectIds)
            TBorlexXmlDocument::SetAttribute(node, "use-in-object-ids", "yes");
    }
    TBorlexXmlDocument::SetAttribute(node, "name", Name());
    TBorlexXmlDocument::SetAttribute(node, "guid", GUID());
    GroundModelPropertiesValues()->TorvidXML(node);
    const TWClass_TorvidO_GroundUnits* units = TorvidO_GroundUnits();
    for (qsizetype i = 0; i < units->Count(); ++i) {
        if (const TWClass_TorvidO_GroundUnit* unit = units->Item(i))
            unit->TorvidXML(node, resultForm);
    }
}
