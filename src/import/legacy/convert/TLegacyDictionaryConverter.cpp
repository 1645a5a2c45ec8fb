/*
 * Rebuilds a current dictionary, or the registration list of dictionaries, from the objects of the
 * legacy format. ConvertLegacyDictionary empties the target, fills its description, then adds
 * codes, parameters and the code tree, and ends with the preparation steps that need the finished
 * content. The legacy tables refer to each other by position, so texts and tree entries find their
 * code through its index in CodeTab. A trace is the number of a language, with 0 standing for the
 * default one. Packed option words are taken apart by Bits, and duplicates are mostly settled in
 * favour of the first entry.
 */
#include "import/legacy/convert/TLegacyDictionaryConverter.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryRegistrationItem.h"
#include "dictionaries/model/TW_DictionaryRegistrationItems.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StreamFormat.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyRead.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>

namespace TLegacyDictionaryConverterDetail {

// The SEP3 lists hold type numbers as text; lines that are no number have no place in the id lists.
void AddIDs(TWClass_IDList& list, const QStringList& lines)
{
    // Blanks around a number do no harm: " 12 " adds 12, while an empty line, "-1" or "12a" fails
    // the conversion and is passed over. A plain "0" is a number and is added.
    for (const QString& line : lines) {
        bool ok = false;
        const uint32_t id = line.trimmed().toUInt(&ok);
        if (ok)
            list.AddID(id);
    }
}

// Serves both codes and type parameters. It appends without clearing, so call it once for each
// target.
void AddSep3Lists(TWClass_DictionaryCodeTypes& types, const TWBO_CodeDIN& din)
{
    AddIDs(*types.Types(), din.S3Types);
    AddIDs(*types.Transitions(), din.S3Transitions);
    AddIDs(*types.Attributes(), din.S3Attributes);
}

// The word becomes unsigned before the shift, so a set top bit is not dragged down into the
// result. The count must stay below 32, as a wider shift is undefined. Example: Bits(0x00050203,
// 8, 8) gives 2 and Bits(0x00050203, 16, 3) gives 5.
uint32_t Bits(int32_t word, int first, int count)
{
    return (static_cast<uint32_t>(word) >> first) & ((1u << count) - 1u);
}

// Fills what belongs to one language's definition; the bits that concern the whole code are left
// to ApplyCodeOptions.
void ApplySignDef(TWClass_DictionaryCodeDef& def, const TWBO_SignDefR& sign)
{
    def.SetNorm(sign.DinKurz);
    TWClass_DictionaryCodeSign* target = def.Sign();
    // The low byte of the first option word is the intensity up to 15; above it names the
    // symbol-log group of the code (ApplyCodeOptions).
    const uint32_t intensity = Bits(sign.Opt1, 0, 8);
    // A low byte of 12 is stored as intensity 12; one of 20 gives intensity 0 here and symbol-log
    // group 5 in ApplyCodeOptions.
    target->SetIntensity(static_cast<uint8_t>(intensity <= 15 ? intensity : 0));
    target->SetSign1(static_cast<uint16_t>(sign.SignNr1));
    target->SetSign2(static_cast<uint16_t>(sign.SignNr2));
    target->SetSignColor(sign.SignC);
    target->SetBackColor(sign.BackC);
    target->SetBarWide(sign.RelWide);
    target->SetPercentFormula(sign.RelFormel);
    // The second option word holds the type in bits 0-7, the line style in 8-15, the draw order in
    // 16-18, the text alignment in 19-21 and the symbol number in 24-31; bits 22 and 23 are not
    // read. Example: 0x290A0102 gives type 2, line style 1, draw order 2, alignment 1 and symbol
    // 41.
    if (TWClass_DictionaryCodeGraphic* graphic = def.Graphic()) {
        graphic->SetGraphicType(static_cast<uint16_t>(Bits(sign.Opt2, 0, 8)));
        graphic->SetLineStyle(static_cast<uint8_t>(Bits(sign.Opt2, 8, 8)));
        graphic->SetSymbolNumber(static_cast<uint16_t>(Bits(sign.Opt2, 24, 8)));
        graphic->SetDrawOrder(static_cast<uint8_t>(Bits(sign.Opt2, 16, 3)));
        graphic->SetTextAlign(static_cast<uint8_t>(Bits(sign.Opt2, 19, 3)));
    }
    if (TWClass_DictionaryCodeGrammar* grammar = def.Grammar()) {
        grammar->SetUseGrammar(Bits(sign.Opt1, 20, 1) != 0);
        const uint32_t type = Bits(sign.Opt1, 16, 4);
        // Four bits can hold numbers outside the known grammar types, so the range is checked
        // before the cast and anything else becomes gcgrat_unknown.
        grammar->SetGrammarType(type >= gcgrat_man && type <= gcgrat_mehrzahl
                                    ? static_cast<TCWB_GrammatikType>(type)
                                    : gcgrat_unknown);
    }
}

// What the sign definition of the dictionary's default language says of the code itself.
void ApplyCodeOptions(TWClass_DictionaryCode& code, const TWBO_SignDefR& sign)
{
    // These values exist once for each code, not per language, which is why the caller passes the
    // default language's definition alone. The flags are written in both directions: a cleared bit
    // switches the option off.
    code.SetCodeGroupOptions(static_cast<uint32_t>(sign.Opt3));
    code.SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, Bits(sign.Opt1, 8, 1) != 0);
    code.SetCodeBaseOption(dcbo_SyntaxOptionWellDesignPoint, Bits(sign.Opt1, 9, 1) != 0);
    code.SetCodeBaseOption(dcbo_TranslateOptionUseCommaSeparator, Bits(sign.Opt1, 10, 1) != 0);
    code.SetCodeBaseOption(dcbo_TranslateOptionTopDepthOnly, Bits(sign.Opt1, 11, 1) != 0);
    const uint32_t low = Bits(sign.Opt1, 0, 8);
    // The values 16 to 30 map to the groups 1 to 15, so 18 gives group 3. Any other value leaves
    // the group as it was.
    if (low >= 16 && low <= 30)
        code.SetSymbolLogGroup(static_cast<uint8_t>(low - 15));
}

