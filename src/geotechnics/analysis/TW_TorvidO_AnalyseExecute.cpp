/*
 * Holds the settings of one analysis run: which foundations and ground masses it combines, which
 * analyses it computes them with, and which input values those analyses call for. The same class
 * serves an editable input run and a stored result, and IsGenerator decides between the two in
 * almost every larger step. The choice of objects is kept as comma-separated GUID text; project
 * objects are read from the database into a cache, filtered against the needed norms, and offered
 * to two runtime input values whose callbacks write the choice back. Each write through
 * SetSelectedGUIDs also drops the cached variation count of that kind, from which the number of
 * calculations is later multiplied out. A post-processing run additionally keeps a list of chosen
 * results, mirrored into a table of the enclosing object.
 */
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"

#include "database/model/TW_Database.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/TorvidAnalysisObjects.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "geotechnics/analysis/TorvidReferenceCollector.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TTorvidObjects.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TorvidO_AnalyseExecute, TW_Borlex)

namespace TWTorvidOAnalyseExecuteDetail {

// What a run reads of a foundation and a ground mass alike.
struct TSelectable
{
    // The members stand in the order in which Selectable fills them by aggregate initialisation,
    // so moving one means changing both brace lists there.
    QString GUID;
    QString Name;
    QString TreeName;
    // Points into the object that was read and is not owned; it may be used as long as that object
    // lives.
    const TWClass_TorvidO_Analyses* Analyses = nullptr;
    int Variations = 0;
};

// Foundation and ground mass are reached through the class check and a static cast, and their
// common values are copied into one struct so the selection code needs no second version. A null
// object or one of another class returns false and leaves selectable as it was, so callers must
// test the result before reading it.
bool Selectable(const TW_Borlex* object, TSelectable& selectable)
{
    if (object && object->InheritsFrom(TWClass_TorvidO_Foundation::StaticClass())) {
        const auto* foundation = static_cast<const TWClass_TorvidO_Foundation*>(object);
        selectable = {foundation->GUID(), foundation->Name(), foundation->TreeName(), foundation->TorvidO_Analyses(),
                      foundation->VariationCount()};
        return true;
    }
    if (object && object->InheritsFrom(TWClass_TorvidO_GroundMass::StaticClass())) {
        const auto* mass = static_cast<const TWClass_TorvidO_GroundMass*>(object);
        selectable = {mass->GUID(), mass->Name(), mass->TreeName(), mass->TorvidO_Analyses(), mass->VariationCount()};
        return true;
    }
    return false;
}

// Blank parts are dropped and spaces trimmed: "A, ,B" gives A and B, and an empty text gives an
// empty list instead of one empty GUID.
QStringList SplitGUIDs(const QString& text)
{
    QStringList guids;
    for (const QString& part : text.split(u',')) {
        const QString guid = part.trimmed();
        if (!guid.isEmpty())
            guids.append(guid);
    }
    return guids;
}

// Unlike SplitGUIDs this neither trims nor skips blanks: "A,B" gives "A", a text without a comma
// comes back whole, and ",B" gives an empty string.
QString FirstPart(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    return comma < 0 ? text : text.left(comma);
}

// An object of another class is left untouched.
void SetName(TW_Borlex& object, const QString& name)
{
    if (object.InheritsFrom(TWClass_TorvidO_Foundation::StaticClass()))
        static_cast<TWClass_TorvidO_Foundation&>(object).SetName(name);
    else if (object.InheritsFrom(TWClass_TorvidO_GroundMass::StaticClass()))
        static_cast<TWClass_TorvidO_GroundMass&>(object).SetName(name);
}

} // namespace TWTorvidOAnalyseExecuteDetail

using namespace TWTorvidOAnalyseExecuteDetail;

TWClass_TorvidO_AnalyseExecute::TWClass_TorvidO_AnalyseExecute() = default;
TWClass_TorvidO_AnalyseExecute::~TWClass_TorvidO_AnalyseExecute() = default;

