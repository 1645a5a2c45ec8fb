/*
 * Keeps the list of analyses chosen for an object. An analysis stores the GUID of a configured
 * type and one norm choice per model of that type; name, models and dependency are looked up in
 * AnalysisConfiguration() at each call, so a GUID the configuration lacks gives an empty name and
 * null. Adding an analysis runs through InsertPrerequisites, which fills the norm choices and puts
 * the analyses it depends on before it. CheckPropertyValues brings stored choices into line with
 * the configuration. After such edits the list tells its owners through PrepareObjectProperties.
 */
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TWFrame_TorvidO_AnalysePostProcessing.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TorvidO_Analyse, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_Analyses, TW_Borlex)

namespace TWTorvidOAnalyseDetail {

// The models the delivered configuration names: an undrained model whose norms a drained one
// takes over, and the two spudcan models with their preset norms.
constexpr auto UndrainedModelGUID = u"{27A0A443-0CCD-4964-A3D7-35A0DCD41321}";
constexpr auto DrainedModelGUID = u"{1F6E8C9C-5ED6-4657-9AA8-97E023114CD2}";
constexpr auto SpudcanModelGUID1 = u"{310D6B21-885A-4180-855F-2A141FA39D17}";
// Two GUIDs in one string, parted by a comma; PrepareModelNorms hands it over whole to
// SetNormGUIDs.
constexpr auto SpudcanNorms1 = u"{CCE88892-D789-40B4-AFE9-FC70D4459A66},{325EDB6C-8978-4CC8-8779-4EC5434CB6D4}";
constexpr auto SpudcanModelGUID2 = u"{272A64D6-76E1-425B-878D-8958483200BA}";
constexpr auto SpudcanNorms2 = u"{BD04E0B2-EC96-493B-879B-FDEF248406C5},{6CE4241A-8200-41C8-BB5C-D68DE5BA88E6}";

const TWClass_Torvid_Analyses* ConfiguredAnalyses()
{
    return AnalysisConfiguration().Torvid_Analyses();
}

// An empty GUID gives null without a search. DependOnAnalysisConfig relies on this for types that
// depend on no other.
const TWClass_Torvid_Analyse* ConfiguredAnalysis(const QString& guid)
{
    const TWClass_Torvid_Analyses* analyses = ConfiguredAnalyses();
    return analyses && !guid.isEmpty() ? analyses->FindAnalysis(guid) : nullptr;
}

// The first configured type that depends on the given one; none.
const TWClass_Torvid_Analyse* DependentType(const QString& guid)
{
    const TWClass_Torvid_Analyses* analyses = ConfiguredAnalyses();
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        const TWClass_Torvid_Analyse* type = analyses->Item(i);
        // The test for an empty GUID matters: a type without a dependency has an empty
        // DependOnAnalysisGUID, which would otherwise match an analysis whose GUID is not set.
        if (type && !guid.isEmpty() && Ext_SameTextIgnoreCase(type->DependOnAnalysisGUID(), guid))
            return type;
    }
    return nullptr;
}

// Null for an analysis that stands alone or under a parent of another class. The class is tested
// first because the cast itself checks nothing.
TWClass_TorvidO_Analyses* EnclosingList(const TW_Borlex* object)
{
    TW_Borlex* parent = object->ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_TorvidO_Analyses::StaticClass())
               ? static_cast<TWClass_TorvidO_Analyses*>(parent)
               : nullptr;
}

} // namespace TWTorvidOAnalyseDetail

using namespace TWTorvidOAnalyseDetail;

// --- One analysis ----------------------------------------------------------------------------------

void TWClass_TorvidO_Analyse::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropGUID);
    InitBorlexClass<TWClass_TorvidO_ModelNorms>(PropModelNorms);
}

// The order counts: CheckConfigNorms adds, moves and removes choices, and the input side is then
// prepared from the final list.
void TWClass_TorvidO_Analyse::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    CheckConfigNorms();
    ModelNorms()->PrepareInputModelNorms();
}

QString TWClass_TorvidO_Analyse::GetUserClassName() const
{
    const QString name = Name();
    return name.isEmpty() ? LocalizedString(4974) : name;
}

