/*
 * Keeps, for each calculation model of an analysis, the list of chosen norms as one
 * comma-separated string of GUIDs, and resolves it against the analysis type's configuration
 * whenever names or flags are needed. Position in the object tree drives the behaviour: the
 * enclosing analysis supplies the configuration, while the enclosing run, ground mass or
 * foundation decides editability and which norms are exclusive. An input value mirrors the string
 * for the editor: it is filled from the string, and its callbacks write picks back. The collection
 * creates missing choices, multiplies their counts into variations and passes XML output on to its
 * items.
 */
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/xml/TBorlexXmlDocument.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_TorvidO_ModelNorm, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_TorvidO_ModelNorms, TW_Borlex)

ITorvidAnalysesOwner* TorvidAnalysesOwnerOf(const TW_Borlex* object)
{
    // The search starts at the parent, so an object that is itself an owner is not its own result.
    // A null object gives null.
    for (TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex()) {
        if (auto* owner = dynamic_cast<ITorvidAnalysesOwner*>(parent))
            return owner;
    }
    return nullptr;
}

ITorvidAnalysesOwner* TorvidAnalysesOwnerOf(const TW_Borlex* object, TTorvidAnalysesOwnerKind kind)
{
    // Owners of another kind are passed over, not treated as the end of the search: asking for a
    // run from inside a foundation still finds the run further up.
    for (TW_Borlex* parent = object ? object->ParentBorlex() : nullptr; parent; parent = parent->ParentBorlex()) {
        auto* owner = dynamic_cast<ITorvidAnalysesOwner*>(parent);
        if (owner && owner->AnalysesOwnerKind() == kind)
            return owner;
    }
    return nullptr;
}

namespace TWTorvidOModelNormDetail {

// Null when no analysis lies above, so callers test the result before asking for its
// configuration.
const TWClass_TorvidO_Analyse* EnclosingAnalysis(const TW_Borlex* object)
{
    return static_cast<const TWClass_TorvidO_Analyse*>(
        object->GetParentClass(TWClass_TorvidO_Analyse::StaticClass()));
}

// Only the first character changes: "Bearing Capacity" becomes "bearing Capacity". Empty text is
// returned unchanged.
QString LowerFirst(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toLower() + text.mid(1);
}

} // namespace TWTorvidOModelNormDetail

using namespace TWTorvidOModelNormDetail;

// --- One model's norms ---------------------------------------------------------------------------

TWClass_TorvidO_ModelNorm::TWClass_TorvidO_ModelNorm() = default;
// Defined here and not in the header, because the unique_ptr member needs the complete type of the
// input value to delete it, and the header only forward-declares that type.
TWClass_TorvidO_ModelNorm::~TWClass_TorvidO_ModelNorm() = default;

void TWClass_TorvidO_ModelNorm::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropModelGUID);
    InitProperty<TW_PropertyString>(PropNormGUIDs);
    InitProperty<TW_PropertyByte>(PropUseNormInAnalysisName);
}

// Builds the input value and wires its callbacks to this object. The callbacks capture this, which
// holds because the object owns the input value and releases it in DoneRuntimeFields.
void TWClass_TorvidO_ModelNorm::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FInputModelNorm = TW_Borlex::CreateRoot<TWClass_InputPropertyValue>();
    // This first definition has no description. PrepareInputModelNorm assigns another one with the
    // model's caption before the value is filled.
    auto definition = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    FInputModelNorm->AssignInputPropertyDefinitions(*definition, 0);
    FInputModelNorm->OnGetPossiblePickupItems = [this](TWClass_InputPropertyValue& value, TW_Borlex& items,
                                                       bool defaults) {
        // A request for defaults ignores the variation type; otherwise the type decides whether
        // exclusive norms are offered.
        if (defaults)
            GetDefaultNormConfigs(items);
        else
            GetPossibleNormConfigs(items, value.VariationType());
    };
    FInputModelNorm->OnGetDefaultPickupItems = [this](TWClass_InputPropertyValue&, TW_Borlex& items) {
        GetDefaultNormConfigs(items);
    };
    FInputModelNorm->OnGetCurrentPickupItems = [this](TWClass_InputPropertyValue&, TW_Borlex& items) {
        GetCurrentNormConfigs(items);
    };
    FInputModelNorm->OnSetCurrentPickupItems = [this](TWClass_InputPropertyValue&, const TW_Borlex& items) {
        SetCurrentNormConfigs(items);
    };
    FInputModelNorm->OnPropertyValueChange = [this](TWClass_InputPropertyValue& value, TW_Borlex* selected) {
        PropertyValueChange(value, selected);
    };
}