// InitProperty answers true when the property still needs its starting value, so the defaults
// below are set inside those branches and do not overwrite values that are already there.
void TWClass_TorvidO_AnalyseExecute::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitBorlexClass<TWClass_InputPropertiesValues>(PropInputPropertiesValues);
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_TorvidO_ModelNorms>(PropSingleModelNorms);
    InitProperty<TW_PropertyString>(PropActionGUIDs);
    InitProperty<TW_PropertyString>(PropGroundMassGUIDs);
    InitProperty<TW_PropertyString>(PropSingleAnalyseConfGUID);
    InitProperty<TW_PropertyString>(PropExecuteMessage);
    InitProperty<TW_PropertyString>(PropComment);
    InitProperty<TW_PropertyString>(PropTreeName);
    if (InitProperty<TW_PropertyByte>(PropUseActionInAnalysisName))
        SetUseActionInAnalysisName(true);
    if (InitProperty<TW_PropertyByte>(PropUseGroundMassInAnalysisName))
        SetUseGroundMassInAnalysisName(true);
    InitProperty<TW_PropertyString>(PropKernelName);
    InitProperty<TW_PropertyString>(PropKernelVersion);
    if (InitProperty<TW_PropertyString>(PropUnitSystemGUID))
        SetUnitSystemGUID(QString::fromLatin1(TorvidDefaultUnitSystemGUID));
    AnalysesAdded = InitBorlexClass<TWClass_TorvidO_Analyses>(PropTorvidO_Analyses);
    // The older single-analysis form becomes one analysis of the list.
    const TWClass_Torvid_Analyses* types = AnalysisConfiguration().Torvid_Analyses();
    if (!AnalysesAdded && !SingleAnalyseConfGUID().isEmpty() && types && types->FindAnalysis(SingleAnalyseConfGUID()) &&
        !TorvidO_Analyses()->FindAnalysis(SingleAnalyseConfGUID())) {
        auto* analysis = TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(SingleAnalyseConfGUID());
        analysis->ModelNorms()->AssignClass(SingleModelNorms());
    }
    InitProperty<TW_PropertyDateTime>(PropKernelRun);
    InitProperty<TW_PropertyString>(PropVariationName);
    InitProperty<TW_PropertyString>(PropFullName);
    InitBorlexClass<TWClass_TorvidO_Analyse_ExeResults>(PropPostProcExeResults);
    InitProperty<TW_PropertyString>(PropConfigVersion);
}

// Builds the editor value for one kind of object. The four callbacks carry the kind with them, so
// foundations and ground masses share the same code. They also capture this, so the value must not
// outlive the run that created it.
std::unique_ptr<TWClass_InputPropertyValue> TWClass_TorvidO_AnalyseExecute::NewSelectionValue(TSelection selection)
{
    auto value = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    auto definition = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    // The choice is edited as text picked from a list; PrepareSelection later assigns a definition
    // of the same form that also carries a description.
    definition->PrepareStringEnumInput(true);
    value->AssignInputPropertyDefinitions(*definition, 0);
    value->OnGetPossiblePickupItems = [this, selection](TWClass_InputPropertyValue&, TW_Borlex& items, bool) {
        GetPossible(selection, items);
    };
    value->OnGetCurrentPickupItems = [this, selection](TWClass_InputPropertyValue&, TW_Borlex& items) {
        GetCurrent(selection, items);
    };
    value->OnSetCurrentPickupItems = [this, selection](TWClass_InputPropertyValue&, const TW_Borlex& items) {
        SetCurrent(selection, items);
    };
    value->OnPropertyValueChange = [this, selection](TWClass_InputPropertyValue& changed, TW_Borlex* selected) {
        SelectionChanged(selection, changed, selected);
    };
    return value;
}

void TWClass_TorvidO_AnalyseExecute::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FInputActionGUIDS = NewSelectionValue(TSelection::foundations);
    FInputGroundMassGUIDS = NewSelectionValue(TSelection::groundMasses);
    // Minus one means "not counted yet"; zero cannot serve for that, as it is a real count when
    // nothing is chosen.
    CurrentGroundMassVarCount = -1;
    CurrentFoundationVarCount = -1;
}