void TWClass_TorvidO_Analyse::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// InsertPrerequisites prepares the norms of this analysis itself, so they are prepared here just
// for an analysis outside a list.
void TWClass_TorvidO_Analyse::AfterUserAddCollectionItem()
{
    TW_Borlex::AfterUserAddCollectionItem();
    if (TWClass_TorvidO_Analyses* list = EnclosingList(this))
        list->InsertPrerequisites(*this);
    else
        PrepareModelNorms(false);
}

void TWClass_TorvidO_Analyse::BeforeLeaveNode()
{
    TW_Borlex::BeforeLeaveNode();
    if (TWClass_TorvidO_Analyses* list = EnclosingList(this))
        list->PrepareObjectProperties();
}

bool TWClass_TorvidO_Analyse::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!TW_Borlex::ClassIsValid(validInfo))
        return false;
    // The name comes from the configuration, so this refuses an analysis without a GUID and also
    // one whose type is no longer configured.
    if (Name().isEmpty())
        return validInfo.Refuse(this, 4232);
    return true;
}

TWClass_TorvidO_ModelNorms* TWClass_TorvidO_Analyse::ModelNorms() const
{
    return ChildAs<TWClass_TorvidO_ModelNorms>(PropModelNorms);
}

const TWClass_Torvid_Analyse* TWClass_TorvidO_Analyse::AnalyseConfig() const
{
    return ConfiguredAnalysis(GUID());
}

const TWClass_Torvid_Analyse* TWClass_TorvidO_Analyse::DependOnAnalysisConfig() const
{
    const TWClass_Torvid_Analyse* type = AnalyseConfig();
    return type ? ConfiguredAnalysis(type->DependOnAnalysisGUID()) : nullptr;
}

