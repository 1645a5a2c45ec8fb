// The template nodes that repeat themselves per layer, per component of a layer, per rock of a
// lithology or per record of an installation while a template is expanded, and those that take
// the colour or the genesis of a SEP 3 layer.
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWXMLGeneratorsDetail {

// One rock field of the Saxony lithology with the shares it stands for (0: not set).
struct TLithoMapping
{
    const char16_t* FldName;
    // An entry sets either Percentage or the From and To pair: PET7 stands for 20, PET5 for 30 to
    // 50.
    int Percentage;
    int PercentageFrom;
    int PercentageTo;
};

// The order is a priority. GenerateSaxonyLithology walks the entries from the top and stops at
// nine rows, so with all eleven fields filled PET20 and PET21 are dropped.
constexpr TLithoMapping SaxonyMapping[] = {
    {u"PET5", 0, 30, 50},  {u"PET6", 0, 30, 50},  {u"PET7", 20, 0, 0}, {u"PET16", 20, 0, 0},
    {u"PET17", 20, 0, 0},  {u"PET8", 10, 0, 0},   {u"PET18", 10, 0, 0}, {u"PET19", 10, 0, 0},
    {u"PET9", 0, 1, 4},    {u"PET20", 0, 1, 4},   {u"PET21", 0, 1, 4},
};
constexpr int MaxSaxonyRocks = 9;

// The rock table of the lithology generators: six text fields of width 254.
std::unique_ptr<TWClass_Table> RockTable()
{
    // The generators fill the rows by position: 0 name, 1 percentage, 2 colour, 4 and 5 the range.
    // A change to the order of the names below must be carried into their SetValue calls.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    for (const QString& name : {u"ROCKNAME"_s, u"PERCENTAGE"_s, u"ROCKCOLOR"_s, u"ROCKCOLORMIXTURE"_s,
                                u"PERCENTAGEFROM"_s, u"PERCENTAGETO"_s})
        fields.AddTextFieldDef(name, 254, name);
    return table;
}

// The record's value of the named field; empty when its table has no such field.
QString FieldText(const TWClass_Record& record, const QString& name)
{
    const TWClass_TableStructure* structure = record.TableStructure();
    const qsizetype index = structure ? structure->FieldDefs()->FindFieldIndex(name) : -1;
    return index >= 0 ? record.GetValue(index) : QString();
}

constexpr uint16_t TextWrongLayerDescription = 8291;

// The fields of a SEP 3 layer record the SEP 3 kinds read, by position: petrography, genesis and
// colour. The colour codes are those of the colour field (position 2 holds the layer's version).
constexpr qsizetype PetrographyPosition = 9;
constexpr qsizetype GenesisPosition = 10;
constexpr qsizetype ColourPosition = 11;

// The types of the petrography that a weighted code must not carry to count as a rock.
constexpr const char16_t* ExcludedRockTypes[] = {u"PetN_dif", u"PetN_Z", u"Ergaenz_", u"Spetro_", u"Fossil_", u"Min_"};

// The record's value at the position; empty when its table has fewer fields.
QString PositionText(const TWClass_Record& record, qsizetype position)
{
    const TWClass_TableStructure* structure = record.TableStructure();
    return structure && position < structure->FieldDefs()->Count() ? record.GetValue(position) : QString();
}

// The loaded dictionary of a registered descriptor; none when it is not registered or cannot be
// loaded. The registration is the current one, whose dictionaries the code trees resolve against.
const TWClass_Dictionary* RegisteredDictionary(const QString& descriptor)
{
    auto* registration = dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    if (!registration || !registration->HasRegistrationItem(descriptor))
        return nullptr;
    if (const TWClass_Dictionary* loaded = registration->GetDictionaryByDescriptor(descriptor))
        return loaded;
    return registration->TryLoadDictionary(descriptor, nullptr);
}

// Two decimals, as the shares are written.
double RoundedShare(double share)
{
    // Equal shares need not add up to 100 after rounding: three times 33.33 makes 99.99.
    return std::round(share * 100.0) / 100.0;
}

} // namespace TWXMLGeneratorsDetail

using namespace TWXMLGeneratorsDetail;