// The input value goes first, while the base part that its callbacks rely on is still set up.
void TWClass_TorvidO_ModelNorm::DoneRuntimeFields()
{
    FInputModelNorm.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_TorvidO_ModelNorm::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    RemoveInvalidModelNorms();
}

// Checks each stored GUID against the analysis type and keeps the order of those that pass.
// Without a reachable type nothing can be judged, so the list is left untouched. The comparison
// uses the parsed lists, so a string that differs only in blanks, such as "a, b", is not
// rewritten.
void TWClass_TorvidO_ModelNorm::RemoveInvalidModelNorms()
{
    const TWClass_TorvidO_Analyse* analysis = EnclosingAnalysis(this);
    const TWClass_Torvid_Analyse* type = analysis ? analysis->AnalyseConfig() : nullptr;
    if (!type)
        return;
    QStringList guids;
    GetNormGUIDsList(guids);
    QStringList kept;
    for (const QString& guid : guids) {
        if (type->Models()->IsValidModelNorm(ModelGUID(), guid))
            kept.append(guid);
    }
    // What stays as it was is not written again.
    if (kept != guids)
        SetNormGUIDs(kept.join(u','));
}

QString TWClass_TorvidO_ModelNorm::GetUserClassName() const
{
    const QString names = NormNames();
    if (names.isEmpty() || !ModelConfig())
        return ModelName() + u" : ???"_s;
    return ModelName() + u" : "_s + names;
}

void TWClass_TorvidO_ModelNorm::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

// Looked up on each call and not cached, so the result follows changes to the model GUID or the
// analysis type. Names, norm lookups and pick lists all pass through here and come out empty when
// it returns null.
const TWClass_Torvid_Analyse_Model* TWClass_TorvidO_ModelNorm::ModelConfig() const
{
    const TWClass_TorvidO_Analyse* analysis = EnclosingAnalysis(this);
    const TWClass_Torvid_Analyse* type = analysis ? analysis->AnalyseConfig() : nullptr;
    return type ? type->Models()->FindModel(ModelGUID()) : nullptr;
}

QString TWClass_TorvidO_ModelNorm::ModelName() const
{
    const TWClass_Torvid_Analyse_Model* model = ModelConfig();
    return model ? model->GetUserClassName() : QString();
}

QString TWClass_TorvidO_ModelNorm::ModelNameXML() const
{
    const TWClass_Torvid_Analyse_Model* model = ModelConfig();
    return model ? model->ModelXMLTagName() : QString();
}

const TWClass_Torvid_Analyse_Norm* TWClass_TorvidO_ModelNorm::FindModelNorm(const QString& normGUID) const
{
    const TWClass_Torvid_Analyse_Model* model = ModelConfig();
    return model ? model->Torvid_Norms()->FindNorm(normGUID) : nullptr;
}

// GUIDs that the model does not know are skipped without notice, so the result can be shorter than
// NormCount. The pointers refer to the configuration's own norms, not to copies.
std::vector<const TWClass_Torvid_Analyse_Norm*> TWClass_TorvidO_ModelNorm::CurrentNorms() const
{
    QStringList guids;
    GetNormGUIDsList(guids);
    std::vector<const TWClass_Torvid_Analyse_Norm*> norms;
    for (const QString& guid : guids) {
        if (const TWClass_Torvid_Analyse_Norm* norm = FindModelNorm(guid))
            norms.push_back(norm);
    }
    return norms;
}

QString TWClass_TorvidO_ModelNorm::NormNames() const
{
    QStringList names;
    for (const TWClass_Torvid_Analyse_Norm* norm : CurrentNorms())
        names.append(norm->Name());
    return names.join(u',');
}