// The input values go before the base class is torn down, because their callbacks point back into
// this object.
void TWClass_TorvidO_AnalyseExecute::DoneRuntimeFields()
{
    FInputActionGUIDS.reset();
    FInputGroundMassGUIDS.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_TorvidO_AnalyseExecute::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    TorvidO_Analyses()->PrepareInputModelNorms();
    // Both name flags are switched on again at every check, so a false value stored by
    // SelectionChanged lasts no longer than the next check.
    SetUseActionInAnalysisName(true);
    SetUseGroundMassInAnalysisName(true);
}

void TWClass_TorvidO_AnalyseExecute::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // An added item gets its own identity, even if it arrived with a GUID already set.
    SetGUID(Ext_NewGUIDString());
}

// An input run is shown under its own name, a result under its tree name;
// WObjectClassData_AfterLoad writes this same text to the enclosing object.
QString TWClass_TorvidO_AnalyseExecute::GetUserClassName() const
{
    return IsGenerator() ? Name() : TreeName();
}

void TWClass_TorvidO_AnalyseExecute::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_TorvidO_AnalyseExecute::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(TorvidO_Analyses());
}

void TWClass_TorvidO_AnalyseExecute::WObjectClassData_AfterLoad()
{
    TorvidWriteObjectName(this, GetUserClassName());
    PrepareProperties();
}

void TWClass_TorvidO_AnalyseExecute::WObjectClassData_AfterCreate(bool createCopy)
{
    // A copy gets a new GUID too, otherwise two objects would share one identity. It must be set
    // before the next line, which marks the enclosing object with it.
    SetGUID(Ext_NewGUIDString());
    TorvidMarkInputObject(this, GUID());
    // A copy keeps the unit system and input values it was copied with; a fresh object takes the
    // configured default first, since PrepareProperties passes the unit system on to the value
    // set.
    if (!createCopy) {
        SetUnitSystemGUID(AnalysisConfiguration().DefaultUnitSystemGUID);
        PrepareProperties();
    }
}

// The version handed in is ignored; the run records the version of the analysis configuration
// currently loaded.
void TWClass_TorvidO_AnalyseExecute::WObjectClassData_SetVersion(const QString&)
{
    SetConfigVersion(AnalysisConfiguration().ConfigFileVersion());
}

// A run that stands in no object counts as an input run. Inside an object, the input mark set by
// WObjectClassData_AfterCreate is what tells it from a result.
bool TWClass_TorvidO_AnalyseExecute::IsGenerator() const
{
    return !EnclosingObject() || TorvidIsInputObject(this);
}

bool TWClass_TorvidO_AnalyseExecute::IsPostProcessingRun() const
{
    return AnalysisProcessType() == TAnalysisProcessType::ganltp_postprocessing;
}

TWClass_InputPropertiesValues* TWClass_TorvidO_AnalyseExecute::InputPropertiesValues() const
{
    return ChildAs<TWClass_InputPropertiesValues>(PropInputPropertiesValues);
}

TWClass_TorvidO_ModelNorms* TWClass_TorvidO_AnalyseExecute::SingleModelNorms() const
{
    return ChildAs<TWClass_TorvidO_ModelNorms>(PropSingleModelNorms);
}

TWClass_TorvidO_Analyses* TWClass_TorvidO_AnalyseExecute::TorvidO_Analyses() const
{
    return ChildAs<TWClass_TorvidO_Analyses>(PropTorvidO_Analyses);
}

TW_Borlex* TWClass_TorvidO_AnalyseExecute::PostProcExeResults() const
{
    return ChildAs<TW_Borlex>(PropPostProcExeResults);
}

TWClass_TorvidO_Analyse_ExeResults* TWClass_TorvidO_AnalyseExecute::ExeResults() const
{
    return ChildAs<TWClass_TorvidO_Analyse_ExeResults>(PropPostProcExeResults);
}