// An analysis whose type is unknown falls through to the frame of the base class.
const TW_MetaClass& TWClass_TorvidO_Analyse::GetFrameClass(const TW_Borlex* referenceType) const
{
    const TWClass_Torvid_Analyse* type = AnalyseConfig();
    if (type && type->AnalysisProcessType() == TAnalysisProcessType::ganltp_postprocessing)
        return TWFrame_TorvidO_AnalysePostProcessing::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

QString TWClass_TorvidO_Analyse::Name() const
{
    const TWClass_Torvid_Analyse* type = AnalyseConfig();
    return type ? type->Name() : QString();
}

// A null item leaves the present GUID as it is. The norm choices still belong to the former type
// until PrepareModelNorms or CheckConfigNorms runs.
void TWClass_TorvidO_Analyse::SetGUIDByConfigItem(const TWClass_Torvid_Analyse* item)
{
    if (item)
        SetGUID(item->GUID());
}

// Starts the choices afresh, dropping what the user had selected. With presetSpudcanNorms set,
// just the two spudcan models get norms here and other models are given none; without it each
// model gets its configured defaults.
void TWClass_TorvidO_Analyse::PrepareModelNorms(bool presetSpudcanNorms)
{
    TWClass_TorvidO_ModelNorms* choices = ModelNorms();
    // Emptied before the type is looked up, so an unknown type ends with no choices at all, and
    // its owners are not told.
    choices->FreeAll();
    const TWClass_Torvid_Analyse* type = AnalyseConfig();
    if (!type)
        return;
    const TWClass_Torvid_Analyse_Models* models = type->Models();
    for (qsizetype i = 0; i < models->Count(); ++i) {
        const TWClass_Torvid_Analyse_Model* model = models->Item(i);
        if (!model)
            continue;
        auto* choice = choices->AddClassToCollection<TWClass_TorvidO_ModelNorm>();
        choice->SetModelGUID(model->GUID());
        if (!presetSpudcanNorms)
            choice->SetNormGUIDs(model->Torvid_Norms()->GetDefaultNorms());
        else if (Ext_SameTextIgnoreCase(model->GUID(), SpudcanModelGUID1))
            choice->SetNormGUIDs(QString::fromUtf16(SpudcanNorms1));
        else if (Ext_SameTextIgnoreCase(model->GUID(), SpudcanModelGUID2))
            choice->SetNormGUIDs(QString::fromUtf16(SpudcanNorms2));
        // Comes after the model and norm GUIDs are set, so that the input side is prepared from
        // the finished choice.
        choice->PrepareInputModelNorm();
    }
    if (TWClass_TorvidO_Analyses* list = EnclosingList(this))
        list->PrepareObjectProperties();
}

// Makes the choices match the type's models in number and order while keeping the norms of those
// already there. With models A, B, C and stored choices C, A, X: A moves to 0, B is added and
// moved to 1, C is then at 2, and X, left over behind them, is removed.
void TWClass_TorvidO_Analyse::CheckConfigNorms()
{
    TWClass_TorvidO_ModelNorms* choices = ModelNorms();
    // Read before the loop, so that a drained model takes over norms that were already stored, not
    // the ones of an undrained choice the loop has just added.
    const TWClass_TorvidO_ModelNorm* undrained = choices->FindModelNorm(QString::fromUtf16(UndrainedModelGUID));
    const QString undrainedNorms = undrained ? undrained->NormGUIDs() : QString();
    const TWClass_Torvid_Analyse* type = AnalyseConfig();
    // Unlike PrepareModelNorms, an unknown type leaves the stored choices alone here, so they
    // survive a configuration that lacks the type.
    if (!type)
        return;
    const TWClass_Torvid_Analyse_Models* models = type->Models();
    qsizetype position = 0;
    for (qsizetype i = 0; i < models->Count(); ++i) {
        const TWClass_Torvid_Analyse_Model* model = models->Item(i);
        if (!model)
            continue;
        TWClass_TorvidO_ModelNorm* choice = choices->FindModelNorm(model->GUID());
        if (!choice) {
            choice = choices->AddModelNorm(*model);
            // Applies just to a drained choice added in this pass; one that was stored before
            // keeps its own norms.
            if (Ext_SameTextIgnoreCase(model->GUID(), DrainedModelGUID) && !undrainedNorms.isEmpty())
                choice->SetNormGUIDs(undrainedNorms);
        }
        const qsizetype current = choices->IndexOf(choice);
        if (current != position)
            choices->MoveItem(current, position);
        // Counts the models that exist, not the loop index, so that a null model leaves no gap in
        // the order.
        ++position;
    }
    // Runs from the end because removing an entry moves the later ones down by one. Null entries
    // go as well.
    for (qsizetype i = choices->Count() - 1; i >= 0; --i) {
        const TWClass_TorvidO_ModelNorm* choice = choices->Item(i);
        if (!choice || !models->FindModel(choice->ModelGUID()))
            choices->AtFree(i);
    }
}

void TWClass_TorvidO_Analyse::SelectAllOrDefaultNorms(bool defaults)
{
    TWClass_TorvidO_ModelNorms* choices = ModelNorms();
    for (qsizetype i = 0; i < choices->Count(); ++i) {
        if (TWClass_TorvidO_ModelNorm* choice = choices->Item(i))
            choice->InputModelNorm()->SelectAllOrDefaultPickupItems(defaults);
    }
}

// A dependency in the configuration is enough, in either direction; the partner need not be in the
// list. An analysis without any dependency may have exclusive models just while it is alone: in a
// list of two the answer is false.
bool TWClass_TorvidO_Analyse::ExclusiveModelsAllowed() const
{
    if (DependentType(GUID()))
        return true;
    const TWClass_Torvid_Analyse* type = AnalyseConfig();
    if (type && !type->DependOnAnalysisGUID().isEmpty())
        return true;
    const TWClass_TorvidO_Analyses* list = EnclosingList(this);
    return !list || list->Count() < 2;
}

bool TWClass_TorvidO_Analyse::IsPartOfGenerator() const
{
    const TWClass_TorvidO_Analyses* list = EnclosingList(this);
    return list && list->IsPartOfGenerator();
}

// HasExclusiveModels fills the lines, which follow the name in angle brackets. An empty result
// means that there are none, and the list's report skips it.
QString TWClass_TorvidO_Analyse::ExclusiveModelsReport() const
{
    QString lines;
    if (!ModelNorms()->HasExclusiveModels(lines))
        return QString();
    return u'<' + Name() + u">\r\n"_s + lines;
}

// --- The list ------------------------------------------------------------------------------------

void TWClass_TorvidO_Analyses::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TorvidO_Analyse::StaticClass());
}

QString TWClass_TorvidO_Analyses::GetUserClassName() const
{
    const ITorvidAnalysesOwner* run = TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_analysisRun);
    return LocalizedString(run && run->IsPostProcessingRun() ? 5277 : 4973);
}

void TWClass_TorvidO_Analyses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TorvidO_Analyse::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_selectnewclass |
                                    TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add | TCollectionFrameButton::tcfbtn_Delete;
    options.NeedFullRefresh = true;
}