// Called on the parent: adds a copy of the pattern to its nodes and expands that copy at once, so
// depth variables must be set before the call. The result is null when the copy is not an XML
// node.
TWClass_XML_Node* TWClass_XML_Node::AppendRepetition(const TWClass_XML_Node& pattern, const TCallParam& param)
{
    TWClass_XML_Nodes* siblings = XML_Nodes();
    auto* copy = dynamic_cast<TWClass_XML_Node*>(siblings->AddClassCopyToCollection(&pattern));
    if (copy)
        copy->TransformSelf(param);
    return copy;
}

// Although const, this writes into param.CalcVars, which the callers hand on to each repetition.
// The depths stay in force for whatever is expanded next, until another call replaces them.
void TWClass_XML_Node::SetLayerVariables(const TCallParam& param, double top, double bottom) const
{
    TWClass_BorlexObject* object = LocObj();
    if (param.CalcVars && object)
        param.CalcVars->SetLAYERInfo(top, bottom, object->GENDATA_GetElevation(), 1.0, 2);
}

// The copy has its transformation switched off, so that expanding a repetition does not start the
// same generator again. The caller owns it, and it does not depend on this node staying in the
// tree, which lets GenerateSubLayers and GeneratePiezometers delete the node first.
std::unique_ptr<TW_Borlex> TWClass_XML_Node::RepetitionPattern() const
{
    std::unique_ptr<TW_Borlex> pattern = CreateCopy();
    if (auto* node = dynamic_cast<TWClass_XML_Node*>(pattern.get()))
        node->TransformItem()->SetTransformType(TTransformItemType::Transform_Nothing);
    return pattern;
}

// Replaces the node by one copy per layer record. Each copy is expanded with the record as Rec and
// the layer table as MasterTab, the two values GenerateSubLayers needs from its own parameters. If
// no layer table can be determined, the node stays as it is; if the table yields no layers, the
// node goes and nothing takes its place.
void TWClass_XML_Node::GenerateLayers(const TCallParam& param)
{
    TWClass_BorlexObject* object = LocObj();
    TWClass_Table* source = object ? object->TABLES_FindTable(TransformItem()->Table()->SourceTable()) : nullptr;
    const TWClass_TableDescription* description =
        source && source->TableStructure() ? source->TableStructure()->Description() : nullptr;
    if (!description)
        return;
    TWClass_Table* table = nullptr;
    if (description->Tab_Type() == 2) {
        table = source;
    } else if (description->Tab_Type() == 19) {
        // The versioned layers: the temporary table of the version the macro "$INTV$" names.
        bool whole = false;
        // Version 12 leads to the table SV_V0012. Text that is not a whole number counts as
        // version 0 and leads to SV_V0000.
        int version = TransformItem()->TranslateMacro(u"$INTV$"_s, param).trimmed().toInt(&whole);
        if (!whole)
            version = 0;
        table = object->TABLES_FindTable(u"SV_V"_s + QString::number(version).rightJustified(4, u'0'));
    }
    if (!table)
        return;
    TWClass_XML_Node* parent = ParentNode();
    if (parent) {
        const std::unique_ptr<TW_Borlex> pattern = RepetitionPattern();
        QList<TWClass_Record*> mains;
        object->LAYERS_GetLayerRecordPointers(table->Descriptor(), false, mains);
        for (TWClass_Record* layer : mains) {
            double top = 0.0;
            double bottom = 0.0;
            object->LAYERS_GetLayerBegEnd(*table, layer, top, bottom);
            SetLayerVariables(param, top, bottom);
            parent->AppendRepetition(static_cast<const TWClass_XML_Node&>(*pattern),
                                     {layer, param.CalcVars, table});
        }
    }
    DeleteFromParent();
}