// Returns false without a database or when the dialog is not confirmed, and the table on the
// enclosing object then stays as it is. After confirmation the table is rebuilt from the result
// list.
bool TWClass_TorvidO_AnalyseExecute::SelectAnalysisResults()
{
    TWClass_BorlexObject* object = EnclosingObject();
    TWClass_Database* database = object ? object->ParentDatabase() : nullptr;
    if (!database)
        return false;
    TTorvidAnalysisResultsSelection selection(*database, *this, ParentProjectID());
    selection.Fill();
    if (!IBorlexAnalysisResultsDialog::Current().SelectTorvidAnalysisResults(selection))
        return false;
    RefreshPostProcsOnSVObject();
    return true;
}

// Makes the W1PCAREL table an exact mirror of the result list by emptying it and writing one
// record per result, so no comparison of old and new rows is needed.
void TWClass_TorvidO_AnalyseExecute::RefreshPostProcsOnSVObject()
{
    TWClass_BorlexObject* object = EnclosingObject();
    TWClass_Table* table = object ? object->TABLES_TableNeeded(u"W1PCAREL"_s) : nullptr;
    const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
    if (!structure)
        return;
    const qsizetype guidField = structure->FieldDefs()->FindFieldIndex(u"CONSANGUID"_s);
    const qsizetype typeField = structure->FieldDefs()->FindFieldIndex(u"ANTYPEGUID"_s);
    // Both fields are checked before the first deletion; a table lacking either one keeps its
    // records.
    if (guidField < 0 || typeField < 0)
        return;
    // Deleting from the end leaves the indexes of the remaining records unchanged. If there is no
    // result list, the table ends up empty.
    while (table->RecordCount() > 0)
        table->DeleteRecord(table->RecordCount() - 1);
    const TWClass_TorvidO_Analyse_ExeResults* results = ExeResults();
    for (qsizetype i = 0; results && i < results->Count(); ++i) {
        const TWClass_TorvidO_Analyse_ExeResult* result = results->Item(i);
        if (!result)
            continue;
        TWClass_Record* record = table->AppendObjectRecord(false);
        record->SetValue(guidField, result->ResultAnalysisGUID());
        record->SetValue(typeField, result->ResultAnalysisTypeGUID());
    }
}

// Drops chosen results whose object no longer exists in the database. Without a connection nothing
// can be looked up, so the list is left alone rather than emptied.
void TWClass_TorvidO_AnalyseExecute::CheckExistingPostProcExeResults()
{
    TWClass_BorlexObject* object = EnclosingObject();
    const TWClass_Database* database = object ? object->ParentDatabase() : nullptr;
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    TWClass_TorvidO_Analyse_ExeResults* results = ExeResults();
    if (!connection || !results)
        return;
    TObjectDatabaseAccess access(*connection);
    bool removed = false;
    // Runs backwards so that a deletion does not shift the entries still to be visited.
    for (qsizetype i = results->Count() - 1; i >= 0; --i) {
        const TWClass_TorvidO_Analyse_ExeResult* result = results->Item(i);
        if (result && !TTorvidObjects(access).TORVID_HasResultObject(result->ResultAnalysisGUID())) {
            results->DeleteResult(result->ResultAnalysisGUID());
            removed = true;
        }
    }
    // The table is rewritten once after the loop, and not at all if every result was found.
    if (removed)
        RefreshPostProcsOnSVObject();
}

QString TWClass_TorvidO_AnalyseExecute::FirstActionGUID() const
{
    return FirstPart(ActionGUIDs());
}

QString TWClass_TorvidO_AnalyseExecute::FirstGroundMassGUID() const
{
    return FirstPart(GroundMassGUIDs());
}

TWClass_BorlexObject* TWClass_TorvidO_AnalyseExecute::EnclosingObject() const
{
    return TorvidEnclosingObject(this);
}

QString TWClass_TorvidO_AnalyseExecute::ParentProjectID() const
{
    const TWClass_BorlexObject* object = EnclosingObject();
    return object ? object->ProjectID() : QString();
}