bool TWClass_TorvidO_Analyses::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!TW_Borlex::ClassIsValid(validInfo))
        return false;
    // An empty list is refused within a generator alone; for other owners it is valid.
    if (Count() == 0 && IsPartOfGenerator())
        return validInfo.Refuse(this, 4232);
    return true;
}

// Offers an object for each possible type that is not yet listed, so no type can be picked twice.
// The objects carry just their GUID and belong to newClasses; their norms are filled when
// AfterUserAddCollectionItem runs for an added one.
QString TWClass_TorvidO_Analyses::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses)
{
    for (const TWClass_Torvid_Analyse* type : PossibleAnalysisTypes()) {
        if (FindAnalysis(type->GUID()))
            continue;
        auto analysis = CreateRoot<TWClass_TorvidO_Analyse>();
        analysis->SetGUID(type->GUID());
        newClasses.push_back(std::move(analysis));
    }
    return LocalizedString(4973);
}


// Works back along the dependencies, one insertion per call. If C needs B and B needs A, the list
// C becomes B, C and then A, B, C. It ends at a type without a dependency or at one already
// listed, which also stops types that depend on each other in a circle. A prerequisite already
// listed is not moved.
void TWClass_TorvidO_Analyses::InsertPrerequisites(TWClass_TorvidO_Analyse& analysis)
{
    analysis.PrepareModelNorms(false);
    const TWClass_Torvid_Analyse* needed = analysis.DependOnAnalysisConfig();
    if (!needed || FindAnalysis(needed->GUID()))
        return;
    auto* prerequisite = static_cast<TWClass_TorvidO_Analyse*>(
        InsertClassToCollection(IndexOf(&analysis), TWClass_TorvidO_Analyse::StaticClass()));
    // The GUID must be set before the next call, which looks up the type by it and recognises
    // listed analyses by it.
    prerequisite->SetGUID(needed->GUID());
    InsertPrerequisites(*prerequisite);
}

bool TWClass_TorvidO_Analyses::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    if (!item || !item->InheritsFrom(TWClass_TorvidO_Analyse::StaticClass()))
        return true;
    const auto* analysis = static_cast<const TWClass_TorvidO_Analyse*>(item);
    const TWClass_Torvid_Analyse* dependent = DependentType(analysis->GUID());
    if (dependent && FindAnalysis(dependent->GUID())) {
        MessageBoxFmt(LocalizedString(4671), {analysis->Name(), dependent->Name()}, LocalizedString(1086),
                      mtInformation);
        return false;
    }
    return true;
}

// Told from the list, since the owners have to see it without the deleted analysis.
void TWClass_TorvidO_Analyses::AfterUserDeleteCollectionItem()
{
    TW_Borlex::AfterUserDeleteCollectionItem();
    PrepareObjectProperties();
}

TWClass_TorvidO_Analyse* TWClass_TorvidO_Analyses::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_TorvidO_Analyse>(this, index);
}

// Compares without regard to case. An empty GUID finds nothing, so callers may pass the dependency
// of a type that has none.
TWClass_TorvidO_Analyse* TWClass_TorvidO_Analyses::FindAnalysis(const QString& analysisGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_TorvidO_Analyse* analysis = Item(i);
        if (analysis && !analysisGUID.isEmpty() && Ext_SameTextIgnoreCase(analysis->GUID(), analysisGUID))
            return analysis;
    }
    return nullptr;
}