// Repeats the node for the components of the layer in param.Rec, each with its own depths in
// force. The field indexes come from the master table, so param.Rec must be a record with that
// table's structure. If a needed input or the layer ID or counter field is missing, the node is
// removed without a replacement.
void TWClass_XML_Node::GenerateSubLayers(const TCallParam& param)
{
    TWClass_Table* master = param.MasterTab;
    TWClass_XML_Node* parent = ParentNode();
    TWClass_BorlexObject* object = LocObj();
    if (!master || !master->TableStructure() || !parent || !object || !param.Rec) {
        DeleteFromParent();
        return;
    }
    const std::unique_ptr<TW_Borlex> pattern = RepetitionPattern();
    DeleteFromParent();
    const TWClass_TableStructure& structure = *master->TableStructure();
    const int32_t layerIDField = structure.GetDepthLayerIDFld();
    const int32_t counterField = structure.GetDepthLayerCntFld();
    if (layerIDField < 0 || counterField < 0)
        return;
    QList<TWClass_Record*> components;
    object->LAYERS_GetLayerComponents(*master, layerIDField, param.Rec->GetValueInt(layerIDField), counterField,
                                      components);
    for (TWClass_Record* component : components) {
        double top = 0.0;
        double bottom = 0.0;
        object->LAYERS_GetLayerBegEnd(*master, component, top, bottom);
        SetLayerVariables(param, top, bottom);
        parent->AppendRepetition(static_cast<const TWClass_XML_Node&>(*pattern), {component, param.CalcVars, master});
    }
    // The variables are the layer's, shared with the nodes after this one: they get their layer's
    // depths back.
    double top = 0.0;
    double bottom = 0.0;
    object->LAYERS_GetLayerBegEnd(*master, param.Rec, top, bottom);
    SetLayerVariables(param, top, bottom);
}

// Builds a table of rocks from the PET fields of the record and has MultiplyMyself repeat the node
// over it. With an object descriptor other than TAVROAG, or an empty PET1B4, the node is left
// unchanged. The rock table is local, so its rows exist only until this method returns.
void TWClass_XML_Node::GenerateSaxonyLithology(const TCallParam& param)
{
    TWClass_BorlexObject* object = LocObj();
    if (!object || !param.Rec || object->ObjectDescriptor().compare(u"TAVROAG"_s, Qt::CaseInsensitive) != 0)
        return;
    const QString kind = FieldText(*param.Rec, u"PET1B4"_s);
    if (kind.isEmpty())
        return;
    std::unique_ptr<TWClass_Table> rocks = RockTable();
    const auto add = [&rocks](const QString& name, int percentage, int from, int to) {
        TWClass_Record* row = rocks->AppendRecord();
        row->SetValue(0, name);
        if (percentage > 0)
            row->SetValue(1, QString::number(percentage));
        if (from > 0)
            row->SetValue(4, QString::number(from));
        if (to > 0)
            row->SetValue(5, QString::number(to));
    };
    // A kind that neither starts with S nor has V as its second character is a single rock, PET5
    // at 100 percent. So "K" takes this branch, while "S" and "KV" go to the mapping table. The
    // length is tested first because at(1) needs a second character.
    if (kind.at(0) != u'S' && (kind.size() < 2 || kind.at(1) != u'V')) {
        add(FieldText(*param.Rec, u"PET5"_s), 100, 0, 0);
    } else {
        for (const TLithoMapping& mapping : SaxonyMapping) {
            if (rocks->RecordCount() >= MaxSaxonyRocks)
                break;
            const QString value = FieldText(*param.Rec, QString::fromUtf16(mapping.FldName));
            if (value != u".."_s)
                add(value, mapping.Percentage, mapping.PercentageFrom, mapping.PercentageTo);
        }
    }
    if (rocks->RecordCount() > 0)
        MultiplyMyself(param, *rocks, true);
}

// Repeats the node, at the place where it stood, for each installation that has records. The
// record passed on holds just the installation's number; the installation itself travels as
// MasterTab, where GenerateCasings picks it up.
void TWClass_XML_Node::GeneratePiezometers(const TCallParam& param)
{
    TWClass_XML_Node* parent = ParentNode();
    TWClass_BorlexObject* object = LocObj();
    if (!parent || !object)
        return;
    // The index and the pattern are taken before DeleteFromParent, since afterwards the node no
    // longer has a place among its siblings.
    const qsizetype position = CollectionIndex();
    const std::unique_ptr<TW_Borlex> pattern = RepetitionPattern();
    DeleteFromParent();
    const TWClass_Tables* installations = object->CategorieTables.get();
    if (!installations)
        return;
    auto numbers = TW_Borlex::CreateRoot<TWClass_Table>();
    numbers->TableStructure()->FieldDefs()->AddLongFieldDef(u"TOURID"_s, u"TOURID"_s);
    TWClass_XML_Nodes* siblings = parent->XML_Nodes();
    // From the last installation to the first, each at the node's place: they end up in
    // ascending order.
    for (qsizetype i = installations->Count() - 1; i >= 0; --i) {
        TWClass_Table* installation = installations->Table(i);
        if (!installation || installation->RecordCount() == 0)
            continue;
        TWClass_Record* record = numbers->AppendRecord();
        // The number is the installation's position in the collection and not a running count:
        // with three installations and the second one empty, the copies get 1 and 3.
        record->SetValue(0, QString::number(i + 1));
        if (auto* copy = dynamic_cast<TWClass_XML_Node*>(siblings->InsertClassCopyToCollection(position, pattern.get())))
            copy->TransformSelf({record, param.CalcVars, installation});
    }
}