// The long texts of one trace's table by the position of their code.
QHash<int, QString> TextsByCodeIndex(const TColl* table)
{
    // The key is KurzIdx, the position of the code in CodeTab. When several entries name the same
    // position, the first one with a text counts. A null table gives an empty map.
    QHash<int, QString> texts;
    for (int i = 0; table && i < table->Count(); ++i) {
        const auto* item = table->AtAs<TWBO_LItem>(i);
        if (item && !item->Code_Txt.isEmpty() && !texts.contains(item->KurzIdx))
            texts.insert(item->KurzIdx, item->Code_Txt);
    }
    return texts;
}

void ConvertCodes(const TWBO_DIC& dic, TWClass_Dictionary& dictionary)
{
    const int defaultTrace = dic.Dic_DefTrc;
    // One map per trace, built once so that the long tables are not searched again for every code.
    // The slot of the default trace stays empty, which keeps the loop below from overwriting the
    // default text taken from LongTab.
    QHash<int, QString> otherTexts[32];
    for (int trace = 1; trace <= 32; ++trace) {
        if (trace != defaultTrace)
            otherTexts[trace - 1] = TextsByCodeIndex(dic.LngTab(trace));
    }
    // The position also counts items that are skipped, since the keys of the text maps are
    // positions in the full table.
    for (int position = 0; dic.CodeTab && position < dic.CodeTab->Count(); ++position) {
        const auto* item = dic.CodeTab->AtAs<TWBO_CItem>(position);
        if (!item)
            continue;
        TWClass_DictionaryCode* code = dictionary.Codes()->AddCode(item->Code_Inp);
        code->SetCodeDB(item->Code_Db);
        // The old bits of the code's options, translated to the current ones.
        code->SetObjectCodeOpt(static_cast<uint32_t>(item->Code_Opt));
        TWClass_DictionaryCodeDefs* defs = code->CodeDefs();
        TWClass_DictionaryCodeDef* defaultDef = defs->LanguageCodeDefNeeded(defaultTrace);
        // An index outside LongTab means the code has no default long text; the code itself is
        // still kept.
        if (dic.LongTab && item->LongIdx >= 0 && item->LongIdx < dic.LongTab->Count()) {
            if (const auto* text = dic.LongTab->AtAs<TWBO_LItem>(item->LongIdx))
                defaultDef->SetLong(text->Code_Txt);
        }
        // The language definition is requested only when there is a text, so a code is not given
        // definitions for languages that say nothing about it.
        for (int trace = 1; trace <= 32; ++trace) {
            const QString text = otherTexts[trace - 1].value(position);
            if (!text.isEmpty())
                defs->LanguageCodeDefNeeded(trace)->SetLong(text);
        }
        // Sign definitions are found by the input text of the code, not by its position.
        if (const TWBO_CodeDIN* din = dic.CODE_GetSignDefs(item->Code_Inp)) {
            for (int i = 0; din->SignDefs && i < din->SignDefs->Count(); ++i) {
                const auto* sign = din->SignDefs->AtAs<TWBO_SignDef>(i);
                if (!sign || sign->IsEmpty())
                    continue;
                // The first definition of a trace counts, as the old lookup took it.
                if (din->ReturnSignDef(sign->TheSignDef.TrcDrv) != sign)
                    continue;
                const int trace = sign->TheSignDef.TrcDrv;
                // With default trace 1, definitions of trace 0 and of trace 1 both go to
                // defaultDef and also set the options of the code; one of trace 2 goes to the
                // definition of its own language.
                const bool defaultLanguage = trace == 0 || trace == defaultTrace;
                ApplySignDef(defaultLanguage ? *defaultDef : *defs->LanguageCodeDefNeeded(trace),
                             sign->TheSignDef);
                if (defaultLanguage)
                    ApplyCodeOptions(*code, sign->TheSignDef);
            }
            // The type lists belong to the code as a whole, so they are added once, outside the
            // loop over the languages.
            AddSep3Lists(*code->CodeTypes(), *din);
        }
    }
}