// The owner decides what is offered, and a foundation comes before a run. A foundation gets types
// that fit its foundation type, whatever their process type; a list with neither owner gets the
// basic types; a post-processing run gets those that are not basic; a basic run gets basic types,
// narrowed by what it already lists. Inactive types are left out throughout.
std::vector<const TWClass_Torvid_Analyse*> TWClass_TorvidO_Analyses::PossibleAnalysisTypes() const
{
    std::vector<const TWClass_Torvid_Analyse*> types;
    const TWClass_Torvid_Analyses* analyses = ConfiguredAnalyses();
    if (!analyses)
        return types;
    const ITorvidAnalysesOwner* foundation = TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_foundation);
    const ITorvidAnalysesOwner* run = TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_analysisRun);
    QString foundationType;
    const bool knownFoundationType = foundation && foundation->FoundationTypeGUID(foundationType);
    // A basic run keeps to the foundation class of its first analysis, and with exclusive norms
    // chosen to the types that depend on one already listed.
    QString firstClass;
    bool exclusive = false;
    if (run && !run->IsPostProcessingRun() && Count() > 0) {
        // When the first analysis has no configured type, the class stays empty, and just types
        // that name no foundation class match it.
        const TWClass_Torvid_Analyse* first = Item(0) ? Item(0)->AnalyseConfig() : nullptr;
        firstClass = first ? first->Models()->GetFirstFoundationClassGUID() : QString();
        for (qsizetype i = 0; i < Count() && !exclusive; ++i) {
            // Needed as the output argument; its text is dropped, as the answer alone counts here.
            QString lines;
            exclusive = Item(i) && Item(i)->ModelNorms()->HasExclusiveModels(lines);
        }
    }
    for (qsizetype i = 0; i < analyses->Count(); ++i) {
        const TWClass_Torvid_Analyse* type = analyses->Item(i);
        if (!type || !type->IsActive())
            continue;
        const bool basic = type->AnalysisProcessType() == TAnalysisProcessType::ganltp_basic;
        if (foundation) {
            // A foundation whose type is not known is offered nothing, rather than the whole list.
            if (knownFoundationType && type->Models()->HasFoundationType(foundationType))
                types.push_back(type);
            continue;
        }
        if (!run) {
            if (basic)
                types.push_back(type);
            continue;
        }
        if (run->IsPostProcessingRun()) {
            if (!basic)
                types.push_back(type);
            continue;
        }
        if (!basic)
            continue;
        // An empty run has no class to keep to, so it is offered all active basic types.
        if (Count() > 0) {
            if (type->Models()->GetFirstFoundationClassGUID() != firstClass)
                continue;
            // If A is listed with exclusive norms, B, which depends on A, stays on offer, while C
            // without a dependency drops out because FindAnalysis finds nothing for its empty
            // GUID.
            if (exclusive && !FindAnalysis(type->DependOnAnalysisGUID()))
                continue;
        }
        types.push_back(type);
    }
    return types;
}

// Looks at direct dependencies, and goes on past dependent types that are not listed. With A
// needed by B and C and just C listed, the search passes B and answers true at C.
bool TWClass_TorvidO_Analyses::IsDependedOnAnalysis(const QString& analysisGUID) const
{
    const TWClass_Torvid_Analyses* analyses = ConfiguredAnalyses();
    for (qsizetype i = 0; analyses && i < analyses->Count(); ++i) {
        const TWClass_Torvid_Analyse* type = analyses->Item(i);
        if (type && !analysisGUID.isEmpty() && Ext_SameTextIgnoreCase(type->DependOnAnalysisGUID(), analysisGUID) &&
            FindAnalysis(type->GUID()))
            return true;
    }
    return false;
}

// Null has three causes: the type is unknown, it depends on nothing, or the analysis it needs is
// not in this list.
TWClass_TorvidO_Analyse* TWClass_TorvidO_Analyses::FindSubAnalysis(const TWClass_TorvidO_Analyse& analysis) const
{
    const TWClass_Torvid_Analyse* needed = analysis.DependOnAnalysisConfig();
    return needed ? FindAnalysis(needed->GUID()) : nullptr;
}

// Appends the master first and then what it depends on, so A, B, C in the list gives C, B, A here.
// The vector is not cleared: entries the caller left in it also count as visited and can end the
// chain early. A null master adds nothing.
void TWClass_TorvidO_Analyses::GetAnalysisSerie(TWClass_TorvidO_Analyse* master,
                                                std::vector<TWClass_TorvidO_Analyse*>& serie) const
{
    for (TWClass_TorvidO_Analyse* analysis = master; analysis; analysis = FindSubAnalysis(*analysis)) {
        // A configuration whose types depend on each other in a circle ends the chain.
        if (std::find(serie.begin(), serie.end(), analysis) != serie.end())
            break;
        serie.push_back(analysis);
    }
}

// An owner kind that is not found above this list is skipped. Those present are told in the order
// ground mass, foundation, run.
void TWClass_TorvidO_Analyses::PrepareObjectProperties()
{
    for (const TTorvidAnalysesOwnerKind kind :
         {TTorvidAnalysesOwnerKind::taok_groundMass, TTorvidAnalysesOwnerKind::taok_foundation,
          TTorvidAnalysesOwnerKind::taok_analysisRun}) {
        if (ITorvidAnalysesOwner* owner = TorvidAnalysesOwnerOf(this, kind))
            owner->PrepareObjectProperties();
    }
}