// The descriptor of the enclosing object decides, compared without regard to case: W1GRPANL means
// post-processing, and anything else, including no enclosing object, is a basic run.
TAnalysisProcessType TWClass_TorvidO_AnalyseExecute::AnalysisProcessType() const
{
    const TWClass_BorlexObject* object = EnclosingObject();
    return object && Ext_SameTextIgnoreCase(object->ObjectDescriptor(), u"W1GRPANL")
               ? TAnalysisProcessType::ganltp_postprocessing
               : TAnalysisProcessType::ganltp_basic;
}

// Brings the set of input values in line with the chosen analyses. It has to run again when the
// analyses, their norms or the unit system change, since the needed properties are derived from
// them here.
void TWClass_TorvidO_AnalyseExecute::PrepareProperties()
{
    // A result does not derive its values from the analysis list; the configuration prepares them
    // directly.
    if (!IsGenerator()) {
        AnalysisConfiguration().PrepareResultInputPropertiesValues(*InputPropertiesValues());
        return;
    }
    TTorvidReferenceCollector collector;
    const TWClass_TorvidO_Analyses* analyses = TorvidO_Analyses();
    // Two sources feed the collector: the properties referenced by each analysis type, then the
    // parameters of the chosen norms. An analysis whose GUID has no configured type adds nothing
    // in this first pass.
    for (qsizetype i = 0; i < analyses->Count(); ++i) {
        if (const TWClass_Torvid_Analyse* type = analyses->Item(i) ? analyses->Item(i)->AnalyseConfig() : nullptr)
            collector.Add(type->PropertyRefs());
    }
    // A temporary collection that receives copies of the norms and is released when the method
    // returns.
    auto norms = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    analyses->GetNormConfigs(*norms);
    for (qsizetype i = 0; i < norms->Count(); ++i) {
        if (const TWClass_Torvid_Analyse_Norm* norm = norms->Item(i))
            collector.Add(norm->AnalysisParameters());
    }
    collector.PrepareSet(*InputPropertiesValues(), UnitSystemGUID());
}

void TWClass_TorvidO_AnalyseExecute::SetupUnitSystem()
{
    InputPropertiesValues()->SetupUnitSystem(UnitSystemGUID());
}

void TWClass_TorvidO_AnalyseExecute::RefreshFieldContentOnSVObject()
{
    TorvidWriteObjectNames(this, GetUserClassName(), TreeName());
}

// --- The chosen foundations and ground masses ------------------------------------------------------

std::vector<std::unique_ptr<TW_Borlex>>& TWClass_TorvidO_AnalyseExecute::Cache(TSelection selection)
{
    return selection == TSelection::foundations ? DBActions : DBGroundMasses;
}

QString TWClass_TorvidO_AnalyseExecute::SelectedGUIDs(TSelection selection) const
{
    return selection == TSelection::foundations ? ActionGUIDs() : GroundMassGUIDs();
}

// The common way to change a choice. It keeps three things together: the stored GUID text, the
// saved list that SelectionChanged falls back on, and the variation count, which is reset to -1 so
// that it is counted again. Writing the property directly would leave the other two stale.
void TWClass_TorvidO_AnalyseExecute::SetSelectedGUIDs(TSelection selection, const QString& guids)
{
    if (selection == TSelection::foundations) {
        SetActionGUIDs(guids);
        SaveActionGUIDSList = guids;
        CurrentFoundationVarCount = -1;
    } else {
        SetGroundMassGUIDs(guids);
        SaveGroundMassGUIDSList = guids;
        CurrentGroundMassVarCount = -1;
    }
}