// Splits one legacy list in two: type entries become type parameters, one per type number, and the
// rest become free parameters, one per name with a content for each language.
void ConvertParams(const TWBO_DIC& dic, TWClass_Dictionary& dictionary)
{
    QSet<int> typeNumbers;
    for (int i = 0; dic.Dic_Params && i < dic.Dic_Params->Count(); ++i) {
        const auto* param = dic.Dic_Params->AtAs<TWBO_DicPar>(i);
        if (!param)
            continue;
        if (param->IsTYP()) {
            const int number = param->GetTypeNumber();
            // The first entry of a type number supplies its name and option, whatever its trace;
            // later entries with that number are dropped.
            if (typeNumbers.contains(number))
                continue;
            typeNumbers.insert(number);
            auto* type = dictionary.TypeParams()->AddClassToCollection<TWClass_DictionaryTypeParam>();
            type->SetTypeID(static_cast<uint32_t>(number));
            type->SetTypeName(param->ParamTxt);
            // The norm type is looked up by the parameter name without its first four characters.
            type->SetTypeOption(static_cast<uint32_t>(dic.GetNormTypeOfType(param->ParamName.mid(4))));
            if (const TWBO_DicPar* din = dic.FindSysVar(DinVarTab, param->ParamName, param->ParamTrc);
                din && din->ParamDIN)
                AddSep3Lists(*type->TypeTypes(), *din->ParamDIN);
            continue;
        }
        // The free parameters ("$TRNUMB1" ...) keep their text per trace.
        TWClass_DictionaryParam* target = dictionary.Params()->FindParam(param->ParamName);
        // Entries with the same name but different traces meet in one parameter. The lookup finds
        // those added earlier in this loop, because the collection was emptied before.
        if (!target) {
            target = dictionary.Params()->AddClassToCollection<TWClass_DictionaryParam>();
            target->SetParamName(param->ParamName);
        }
        const int trace = param->ParamTrc == 0 ? dic.Dic_DefTrc : param->ParamTrc;
        // Unlike with type numbers, the last entry counts when name and trace are repeated.
        target->ParamDefs()->LanguageParamDefNeeded(trace)->SetContent(param->ParamTxt);
    }
}