// Repeats the node over the master table. The node can already be deleted after MultiplyMyself, so
// Deleted() is asked first; without a master table the node is simply dropped.
void TWClass_XML_Node::GenerateCasings(const TCallParam& param)
{
    if (param.MasterTab)
        MultiplyMyself(param, *param.MasterTab, true);
    if (!Deleted())
        DeleteFromParent();
}

// Turns the petrography text of a SEP 3 layer into rocks with shares and repeats the node over
// them. The text is parsed into a code tree, from which shared and weighted codes are gathered
// separately. The weighted ones get their shares first, and the shared ones divide the rest
// equally. A missing dictionary, an empty text or a text without a usable code leaves the node in
// place.
void TWClass_XML_Node::GenerateSEP3Lithology(const TCallParam& param)
{
    TWClass_BorlexObject* object = LocObj();
    if (!object || !object->IsSEP3() || !param.Rec || !Document())
        return;
    const TWClass_Dictionary* petrography = RegisteredDictionary(u"S3PETRO"_s);
    const QString text = PositionText(*param.Rec, PetrographyPosition).trimmed();
    if (!petrography || text.isEmpty())
        return;
    // An id of 0 is treated as a type the dictionary lacks, so the tests below never match a code
    // against it.
    const uint32_t shareType = petrography->TYPES_GetTypeIDByTypeOption(2);
    const uint32_t weightedType = petrography->TYPES_GetTypeIDByTypeOption(7);
    std::vector<uint32_t> excluded;
    for (const char16_t* name : ExcludedRockTypes)
        if (const uint32_t id = petrography->TYPES_GetTypeID(QString::fromUtf16(name)); id != 0)
            excluded.push_back(id);

    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    tree->CreateTree(u"S3PETRO"_s, text, 0.0, 0.0, false, 0);
    QStringList shared;
    QStringList weighted;
    std::vector<int32_t> weights;
    for (TWClass_BorlexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        const TSEP3_NodeCodeInfo* info = tree->ResolvedCode(node);
        if (!info)
            continue;
        // An unknown code is reported with the whole text and its own part of it. The remaining
        // codes still count, and the shares are computed as if it had not been there.
        if (!info->CodeFound) {
            AddDocumentError(TExportErrorType::eet_Sep3Litho,
                             LocalizedStringFmt(TextWrongLayerDescription, {text, node->Text()}));
            continue;
        }
        const bool excludedType = std::any_of(excluded.begin(), excluded.end(),
                                              [info](uint32_t id) { return info->HasType(id); });
        if (weightedType != 0 && info->HasType(weightedType) && !excludedType) {
            // Both lists are filled in step, because the share loop and the rows use one index for
            // code, weight and share.
            weighted.append(info->TheCode);
            // A code without a number counts as a medium share.
            weights.push_back(info->Zahl == 0 ? 3 : info->Zahl);
        }
        if (shareType != 0 && info->HasType(shareType))
            shared.append(info->TheCode);
    }

    const qsizetype m = shared.size();
    const qsizetype s = weighted.size();
    QStringList weightedShares;
    double weightedSum = 0.0;
    for (qsizetype i = 0; i < s; ++i) {
        // The weight counts in fifths of a base share. With one shared code and two weighted ones
        // of weights 3 and 5 the base is 100 / (1.2 + 2) = 31.25, so the shares are 18.75 and
        // 31.25 and weightedSum becomes 50.
        const double share = RoundedShare(100.0 / (1.2 * double(m) + double(s)) * weights[size_t(i)] / 5.0);
        // The rounded values are summed, so that the remainder for the shared codes fits the
        // figures actually written.
        weightedSum += share;
        weightedShares.append(Ext_FloatToStrDot(share));
    }
    // In the example above the single shared code gets the remaining 50. With weighted codes alone
    // nothing is topped up to 100: one code of weight 3 gets 60 and stays there. The test for zero
    // keeps the division from running without shared codes.
    const double sharedShare = m == 0 ? 0.0 : RoundedShare((s > 0 ? 100.0 - weightedSum : 100.0) / double(m));
    if (!std::isfinite(weightedSum) || !std::isfinite(sharedShare))
        throw EBorlexError::CreateStr(u"internal Error: 5253/210111    AN="_s + QString::number(s) + u"AH="_s +
                                      QString::number(m));

    std::unique_ptr<TWClass_Table> rocks = RockTable();
    const QString colour = PositionText(*param.Rec, ColourPosition);
    const auto add = [&rocks, &colour](const QString& name, const QString& share) {
        TWClass_Record* row = rocks->AppendRecord();
        row->SetValue(0, name);
        row->SetValue(1, share);
        row->SetValue(2, colour);
    };
    // Shared rocks come before weighted ones in the table, whatever their order in the layer's
    // text.
    for (const QString& code : shared)
        add(code, Ext_FloatToStrDot(sharedShare));
    for (qsizetype i = 0; i < s; ++i)
        add(weighted.at(i), weightedShares.at(i));
    if (rocks->RecordCount() > 0)
        MultiplyMyself(param, *rocks, true);
}