// Fills the cache of one kind on first use; later calls return at once, so GetPossible and
// GetCurrent can both call it freely. Objects changed in the database afterwards do not show up
// through this cache.
void TWClass_TorvidO_AnalyseExecute::ReadProjectObjects(TSelection selection)
{
    bool& read = selection == TSelection::foundations ? DBActionsRead : DBGroundMassesRead;
    if (read)
        return;
    read = true;
    const TWClass_BorlexObject* object = EnclosingObject();
    const TWClass_Database* database = object ? object->ParentDatabase() : nullptr;
    TPJO_Database* connection = database ? database->WDODatabase() : nullptr;
    if (!connection)
        return;
    TObjectDatabaseAccess access(*connection);
    const QString type = selection == TSelection::foundations ? u"W1GRACTN"_s : u"W1GRGRM"_s;
    // An input run chooses among the project's input objects; a result names the one it was
    // calculated with.
    if (IsGenerator())
        TTorvidObjects(access).TORVID_ReadObjects(ParentProjectID(), type, false, QString(), 1, Cache(selection));
    else
        TTorvidObjects(access).TORVID_ReadObjects(ParentProjectID(), type, false, SelectedGUIDs(selection), 2,
                                                  Cache(selection));
}

// Adds copies of the objects that may be chosen. For an input run it also has a side effect: the
// stored choice is cut down to what is offered.
void TWClass_TorvidO_AnalyseExecute::GetPossible(TSelection selection, TW_Borlex& items)
{
    ReadProjectObjects(selection);
    const bool generator = IsGenerator();
    QStringList offered;
    for (const auto& cached : Cache(selection)) {
        TSelectable selectable;
        if (!Selectable(cached.get(), selectable))
            continue;
        // An object qualifies when its own analyses contain everything this run's list asks for;
        // one without an analysis list is left out.
        if (generator && !(selectable.Analyses && TorvidO_Analyses()->HasNeededParams(*selectable.Analyses)))
            continue;
        items.AddClassCopyToCollection(cached.get());
        offered.append(selectable.GUID);
    }
    // A result keeps the choice it was calculated with, so it is not pruned.
    if (!generator)
        return;
    // The stored order survives the pruning: with "A,B,C" chosen and B no longer offered, "A,C"
    // remains. Writing it back also resets the variation count.
    QStringList kept;
    for (const QString& guid : SplitGUIDs(SelectedGUIDs(selection))) {
        if (offered.contains(guid))
            kept.append(guid);
    }
    SetSelectedGUIDs(selection, kept.join(u','));
}

// Walks the chosen GUIDs on the outside and the cache on the inside, so the items come in the
// order of the choice: "B,A" gives B first even if A was read first. A GUID with no cached object
// is skipped silently. Unlike GetPossible, this neither filters by norms nor changes the choice.
void TWClass_TorvidO_AnalyseExecute::GetCurrent(TSelection selection, TW_Borlex& items)
{
    ReadProjectObjects(selection);
    const bool generator = IsGenerator();
    for (const QString& guid : SplitGUIDs(SelectedGUIDs(selection))) {
        for (const auto& cached : Cache(selection)) {
            TSelectable selectable;
            if (!Selectable(cached.get(), selectable) || selectable.GUID != guid)
                continue;
            TW_Borlex* copy = items.AddClassCopyToCollection(cached.get());
            // For a result the copy is shown under its tree name while the cached object keeps its
            // name. The call is qualified so that it reaches the helper above and not a class
            // member called SetName.
            if (!generator)
                TWTorvidOAnalyseExecuteDetail::SetName(*copy, selectable.TreeName);
            break;
        }
    }
}

// Replaces the whole choice by the GUIDs of the given items in their order; items of another class
// are passed over, and an empty collection clears the choice.
void TWClass_TorvidO_AnalyseExecute::SetCurrent(TSelection selection, const TW_Borlex& items)
{
    QStringList guids;
    for (qsizetype i = 0; i < items.Count(); ++i) {
        TSelectable selectable;
        if (Selectable(items.CollectionItemClass(i), selectable))
            guids.append(selectable.GUID);
    }
    SetSelectedGUIDs(selection, guids.join(u','));
}