QString TWClass_TorvidO_ModelNorm::NormNamesXML() const
{
    QStringList names;
    for (const TWClass_Torvid_Analyse_Norm* norm : CurrentNorms())
        names.append(norm->XMLName());
    return names.join(u',');
}

// The order of the kinds decides, not the distance: if a foundation lies inside an analysis run,
// the run's state counts and the foundation's is not asked.
bool TWClass_TorvidO_ModelNorm::IsInGenerator() const
{
    for (const TTorvidAnalysesOwnerKind kind :
         {TTorvidAnalysesOwnerKind::taok_analysisRun, TTorvidAnalysesOwnerKind::taok_groundMass,
          TTorvidAnalysesOwnerKind::taok_foundation}) {
        if (const ITorvidAnalysesOwner* owner = TorvidAnalysesOwnerOf(this, kind))
            return owner->IsGenerator();
    }
    return false;
}

// Each norm carries separate flags for foundation, ground model and analysis. The foundation is
// tested first, so a choice under both a foundation and a ground mass follows the foundation flag.
// Outside all of these no norm is exclusive.
bool TWClass_TorvidO_ModelNorm::NormIsExclusive(const TWClass_Torvid_Analyse_Norm& norm) const
{
    if (TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_foundation))
        return norm.UseForExclusiveFoundation();
    if (TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_groundMass))
        return norm.UseForExclusiveGroundModel();
    if (EnclosingAnalysis(this))
        return norm.UseForExclusiveAnalysis();
    return false;
}

const TWClass_Torvid_Analyse_Norm* TWClass_TorvidO_ModelNorm::ExclusiveNorm() const
{
    for (const TWClass_Torvid_Analyse_Norm* norm : CurrentNorms()) {
        if (NormIsExclusive(*norm))
            return norm;
    }
    return nullptr;
}

void TWClass_TorvidO_ModelNorm::GetPossibleNormConfigs(TW_Borlex& items,
                                                       TInputPropertyVariationType variationType) const
{
    const TWClass_Torvid_Analyse_Model* model = ModelConfig();
    if (!model)
        return;
    using V = TInputPropertyVariationType;
    // With an exclusive norm already chosen, list mode offers that norm alone, so that no second
    // one can be combined with it.
    if (variationType == V::ipnt_list) {
        if (const TWClass_Torvid_Analyse_Norm* exclusive = ExclusiveNorm()) {
            items.AddClassCopyToCollection(exclusive);
            return;
        }
    }
    // Modes that yield several norms leave exclusive ones out. Of active norms A, B and exclusive
    // C, a constant is offered all three, and a list only A and B, provided C is not the current
    // choice.
    const bool withoutExclusive = variationType == V::ipnt_list || variationType == V::ipnt_listAllButton;
    const TWClass_Torvid_Analyse_Norms* norms = model->Torvid_Norms();
    for (qsizetype i = 0; i < norms->Count(); ++i) {
        const TWClass_Torvid_Analyse_Norm* norm = norms->Item(i);
        if (!norm || !norm->IsActive() || (withoutExclusive && NormIsExclusive(*norm)))
            continue;
        items.AddClassCopyToCollection(norm);
    }
}

// Exclusive norms are not filtered here; being active and marked as default is enough.
void TWClass_TorvidO_ModelNorm::GetDefaultNormConfigs(TW_Borlex& items) const
{
    const TWClass_Torvid_Analyse_Model* model = ModelConfig();
    if (!model)
        return;
    const TWClass_Torvid_Analyse_Norms* norms = model->Torvid_Norms();
    for (qsizetype i = 0; i < norms->Count(); ++i) {
        const TWClass_Torvid_Analyse_Norm* norm = norms->Item(i);
        if (norm && norm->IsActive() && norm->UseAsDefault())
            items.AddClassCopyToCollection(norm);
    }
}

void TWClass_TorvidO_ModelNorm::GetCurrentNormConfigs(TW_Borlex& items) const
{
    for (const TWClass_Torvid_Analyse_Norm* norm : CurrentNorms())
        items.AddClassCopyToCollection(norm);
}