// The entries of the code tree by parent, each list in SortID order (equal ids in file order).
using TreeChildren = QHash<uint32_t, QList<const TWBO_TreeEntry*>>;

// Grouping the entries once spares a search of the whole tree at each node. The lists hold plain
// pointers to entries that the legacy tree still owns, so the result must not outlive it.
TreeChildren ChildrenByParent(const TWBO_TreeEntries& tree)
{
    TreeChildren children;
    for (int i = 0; tree.TreeEntries && i < tree.TreeEntries->Count(); ++i) {
        if (const auto* entry = tree.TreeEntries->AtAs<TWBO_TreeEntry>(i))
            children[entry->ParentID].append(entry);
    }
    // The reference matters: the lists are sorted in place inside the map.
    for (auto& list : children)
        std::stable_sort(list.begin(), list.end(), [](const TWBO_TreeEntry* a, const TWBO_TreeEntry* b) {
            return a->SortID < b->SortID;
        });
    return children;
}

// Adds the entries below parentId depth first, in the order of their sorted lists. The visited set
// is shared by the whole walk, while depth counts the levels from the root.
void AddTreeChildren(const TWBO_DIC& dic, const TreeChildren& children, uint32_t parentId,
                     TWClass_DictionaryTreeNode& parent, QSet<uint32_t>& visited, int depth)
{
    // A damaged tree may nest without end; real code trees stay far below this.
    if (depth > MaxStreamNesting)
        TSReader::BadBlock();
    // An entry without children has no list in the map, and this ends the recursion.
    const auto found = children.constFind(parentId);
    if (found == children.constEnd())
        return;
    for (const TWBO_TreeEntry* entry : *found) {
        // A damaged tree may point in a circle; each entry is placed once.
        if (visited.contains(entry->EntryID))
            continue;
        // Marked before its type and index are looked at, so an entry that yields no node also
        // counts as visited.
        visited.insert(entry->EntryID);
        TWClass_DictionaryTreeNode* node = nullptr;
        if (entry->EntryType == DicTet_Class) {
            const TColl* classes = dic.Dic_TCE ? dic.Dic_TCE->TreeClassEntries.get() : nullptr;
            const auto* cls = classes && entry->EntryIdx < classes->Count()
                                  ? classes->AtAs<TWBO_TreeClassEntry>(entry->EntryIdx)
                                  : nullptr;
            // A class entry whose index finds nothing still becomes a node, with empty name and
            // data, so that its children keep their place in the tree.
            node = parent.AddChildNode(dicttn_class, cls ? cls->TreeClassName : QString(),
                                       cls ? cls->TreeClassData : QString());
        } else if (entry->EntryType == DicTet_Code) {
            const auto* code = dic.CodeTab && entry->EntryIdx < dic.CodeTab->Count()
                                   ? dic.CodeTab->AtAs<TWBO_CItem>(entry->EntryIdx)
                                   : nullptr;
            // A code entry without its code is dropped, and its children with it, because the
            // recursion below is not reached. The same holds for unknown entry types.
            if (!code)
                continue;
            node = parent.AddChildNode(dicttn_code, code->Code_Inp);
        } else {
            continue;
        }
        AddTreeChildren(dic, children, entry->EntryID, *node, visited, depth + 1);
    }
}