// Translates a change in the editor value into the stored choice, depending on whether one object
// or a list is being varied.
void TWClass_TorvidO_AnalyseExecute::SelectionChanged(TSelection selection, TWClass_InputPropertyValue& value,
                                                      TW_Borlex* selected)
{
    // Taken as a copy first, because SetSelectedGUIDs overwrites the saved list.
    const QString saved = selection == TSelection::foundations ? SaveActionGUIDSList : SaveGroundMassGUIDSList;
    // With a variation the saved list applies as a whole, for example "A,B". With a constant the
    // single selected object replaces it, and selecting nothing usable clears the choice.
    if (value.VariationType() != TInputPropertyVariationType::ipnt_constant) {
        SetSelectedGUIDs(selection, saved);
    } else {
        TSelectable selectable;
        SetSelectedGUIDs(selection, Selectable(selected, selectable) ? selectable.GUID : QString());
    }
    if (selection == TSelection::foundations)
        SetUseActionInAnalysisName(value.UseInAnalysisName());
    else
        SetUseGroundMassInAnalysisName(value.UseInAnalysisName());
}

// Loads the editor value with the present choice: possible objects first, then names, definition
// and display options.
void TWClass_TorvidO_AnalyseExecute::PrepareSelection(TSelection selection)
{
    auto offered = TW_Borlex::CreateRoot<TW_Borlex>();
    // Must come before GetCurrent: for an input run it removes GUIDs that are no longer offered,
    // so the names collected next belong to the pruned choice. The offered items themselves are
    // discarded.
    GetPossible(selection, *offered);
    auto current = TW_Borlex::CreateRoot<TW_Borlex>();
    GetCurrent(selection, *current);
    QStringList names;
    for (qsizetype i = 0; i < current->Count(); ++i) {
        TSelectable selectable;
        if (Selectable(current->CollectionItemClass(i), selectable))
            names.append(selectable.Name);
    }
    const bool foundations = selection == TSelection::foundations;
    TWClass_InputPropertyValue* value = foundations ? FInputActionGUIDS.get() : FInputGroundMassGUIDS.get();
    auto definition = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    definition->SetDescription(LocalizedString(foundations ? 4938 : 5065));
    value->AssignInputPropertyDefinitions(*definition, 0);
    value->SetInputValue(names.join(u','));
    value->SetInputValueList(names.join(u','));
    // Two or more GUIDs are shown as a list, one or none as a constant. SelectionChanged reads
    // this type back to decide how to store a change.
    value->SetVariationType(SplitGUIDs(SelectedGUIDs(selection)).size() >= 2 ? TInputPropertyVariationType::ipnt_list
                                                                               : TInputPropertyVariationType::ipnt_constant);
    value->SetUseInAnalysisName(foundations ? UseActionInAnalysisName() : UseGroundMassInAnalysisName());
    value->ShowUseInAnalysisName = false;
    // A result shows what it was calculated with, so both variations and editing are limited to
    // input runs.
    value->ShowVariations = IsGenerator();
    value->AllowEdit = IsGenerator();
    // A choice loaded with the object has not passed through SetSelectedGUIDs, so the saved list
    // is brought up to date here; otherwise a later change to a varied value could restore an
    // outdated one.
    if (foundations)
        SaveActionGUIDSList = ActionGUIDs();
    else
        SaveGroundMassGUIDSList = GroundMassGUIDs();
}

void TWClass_TorvidO_AnalyseExecute::GetPossibleFoundationGUIDs(TW_Borlex& items)
{
    GetPossible(TSelection::foundations, items);
}

void TWClass_TorvidO_AnalyseExecute::GetPossibleGroundMassGUIDs(TW_Borlex& items)
{
    GetPossible(TSelection::groundMasses, items);
}

void TWClass_TorvidO_AnalyseExecute::GetCurrentFoundationGUIDs(TW_Borlex& items)
{
    GetCurrent(TSelection::foundations, items);
}

void TWClass_TorvidO_AnalyseExecute::GetCurrentGroundMassGUIDs(TW_Borlex& items)
{
    GetCurrent(TSelection::groundMasses, items);
}