// Takes the pick list's items, ignores those that are not norms, and stores their GUIDs in item
// order. An empty collection clears the choice.
void TWClass_TorvidO_ModelNorm::SetCurrentNormConfigs(const TW_Borlex& items)
{
    QStringList guids;
    for (qsizetype i = 0; i < items.Count(); ++i) {
        const TW_Borlex* item = items.CollectionItemClass(i);
        if (item && item->InheritsFrom(TWClass_Torvid_Analyse_Norm::StaticClass()))
            guids.append(static_cast<const TWClass_Torvid_Analyse_Norm*>(item)->GUID());
    }
    SetNormGUIDs(guids.join(u','));
    // Remembered so that PropertyValueChange can bring the list back. After picking "g1,g2",
    // switching to the constant g1 stores "g1"; switching back to a list restores "g1,g2".
    SaveInputValueList = NormGUIDs();
}

// In every mode but constant the GUIDs come from the saved list and the selected item is ignored,
// so SetCurrentNormConfigs must have stored a new list before this runs. In constant mode a
// missing or foreign selection clears the choice.
void TWClass_TorvidO_ModelNorm::PropertyValueChange(TWClass_InputPropertyValue& value, TW_Borlex* selected)
{
    if (value.VariationType() != TInputPropertyVariationType::ipnt_constant)
        SetNormGUIDs(SaveInputValueList);
    else if (selected && selected->InheritsFrom(TWClass_Torvid_Analyse_Norm::StaticClass()))
        SetNormGUIDs(static_cast<const TWClass_Torvid_Analyse_Norm*>(selected)->GUID());
    else
        SetNormGUIDs(QString());
    SetUseNormInAnalysisName(value.UseInAnalysisName());
    TreeViewUI_RefreshNodeName();
}

void TWClass_TorvidO_ModelNorm::SetFromXMLValue(const QString& text)
{
    // Cleared before the search, so an unknown name leaves no earlier choice behind.
    SetNormGUIDs(QString());
    const std::unique_ptr<TW_Borlex> items = TW_Borlex::CreateRoot<TWClass_Torvid_Analyse_Norms>();
    // The constant mode is asked for because it also includes exclusive norms. Inactive norms are
    // not in the list and so cannot be chosen by name. If names repeat, the first match wins.
    GetPossibleNormConfigs(*items, TInputPropertyVariationType::ipnt_constant);
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const auto* norm = static_cast<const TWClass_Torvid_Analyse_Norm*>(items->CollectionItemClass(i));
        if (Ext_SameTextIgnoreCase(norm->XMLName(), text)) {
            SetNormGUIDs(norm->GUID());
            return;
        }
    }
}

// Splits at commas, trims blanks and drops empty parts: "g1, ,g2" gives two entries, and an empty
// string gives none. Duplicates stay and are counted. The list passed in is emptied first.
int TWClass_TorvidO_ModelNorm::GetNormGUIDsList(QStringList& list) const
{
    list.clear();
    for (const QString& part : NormGUIDs().split(u',')) {
        const QString guid = part.trimmed();
        if (!guid.isEmpty())
            list.append(guid);
    }
    return static_cast<int>(list.size());
}

bool TWClass_TorvidO_ModelNorm::HasNormGUID(const QString& normGUID) const
{
    QStringList guids;
    GetNormGUIDsList(guids);
    return guids.contains(normGUID.trimmed(), Qt::CaseInsensitive);
}

// Counts the stored GUIDs without looking them up in the model, so it works without a
// configuration.
int TWClass_TorvidO_ModelNorm::NormCount() const
{
    QStringList guids;
    return GetNormGUIDsList(guids);
}

QString TWClass_TorvidO_ModelNorm::ExclusiveNorms() const
{
    QStringList names;
    for (const TWClass_Torvid_Analyse_Norm* norm : CurrentNorms()) {
        if (NormIsExclusive(*norm))
            names.append(norm->Name());
    }
    return names.join(u',');
}