void ConvertTree(const TWBO_DIC& dic, TWClass_Dictionary& dictionary)
{
    // The reset comes before the search for the root, so a dictionary without an entry of id 1
    // ends with the tree as the reset leaves it.
    dictionary.TREE_Reset();
    const TWBO_TreeEntry* rootEntry = dic.Dic_Tree ? dic.Dic_Tree->GetByEntryID(1) : nullptr;
    if (!rootEntry)
        return;
    TWClass_DictionaryTreeNode* root = dictionary.DictionaryTree()->RootNode();
    const TColl* classes = dic.Dic_TCE ? dic.Dic_TCE->TreeClassEntries.get() : nullptr;
    // The root already exists and is only renamed; if entry 1 names no class that can be found, it
    // keeps its name and data.
    if (rootEntry->EntryType == DicTet_Class && classes && rootEntry->EntryIdx < classes->Count()) {
        if (const auto* cls = classes->AtAs<TWBO_TreeClassEntry>(rootEntry->EntryIdx)) {
            root->SetNodeName(cls->TreeClassName);
            root->SetNodeData(cls->TreeClassData);
        }
    }
    // The root's id is in the set from the start, so an entry list that leads back to entry 1
    // cannot place it a second time.
    QSet<uint32_t> visited{1};
    AddTreeChildren(dic, ChildrenByParent(*dic.Dic_Tree), 1, *root, visited, 1);
}

} // namespace TLegacyDictionaryConverterDetail

void ConvertLegacyDictionary(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyDictionaryConverterDetail;
    const TWBO_DIC& dic = *LegacyCastOrBad<TWBO_DIC>(root);
    TWClass_Dictionary& dictionary = *LegacyCastOrBad<TWClass_Dictionary>(target);
    // The conversions below only add to these collections, so old content would mix with the new.
    // The tree is reset separately in ConvertTree.
    dictionary.Codes()->FreeAll();
    dictionary.Params()->FreeAll();
    dictionary.TypeParams()->FreeAll();
    TWClass_DictionaryDescription* description = dictionary.Description();
    description->SetDescriptor(dic.Descriptor);
    description->SetDisplayName(dic.DisplayName);
    description->SetClassLanguage(static_cast<uint16_t>(dic.Dic_DefTrc));
    description->SetOptions(static_cast<uint32_t>(dic.DicOptions));
    description->SetDelimiters(dic.Dic_Char);
    ConvertCodes(dic, dictionary);
    ConvertParams(dic, dictionary);
    ConvertTree(dic, dictionary);
    // These steps come last because they work on the codes and parameters just added, and
    // UseExtIntCodes is asked of the description filled above.
    dictionary.Codes()->PrepareRuntimes();
    if (description->UseExtIntCodes())
        dictionary.Codes()->PrepareExtIntCodes();
    dictionary.PARAMS_PrepareAllowedNumbers();
}

void ConvertLegacyDictionaryRegistration(TSObject& root, TW_Borlex& target)
{
    using namespace TLegacyDictionaryConverterDetail;
    const TWBO_DicReg& registry = *LegacyCastOrBad<TWBO_DicReg>(root);
    TWClass_DictionaryRegistration& registration = *LegacyCastOrBad<TWClass_DictionaryRegistration>(target);
    registration.RegistrationItems()->FreeAll();
    for (int i = 0; registry.WBO_DicTypes && i < registry.WBO_DicTypes->Count(); ++i) {
        const auto* type = registry.WBO_DicTypes->AtAs<TWBO_DicType>(i);
        // Entries without a descriptor are skipped, and for a repeated descriptor the first one
        // counts.
        if (!type || type->Descriptor.isEmpty() || registration.HasRegistrationItem(type->Descriptor))
            continue;
        TWClass_DictionaryRegistrationItem* item =
            registration.AddRegistrationItem(type->Descriptor, type->DisplayName, QString(), type->Dic_DefLng,
                                             static_cast<uint32_t>(type->DicOptions), type->Dic_Char);
        // The database fields are copied even when the entry is not marked as a database
        // dictionary.
        item->SetIsDatabaseDictionary(type->Dic_ExtWB);
        item->SetDatabaseSource(type->Dic_ExtTab);
        item->SetDatabaseFieldCode(type->Dic_ExtTabCode);
        item->SetDatabaseFieldLong(type->Dic_ExtTabLong);
        item->SetDatabaseFieldNorm(type->Dic_ExtTabNorm);
    }
}