// Sets the node's text from the first code that has the wanted type and a non-empty translation in
// codes. The search ends there, so unknown codes are reported only up to that point. If no code
// fits, the node's text is not touched.
void TWClass_XML_Node::TakeFirstSEP3Code(const QString& descriptor, qsizetype position, const QString& wantedType,
                                         TWClass_XML_TransformNodes& codes, TExportErrorType errorType,
                                         const TCallParam& param)
{
    TWClass_BorlexObject* object = LocObj();
    if (!object || !object->IsSEP3() || !param.Rec)
        return;
    const TWClass_Dictionary* dictionary = RegisteredDictionary(descriptor);
    const QString text = PositionText(*param.Rec, position).trimmed();
    if (!dictionary || !Document() || text.isEmpty())
        return;
    // An empty wantedType accepts any known code. A named type that the dictionary lacks gives 0,
    // and the loop then passes over every known code.
    const uint32_t wanted = wantedType.isEmpty() ? 0 : dictionary->TYPES_GetTypeID(wantedType);
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    tree->CreateTree(descriptor, text, 0.0, 0.0, false, 0);
    for (TWClass_BorlexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        const TSEP3_NodeCodeInfo* info = tree->ResolvedCode(node);
        if (!info)
            continue;
        if (!info->CodeFound) {
            AddDocumentError(errorType, LocalizedStringFmt(TextWrongLayerDescription, {text, node->Text()}));
            continue;
        }
        if (!wantedType.isEmpty() && (wanted == 0 || !info->HasType(wanted)))
            continue;
        if (const QString translated = codes.TryTransform(info->TheCode); !translated.isEmpty()) {
            SetNodeText(translated);
            return;
        }
    }
    codes.FreeAll();
}

void TWClass_XML_Node::EvaluateSEP3Colour(const TCallParam& param)
{
    const TWClass_XML_TransformItem_ColorSEP3* settings = TransformItem()->ColorSEP3();
    // Target 1 asks for codes of type Farbe_rein, any other target for Farbe_G.
    TakeFirstSEP3Code(u"S3FARBE"_s, ColourPosition, settings->Target() == 1 ? u"Farbe_rein"_s : u"Farbe_G"_s,
                      *settings->RuntimeNodes(), TExportErrorType::eet_Sep3Farbe, param);
}

void TWClass_XML_Node::EvaluateSEP3Genesis(const TCallParam& param)
{
    const TWClass_XML_TransformItem_GeneseSEP3* settings = TransformItem()->GeneseSEP3();
    // No type is named here, so the first known genesis code with a translation is taken, whatever
    // its types.
    TakeFirstSEP3Code(u"S3GENES"_s, GenesisPosition, QString(), *settings->RuntimeNodes(),
                      TExportErrorType::eet_Sep3Genese, param);
}