void TWClass_TorvidO_AnalyseExecute::SetCurrentFoundationGUIDs(const TW_Borlex& items)
{
    SetCurrent(TSelection::foundations, items);
}

void TWClass_TorvidO_AnalyseExecute::SetCurrentGroundMassGUIDs(const TW_Borlex& items)
{
    SetCurrent(TSelection::groundMasses, items);
}

void TWClass_TorvidO_AnalyseExecute::PrepareInputAction()
{
    PrepareSelection(TSelection::foundations);
}

void TWClass_TorvidO_AnalyseExecute::PrepareInputGroundMass()
{
    PrepareSelection(TSelection::groundMasses);
}

// --- Variations ---------------------------------------------------------------------------------------

int TWClass_TorvidO_AnalyseExecute::CurrentGroundMassVariations()
{
    // Counted on demand and kept until the choice changes. The variations of the chosen ground
    // masses are added, not multiplied, since each mass is calculated on its own: masses with 2
    // and 3 variations give 5.
    if (CurrentGroundMassVarCount < 0) {
        auto current = TW_Borlex::CreateRoot<TW_Borlex>();
        GetCurrent(TSelection::groundMasses, *current);
        CurrentGroundMassVarCount = 0;
        for (qsizetype i = 0; i < current->Count(); ++i) {
            TSelectable selectable;
            if (Selectable(current->CollectionItemClass(i), selectable))
                CurrentGroundMassVarCount += selectable.Variations;
        }
    }
    return CurrentGroundMassVarCount;
}

int TWClass_TorvidO_AnalyseExecute::CurrentFoundationVariations()
{
    // Same scheme as for the ground masses, with its own cached count, so changing one kind does
    // not force a recount of the other.
    if (CurrentFoundationVarCount < 0) {
        auto current = TW_Borlex::CreateRoot<TW_Borlex>();
        GetCurrent(TSelection::foundations, *current);
        CurrentFoundationVarCount = 0;
        for (qsizetype i = 0; i < current->Count(); ++i) {
            TSelectable selectable;
            if (Selectable(current->CollectionItemClass(i), selectable))
                CurrentFoundationVarCount += selectable.Variations;
        }
    }
    return CurrentFoundationVarCount;
}

// Every combination is one calculation, so the four counts are multiplied. With no foundation or
// no ground mass chosen, that factor is 0 and so is the product.
int TWClass_TorvidO_AnalyseExecute::AnalysisVariationCount(const TWClass_TorvidO_Analyse& analysis)
{
    return InputPropertiesValues()->VariationCount() * analysis.ModelNorms()->VariationCount() *
           CurrentGroundMassVariations() * CurrentFoundationVariations();
}

// Gives the count as text, one term per analysis. With 2 input variations, 2 ground mass and 1
// foundation variation, and norms varying 1 and 3 times, the terms are 2*1*2*1 = 4 and 2*3*2*1 =
// 12, giving "4 + 12 = 16".
QString TWClass_TorvidO_AnalyseExecute::VariationCount()
{
    const TWClass_TorvidO_Analyses* analyses = TorvidO_Analyses();
    QStringList counts;
    int total = 0;
    for (qsizetype i = 0; i < analyses->Count(); ++i) {
        if (const TWClass_TorvidO_Analyse* analysis = analyses->Item(i)) {
            const int count = AnalysisVariationCount(*analysis);
            counts.append(QString::number(count));
            total += count;
        }
    }
    QString text = counts.join(u" + "_s);
    // The sum is added for two or more analyses; a single one shows just its number, and an empty
    // list gives an empty text.
    if (counts.size() > 1)
        text += u" = "_s + QString::number(total);
    return text;
}

// Forgets both cached counts so they are summed again. The objects still come from the cache
// filled by ReadProjectObjects, so this does not read the database a second time.
QString TWClass_TorvidO_AnalyseExecute::VariationCountRefreshed()
{
    CurrentGroundMassVarCount = -1;
    CurrentFoundationVarCount = -1;
    return VariationCount();
}