void TWClass_TorvidO_ModelNorm::PrepareInputModelNorm()
{
    QString caption = ModelName();
    // Inside a ground mass or foundation the model name follows a localized prefix, so its first
    // letter is lowered to continue the phrase.
    if (TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_groundMass) ||
        TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_foundation))
        caption = LocalizedString(8843) + u' ' + LowerFirst(caption);
    auto definition = TW_Borlex::CreateRoot<TWClass_InputProperty>();
    definition->PrepareStringEnumInput(true);
    definition->SetDescription(caption);
    FInputModelNorm->AssignInputPropertyDefinitions(*definition, 0);
    FInputModelNorm->SetInputValue(NormNames());
    // An exclusive norm must not be carried into a list. With the saved list empty, switching away
    // from constant clears the choice and does not combine the norm with others.
    if (ExclusiveNorm()) {
        FInputModelNorm->SetInputValueList(QString());
        SaveInputValueList.clear();
    } else {
        FInputModelNorm->SetInputValueList(NormNames());
        SaveInputValueList = NormGUIDs();
    }
    // No norm or one norm is shown as a constant, two or more as a list.
    FInputModelNorm->SetVariationType(NormCount() < 2 ? TInputPropertyVariationType::ipnt_constant
                                                      : TInputPropertyVariationType::ipnt_list);
    FInputModelNorm->SetUseInAnalysisName(UseNormInAnalysisName());
    FInputModelNorm->ShowUseInAnalysisName = true;
    FInputModelNorm->ShowVariations = true;
    FInputModelNorm->AllowEdit = true;
    // The blocks from here on withdraw what was just allowed, so they must stay after the
    // assignments above. Outside a generator the value is display only.
    if (TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_groundMass))
        FInputModelNorm->ShowUseInAnalysisName = false;
    if (!IsInGenerator()) {
        FInputModelNorm->ShowUseInAnalysisName = false;
        FInputModelNorm->ShowVariations = false;
        FInputModelNorm->AllowEdit = false;
    }
}

// The checks run from the simplest to the most dependent, and the first failure sets the message
// and ends the check. Choices outside a generator pass after the base check, even when empty.
bool TWClass_TorvidO_ModelNorm::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (!TW_Borlex::ClassIsValid(validInfo))
        return false;
    if (!IsInGenerator())
        return true;
    if (NormCount() == 0) {
        validInfo.Refuse(this, 5908);
        validInfo.ErrorMessage = ModelName() + u":\r\n\r\n"_s + LocalizedString(5908);
        return false;
    }
    const TWClass_TorvidO_Analyse* analysis = EnclosingAnalysis(this);
    const TWClass_Torvid_Analyse* type = analysis ? analysis->AnalyseConfig() : nullptr;
    QString foundationType;
    const ITorvidAnalysesOwner* foundation = TorvidAnalysesOwnerOf(this, TTorvidAnalysesOwnerKind::taok_foundation);
    // Only checked when the enclosing foundation can name its type; otherwise there is nothing to
    // compare the norms with.
    if (type && foundation && foundation->FoundationTypeGUID(foundationType)) {
        QStringList guids;
        GetNormGUIDsList(guids);
        for (const QString& guid : guids) {
            QString normName;
            if (!type->Models()->IsValidForNormAndFoundation(ModelGUID(), guid, normName, foundationType)) {
                validInfo.Refuse(this, 4669);
                validInfo.ErrorMessage = type->Name() + u"\r\n"_s + ModelName() + u"\r\n"_s + normName +
                                         u"\r\n\r\n"_s + LocalizedString(4669);
                return false;
            }
        }
    }
    // Exclusive norms are refused only if the enclosing analysis does not allow them; the message
    // names the model and all its exclusive norms.
    const QString exclusive = ExclusiveNorms();
    if (analysis && !analysis->ExclusiveModelsAllowed() && !exclusive.isEmpty()) {
        validInfo.Refuse(this, 8871);
        validInfo.ErrorMessage = analysis->Name() + u"\r\n\r\n"_s + LocalizedString(8871) + u":\r\n\r\n"_s +
                                 ModelName() + u": "_s + exclusive;
        return false;
    }
    return true;
}