void TWClass_TorvidO_Analyses::PrepareInputModelNorms()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_TorvidO_Analyse* analysis = Item(i))
            analysis->ModelNorms()->PrepareInputModelNorms();
    }
}

bool TWClass_TorvidO_Analyses::HasModelNorm(const QString& modelGUID, const QString& normGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TorvidO_Analyse* analysis = Item(i);
        const TWClass_TorvidO_ModelNorm* choice = analysis ? analysis->ModelNorms()->FindModelNorm(modelGUID) : nullptr;
        if (choice && choice->HasNormGUID(normGUID))
            return true;
    }
    return false;
}

// Asks whether the other list covers this one: each analysis, and each norm of each of its models,
// must be found there. If this list has norms 1 and 2 for a model and the other has 1, 2 and 3,
// the answer is true; the other way round, 3 is missing and it is false. Additional analyses in
// the other list do no harm.
bool TWClass_TorvidO_Analyses::HasNeededParams(const TWClass_TorvidO_Analyses& other) const
{
    // An empty list counts as having no parameters, not as trivially covered.
    if (Count() == 0)
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TorvidO_Analyse* analysis = Item(i);
        if (!analysis || !other.FindAnalysis(analysis->GUID()))
            return false;
        const TWClass_TorvidO_ModelNorms* choices = analysis->ModelNorms();
        for (qsizetype j = 0; j < choices->Count(); ++j) {
            const TWClass_TorvidO_ModelNorm* choice = choices->Item(j);
            QStringList norms;
            // A model without a chosen norm makes the whole answer false, even if the other list
            // has the same gap.
            if (!choice || choice->GetNormGUIDsList(norms) == 0)
                return false;
            for (const QString& norm : norms) {
                // The model and norm are sought in all analyses of the other list, not just in the
                // one with the same GUID.
                if (!other.HasModelNorm(choice->ModelGUID(), norm))
                    return false;
            }
        }
    }
    return true;
}

void TWClass_TorvidO_Analyses::GetNormConfigs(TW_Borlex& collection) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TorvidO_Analyse* analysis = Item(i);
        const TWClass_TorvidO_ModelNorms* choices = analysis ? analysis->ModelNorms() : nullptr;
        for (qsizetype j = 0; choices && j < choices->Count(); ++j) {
            if (const TWClass_TorvidO_ModelNorm* choice = choices->Item(j))
                choice->GetCurrentNormConfigs(collection);
        }
    }
}

bool TWClass_TorvidO_Analyses::IsPartOfGenerator() const
{
    const ITorvidAnalysesOwner* owner = TorvidAnalysesOwnerOf(this);
    // Without an owner the answer is false, so ClassIsValid accepts an empty list that stands
    // alone.
    return owner && owner->IsGenerator();
}

// Appends without clearing the list or removing duplicates: two analyses that name the same result
// type enter it twice. Analyses of unknown type add nothing.
void TWClass_TorvidO_Analyses::GetPostProcessingResultAnalysisTypesGuids(QStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_Torvid_Analyse* type = Item(i) ? Item(i)->AnalyseConfig() : nullptr;
        const TWClass_Torvid_Analyse_ExeResultTypes* results = type ? type->ExeResultTypes() : nullptr;
        for (qsizetype j = 0; results && j < results->Count(); ++j) {
            const auto* result =
                TorvidCollectionItem<TWClass_Torvid_Analyse_ExeResultType>(results, j);
            if (result)
                list.append(result->ResultAnalysisTypeGUID());
        }
    }
}

bool TWClass_TorvidO_Analyses::HasPostProcessingResultAnalysisTypesGuids() const
{
    QStringList list;
    GetPostProcessingResultAnalysisTypesGuids(list);
    return !list.isEmpty();
}

// Puts a blank line between the blocks of the analyses that have exclusive models. The result is
// empty when none has any, so it can serve as the test too.
QString TWClass_TorvidO_Analyses::ExclusiveModelsReport() const
{
    QStringList blocks;
    for (qsizetype i = 0; i < Count(); ++i) {
        const QString block = Item(i) ? Item(i)->ExclusiveModelsReport() : QString();
        if (!block.isEmpty())
            blocks.append(block);
    }
    return blocks.join(u"\r\n\r\n"_s);
}