void TWClass_TorvidO_ModelNorm::TorvidXML(_xmlNode* parent) const
{
    if (!parent)
        return;
    _xmlNode* node = TBorlexXmlDocument::AddChild(parent, "parameter");
    TBorlexXmlDocument::SetAttribute(node, "guid", ModelGUID());
    TBorlexXmlDocument::SetAttribute(node, "name", ModelNameXML());
    if (UseNormInAnalysisName())
        TBorlexXmlDocument::SetAttribute(node, "use-in-object-ids", "yes");
    // A single norm is written as "value". From two on, the element is marked as a variation and
    // the comma-separated names go into "values". With no norm, "value" is written with empty
    // text.
    if (NormCount() < 2) {
        TBorlexXmlDocument::SetAttribute(node, "value", NormNamesXML());
    } else {
        TBorlexXmlDocument::SetAttribute(node, "variation", "values");
        TBorlexXmlDocument::SetAttribute(node, "values", NormNamesXML());
    }
    TBorlexXmlDocument::SetAttribute(node, "type", "enum");
}

// --- The choices of one analysis -----------------------------------------------------------------

void TWClass_TorvidO_ModelNorms::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TorvidO_ModelNorm::StaticClass());
}

QString TWClass_TorvidO_ModelNorms::GetUserClassName() const
{
    return LocalizedString(5788);
}

void TWClass_TorvidO_ModelNorms::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TorvidO_ModelNorm::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
}

TWClass_TorvidO_ModelNorm* TWClass_TorvidO_ModelNorms::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_TorvidO_ModelNorm>(this, index);
}

// GUIDs are compared without regard to case. The first match is returned, so choices are expected
// to be unique per model.
TWClass_TorvidO_ModelNorm* TWClass_TorvidO_ModelNorms::FindModelNorm(const QString& modelGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_TorvidO_ModelNorm* choice = Item(i);
        if (choice && Ext_SameTextIgnoreCase(choice->ModelGUID(), modelGUID))
            return choice;
    }
    return nullptr;
}

// Does not look for an existing choice of the same model; BuildupModelNorms makes that check
// before calling.
TWClass_TorvidO_ModelNorm* TWClass_TorvidO_ModelNorms::AddModelNorm(const TWClass_Torvid_Analyse_Model& model)
{
    auto* choice = AddClassToCollection<TWClass_TorvidO_ModelNorm>();
    choice->SetModelGUID(model.GUID());
    choice->SetNormGUIDs(model.Torvid_Norms()->GetDefaultNorms());
    return choice;
}

// Existing choices keep their norms, so repeated calls add nothing new. Choices whose model is no
// longer in the type are not removed.
void TWClass_TorvidO_ModelNorms::BuildupModelNorms(const TWClass_Torvid_Analyse& analysisType)
{
    const TWClass_Torvid_Analyse_Models* models = analysisType.Models();
    for (qsizetype i = 0; i < models->Count(); ++i) {
        const TWClass_Torvid_Analyse_Model* model = models->Item(i);
        if (model && !FindModelNorm(model->GUID()))
            AddModelNorm(*model);
    }
}

void TWClass_TorvidO_ModelNorms::PrepareInputModelNorms()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_TorvidO_ModelNorm* choice = Item(i))
            choice->PrepareInputModelNorm();
    }
}

// Choices with 2, 1 and 3 norms give 6 combinations. One choice without norms makes the product 0,
// while an empty collection gives 1.
int TWClass_TorvidO_ModelNorms::VariationCount() const
{
    int count = 1;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_TorvidO_ModelNorm* choice = Item(i))
            count *= choice->NormCount();
    }
    return count;
}

// The text is overwritten in every case and is empty when the result is false. A null item yields
// an empty string, so it is not dereferenced when the line is built.
bool TWClass_TorvidO_ModelNorms::HasExclusiveModels(QString& text) const
{
    QStringList lines;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_TorvidO_ModelNorm* choice = Item(i);
        const QString exclusive = choice ? choice->ExclusiveNorms() : QString();
        if (!exclusive.isEmpty())
            lines.append(choice->ModelName() + u": "_s + exclusive);
    }
    text = lines.join(u"\r\n"_s);
    return !lines.isEmpty();
}

// Writes one element per choice directly under the given parent, in collection order, with no
// enclosing element of its own.
void TWClass_TorvidO_ModelNorms::TorvidXML(_xmlNode* parent) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_TorvidO_ModelNorm* choice = Item(i))
            choice->TorvidXML(parent);
    }
}
