#include "import/conversion/TSEP3TreeConverter.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "import/conversion/TConversionMessages.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "schema/tables/TW_Record.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace SEP3TreeConverterDetail {

using Node = TWClass_BorlexTreeNode;

bool IsRoot(const Node* node)
{
    return node && node->Text() == QString(QChar(TBorlexTreeSEP3::RootChar));
}

bool IsStructure(const Node* node)
{
    return node && TBorlexTreeSEP3::IsStructureText(node->Text());
}

bool IsList(const Node* node)
{
    return TBorlexTreeSEP3::NodeIsEnumeration(node) || TBorlexTreeSEP3::NodeIsTransition(node);
}

const TWClass_DictionaryCode* CodeOf(const QString& code, const QString& dictionary, const QString& alternative);
TWClass_BorlexTreeNode* AttributeBracketOf(const TWClass_BorlexTreeNode* node);
QString EntryText(const TWClass_BorlexTreeNode* node);

TWClass_Dictionary* LoadedDictionary(const QString& descriptor)
{
    return dynamic_cast<TWClass_Dictionary*>(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(descriptor));
}

struct TFieldRow
{
    const char16_t* Dictionary;
    const char16_t* Prefix;
    const char16_t* FieldCaption;
    const char16_t* PrefixCaption;
};

constexpr TFieldRow Fields[] = {
    {u"S3STRAT", u"S:", u"Stratigrafie => ", u"Stratigrafie"},
    {u"S3PETRO", u"P:", u"Petrografie => ", u"Petrografie"},
    {u"S3GENES", u"G:", u"Genese => ", u"Genese"},
    {u"S3FARBE", u"F:", u"Farbe => ", u"Farbe"},
    {u"S3ZUSAT", u"Z:", u"Zusatzangaben => ", u"Zusatzangaben"},
    {u"S3BSBG", u"B:", u"Bohrgut => ", u"Bohrgut"},
    {u"S3BOGRP", u"R:", u"Bodengruppe => ", u"Bodengruppe"},
    {u"S3BSBV", u"V:", u"", u"Bohrverfahren"},
    {u"S3KALK", u"K:", u"", u"Kalkgehalt"},
    {u"", u"E:", u"", u"Ergänzungen"},
    {u"", u"I:", u"", u"Interpretation"},
};

// The class prefix a text starts with ("P:" ... "Z:"); empty for none.
QString ClassPrefixOf(const QString& text)
{
    if (text.size() < 2 || text[1] != u':')
        return QString();
    const QString prefix = text.left(2);
    for (const TFieldRow& row : Fields) {
        if (prefix == QString::fromUtf16(row.Prefix) && !QString::fromUtf16(row.Dictionary).isEmpty())
            return prefix;
    }
    return QString();
}

// The written text of a node and its subtree. The separators and brackets are those a list or
// an attribute group puts around its children; commaNeighbour tells whether a "," separator of
// the parent enumeration stands next to the node.
QString Write(const Node* node, bool parentIsRoot, bool commaNeighbour)
{
    std::vector<const Node*> children;
    for (const Node* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    const qsizetype count = static_cast<qsizetype>(children.size());
    if (IsRoot(node)) {
        QString text;
        for (const Node* child : children)
            text += Write(child, true, false);
        return text;
    }
    if (TBorlexTreeSEP3::NodeIsAttributChar(node)) {
        if (children.empty())
            return QString();
        QString text;
        for (const Node* child : children)
            text += Write(child, false, false);
        return IsList(children.front()) ? text : u'(' + text + u')';
    }
    if (IsList(node)) {
        const bool enumeration = TBorlexTreeSEP3::NodeIsEnumeration(node);
        const QChar separator = enumeration ? u',' : u'-';
        qsizetype lastAttribute = -1;
        for (qsizetype i = 0; i < count; ++i) {
            if (TBorlexTreeSEP3::NodeIsAttributChar(children[i]))
                lastAttribute = i;
        }
        QString text;
        for (qsizetype i = 0; i < count; ++i) {
            const bool attribute = TBorlexTreeSEP3::NodeIsAttributChar(children[i]);
            const bool separatorBefore = i > 0 && !attribute;
            const bool separatorAfter = i + 1 < count && !TBorlexTreeSEP3::NodeIsAttributChar(children[i + 1]);
            if (separatorBefore)
                text += separator;
            if (i == lastAttribute)
                text += u')';
            text += Write(children[i], false, enumeration && (separatorBefore || separatorAfter));
        }
        if (lastAttribute >= 0)
            return u'(' + text;
        if (!parentIsRoot && count > 0 && (enumeration || !commaNeighbour))
            return u'(' + text + u')';
        return text;
    }
    QString text = node->Text();
    for (const Node* child : children)
        text += Write(child, false, false);
    return text;
}

// Whether the first "(" closes only at the last character.
bool OuterPairEnclosesAll(const QString& text)
{
    if (text.size() < 2 || !text.startsWith(u'(') || !text.endsWith(u')'))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')')
            --depth;
        if (depth == 0 && i + 1 < text.size())
            return false;
    }
    return depth == 0;
}

constexpr char16_t ProtectedFrom[] = u" ,-()";
constexpr char16_t ProtectedTo[] = u"\u00ca\u00cb\u00cc\u00cd\u00ce";

} // namespace SEP3TreeConverterDetail

using namespace SEP3TreeConverterDetail;

TSEP3TreeConverter::TSEP3TreeConverter(TBorlexTreeSEP3* tree, TLayerStatistic* statistic,
                                       TWClass_ObjectConvertOptions* options, TWClass_SvzCodeTransformer* transformer,
                                       bool withInterpretation)
    : FTree(tree), FStatistic(statistic), FOptions(options), FTransformer(transformer),
      FWithInterpretation(withInterpretation)
{
    if (const TWClass_SvzCodeTransformDictionary* cases = Rules(u"UPPER"_s, u"LOWER"_s, u"S3PETRO"_s))
        cases->GetLists(FSplitter.Uppers(), FSplitter.Lowers());
}

TSEP3TreeConverter::~TSEP3TreeConverter() = default;

TWClass_SvzCodeTransformDictionary* TSEP3TreeConverter::Rules(const QString& typeIn, const QString& typeOut,
                                                              const QString& dictionary) const
{
    return FTransformer ? FTransformer->GetDictionary(typeIn, typeOut, dictionary) : nullptr;
}

QString TSEP3TreeConverter::FieldCaption() const
{
    for (const TFieldRow& row : Fields) {
        if (!QString::fromUtf16(row.Dictionary).isEmpty() && FDictionary == QString::fromUtf16(row.Dictionary))
            return QString::fromUtf16(row.FieldCaption);
    }
    return QString();
}

QString TSEP3TreeConverter::PrefixCaption(const QString& prefix)
{
    for (const TFieldRow& row : Fields) {
        if (prefix == QString::fromUtf16(row.Prefix))
            return QString::fromUtf16(row.PrefixCaption);
    }
    return QString();
}

QString TSEP3TreeConverter::PrefixDictionary(const QString& prefix)
{
    for (const TFieldRow& row : Fields) {
        if (prefix == QString::fromUtf16(row.Prefix))
            return QString::fromUtf16(row.Dictionary);
    }
    return QString();
}

QString TSEP3TreeConverter::NodeCaption(const TWClass_BorlexTreeNode* node)
{
    if (TBorlexTreeSEP3::NodeIsEnumeration(node))
        return LocalizedString(9274);
    if (TBorlexTreeSEP3::NodeIsTransition(node))
        return LocalizedString(9275);
    if (TBorlexTreeSEP3::NodeIsAttributChar(node))
        return LocalizedString(9278);
    if (IsRoot(node))
        return LocalizedString(9279);
    return node ? node->Text() : QString();
}

void TSEP3TreeConverter::AddErrorLine(uint16_t textNumber, const QString& argument, QStringList& list) const
{
    const QString text = LocalizedString(textNumber);
    QString line;
    if (text.contains(u'%')) {
        const qsizetype bar = argument.indexOf(u'|');
        if (bar < 0) {
            line = LocalizedStringFmt(textNumber, {argument});
        } else {
            const QString first = argument.left(bar);
            QString second = argument.mid(bar + 1);
            if (text.count(u'%') == 1) {
                line = first + u": "_s + LocalizedStringFmt(textNumber, {second});
            } else {
                const QString markers = u"\u00a5\u00b6-\u009c"_s;
                if (second.size() == 1 && markers.contains(second[0])) {
                    if (second[0] == QChar(TBorlexTreeSEP3::RootChar))
                        second = LocalizedString(9279);
                    else if (second[0] == QChar(TBorlexTreeSEP3::EnumerationChar))
                        second = LocalizedString(9274);
                    else if (second[0] == u'-')
                        second = LocalizedString(9275);
                    else
                        second = LocalizedString(9278);
                }
                line = LocalizedStringFmt(textNumber, {first, second});
            }
        }
    } else {
        line = argument == QString(QChar(TBorlexTreeSEP3::RootChar)) ? text : argument + u": "_s + text;
    }
    list.append(FieldCaption() + line);
}

// --- Layer bookkeeping ---------------------------------------------------------------------------

void TSEP3TreeConverter::SetOriginal(const TWClass_Record& record, qsizetype layerOffset)
{
    FOriginal.Strat = record.GetValue(layerOffset + 3);
    FOriginal.Petro = record.GetValue(layerOffset + 4);
    FOriginal.Genes = record.GetValue(layerOffset + 5);
    FOriginal.Farb = record.GetValue(layerOffset + 6);
    FOriginal.Zusatz = record.GetValue(layerOffset + 7);
    FOriginal.Ergbem = record.GetValue(layerOffset + 8);
    FOriginal.BeschBg = record.GetValue(layerOffset + 9);
    FOriginal.BeschBv = record.GetValue(layerOffset + 10);
    FOriginal.Gruppe = record.GetValue(layerOffset + 11);
    FOriginal.Kalk = record.GetValue(layerOffset + 12);
    FOriginal.Bemerk = record.GetValue(layerOffset + 13);
    FOriginal.KeepPetro = false;
    FOriginal.KeepGenes = false;
    FOriginal.KeepStrat = false;
}

void TSEP3TreeConverter::GetOriginal(TWClass_Record& record, qsizetype layerOffset) const
{
    const QString* fields[] = {&FOriginal.Strat,   &FOriginal.Petro,   &FOriginal.Genes,  &FOriginal.Farb,
                               &FOriginal.Zusatz,  &FOriginal.Ergbem,  &FOriginal.BeschBg, &FOriginal.BeschBv,
                               &FOriginal.Gruppe,  &FOriginal.Kalk,    &FOriginal.Bemerk};
    for (qsizetype i = 0; i < 11; ++i)
        record.SetValue(layerOffset + 3 + i, *fields[i]);
}

QString TSEP3TreeConverter::OrgSchichtText() const
{
    return QStringList{FOriginal.Strat,  FOriginal.Petro,   FOriginal.Genes,   FOriginal.Farb,
                       FOriginal.Zusatz, FOriginal.Ergbem,  FOriginal.BeschBg, FOriginal.BeschBv,
                       FOriginal.Gruppe, FOriginal.Kalk,    FOriginal.Bemerk}
        .join(u'/');
}

QString TSEP3TreeConverter::GetMessageText(const QString& errorMessage)
{
    auto lines = [](const QStringList& list) {
        QString text;
        for (const QString& line : list)
            text += line + u"\r\n"_s;
        return text;
    };
    const QString text =
        ConversionMessageText(OrgSchichtText(), errorMessage, lines(FErrList), lines(FKlarList), lines(FActList));
    FKlarList.clear();
    FActList.clear();
    return text;
}

// --- Tree to text --------------------------------------------------------------------------------

QString TSEP3TreeConverter::TreeToText(const TWClass_BorlexTreeNode* start) const
{
    QString text;
    if (start) {
        const TWClass_BorlexTreeNode* parent = start->ParentNode();
        text = Write(start, !parent || IsRoot(parent), false);
    } else if (FTree) {
        for (const TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNextSibling())
            text += Write(node, true, false);
    }
    if (OuterPairEnclosesAll(text))
        text = text.mid(1, text.size() - 2);
    return text;
}

// --- Text steps ----------------------------------------------------------------------------------

QString TSEP3TreeConverter::ReplacePhrases(const QString& text)
{
    const TWClass_SvzCodeTransformDictionary* rules = Rules(u"PHRASE"_s, u"CODE"_s, FDictionary);
    if (!rules)
        return text;
    QStringList entries;
    const QString result = rules->ReplacePhrase(text, entries);
    for (const QString& entry : entries) {
        const qsizetype bar = entry.indexOf(u'|');
        const QString found = entry.left(bar);
        const QString replacement = bar < 0 ? QString() : entry.mid(bar + 1);
        FActList.append(FieldCaption() + (replacement == u"->"_s ? LocalizedStringFmt(9127, {found})
                                                                 : LocalizedStringFmt(9124, {found, replacement})));
    }
    return result;
}

QString TSEP3TreeConverter::ProtectQuotedText(const QString& text)
{
    QString result = text;
    bool inside = false;
    for (QChar& c : result) {
        if (c == u'\'') {
            inside = !inside;
            continue;
        }
        if (!inside)
            continue;
        for (int k = 0; k < 5; ++k) {
            if (c == QChar(ProtectedFrom[k])) {
                c = QChar(ProtectedTo[k]);
                break;
            }
        }
    }
    return result;
}

QString TSEP3TreeConverter::UnprotectText(const QString& text)
{
    QString result = text;
    for (int k = 0; k < 5; ++k)
        result.replace(QChar(ProtectedTo[k]), QChar(ProtectedFrom[k]));
    return result;
}

QString TSEP3TreeConverter::ApplyExactRules(const QString& text)
{
    const TWClass_SvzCodeTransformDictionary* rules = Rules(u"EXACT"_s, u"CODE"_s, FDictionary);
    if (!rules)
        return text;
    QString alternative;
    const QString replacement = rules->ConvertCode(text, alternative);
    if (replacement.isEmpty())
        return text;
    FActList.append(FieldCaption() + LocalizedStringFmt(9124, {text, replacement}));
    return replacement;
}

QString TSEP3TreeConverter::NormaliseLayerText(const QString& text)
{
    QString result = text;
    result.replace(u';', u',');
    if (result.startsWith(u'(') && result.endsWith(u')') && result.count(u'(') == 1 && result.count(u')') == 1)
        result = result.mid(1, result.size() - 2);
    while (!result.isEmpty() && (result.endsWith(u'-') || result.endsWith(u'(') || result.endsWith(u',')))
        result.chop(1);
    while (!result.isEmpty() && (result.startsWith(u'-') || result.startsWith(u',')))
        result.remove(0, 1);
    while (result.startsWith(u'(') && result.count(u'(') > result.count(u')'))
        result.remove(0, 1);
    result.remove(u' ');
    result.replace(u",,"_s, u","_s);
    result.replace(u"--"_s, u"-"_s);
    return result;
}

// --- Tree steps ----------------------------------------------------------------------------------

void TSEP3TreeConverter::ResetLayer()
{
    FHauptschicht.Clear();
    if (FStatistic) {
        FStatistic->HSErrCode = 0;
        FStatistic->SubSchichtError.clear();
    }
}

void TSEP3TreeConverter::BuildTree(const QString& text, double aOK, double aUK)
{
    FTree->ClearNodes();
    FTree->CreateTreeSEP3(FDictionary, text, aOK, aUK, false);
}

void TSEP3TreeConverter::UnprotectQuotedText()
{
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (node->Text().contains(u'\''))
            node->SetText(UnprotectText(node->Text()));
    }
}

void TSEP3TreeConverter::RenameLegacyCodes()
{
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (node->Text() == u"enl"_s)
            node->SetText(u"en"_s);
        else if (node->Text() == u"bst"_s)
            node->SetText(u"bsv"_s);
    }
}

void TSEP3TreeConverter::DeleteEt()
{
    TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode();
    while (node) {
        if (node->Text() == u"et"_s) {
            TWClass_BorlexTreeNode* next = TBorlexTreeSEP3::NextAfterSubtree(node);
            node->Delete();
            node = next;
        } else {
            node = node->GetNext();
        }
    }
}

void TSEP3TreeConverter::MergeStratSuffixes()
{
    static const QStringList words{u"abg"_s, u"prg"_s, u"FF"_s, u"VH2"_s};
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (!node->Text().contains(u"S:"_s))
            continue;
        TWClass_BorlexTreeNode* bracket = node->GetFirstChild();
        if (!bracket || bracket->GetNextSibling() || !TBorlexTreeSEP3::NodeIsAttributChar(bracket))
            continue;
        const TWClass_BorlexTreeNode* element = bracket->GetFirstChild();
        if (!element || element->GetNextSibling() || element->HasChildren())
            continue;
        const QString e = element->Text();
        const bool digit = !e.isEmpty() && e[0] >= u'1' && e[0] <= u'9';
        const bool absorbed = (e.size() == 1 && (digit || u"Fjmouy"_s.contains(e[0]))) ||
                              (e.size() == 2 && digit && u"0abc"_s.contains(e[1])) || words.contains(e);
        if (!absorbed)
            continue;
        node->SetText(node->Text() + u'(' + e + u')');
        bracket->Delete();
    }
}

bool TSEP3TreeConverter::TransformCodes()
{
    if (!Rules(u"CODE"_s, u"CODE"_s, FDictionary))
        return false;
    bool changed = false;
    bool marked = false;
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (IsStructure(node))
            continue;
        const QString before = node->Text();
        if (before.contains(u">!"_s)) {
            node->SetText(QString(before).remove(u">!"_s));
            marked = true;
            continue;
        }
        const QString prefix = ClassPrefixOf(before);
        QString code = before.mid(prefix.size());
        const QString dictionary = prefix.isEmpty() ? FDictionary : PrefixDictionary(prefix);
        QString mark;
        if (code.endsWith(u'?')) {
            code.chop(1);
            mark = u"?"_s;
        }
        const TWClass_SvzCodeTransformDictionary* rules = Rules(u"CODE"_s, u"CODE"_s, dictionary);
        if (!rules)
            continue;
        QString alternative;
        const QString replacement = rules->ConvertCode(code, alternative);
        QString after;
        if (!replacement.isEmpty()) {
            after = prefix + replacement + mark;
        } else if (rules->DictionaryName().compare(u"S3FARBE"_s, Qt::CaseInsensitive) != 0) {
            after = before;
        } else {
            const QString parts = rules->ConvertCodeParts(code);
            after = prefix + (!parts.isEmpty() && parts != code ? parts : code);
        }
        if (after == before)
            continue;
        node->SetText(after);
        QString line = FieldCaption() + LocalizedStringFmt(9277, {before, after});
        if (!alternative.isEmpty())
            line += LocalizedStringFmt(9281, {alternative});
        FActList.append(line);
        changed = true;
    }
    if (changed || marked)
        FTree->ForgetResolutions();
    return changed;
}

QString TSEP3TreeConverter::ResolvePlainTextResult(const QString& result, TWClass_BorlexTreeNode* node)
{
    const TWClass_BorlexTreeNode* parent = node->ParentNode();
    const bool firstInBracket = TBorlexTreeSEP3::NodeIsAttributChar(parent) && parent->GetFirstChild() == node;
    QString taken;
    bool found = false;
    for (const QString& alternative : result.split(u'|')) {
        if (!alternative.contains(u'[')) {
            taken = alternative;
            found = true;
            break;
        }
        const qsizetype open = alternative.lastIndexOf(u'[');
        const qsizetype close = alternative.indexOf(u']', open);
        const QString condition = close < 0 ? QString() : alternative.mid(open + 1, close - open - 1).trimmed();
        if (condition == u"TYP=T"_s && firstInBracket) {
            taken = alternative.mid(alternative.indexOf(u']') + 1).trimmed();
            found = true;
            break;
        }
    }
    if (!found)
        taken = result;
    if (!taken.contains(u'&'))
        return taken;
    QStringList parts;
    for (const QString& part : taken.split(u'&')) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!parts[i].startsWith(u"E:"_s) && !parts[i].startsWith(u"I:"_s))
            continue;
        const QString entry = parts[i] == u"E:"_s ? u"E:"_s + Ext_RemoveQuotes(node->Text()) : parts[i];
        TWClass_BorlexTreeNode* inserted = FTree->Items()->AddChild(node->ParentNode(), entry);
        if (inserted)
            inserted->MoveTo(node, 2);
        parts.removeAt(i);
        break;
    }
    return parts.join(u',');
}

void TSEP3TreeConverter::ReparseCompound(TWClass_BorlexTreeNode* node)
{
    const QString text = node->Text();
    if (!text.contains(u'(') && !text.contains(u'-') && !text.contains(u','))
        return;
    auto parsed = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    parsed->CreateTreeSEP3(FDictionary, text, 0, 0, false);
    const TWClass_BorlexTreeNode* root = parsed->Items()->GetFirstNode();
    const TWClass_BorlexTreeNode* top = root ? root->GetFirstChild() : nullptr;
    if (!top)
        return;
    TWClass_BorlexTreeNode* parent = node->ParentNode();
    if (TBorlexTreeSEP3::NodeIsEnumeration(top) && TBorlexTreeSEP3::NodeIsEnumeration(parent)) {
        TWClass_BorlexTreeNode* following = node->GetNextSibling();
        const TWClass_BorlexTreeNode* element = top->GetFirstChild();
        node->AssignClass(element);
        for (element = element ? element->GetNextSibling() : nullptr; element; element = element->GetNextSibling()) {
            TWClass_BorlexTreeNode* sibling = FTree->Items()->AddChild(parent, QString());
            if (following)
                sibling->MoveTo(following, 2);
            sibling->AssignClass(element);
        }
        return;
    }
    node->AssignClass(top);
}

void TSEP3TreeConverter::ApplyPlainTextRules()
{
    const TWClass_SvzCodeTransformDictionary* rules = Rules(u"KLAR"_s, u"CODE"_s, FDictionary);
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        const QString text = node->Text();
        if (!text.contains(u'\''))
            continue;
        QString alternative;
        const QString result = rules ? rules->ConvertCode(text, alternative) : QString();
        if (result.isEmpty()) {
            const QString bare = text.startsWith(u"E:"_s) ? text.mid(2) : text;
            node->SetText(u"E:"_s + Ext_RemoveQuotes(bare));
            FKlarList.append(FieldCaption() + text);
            continue;
        }
        const QString replacement = ResolvePlainTextResult(result, node);
        if (replacement == u"E:"_s) {
            node->SetText(u"E:"_s + text);
        } else if (replacement.startsWith(u"I:"_s)) {
            if (FWithInterpretation) {
                node->SetText(replacement);
            } else {
                FKlarList.append(FieldCaption() + text);
                node->SetText(u"E:"_s + Ext_RemoveQuotes(text));
            }
        } else {
            node->SetText(replacement);
        }
        if (!node->Text().startsWith(u"E:"_s) && !node->Text().startsWith(u"I:"_s))
            ReparseCompound(node);
    }
}

bool TSEP3TreeConverter::CodeHasType(TWClass_BorlexTreeNode* node, const QString& type)
{
    const QString text = node->Text();
    const QString prefix = ClassPrefixOf(text);
    if (prefix.isEmpty())
        return FTree->CheckTyp(node, type);
    // The code after the prefix in the field's list; the tree keeps the node's own resolution.
    bool number = false;
    const uint32_t id = type.toUInt(&number);
    const TWClass_Dictionary* dictionary = number ? LoadedDictionary(FDictionary) : nullptr;
    const TWClass_DictionaryCode* code =
        dictionary ? dictionary->Codes()->SEARCH_SearchCode(text.mid(prefix.size()), false) : nullptr;
    return code && code->HasTypeID(id);
}

void TSEP3TreeConverter::ApplyTopsoilRule()
{
    TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode();
    while (node && IsStructure(node))
        node = node->GetNext();
    if (!node || node->Text() != u"G:bo"_s)
        return;
    TWClass_BorlexTreeNode* bracket = node->GetFirstChild();
    if (bracket && !TBorlexTreeSEP3::NodeIsAttributChar(bracket))
        bracket = nullptr;
    TWClass_BorlexTreeNode* parent = node->ParentNode();
    bool mainRockInBracket = false;
    std::vector<TWClass_BorlexTreeNode*> elements;
    if (bracket) {
        TWClass_BorlexTreeNode* holder = bracket;
        if (TBorlexTreeSEP3::NodeIsEnumeration(bracket->GetFirstChild()))
            holder = bracket->GetFirstChild();
        for (TWClass_BorlexTreeNode* e = holder->GetFirstChild(); e; e = e->GetNextSibling()) {
            elements.push_back(e);
            if (!IsStructure(e) && CodeHasType(e, u"29"_s))
                mainRockInBracket = true;
        }
    }
    if (mainRockInBracket) {
        for (TWClass_BorlexTreeNode* e : elements)
            e->MoveTo(parent, 3);
        bracket->Delete();
    } else {
        TWClass_BorlexTreeNode* lc = FTree->Items()->AddChild(parent, u"Lc"_s);
        lc->MoveTo(node, 2);
        if (bracket)
            bracket->MoveTo(lc, 3);
    }
    node->SetText(u"G:>bo"_s);
    FTree->ForgetResolutions();
}

// --- Passes --------------------------------------------------------------------------------------

void TSEP3TreeConverter::StartField(const QString& defDict, const QString& inhalt)
{
    FDictionary = defDict;
    FInput = inhalt;
    FSplitter.SetUseBrackets(FDictionary != u"S3STRAT"_s);
    FSplitter.SetText(FInput);
}

void TSEP3TreeConverter::PrepareFieldText(bool mainRockCorrection)
{
    if (FDictionary == u"S3PETRO"_s) {
        if (mainRockCorrection && FSplitter.CheckMainRock(FActList))
            FInput = FSplitter.GetText();
        if (FSplitter.CheckUebergang(FActList))
            FInput = FSplitter.GetText();
    }
    FInput = ReplacePhrases(FInput);
    FInput = ProtectQuotedText(FInput);
    FInput = ApplyExactRules(FInput);
    FInput = NormaliseLayerText(FInput);
    FSplitter.SetText(FInput);
}

void TSEP3TreeConverter::FinishCheckedField(int32_t error)
{
    if (FStatistic)
        FStatistic->HSErrCode = error;
    if (FDictionary == u"S3PETRO"_s)
        CollectPetCodes();
    if (error == 0)
        FHauptschicht.SetSchicht(TreeToText());
}

void TSEP3TreeConverter::CreateTreeSEP1SEP3Prepare(const QString& defDict, const QString& inhalt, double aOK,
                                                   double aUK)
{
    StartField(defDict, inhalt);
    PrepareFieldText(FOptions && FOptions->MainRockCorrection());

    ResetLayer();
    BuildTree(FInput, aOK, aUK);
    if (FInput.contains(u"S:"_s))
        MergeStratSuffixes();
    RenameLegacyCodes();
    UnprotectQuotedText();
    if (FDictionary == u"S3PETRO"_s) {
        CountMainRocks();
        ApplyTopsoilRule();
    }
    TransformCodes();
    if (FDictionary != u"S3FARBE"_s && FDictionary != u"S3BSBG"_s)
        FindSublayers();
    if (SuppressSublayers())
        return;
    ApplyPlainTextRules();
    ExtractForeignEntries(FHauptschicht);
    FHauptschicht.SetSchicht(TreeToText());
}

void TSEP3TreeConverter::CreateTreeSEP1SEP3Modify(const QString& defDict, const QString& inhalt, double aOK,
                                                  double aUK)
{
    StartField(defDict, inhalt);
    ResetLayer();
    BuildTree(FInput, aOK, aUK);
    FinishCheckedField(CheckAndRepair(FHauptschicht, false));
}

void TSEP3TreeConverter::CreateTreeSEP1SEP3(const QString& defDict, const QString& inhalt, double aOK, double aUK)
{
    StartField(defDict, inhalt);
    PrepareFieldText(false);

    ResetLayer();
    BuildTree(FInput, aOK, aUK);
    MergeStratSuffixes();
    RenameLegacyCodes();
    UnprotectQuotedText();
    if (FDictionary == u"S3PETRO"_s)
        CountMainRocks();
    if (FDictionary != u"S3FARBE"_s && FDictionary != u"S3ZUSAT"_s && FDictionary != u"S3BSBG"_s)
        FindSublayers();
    ApplyPlainTextRules();
    FinishCheckedField(CheckAndRepair(FHauptschicht, true));
}

void TSEP3TreeConverter::CountMainRocks()
{
    int32_t mainRocks = 0;
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (!IsStructure(node) && CodeHasType(node, u"29"_s))
            ++mainRocks;
    }
    if (FStatistic)
        FStatistic->PethHCount = mainRocks;
}

void TSEP3TreeConverter::CollectPetCodes()
{
    if (!FStatistic)
        return;
    FStatistic->PetCodes.clear();
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (!IsStructure(node) && !FStatistic->PetCodes.contains(node->Text()))
            FStatistic->PetCodes.append(node->Text());
    }
    FStatistic->MainRock = CollectMainRock();
}

QString TSEP3TreeConverter::CollectMainRock()
{
    const TWClass_Dictionary* dictionary = LoadedDictionary(FDictionary);
    if (!dictionary)
        return QString();
    // The tree's resolutions of its last check.
    const auto isMainRock = [&](TWClass_BorlexTreeNode* node) {
        const TSEP3_NodeCodeInfo* info = IsStructure(node) ? nullptr : FTree->ResolvedCode(node);
        return info && dictionary->TYPES_CodeHasTypeNameInList(info->TheCode, u"PetH_"_s, 0);
    };
    TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode();
    while (node && !isMainRock(node))
        node = node->GetNext();
    if (!node)
        return QString();
    QString text = node->Text();
    for (node = node->GetNext(); node && isMainRock(node); node = node->GetNext()) {
        const TWClass_BorlexTreeNode* parent = node->ParentNode();
        if (TBorlexTreeSEP3::NodeIsEnumeration(parent))
            text += u',' + node->Text();
        else if (TBorlexTreeSEP3::NodeIsTransition(parent))
            text += u'-' + node->Text();
    }
    return text;
}

// --- Check and repair ----------------------------------------------------------------------------

int32_t TSEP3TreeConverter::CheckAndRepair(TSchicht& layer, bool withPreliminarySteps)
{
    if (withPreliminarySteps) {
        if (FDictionary == u"S3PETRO"_s)
            ApplyTopsoilRule();
        TransformCodes();
        ExtractForeignEntries(layer);
    }
    // The first finding of the check: its node (none for a finding of the whole text) and its
    // number, 0 for a tree free of errors.
    const auto check = [this](int32_t& error) {
        TTW_ValidInfo info;
        FTree->ForgetResolutions();
        TWClass_BorlexTreeNode* node = FTree->CheckSyntaxSEP3(info, TSEP3_CheckOption::cop_NoTrennzeichen);
        error = info.ErrorNumber;
        return error != 0 ? node : nullptr;
    };
    int32_t error = 0;
    TWClass_BorlexTreeNode* node = check(error);
    bool repair = true;
    // Every pass changes the finding, deletes a node or ends the loop; a node deleted by a repair
    // counts as progress, whatever node the check names next. Repairs that undo each other
    // change the finding every time, so the passes are counted as well.
    int passes = 0;
    while (error != 0) {
        if (++passes > FRepairPassLimit) {
            FErrList.append(FieldCaption() + LocalizedStringFmt(11640, {FDictionary, QString::number(FRepairPassLimit),
                                                                        node ? node->Text() : QString()}));
            return error;
        }
        bool deleted = false;
        if (repair)
            deleted = RepairError(error, node, layer);
        int32_t nextError = 0;
        TWClass_BorlexTreeNode* next = check(nextError);
        if (nextError == 0)
            return 0;
        const bool progress = deleted || next != node || nextError != error;
        node = next;
        error = nextError;
        repair = progress;
        if (progress)
            continue;
        if (!RemoveIncompleteEntry(error, node))
            return error;
        // The entry is gone: the next finding is checked as new.
        next = check(nextError);
        if (nextError == 0)
            return 0;
        node = next;
        error = nextError;
        repair = true;
    }
    return 0;
}

bool TSEP3TreeConverter::RepairError(int32_t error, TWClass_BorlexTreeNode* node, TSchicht& layer)
{
    switch (error) {
    case 1857:
        if (node)
            return RepairUnknownCode(node);
        break;
    case 4018:
        if (node) {
            TWClass_BorlexTreeNode* parent = node->ParentNode();
            if (FDictionary == u"S3STRAT"_s && TBorlexTreeSEP3::NodeIsTransition(parent)) {
                parent->SetText(QString(QChar(TBorlexTreeSEP3::EnumerationChar)));
            } else {
                const TWClass_BorlexTreeNode* previous = node->GetPrevSibling();
                AddErrorLine(4018, node->Text() + u'|' + (previous ? previous->Text() : u"???"_s), FErrList);
            }
            return false;
        }
        break;
    case 4022:
        if (node) {
            DropQuantifier(node);
            return false;
        }
        break;
    case 4025:
        if (node)
            return RepairAttributeNotAllowed(node, layer);
        break;
    case 4027:
        if (node) {
            if (Node* owner = FindAttributeOwner(node)) {
                Node* parent = node->ParentNode();
                const bool firstOfList = IsList(parent) && !IsRoot(parent) && parent->GetFirstChild() == node;
                AttachAttribute(owner, firstOfList ? parent : node);
                return true;
            }
            AddErrorLine(9101, node->Text(), FErrList);
            return false;
        }
        break;
    case 4031:
        // A sub-layer gets its layer kind built in; a main layer must start with a main component.
        if (node) {
            if (auto* sublayer = dynamic_cast<TSubSchicht*>(&layer); sublayer && layer.LayerType() == TLayerType::ltSubLayer) {
                BuildSublayerTree(*sublayer, node);
                return true;
            }
            AddErrorLine(9102, node->Text(), FErrList);
            return false;
        }
        break;
    case 4055:
        if (node)
            return RepairAttributeOnly(node, layer);
        break;
    case 4080:
        if (node)
            return RepairStrayNumber(node, layer);
        break;
    default:
        break;
    }
    AddErrorLine(static_cast<uint16_t>(error), node ? node->Text() : QString(), FErrList);
    return false;
}

bool TSEP3TreeConverter::RepairUnknownCode(TWClass_BorlexTreeNode* node)
{
    const QString text = node->Text();
    if (FDictionary == u"S3GENES"_s) {
        if (FStatistic && FStatistic->PetCodes.contains(text)) {
            FActList.append(FieldCaption() + LocalizedStringFmt(9306, {text}));
            DeleteWithEmptyParents(node);
            return true;
        }
        if (text == u"Eo"_s || text == u"Eoe"_s || text == u"H"_s)
            return false;
    }
    if (const TWClass_SvzCodeTransformDictionary* rules = Rules(u"CODE"_s, u"CODE"_s, FDictionary)) {
        QString alternative;
        const QString replacement = rules->ConvertCode(text, alternative);
        if (!replacement.isEmpty() && replacement != text) {
            node->SetText(replacement);
            return false;
        }
    }
    if (text.contains(u':') && RepairColonAttribute(node))
        return true;
    if (text.startsWith(u"qn"_s))
        return RepairQuantifierPrefix(node);
    if (text.size() > 1 && text.back() >= u'1' && text.back() <= u'5' && CodeOf(text.chopped(1), FDictionary, QString())) {
        DropQuantifier(node);
        return false;
    }
    if (text == QString(QChar(TBorlexTreeSEP3::BlankChar))) {
        DeleteWithEmptyParents(node);
        return true;
    }
    AddErrorLine(1857, text, FErrList);
    return false;
}

bool TSEP3TreeConverter::RemoveIncompleteEntry(int32_t error, TWClass_BorlexTreeNode* node)
{
    if (!FOptions || !FOptions->HandleIncompleteTexts() || !node || IsRoot(node))
        return false;
    if (error == 1857 || error == 4025 || error == 4055) {
        FActList.append(FieldCaption() + LocalizedStringFmt(9126, {node->Text()}));
        DeleteWithEmptyParents(node);
        return true;
    }
    TWClass_BorlexTreeNode* transition = node->ParentNode();
    if (error == 4018 && TBorlexTreeSEP3::NodeIsTransition(transition)) {
        FActList.append(FieldCaption() + LocalizedStringFmt(9126, {TreeToText(transition)}));
        DeleteWithEmptyParents(transition);
        return true;
    }
    return false;
}

void TSEP3TreeConverter::DeleteWithEmptyParents(TWClass_BorlexTreeNode* node)
{
    TWClass_BorlexTreeNode* parent = node->ParentNode();
    node->Delete();
    while (parent && !IsRoot(parent) && IsStructure(parent) && !parent->HasChildren()) {
        TWClass_BorlexTreeNode* above = parent->ParentNode();
        parent->Delete();
        parent = above;
    }
}

QString TSEP3TreeConverter::CreateTreeSEPModify(const QString& defDict, const QString& inhalt)
{
    FDictionary = defDict;
    BuildTree(inhalt, 0, 0);
    TransformCodes();
    return TreeToText();
}

// --- The main rock from the genesis --------------------------------------------------------------

bool TSEP3TreeConverter::ExtractQuotedTexts(QString& text)
{
    if (!text.contains(u'\''))
        return false;
    if (text.count(u'\'') % 2 == 1)
        text += u'\'';
    QStringList pieces;
    for (qsizetype open = text.indexOf(u'\''); open >= 0; open = text.indexOf(u'\'')) {
        const qsizetype close = text.indexOf(u'\'', open + 1);
        qsizetype start = open;
        while (start > 0 && !u",;("_s.contains(text[start - 1]))
            --start;
        qsizetype end = close + 1;
        int depth = 0;
        while (end < text.size()) {
            const QChar c = text[end];
            if (c == u'(')
                ++depth;
            else if (c == u')' && depth > 0)
                --depth;
            else if (depth == 0 && u",;)"_s.contains(c))
                break;
            ++end;
        }
        pieces.append(FieldCaption() + text.mid(start, end - start));
        // One separator goes with a piece: the comma before it, else the one after it.
        if (start > 0 && text[start - 1] == u',')
            --start;
        else if (end < text.size() && (text[end] == u',' || text[end] == u';'))
            ++end;
        text.remove(start, end - start);
        text.replace(u"()"_s, QString());
    }
    FKlarList.append(pieces);
    return !pieces.isEmpty();
}

bool TSEP3TreeConverter::ExtractPetroFromGenese(QString& petro, QString& genese)
{
    if (petro.contains(u';'))
        return false;
    FDictionary = u"S3PETRO"_s;
    BuildTree(petro, 0, 0);
    bool hasH = false;
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (IsStructure(node))
            continue;
        if (petro != u"KA"_s && CodeHasType(node, u"29"_s)) {
            FTree->ClearNodes();
            return false;
        }
        TSEP3_NodeCodeInfo info;
        if (FTree->GetNodeCodeInfo(node, info) && info.TheCode == u"h"_s)
            hasH = true;
    }
    if (!petro.isEmpty() && petro.startsWith(u'\'') && petro.endsWith(u'\''))
        ExtractQuotedTexts(petro);
    const QString genesis = NormaliseLayerText(ProtectQuotedText(genese));
    FDictionary = u"S3GENES"_s;
    BuildTree(genesis, 0, 0);
    UnprotectQuotedText();

    const auto* dictionary =
        dynamic_cast<const TWClass_Dictionary*>(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(FDictionary));
    QString taken;
    bool anyTaken = false;
    TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode();
    while (node) {
        TSEP3_NodeCodeInfo info;
        if (dictionary && !IsStructure(node) && FTree->GetNodeCodeInfo(node, info) &&
            dictionary->TYPES_CodeHasTypeNameInList(info.TheCode, u"Genese_PG"_s, 0)) {
            const TWClass_BorlexTreeNode* parent = node->ParentNode();
            if (anyTaken && TBorlexTreeSEP3::NodeIsEnumeration(parent))
                taken += u',';
            else if (anyTaken && TBorlexTreeSEP3::NodeIsTransition(parent))
                taken += u'-';
            taken += node->Text();
            anyTaken = true;
            TWClass_BorlexTreeNode* next = TBorlexTreeSEP3::NextAfterSubtree(node);
            node->Delete();
            node = next;
            continue;
        }
        node = node->GetNext();
    }
    static const QStringList topsoil{u"bo"_s, u"Abo"_s, u"Wbo"_s, u"'Mutterboden'"_s};
    const bool wholeTopsoil = !anyTaken && topsoil.contains(genesis);
    if (wholeTopsoil)
        taken = genesis;
    bool derived = false;
    if (anyTaken || wholeTopsoil) {
        const QString g = taken;
        if (petro == u"KA"_s || petro.isEmpty()) {
            petro = u"G:"_s + g;
        } else if (topsoil.contains(g)) {
            petro = (hasH ? u"Lc"_s : u"Lc,h"_s) + u';' + petro;
        } else {
            petro = u"G:"_s + g + u';' + petro;
        }
        FActList.append(u"Petrografie => "_s + LocalizedStringFmt(9273, {g}));
        if (anyTaken)
            genese = TreeToText();
        derived = true;
    }
    FTree->ClearNodes();
    return derived;
}

// --- Foreign entries -----------------------------------------------------------------------------

namespace SEP3TreeConverterDetail {

// At the top of the description: under the root, in an enumeration under the root, or in a
// transition inside such an enumeration.
bool IsTopLevel(const Node* node)
{
    const Node* parent = node->ParentNode();
    if (IsRoot(parent))
        return true;
    const Node* grand = parent ? parent->ParentNode() : nullptr;
    if (TBorlexTreeSEP3::NodeIsEnumeration(parent) && IsRoot(grand))
        return true;
    return TBorlexTreeSEP3::NodeIsTransition(parent) && TBorlexTreeSEP3::NodeIsEnumeration(grand) &&
           IsRoot(grand->ParentNode());
}

QString AfterPrefix(const QString& text, const QString& prefix)
{
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

// The node's first attribute element written with brackets.
QString BracketText(const Node* bracket)
{
    const Node* element = bracket ? bracket->GetFirstChild() : nullptr;
    if (!element)
        return u"()"_s;
    if (IsList(element)) {
        QStringList texts;
        for (const Node* child = element->GetFirstChild(); child; child = child->GetNextSibling())
            texts.append(child->Text());
        return u'(' + texts.join(TBorlexTreeSEP3::NodeIsTransition(element) ? u'-' : u',') + u')';
    }
    if (element->Text() == QString(QChar(TBorlexTreeSEP3::BlankChar)))
        return u"()"_s;
    return u'(' + element->Text() + u')';
}

// The code in its dictionary, else in the alternative one.
const TWClass_DictionaryCode* CodeOf(const QString& code, const QString& dictionary, const QString& alternative)
{
    for (const QString& descriptor : {dictionary, alternative}) {
        const TWClass_Dictionary* loaded = LoadedDictionary(descriptor);
        if (const TWClass_DictionaryCode* found = loaded ? loaded->Codes()->SEARCH_SearchCode(code, false) : nullptr)
            return found;
    }
    return nullptr;
}

Node* AttributeBracketOf(const Node* node)
{
    Node* child = node->GetFirstChild();
    return TBorlexTreeSEP3::NodeIsAttributChar(child) ? child : nullptr;
}

struct TTypedTarget
{
    const char16_t* Dictionary;
    const char16_t* Prefix;
    // Unused places are empty.
    std::array<const char16_t*, 5> Types;
};

const TTypedTarget TypedTargets[] = {
    {u"S3PETRO", u"P:", {u"Spetro_Ca", u"Spetro_Cv", u"Spetro_Oh", u"Spetro_Oz", u"Ergaenz_"}},
    {u"S3KALK", u"K:", {u"Grad_Kalk"}},
    {u"S3BSBG", u"B:", {u"Kons_", u"Korn_"}},
    {u"S3BSBV", u"V:", {u"Bohr_"}},
    {u"S3BOGRP", u"R:", {u"Gruppe_"}},
    {u"S3ZUSAT", u"Z:", {u"Spezu_", u"Form_"}},
    {u"S3GENES", u"G:", {u"Genese_"}},
};

} // namespace SEP3TreeConverterDetail

void TSEP3TreeConverter::ExtractForeignEntries(TSchicht& layer)
{
    // The typed steps share the codes' resolutions; the prefixed ones change texts.
    FTree->ForgetResolutions();
    const bool errata = !FOptions || FOptions->ExtractErrata();
    auto prefixed = [&](std::initializer_list<const char16_t*> prefixes, bool topLevel, bool errataOption) {
        if (errataOption && !errata)
            return;
        for (const char16_t* prefix : prefixes)
            ExtractPrefixedEntries(QString::fromUtf16(prefix), layer, topLevel);
        FTree->ForgetResolutions();
    };
    auto typed = [&](std::initializer_list<const char16_t*> targets) {
        for (const char16_t* target : targets)
            ExtractTypedEntries(QString::fromUtf16(target), layer);
    };
    auto common = [&] {
        prefixed({u"E:", u"I:"}, false, false);
        prefixed({u"Z:"}, true, false);
        prefixed({u"B:"}, false, false);
    };
    if (FDictionary == u"S3PETRO"_s) {
        typed({u"S3KALK"});
        prefixed({u"F:", u"G:", u"S:"}, true, true);
        common();
        typed({u"S3BSBG", u"S3BSBV", u"S3ZUSAT"});
    } else if (FDictionary == u"S3GENES"_s) {
        prefixed({u"P:", u"F:", u"S:"}, true, true);
        common();
        typed({u"S3BSBG", u"S3BSBV", u"S3ZUSAT"});
    } else if (FDictionary == u"S3STRAT"_s) {
        prefixed({u"P:", u"F:", u"G:"}, true, true);
        common();
        typed({u"S3KALK", u"S3BSBG", u"S3BSBV", u"S3ZUSAT"});
    } else if (FDictionary == u"S3FARBE"_s) {
        prefixed({u"E:"}, false, false);
        typed({u"S3GENES", u"S3PETRO"});
    } else if (FDictionary == u"S3ZUSAT"_s) {
        DeleteEt();
        prefixed({u"P:", u"S:"}, true, false);
        prefixed({u"E:", u"B:", u"V:"}, false, false);
        typed({u"S3BSBG", u"S3BSBV", u"S3BOGRP", u"S3GENES", u"S3PETRO"});
    } else if (FDictionary == u"S3BSBG"_s) {
        prefixed({u"Z:"}, true, false);
        prefixed({u"E:"}, false, false);
        typed({u"S3ZUSAT"});
    }
}

void TSEP3TreeConverter::ExtractPrefixedEntries(const QString& prefix, TSchicht& layer, bool topLevelOnly)
{
    const bool petro = FDictionary == u"S3PETRO"_s;
    auto protocol = [&](const QString& entry) {
        FActList.append(FieldCaption() + LocalizedStringFmt(9280, {entry, PrefixCaption(prefix)}));
    };
    Node* node = FTree->Items()->GetFirstNode();
    while (node) {
        QString text = node->Text();
        if (IsStructure(node) || !text.startsWith(prefix) || (topLevelOnly && !IsTopLevel(node))) {
            node = node->GetNext();
            continue;
        }
        // A petrographic code written as genesis stays where it is.
        if (prefix == u"G:"_s && petro) {
            const TWClass_Dictionary* petrography = LoadedDictionary(u"S3PETRO"_s);
            const QString code = AfterPrefix(text, prefix);
            if (petrography && petrography->SEARCH_CODEExists(code)) {
                node->SetText(code);
                node = node->GetNext();
                continue;
            }
        }
        const qsizetype mark = text.indexOf(u'>');
        if (mark >= 0) {
            text.remove(mark, 1);
            node->SetText(text);
        }
        // A secondary component written before a genesis entry describes it.
        if (prefix == u"G:"_s && petro) {
            Node* previous = node->GetPrevSibling();
            const TWClass_DictionaryCode* genesisCode = CodeOf(AfterPrefix(text, prefix), u"S3GENES"_s, u"S3GENES"_s);
            const TWClass_DictionaryCode* previousCode =
                previous && !IsStructure(previous) ? CodeOf(previous->Text(), FDictionary, u"S3GENES"_s) : nullptr;
            if (genesisCode && previousCode && previousCode->AllowedAttributeOf(*genesisCode)) {
                text += u'(' + previous->Text() + u')';
                node->SetText(text);
                previous->Delete();
            }
        }
        Node* parent = node->ParentNode();
        if (prefix == u"F:"_s && petro && !TBorlexTreeSEP3::NodeIsTransition(parent)) {
            const TWClass_Dictionary* colours = LoadedDictionary(u"S3FARBE"_s);
            const QString code = AfterPrefix(text, prefix);
            if (colours && colours->TYPES_CodeHasTypeNameInList(code, u"Farbe_"_s, 0)) {
                node->SetText(code);
                node = node->GetNext();
                continue;
            }
        }
        const bool firstOfTransition = TBorlexTreeSEP3::NodeIsTransition(parent) && parent->GetFirstChild() == node;
        if (!TBorlexTreeSEP3::NodeIsEnumeration(parent) && !firstOfTransition) {
            Node* part = node;
            QString entry = AfterPrefix(text, prefix);
            if (TBorlexTreeSEP3::NodeIsTransition(parent)) {
                part = parent;
                entry = TreeToText(parent).remove(prefix);
            }
            layer.AddErratum(prefix, u","_s, entry);
            protocol(entry);
            Node* partParent = part->ParentNode();
            Node* bracket = AttributeBracketOf(part);
            if (bracket && bracket->GetFirstChild() && partParent) {
                Node* element = bracket->GetFirstChild();
                element->MoveTo(partParent, 3);
                part->Delete();
                node = element;
            } else if (TBorlexTreeSEP3::NodeIsAttributChar(partParent) && partParent->GetFirstChild() == part) {
                Node* before = partParent->GetPrev();
                partParent->Delete();
                node = before ? before->GetNext() : FTree->Items()->GetFirstNode();
            } else {
                Node* next = TBorlexTreeSEP3::NextAfterSubtree(part);
                part->Delete();
                node = next;
            }
            continue;
        }
        // A run of prefixed entries in a list goes as one.
        Node* list = parent;
        const QString linker = TBorlexTreeSEP3::NodeIsEnumeration(list) ? u","_s : u"-"_s;
        Node* current = node;
        while (current && current->Text().startsWith(prefix)) {
            Node* next = current->GetNextSibling();
            QString entryText = current->Text();
            if (current->HasChildren())
                entryText = prefix + TreeToText(current).remove(prefix);
            const QString entry = AfterPrefix(entryText, prefix);
            layer.AddErratum(prefix, linker, entry);
            protocol(entry);
            current->Delete();
            current = next;
        }
        if (!IsRoot(list->ParentNode())) {
            if (!list->HasChildren()) {
                Node* next = TBorlexTreeSEP3::NextAfterSubtree(list);
                list->Delete();
                node = next;
                continue;
            }
            Node* only = list->GetFirstChild();
            if (TBorlexTreeSEP3::NodeIsEnumeration(list) && !only->GetNextSibling()) {
                list->SetText(only->Text());
                only->Delete();
                current = nullptr;
            }
        }
        node = current ? current : TBorlexTreeSEP3::NextAfterSubtree(list);
    }
}

void TSEP3TreeConverter::ExtractTypedEntries(const QString& targetDictionary, TSchicht& layer)
{
    const TTypedTarget* target = nullptr;
    for (const TTypedTarget& row : TypedTargets) {
        if (targetDictionary == QString::fromUtf16(row.Dictionary))
            target = &row;
    }
    const TWClass_Dictionary* dictionary = LoadedDictionary(targetDictionary);
    if (!target || !dictionary)
        return;
    const TWClass_Dictionary* current = LoadedDictionary(FDictionary);
    const QString prefix = QString::fromUtf16(target->Prefix);
    const bool anyPlace = targetDictionary == u"S3KALK"_s;
    // The codes as the tree resolved them (nodes are only deleted here).
    auto isTyped = [&](Node* node) {
        const TSEP3_NodeCodeInfo* info = node && !IsStructure(node) ? FTree->ResolvedCode(node) : nullptr;
        if (!info)
            return false;
        bool typed = false;
        for (const char16_t* type : target->Types)
            typed = typed || (type && dictionary->TYPES_CodeHasTypeNameInList(info->TheCode, QString::fromUtf16(type), 0));
        return typed && (anyPlace || !current || !current->SEARCH_CODEExists(info->TheCode));
    };
    auto contribution = [&](const Node* node) {
        QString text = AfterPrefix(node->Text(), prefix);
        if (const Node* bracket = AttributeBracketOf(node))
            text += BracketText(bracket);
        return text;
    };
    auto protocol = [&](const QString& entry) {
        layer.AddErratum(prefix, u","_s, entry);
        FActList.append(FieldCaption() + LocalizedStringFmt(9280, {entry, PrefixCaption(prefix)}));
    };
    Node* node = FTree->Items()->GetFirstNode();
    while (node) {
        if (!isTyped(node)) {
            node = node->GetNext();
            continue;
        }
        Node* previous = node->GetPrev();
        Node* parent = node->ParentNode();
        if (!IsList(previous)) {
            Node* owner = TBorlexTreeSEP3::NodeIsAttributChar(parent) ? parent->ParentNode() : nullptr;
            const TSEP3_NodeCodeInfo* ownerInfo = owner && !IsStructure(owner) ? FTree->ResolvedCode(owner) : nullptr;
            if (owner && parent->GetFirstChild() == node && ownerInfo &&
                dictionary->SEARCH_CODEExists(ownerInfo->TheCode)) {
                protocol(AfterPrefix(owner->Text() + u'(' + node->Text() + u')', prefix));
                Node* next = TBorlexTreeSEP3::NextAfterSubtree(owner);
                owner->Delete();
                node = next;
            } else {
                protocol(contribution(node));
                Node* next = TBorlexTreeSEP3::NextAfterSubtree(node);
                node->Delete();
                node = next;
            }
            continue;
        }
        Node* list = previous;
        const QChar linker = TBorlexTreeSEP3::NodeIsEnumeration(list) ? u',' : u'-';
        QStringList parts;
        Node* current = node;
        while (current && isTyped(current)) {
            Node* next = current->GetNextSibling();
            parts.append(contribution(current));
            current->Delete();
            current = next;
        }
        const QString joined = parts.join(linker);
        Node* listParent = list->ParentNode();
        Node* after = current ? current : TBorlexTreeSEP3::NextAfterSubtree(list);
        if (TBorlexTreeSEP3::NodeIsAttributChar(listParent) && listParent->GetFirstChild() == list && listParent->ParentNode()) {
            Node* owner = listParent->ParentNode();
            protocol(owner->Text() + u'(' + joined + u')');
            if (!list->HasChildren()) {
                after = TBorlexTreeSEP3::NextAfterSubtree(owner);
                owner->Delete();
            }
        } else {
            protocol(QString(joined).remove(prefix));
            if (!list->HasChildren()) {
                after = TBorlexTreeSEP3::NextAfterSubtree(list);
                list->Delete();
            }
        }
        node = after;
    }
}

// --- Sub-layers ----------------------------------------------------------------------------------

namespace SEP3TreeConverterDetail {

// Sub-layer codes inside an attribute describe their owner: the code they become there.
constexpr std::pair<const char16_t*, const char16_t*> SublayerAttributeCodes[] = {
    {u"zwi", u"izw"}, {u"smi", u"smz"}, {u"slt", u"slo"}, {u"slrv", u"slrn"}, {u"shp", u"shu"},
    {u"shl", u"sho"}, {u"sfv", u"str"}, {u"nst", u"nes"}, {u"ls", u"lse"},    {u"lg", u"lw"},
    {u"lag", u"lw"},  {u"ktv", u"ktn"}, {u"knv", u"kni"}, {u"flas", u"fls"},  {u"en", u"enl"},
    {u"con", u"coc"}, {u"ban", u"bnk"}, {u"ag", u"agg"},  {u"ad", u"adi"},
};

// A list's elements written as one entry: a transition's joined by "-", an enumeration's by ",".
QString EntryText(const Node* node)
{
    if (!IsList(node))
        return node->Text();
    QStringList texts;
    for (const Node* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        texts.append(EntryText(child));
    return texts.join(TBorlexTreeSEP3::NodeIsTransition(node) ? u'-' : u',');
}

// A node's attributes as text: the codes in depth-first order, "-" inside transitions, ","
// otherwise, each attribute bracket in brackets.
QString AttributesText(const Node* node)
{
    QString text;
    for (const Node* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (!text.isEmpty() && !text.endsWith(u'('))
            text += TBorlexTreeSEP3::NodeIsTransition(node) ? u'-' : u',';
        if (TBorlexTreeSEP3::NodeIsAttributChar(child))
            text += u'(' + AttributesText(child) + u')';
        else if (IsStructure(child))
            text += AttributesText(child);
        else
            text += child->Text() + (child->HasChildren() ? u'(' + AttributesText(child) + u')' : QString());
    }
    return text;
}

bool StartsWithQualifierText(const Node* node)
{
    return node && !IsStructure(node) && node->Text().startsWith(u"qn"_s);
}

} // namespace SEP3TreeConverterDetail

bool TSEP3TreeConverter::CodeHasTypeName(const TWClass_BorlexTreeNode* node, const QString& dictionary,
                                         const QString& typeName) const
{
    const TWClass_Dictionary* loaded = LoadedDictionary(dictionary);
    if (!node || IsStructure(node) || !loaded)
        return false;
    const QString code = AfterPrefix(node->Text(), ClassPrefixOf(node->Text()));
    return loaded->TYPES_CodeHasTypeNameInList(code, typeName, 0);
}

bool TSEP3TreeConverter::IsQualifier(const TWClass_BorlexTreeNode* node) const
{
    return StartsWithQualifierText(node) || CodeHasTypeName(node, u"S3PETRO"_s, u"Attri_int"_s);
}

bool TSEP3TreeConverter::IsSublayerBoundary(TWClass_BorlexTreeNode* node, bool limeCodeBefore)
{
    if (!node)
        return true;
    if (!IsStructure(node) && FTree->IsSubLayerNode(node))
        return true;
    if (TBorlexTreeSEP3::NodeIsTransition(node)) {
        const Node* first = node->GetFirstChild();
        const Node* second = first ? first->GetNextSibling() : nullptr;
        bool a = false;
        bool b = false;
        if (first && second) {
            first->Text().toDouble(&a);
            second->Text().toDouble(&b);
        }
        if (a && b)
            return true;
        return !limeCodeBefore && CodeHasTypeName(first, u"S3KALK"_s, u"Grad_Kalk"_s);
    }
    if (IsQualifier(node)) {
        Node* next = node->GetNext();
        if (next && !IsStructure(next) && FTree->IsSubLayerNode(next))
            return true;
    }
    if (node->Text() == u"enl"_s)
        return true;
    return !limeCodeBefore && CodeHasTypeName(node, u"S3KALK"_s, u"Grad_Kalk"_s);
}

void TSEP3TreeConverter::FindSublayers()
{
    Node* root = FTree->Items()->GetFirstNode();
    if (!root)
        return;
    // The codes as the tree resolved them: the steps before that change texts forget them.
    Node* lastResume = nullptr;
    Node* justMade = nullptr;
    std::vector<Node*> ranges;
    Node* node = root->GetFirstChild();
    while (node) {
        // A range moved under its new layer position is met again further down: once is enough.
        if (TBorlexTreeSEP3::NodeIsTransition(node) && std::find(ranges.begin(), ranges.end(), node) == ranges.end()) {
            if (Node* made = DepthRangeToSublayer(node)) {
                ranges.push_back(node);
                FTree->ForgetResolutions();
                node = justMade = made;
            }
        }
        else if (!IsStructure(node) && node != justMade) {
            bool counts = true;
            if (Node* made = DepthToSublayer(node, counts, ranges)) {
                FTree->ForgetResolutions();
                node = made;
                justMade = counts ? made : nullptr;
            }
        }
        if (IsStructure(node) || !FTree->IsSubLayerNode(node)) {
            node = node->GetNext();
            continue;
        }
        const QString text = node->Text();
        if (!IsTopLevel(node) && node != justMade) {
            QString replaced = text;
            for (const auto& [from, to] : SublayerAttributeCodes) {
                if (text == QString::fromUtf16(from)) {
                    replaced = QString::fromUtf16(to);
                    break;
                }
            }
            if (replaced != text) {
                node->SetText(replaced);
                FTree->ForgetResolutions();
                node = node->GetNext();
                continue;
            }
        }
        if (FDictionary == u"S3PETRO"_s) {
            static const QStringList kept{u"c"_s, u"c1"_s, u"c2"_s, u"c3"_s, u"c4"_s, u"c5"_s};
            bool codeBefore = false;
            for (Node* before = node->GetPrev(); before && !codeBefore; before = before->GetPrev())
                codeBefore = !IsStructure(before);
            if (kept.contains(text) || ((text == u"C"_s || text == u"B"_s) && !codeBefore)) {
                node = node->GetNext();
                continue;
            }
        }
        Node* resume = nullptr;
        if (!ExtractSublayerAt(node, resume)) {
            node = node->GetNext();
            continue;
        }
        FTree->ForgetResolutions();
        FActList.append(FieldCaption() + LocalizedStringFmt(9287, {text}));
        lastResume = resume;
        // Without a node before it the walk starts again: every node before was the root.
        node = resume ? resume->GetNext() : root->GetFirstChild();
    }
    if (lastResume && !IsRoot(lastResume) &&
        (TBorlexTreeSEP3::NodeIsTransition(lastResume) || TBorlexTreeSEP3::NodeIsAttributChar(lastResume)))
        lastResume->Delete();
    FTree->ForgetResolutions();
}

bool TSEP3TreeConverter::CombineSart(TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode* other)
{
    const TWClass_DictionaryCode* nodeCode = CodeOf(node->Text(), FDictionary, u"S3SART"_s);
    const TWClass_DictionaryCode* otherCode = CodeOf(other->Text(), FDictionary, u"S3SART"_s);
    if (!nodeCode || !otherCode)
        return false;
    if (otherCode->AllowedAttributeOf(*nodeCode))
        node->SetText(node->Text() + u'(' + other->Text() + u')');
    else if (nodeCode->AllowedAttributeOf(*otherCode))
        node->SetText(other->Text() + u'(' + node->Text() + u')');
    else
        return false;
    if (Node* child = other->GetFirstChild())
        child->MoveTo(node, 3);
    return true;
}

bool TSEP3TreeConverter::ExtractSublayerAt(TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode*& resume)
{
    resume = nullptr;
    Node* parent = node->ParentNode();
    // 1. A lone code of an inner enumeration takes the enumeration as its list, with a quantifier
    //    before it or above the enumeration.
    if (!node->HasChildren() && TBorlexTreeSEP3::NodeIsEnumeration(parent) && !IsRoot(parent->ParentNode())) {
        Node* previous = node->GetPrevSibling();
        if (StartsWithQualifierText(previous)) {
            node->SetText(node->Text() + previous->Text().mid(2, 1));
            previous->Delete();
        }
        Node* grand = parent->ParentNode() ? parent->ParentNode()->ParentNode() : nullptr;
        if (StartsWithQualifierText(grand) && !IsRoot(grand)) {
            node->SetText(node->Text() + grand->Text().mid(2, 1));
            parent->MoveTo(grand, 2);
            grand->Delete();
        }
        node->MoveTo(parent, 2);
        parent->MoveTo(node, 3);
        FTree->ForgetResolutions();
    }
    // 2. A sub-layer code right after it (behind a qualifier, too) joins its key.
    Node* next = node->GetNext();
    if (TBorlexTreeSEP3::NodeIsEnumeration(next))
        next = next->GetFirstChild();
    if (next && !IsStructure(next)) {
        Node* qualifier = nullptr;
        Node* other = next;
        if (!FTree->IsSubLayerNode(other) && IsQualifier(other)) {
            qualifier = other;
            other = other->GetNext();
        }
        if (other && !IsStructure(other) && FTree->IsSubLayerNode(other) && CombineSart(node, other)) {
            other->Delete();
            if (qualifier)
                qualifier->Delete();
            FTree->ForgetResolutions();
        }
    }
    // 3. A describing code before it at its level joins its key as well.
    Node* previous = node->GetPrev();
    const auto describes = [this](const Node* n) {
        return CodeHasTypeName(n, u"S3PETRO"_s, u"Art_B"_s) || CodeHasTypeName(n, u"S3PETRO"_s, u"Attri_int"_s);
    };
    if (previous && previous->Level() == node->Level() && describes(previous)) {
        if (CombineSart(node, previous)) {
            previous->Delete();
            FTree->ForgetResolutions();
        }
    } else if (previous && previous->GetPrev() && previous->GetPrev()->Level() == node->Level() &&
               describes(previous->GetPrev()) && CodeHasTypeName(previous, u"S3PETRO"_s, u"Ergaenz_Allg"_s)) {
        Node* earlier = previous->GetPrev();
        if (CombineSart(node, earlier)) {
            earlier->Delete();
            previous->Delete();
            FTree->ForgetResolutions();
        }
    }

    // 4. The sub-layer's own text, in the first direction that gives one.
    QString text;
    TDirections direction = TDirections::Direction_ChildDown;
    Node* meant = node;
    bool withCopy = false;
    parent = node->ParentNode();
    if (node->HasChildren()) {
        text = AttributesText(node);
        if (text.startsWith(u'(') && text.size() >= 2 && text[text.size() - 2] == u')')
            text = text.mid(1, text.size() - 2);
        withCopy = !text.isEmpty();
        resume = node->GetPrev();
    }
    if (text.isEmpty() && TBorlexTreeSEP3::NodeIsAttributChar(parent) && parent->ParentNode() &&
        !IsStructure(parent->ParentNode())) {
        Node* owner = parent->ParentNode();
        text = owner->Text();
        owner->SetText(node->Text());
        node->SetText(text);
        meant = owner;
        direction = TDirections::Direction_ChildUp;
        Node* before = meant->GetPrev();
        resume = before ? before->GetPrev() : nullptr;
    }
    if (text.isEmpty() && node->GetNextSibling()) {
        // The following entries up to the next boundary become the node's attributes.
        std::vector<Node*> taken;
        bool limeBefore = false;
        for (Node* before = node->GetPrev(); before && !limeBefore; before = before->GetPrev())
            limeBefore = CodeHasTypeName(before, u"S3KALK"_s, u"Grad_Kalk"_s);
        QStringList parts;
        for (Node* sibling = node->GetNextSibling(); sibling; sibling = sibling->GetNextSibling()) {
            if (!taken.empty() && IsSublayerBoundary(sibling, limeBefore))
                break;
            if (TBorlexTreeSEP3::NodeIsAttributChar(sibling)) {
                parts.last() += u'(' + AttributesText(sibling) + u')';
            } else {
                QString part = EntryText(sibling);
                if (!TBorlexTreeSEP3::NodeIsTransition(sibling) && sibling->HasChildren())
                    part += u'(' + AttributesText(sibling) + u')';
                parts.append(part);
            }
            taken.push_back(sibling);
        }
        text = parts.join(u',');
        if (!text.isEmpty()) {
            Node* bracket = FTree->Items()->AddChild(node, QString(QChar(TBorlexTreeSEP3::AttributeChar)));
            for (Node* entry : taken)
                entry->MoveTo(bracket, 3);
            withCopy = true;
            direction = TDirections::Direction_Forward;
            resume = node->GetPrev();
        }
    }
    if (text.isEmpty() && !CodeHasTypeName(node, FDictionary, u"PetH_"_s)) {
        if (Node* sibling = node->GetPrevSibling(); sibling && !TBorlexTreeSEP3::NodeIsAttributChar(sibling)) {
            text = EntryText(sibling);
            Node* bracket = FTree->Items()->AddChild(node, QString(QChar(TBorlexTreeSEP3::AttributeChar)));
            sibling->MoveTo(bracket, 3);
            direction = TDirections::Direction_Backward;
            Node* before = node->GetPrev();
            resume = before ? before->GetPrev() : nullptr;
        }
    }
    if (text.isEmpty()) {
        resume = nullptr;
        return false;
    }
    // 5.-7. The sub-layer is kept and its code leaves the tree.
    TSubSchicht* sublayer = FSubLayers.AddSchicht(meant->Text(), text, direction, FDictionary);
    if (withCopy)
        sublayer->SetTreeAndNode(meant);
    if (FStatistic && !FWithInterpretation)
        ++FStatistic->SubLayerCnt;
    Node* gone = meant;
    if (TBorlexTreeSEP3::NodeIsTransition(meant->ParentNode())) {
        gone = meant->ParentNode();
        resume = gone->GetPrev();
    }
    if (resume && (resume == gone || resume->HasAsParent(gone)))
        resume = gone->GetPrev();
    gone->Delete();
    return true;
}

bool TSEP3TreeConverter::SuppressSublayers()
{
    if (!FOptions || FOptions->ExtractSublayers() || FSubLayers.Count() == 0)
        return false;
    if (FDictionary == u"S3PETRO"_s)
        FOriginal.KeepPetro = true;
    else if (FDictionary == u"S3GENES"_s)
        FOriginal.KeepGenes = true;
    else if (FDictionary == u"S3STRAT"_s)
        FOriginal.KeepStrat = true;
    FSubLayers.Clear();
    FActList.append(FieldCaption() + LocalizedString(9299));
    return true;
}

// --- Rows of a conversion table ------------------------------------------------------------------

namespace SEP3TreeConverterDetail {

struct TRUPEWalk
{
    std::vector<const Node*> Nodes;
    QHash<const Node*, qsizetype> Numbers;
    const QStringList* ConvertList = nullptr;

    QString Row(const QString& code) const
    {
        for (const QString& row : *ConvertList) {
            if (row.section(u'|', 0, 0) == code)
                return row;
        }
        return QString();
    }

    void Rows(qsizetype from, qsizetype to, QStringList& rows, std::vector<TRUPESubList>& subLists, uint8_t modus) const
    {
        qsizetype i = from;
        while (i < to) {
            const Node* node = Nodes[static_cast<size_t>(i)];
            if (IsStructure(node)) {
                ++i;
                continue;
            }
            const QString text = node->Text();
            if (modus == 1) {
                if (const QString row = Row(text); !row.isEmpty())
                    rows.append(row);
                ++i;
                continue;
            }
            const QChar last = text.isEmpty() ? QChar() : text.back();
            if (last >= u'1' && last <= u'5') {
                QString row = Row(text.left(text.size() - 1));
                if (!row.isEmpty()) {
                    if (!Ext_SplitItem(row, u'|', 3).isEmpty())
                        row = Ext_ReplaceDelimitedField(row, QString(last), u'|', 4);
                    else if (!Ext_SplitItem(row, u'|', 7).isEmpty())
                        row = Ext_ReplaceDelimitedField(row, QString(last), u'|', 8);
                    rows.append(row);
                }
                ++i;
                continue;
            }
            QString row = Row(text);
            if (row.isEmpty()) {
                ++i;
                continue;
            }
            const QString subList = Ext_SplitItem(row, u'|', 1);
            if (!subList.isEmpty()) {
                const Node* next = node->GetNextSibling();
                const qsizetype end = next ? std::min(Numbers.value(next, to), to) : to;
                subLists.push_back({subList, {}});
                const size_t at = subLists.size() - 1;
                QStringList subRows;
                Rows(i + 1, end, subRows, subLists, 0);
                subLists[at].Rows = subRows;
                i = std::max(end, i + 1);
                continue;
            }
            if (Ext_SplitItem(row, u'|', 2).isEmpty()) {
                if (!Ext_SplitItem(row, u'|', 3).isEmpty())
                    row = Ext_ReplaceDelimitedField(row, u"3"_s, u'|', 4);
                if (!Ext_SplitItem(row, u'|', 7).isEmpty())
                    row = Ext_ReplaceDelimitedField(row, u"3"_s, u'|', 8);
            }
            rows.append(row);
            ++i;
        }
    }
};

} // namespace SEP3TreeConverterDetail

void TSEP3TreeConverter::GetRUPEText(QStringList& svList, std::vector<TRUPESubList>& subSvList,
                                     const QStringList& convertList, uint8_t modus) const
{
    svList.clear();
    subSvList.clear();
    TRUPEWalk walk;
    walk.ConvertList = &convertList;
    for (const Node* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        walk.Numbers.insert(node, static_cast<qsizetype>(walk.Nodes.size()));
        walk.Nodes.push_back(node);
    }
    walk.Rows(0, static_cast<qsizetype>(walk.Nodes.size()), svList, subSvList, modus);
}

// --- Repairs of the code tree --------------------------------------------------------------------

namespace SEP3TreeConverterDetail {

Node* NewStructure(TWClass_BorlexTreeNode* parent, char16_t marker)
{
    auto* nodes = parent->OwnerNodes();
    return nodes->AddChild(parent, QString(QChar(marker)));
}

// A new attribute bracket as the first child of the node.
Node* NewFirstBracket(Node* node)
{
    Node* bracket = NewStructure(node, TBorlexTreeSEP3::AttributeChar);
    bracket->MoveTo(node, 4);
    return bracket;
}

// A depth written with "." ("nan" and "inf" are codes, not numbers).
bool IsNumberText(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The text without its trailing "!", "%" and "?".
QString WithoutMarks(QString text)
{
    while (!text.isEmpty() && (text.back() == u'!' || text.back() == u'%' || text.back() == u'?'))
        text.chop(1);
    return text;
}

} // namespace SEP3TreeConverterDetail

QString TSEP3TreeConverter::AppendBracket(const QString& text, const QString& inner)
{
    // "lg(s)" with "u" is "lg(s,u)": the attributes of a bracket stay apart, as in the layer text.
    const qsizetype open = text.lastIndexOf(u'(');
    if (open >= 0 && text.endsWith(u')')) {
        const bool empty = open == text.size() - 2;
        return text.left(text.size() - 1) + (empty ? QString() : u","_s) + inner + u')';
    }
    return text + u'(' + inner + u')';
}

const TWClass_DictionaryCode* TSEP3TreeConverter::NodeCode(TWClass_BorlexTreeNode* node)
{
    if (!node || IsStructure(node))
        return nullptr;
    if (const TSEP3_NodeCodeInfo* info = FTree->ResolvedCode(node); info && info->CodeFound && info->DictCode &&
                                                                     info->TheCode == node->Text())
        return info->DictCode.get();
    return CodeOf(AfterPrefix(node->Text(), ClassPrefixOf(node->Text())), FDictionary, QString());
}

bool TSEP3TreeConverter::IsAllowedAttribute(TWClass_BorlexTreeNode* attribute, TWClass_BorlexTreeNode* owner)
{
    if (IsList(attribute))
        attribute = attribute->GetFirstChild();
    if (IsList(owner))
        owner = owner->GetFirstChild();
    const TWClass_DictionaryCode* attributeCode = NodeCode(attribute);
    const TWClass_DictionaryCode* ownerCode = NodeCode(owner);
    return attributeCode && ownerCode && attributeCode->AllowedAttributeOf(*ownerCode);
}

bool TSEP3TreeConverter::AcceptsAttributeType(const TWClass_BorlexTreeNode* node, const QString& typeName) const
{
    const TWClass_Dictionary* loaded = LoadedDictionary(FDictionary);
    if (!node || IsStructure(node) || !loaded)
        return false;
    return loaded->TYPES_CodeHasTypeNameInList(AfterPrefix(node->Text(), ClassPrefixOf(node->Text())), typeName, 2);
}

bool TSEP3TreeConverter::TranslatesNumbers(TWClass_BorlexTreeNode* node)
{
    const TWClass_DictionaryCode* code = NodeCode(node);
    return code && code->TranslateNumberType() != dctnu_Empty;
}

void TSEP3TreeConverter::DropQuantifier(TWClass_BorlexTreeNode* node)
{
    const QString old = node->Text();
    node->SetText(old.chopped(1));
    FActList.append(FieldCaption() + LocalizedStringFmt(9291, {old, node->Text()}));
}

bool TSEP3TreeConverter::RepairColonAttribute(TWClass_BorlexTreeNode* node)
{
    const QString text = node->Text();
    const qsizetype colon = text.indexOf(u':');
    const QString before = text.left(colon);
    const QString after = text.mid(colon + 1);
    const TWClass_Dictionary* loaded = LoadedDictionary(FDictionary);
    if (before.isEmpty() || after.isEmpty() || !loaded ||
        !(loaded->TYPES_CodeHasTypeNameInList(before, u"Attri_W"_s, 0) ||
          loaded->TYPES_CodeHasTypeNameInList(before, u"Attri_M"_s, 0)))
        return false;
    Node* parent = node->ParentNode();
    node->SetText(before);
    if (TBorlexTreeSEP3::NodeIsTransition(parent)) {
        // In a transition the attribute passes over into the next entry; the code stands for the
        // transition.
        Node* next = node->GetNextSibling();
        node->MoveTo(parent, 2);
        Node* transition = NewStructure(NewFirstBracket(node), TBorlexTreeSEP3::TransitionChar);
        node->OwnerNodes()->AddChild(transition, after);
        if (next)
            next->MoveTo(transition, 3);
        if (!parent->HasChildren())
            DeleteWithEmptyParents(parent);
    } else {
        node->OwnerNodes()->AddChild(NewFirstBracket(node), after);
    }
    FTree->ForgetResolutions();
    return true;
}

bool TSEP3TreeConverter::RepairQuantifierPrefix(TWClass_BorlexTreeNode* node)
{
    const QString text = node->Text();
    const bool single = text.size() == 3 && text[2].isDigit();
    Node* parent = node->ParentNode();
    if (!TBorlexTreeSEP3::NodeIsTransition(parent)) {
        if (Node* next = node->GetNextSibling()) {
            if (IsStructure(next) || !TranslatesNumbers(next) || !single)
                return false;
            next->SetText(next->Text() + text[2]);
            node->Delete();
            return true;
        }
        Node* bracket = AttributeBracketOf(node);
        Node* first = bracket ? bracket->GetFirstChild() : nullptr;
        if (!first || !single)
            return false;
        if (TBorlexTreeSEP3::NodeIsEnumeration(first)) {
            first->MoveTo(node, 0);
            node->Delete();
            return true;
        }
        if (IsStructure(first) || !TranslatesNumbers(first))
            return false;
        node->SetText(first->Text() + text[2]);
        DeleteWithEmptyParents(first);
        return true;
    }
    // A transition of quantifiers before a code: the code with each quantifier.
    Node* code = parent->GetNextSibling();
    if (!code || IsStructure(code) || !TranslatesNumbers(code) || !single)
        return false;
    node->SetText(code->Text() + text[2]);
    if (Node* following = node->GetNextSibling(); following && following->Text().size() >= 3)
        following->SetText(code->Text() + following->Text()[2]);
    if (Node* bracket = AttributeBracketOf(code))
        bracket->MoveTo(parent, 3);
    code->Delete();
    return true;
}

TWClass_BorlexTreeNode* TSEP3TreeConverter::FindAttributeOwner(TWClass_BorlexTreeNode* node)
{
    Node* subject = IsList(node) ? node->GetFirstChild() : node;
    if (!subject)
        return nullptr;
    const bool forward =
        CodeHasTypeName(subject, FDictionary, u"Attri_"_s) || CodeHasTypeName(subject, FDictionary, u"Art_B"_s);
    Node* start = forward ? node->GetNextSibling() : node->GetPrevSibling();
    if (!start && IsList(node->ParentNode()) && !IsRoot(node->ParentNode()))
        start = node->ParentNode();
    for (Node* sibling = start; sibling; sibling = forward ? sibling->GetNextSibling() : sibling->GetPrevSibling()) {
        if (IsRoot(sibling) || TBorlexTreeSEP3::NodeIsAttributChar(sibling))
            continue;
        Node* candidate = IsList(sibling) ? sibling->GetFirstChild() : sibling;
        if (candidate && !IsStructure(candidate) && candidate != subject && IsAllowedAttribute(subject, candidate))
            return sibling;
    }
    return nullptr;
}

TWClass_BorlexTreeNode* TSEP3TreeConverter::FindAcceptingInPreviousSiblings(TWClass_BorlexTreeNode* node,
                                                                            const QString& typeName)
{
    Node* found = nullptr;
    for (Node* sibling = node->GetPrevSibling(); sibling; sibling = sibling->GetPrevSibling()) {
        if (!sibling->HasChildren())
            continue;
        const Node* end = TBorlexTreeSEP3::NextAfterSubtree(sibling);
        for (Node* inner = sibling; inner && inner != end; inner = inner->GetNext()) {
            if (AcceptsAttributeType(inner, typeName))
                found = inner;
        }
    }
    return found;
}

TWClass_BorlexTreeNode* TSEP3TreeConverter::FindAllowedAttributeInBracket(TWClass_BorlexTreeNode* node)
{
    Node* bracket = AttributeBracketOf(node);
    Node* element = bracket ? bracket->GetFirstChild() : nullptr;
    if (IsList(element))
        element = element->GetFirstChild();
    for (; element; element = element->GetNextSibling()) {
        if (!IsStructure(element) && IsAllowedAttribute(node, element))
            return element;
    }
    return nullptr;
}

bool TSEP3TreeConverter::AttachAttribute(TWClass_BorlexTreeNode* owner, TWClass_BorlexTreeNode* attribute)
{
    const QString attributeText = EntryText(attribute);
    Node* oldParent = attribute->ParentNode();
    Node* bracket = nullptr;
    bool intoBracket = false;
    if (TBorlexTreeSEP3::HasAttribut(owner, bracket) && bracket) {
        const Node* before = bracket->GetPrev();
        bool childWithText = false;
        for (const Node* child = before ? before->GetFirstChild() : nullptr; child && !childWithText;
             child = child->GetNextSibling())
            childWithText = child->Text() == owner->Text();
        intoBracket = TBorlexTreeSEP3::NodeIsTransition(owner) || before == owner || childWithText;
    }
    if (intoBracket) {
        Node* first = bracket->GetFirstChild();
        if (!first)
            return false;
        Node* enumeration = first;
        if (!TBorlexTreeSEP3::NodeIsEnumeration(first)) {
            enumeration = NewStructure(bracket, TBorlexTreeSEP3::EnumerationChar);
            first->MoveTo(enumeration, 3);
        }
        // The attribute goes where the splitter expects it: behind the code it follows, first
        // behind a main component, else at the end.
        const QString previousCode = FSplitter.FindPreviousInAufz(
            IsList(attribute) && attribute->GetFirstChild() ? attribute->GetFirstChild()->Text() : attribute->Text());
        if (!previousCode.isEmpty() && CodeOf(previousCode, FDictionary, QString()) &&
            LoadedDictionary(FDictionary)->TYPES_CodeHasTypeNameInList(previousCode, u"PetH_"_s, 0))
            attribute->MoveTo(enumeration, 4);
        else
            attribute->MoveTo(enumeration, 3);
        if (!previousCode.isEmpty()) {
            for (Node* element = enumeration->GetFirstChild(); element; element = element->GetNextSibling()) {
                if (element == attribute)
                    continue;
                bool holds = element->Text() == previousCode;
                if (TBorlexTreeSEP3::NodeIsTransition(element)) {
                    for (const Node* item = element->GetFirstChild(); item && !holds; item = item->GetNextSibling())
                        holds = item->Text() == previousCode;
                }
                if (holds) {
                    if (Node* behind = element->GetNextSibling(); behind && behind != attribute)
                        attribute->MoveTo(behind, 2);
                    else if (!behind)
                        attribute->MoveTo(enumeration, 3);
                    break;
                }
            }
        }
    } else {
        attribute->MoveTo(NewStructure(owner, TBorlexTreeSEP3::AttributeChar), 3);
    }
    FActList.append(FieldCaption() + LocalizedStringFmt(9276, {attributeText, NodeCaption(owner)}));
    if (oldParent && TBorlexTreeSEP3::NodeIsEnumeration(oldParent) && !IsRoot(oldParent) && !oldParent->HasChildren())
        DeleteWithEmptyParents(oldParent);
    FTree->ForgetResolutions();
    return true;
}

bool TSEP3TreeConverter::AttachQuantityAttribute(TWClass_BorlexTreeNode* owner, TWClass_BorlexTreeNode* attribute)
{
    Node* moved = TBorlexTreeSEP3::NodeIsTransition(attribute->ParentNode()) ? attribute->ParentNode() : attribute;
    if (!AttachAttribute(owner, moved))
        return false;
    if (IsStructure(owner) || !CodeHasTypeName(owner, FDictionary, u"PetH_"_s))
        return true;
    const auto mainComponent = [this](const Node* n) {
        return n && !IsStructure(n) && CodeHasTypeName(n, FDictionary, u"PetH_"_s);
    };
    Node* code = owner->GetNextSibling();
    std::vector<Node*> gatheredCodes;
    while (mainComponent(code) && std::find(gatheredCodes.begin(), gatheredCodes.end(), code) == gatheredCodes.end()) {
        gatheredCodes.push_back(code);
        Node* enumeration = owner->ParentNode();
        if (TBorlexTreeSEP3::NodeIsEnumeration(enumeration) && !IsRoot(enumeration->ParentNode())) {
            Node* bracket = nullptr;
            if (TBorlexTreeSEP3::HasAttribut(owner, bracket) && bracket && bracket->ParentNode() == enumeration)
                code->MoveTo(bracket, 2);
            else
                code->MoveTo(enumeration, 3);
        } else {
            // The owner and the gathered code form an enumeration with the quantity as its
            // common attribute.
            Node* gathered = owner->OwnerNodes()->AddNodeMode(owner, QString(QChar(TBorlexTreeSEP3::EnumerationChar)), 2);
            Node* bracket = AttributeBracketOf(owner);
            owner->MoveTo(gathered, 3);
            code->MoveTo(gathered, 3);
            if (bracket)
                bracket->MoveTo(gathered, 3);
        }
        code = TBorlexTreeSEP3::NextAfterSubtree(moved);
    }
    FTree->ForgetResolutions();
    return true;
}

bool TSEP3TreeConverter::SwapOwnerAndFirstAttribute(TWClass_BorlexTreeNode* node)
{
    Node* bracket = AttributeBracketOf(node);
    Node* element = bracket ? bracket->GetFirstChild() : nullptr;
    if (!element)
        return false;
    Node* moved = TBorlexTreeSEP3::NodeIsTransition(node->ParentNode()) ? node->ParentNode() : node;
    element->MoveTo(moved, 2);
    bracket->MoveTo(element, IsList(element) ? 3 : 4);
    moved->MoveTo(bracket, 3);
    FActList.append(FieldCaption() + LocalizedStringFmt(9272, {node->Text(), NodeCaption(element)}));
    FTree->ForgetResolutions();
    return true;
}

void TSEP3TreeConverter::SwapWithPrevious(TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode* element)
{
    Node* before = element->GetPrev();
    const bool sameLevel = before && before->Level() == element->Level();
    Node* bracket = AttributeBracketOf(node);
    element->MoveTo(node, 2);
    if (bracket)
        bracket->MoveTo(element, 3);
    if (before && before != node && !before->HasAsParent(node))
        node->MoveTo(before, sameLevel ? 0 : 4);
    else
        node->MoveTo(element, 0);
    FActList.append(FieldCaption() + LocalizedStringFmt(9272, {element->Text(), node->Text()}));
    FTree->ForgetResolutions();
}

void TSEP3TreeConverter::MakeAttributeOfNext(TWClass_BorlexTreeNode* node)
{
    Node* next = TBorlexTreeSEP3::NextAfterSubtree(node);
    while (next && IsStructure(next))
        next = next->GetNext();
    if (!next)
        return;
    Node* parent = next->ParentNode();
    const bool hadChild = next->HasChildren();
    Node* bracket = NewFirstBracket(next);
    node->MoveTo(bracket, 3);
    Node* placed = next;
    if (parent && !IsRoot(parent) && !next->HasAsParent(node)) {
        std::vector<Node*> followers;
        for (Node* sibling = next->GetNextSibling(); sibling; sibling = sibling->GetNextSibling())
            followers.push_back(sibling);
        if (followers.empty()) {
            next->MoveTo(parent, 2);
        } else {
            Node* enumeration = parent->OwnerNodes()->AddNodeMode(parent, QString(QChar(TBorlexTreeSEP3::EnumerationChar)), 2);
            next->MoveTo(enumeration, 3);
            for (Node* follower : followers)
                follower->MoveTo(enumeration, 3);
            // The bracket of the code is the common one of the new enumeration.
            (hadChild ? next->GetFirstChild() : bracket)->MoveTo(enumeration, 3);
            placed = enumeration;
        }
        parent->Delete();
    }
    FTree->ForgetResolutions();
    if (Node* owner = FindAttributeOwner(placed))
        AttachAttribute(owner, placed);
}

bool TSEP3TreeConverter::RepairAttributeNotAllowed(TWClass_BorlexTreeNode* node, TSchicht& layer)
{
    Node* owner = nullptr;
    for (Node* above = node->ParentNode(); above && !IsRoot(above); above = above->ParentNode()) {
        if (!IsStructure(above)) {
            owner = above;
            break;
        }
    }
    if (!owner) {
        AddErrorLine(9103, node->Text() + u'|' + NodeCaption(node->ParentNode()), FErrList);
        return false;
    }
    bool codeBefore = false;
    for (const Node* before = owner->GetPrev(); before && !codeBefore; before = before->GetPrev())
        codeBefore = !IsStructure(before);
    // The relation the wrong way round: the code described is the attribute.
    if (AttributeBracketOf(owner) && IsAllowedAttribute(owner, node) &&
        (layer.LayerType() == TLayerType::ltMainLayer || !FStatistic || owner->Text() != FStatistic->MainRock ||
         codeBefore))
        return SwapOwnerAndFirstAttribute(owner);
    if (CodeHasTypeName(node, FDictionary, u"Art_M"_s)) {
        Node* found = FindAttributeOwner(node);
        if (!found)
            found = FindAcceptingInPreviousSiblings(node, u"Art_M"_s);
        if (!found)
            return false;
        Node* parent = node->ParentNode();
        return AttachAttribute(found, TBorlexTreeSEP3::NodeIsTransition(parent) ? parent : node);
    }
    AddErrorLine(9103, node->Text() + u'|' + owner->Text(), FErrList);
    return false;
}

bool TSEP3TreeConverter::RepairAttributeOnly(TWClass_BorlexTreeNode* node, TSchicht& layer)
{
    auto* sublayer = layer.LayerType() == TLayerType::ltSubLayer ? dynamic_cast<TSubSchicht*>(&layer) : nullptr;
    Node* parent = node->ParentNode();
    Node* bracket = AttributeBracketOf(node);
    Node* element = bracket ? bracket->GetFirstChild() : nullptr;
    const bool artM = CodeHasTypeName(node, FDictionary, u"Art_M"_s);
    // 1. A describing code with attributes it cannot take: they are what it describes.
    if (element && !IsAllowedAttribute(element, node) &&
        (CodeHasTypeName(node, FDictionary, u"Attri_"_s) || CodeHasTypeName(node, u"S3SART"_s, u"Sart_M"_s))) {
        if (!IsStructure(element)) {
            if (IsAllowedAttribute(node, element))
                return SwapOwnerAndFirstAttribute(node);
            AddErrorLine(9103, node->Text() + u'|' + element->Text(), FErrList);
            return false;
        }
        Node* found = IsList(element) ? FindAllowedAttributeInBracket(node) : nullptr;
        if (!found)
            return false;
        if (TBorlexTreeSEP3::NodeIsEnumeration(element) && (FTree->CheckTyp(found, u"29"_s) || FTree->CheckTyp(found, u"1014"_s))) {
            SwapWithPrevious(node, found);
            return true;
        }
        return SwapOwnerAndFirstAttribute(node);
    }
    // 2. and 3. In a sub-layer the code describes the layer or the entry after it.
    if (sublayer && (TBorlexTreeSEP3::NodeIsTransition(parent) || IsRoot(parent) ||
                     (TBorlexTreeSEP3::NodeIsEnumeration(parent) && !artM))) {
        if (!TBorlexTreeSEP3::NodeIsTransition(parent)) {
            if (Node* owner = FindAttributeOwner(node))
                return AttachAttribute(owner, node);
            bool mainComponent = false;
            for (Node* n = FTree->Items()->GetFirstNode(); n && !mainComponent; n = n->GetNext())
                mainComponent = !IsStructure(n) && CodeHasType(n, u"29"_s);
            if (FDictionary == u"S3PETRO"_s && !mainComponent) {
                BuildSublayerTree(*sublayer, node);
                return true;
            }
            return false;
        }
        if (FTree->IsSubLayerNode(node)) {
            Node* next = node->GetNext();
            if (next && CodeHasTypeName(next, FDictionary, u"PetH_"_s)) {
                const QString key = sublayer->SARTKey();
                const bool nodeTakesKey = CodeHasTypeName(node, u"S3SART"_s, u"Sart_A"_s) &&
                                          !LoadedDictionary(u"S3SART"_s)->TYPES_CodeHasTypeNameInList(key, u"Sart_A"_s, 0);
                sublayer->SetSARTKey(nodeTakesKey ? AppendBracket(node->Text(), key) : AppendBracket(key, node->Text()));
                DeleteWithEmptyParents(node);
                FTree->ForgetResolutions();
                return true;
            }
            MakeAttributeOfNext(node);
            return true;
        }
        if (CodeHasTypeName(node, FDictionary, u"Art_A"_s) || CodeHasTypeName(node, FDictionary, u"Art_B"_s)) {
            MakeAttributeOfNext(node);
            return true;
        }
        return false;
    }
    if (sublayer && artM) {
        sublayer->SetSARTKey(AppendBracket(sublayer->SARTKey(), node->Text()));
        DeleteWithEmptyParents(node);
        FTree->ForgetResolutions();
        return true;
    }
    // 4. Elsewhere it describes the entry it belongs to.
    if (FDictionary != u"S3FARBE"_s && FDictionary != u"S3ZUSAT"_s) {
        Node* owner = FindAttributeOwner(node);
        if (!owner) {
            for (const QString& type : {u"Spetro_Oz"_s, u"Spetro_Oh"_s, u"Art_M"_s}) {
                if (CodeHasTypeName(node, FDictionary, type)) {
                    owner = FindAcceptingInPreviousSiblings(node, type);
                    break;
                }
            }
        }
        if (owner && CodeHasTypeName(node, FDictionary, u"PetN_dif"_s)) {
            Node* ownerCode = IsList(owner) ? owner->GetFirstChild() : owner;
            if (CodeHasTypeName(ownerCode, FDictionary, u"PetN_"_s)) {
                if (Node* higher = FindAttributeOwner(owner); higher && IsAllowedAttribute(node, higher))
                    owner = higher;
            }
        }
        if (!owner) {
            AddErrorLine(4055, node->Text(), FErrList);
            return false;
        }
        if (CodeHasTypeName(node, FDictionary, u"Attri_int"_s))
            return AttachQuantityAttribute(owner, node);
        return AttachAttribute(owner, TBorlexTreeSEP3::NodeIsTransition(parent) ? parent : node);
    }
    // 5. Colours and additional information.
    if (bracket) {
        if (element && IsAllowedAttribute(node, element))
            return SwapOwnerAndFirstAttribute(node);
        AddErrorLine(9103, node->Text() + u'|' + (element ? element->Text() : QString()), FErrList);
        return false;
    }
    if (Node* next = node->GetNextSibling(); next && CodeHasTypeName(node, FDictionary, u"Art_"_s)) {
        if (CodeHasTypeName(next, FDictionary, u"Farbe_"_s)) {
            node->MoveTo(NewFirstBracket(next), 3);
            FTree->ForgetResolutions();
            return true;
        }
        AddErrorLine(9103, node->Text() + u'|' + next->Text(), FErrList);
        return false;
    }
    if (Node* owner = FindAttributeOwner(node))
        return AttachAttribute(owner, node);
    if (const QString text = node->Text(); text.startsWith(u"sm"_s) && text.size() >= 3) {
        node->SetText(text.mid(2));
        node->OwnerNodes()->AddChild(NewFirstBracket(node), u"sm"_s);
        FTree->ForgetResolutions();
        return true;
    }
    AddErrorLine(4055, node->Text(), FErrList);
    return false;
}

bool TSEP3TreeConverter::RepairStrayNumber(TWClass_BorlexTreeNode* node, TSchicht& layer)
{
    const QString text = node->Text();
    Node* parent = node->ParentNode();
    if (text.endsWith(u'%')) {
        AddErrorLine(4080, text, FErrList);
        return false;
    }
    if (layer.LayerType() == TLayerType::ltSubLayer) {
        // A depth of a sub-layer is its range.
        if (TBorlexTreeSEP3::NodeIsEnumeration(parent)) {
            layer.Errata().append(u"DT:"_s + text);
            layer.Errata().append(u"DF:"_s + text);
            DeleteWithEmptyParents(node);
            FTree->ForgetResolutions();
            return true;
        }
        if (TBorlexTreeSEP3::NodeIsTransition(parent)) {
            const Node* next = node->GetNextSibling();
            layer.Errata().append(u"DF:"_s + text);
            layer.Errata().append(u"DT:"_s + (next && IsNumberText(next->Text()) ? next->Text() : text));
            DeleteWithEmptyParents(parent);
            FTree->ForgetResolutions();
            return true;
        }
        return false;
    }
    if (FDictionary == u"S3BSBG"_s) {
        Node* gone = TBorlexTreeSEP3::NodeIsTransition(parent) ? parent : node;
        QStringList parts;
        if (gone == parent) {
            for (const Node* item = parent->GetFirstChild(); item; item = item->GetNextSibling())
                parts.append(item->Text());
        } else {
            parts.append(text);
        }
        FActList.append(FieldCaption() + LocalizedStringFmt(9125, {parts.join(u'-')}));
        DeleteWithEmptyParents(gone);
        FTree->ForgetResolutions();
        return true;
    }
    AddErrorLine(4080, text, FErrList);
    return false;
}

// --- Sub-layers ----------------------------------------------------------------------------------

void TSEP3TreeConverter::BuildSublayerTree(TSubSchicht& sublayer, TWClass_BorlexTreeNode* node)
{
    if (!node || IsRoot(node))
        return;
    QString key = sublayer.SARTKey();
    key = key.left(key.indexOf(u'(') >= 0 ? key.indexOf(u'(') : key.size());
    key = key.left(key.indexOf(u'?') >= 0 ? key.indexOf(u'?') : key.size());
    while (!key.isEmpty() && key.back().isDigit())
        key.chop(1);
    const TWClass_Dictionary* kinds = LoadedDictionary(u"S3SART"_s);
    const TWClass_Dictionary* current = LoadedDictionary(FDictionary);
    const bool layerKind = (kinds && (kinds->TYPES_CodeHasTypeNameInList(key, u"Sart_A"_s, 0) ||
                                      kinds->TYPES_CodeHasTypeNameInList(key, u"Sart_B"_s, 0))) ||
                           CodeHasTypeName(node, u"S3FARBE"_s, u"Farbe_"_s);
    auto* nodes = node->OwnerNodes();
    if (layerKind) {
        const QString mainRock = current && current->TYPES_CodeHasTypeNameInList(key, u"PetH_"_s, 0)
                                     ? key
                                     : (FStatistic ? FStatistic->MainRock : QString());
        if (mainRock.isEmpty())
            return;
        const bool enumeration = TBorlexTreeSEP3::NodeIsEnumeration(node);
        Node* owner = nullptr;
        const QStringList parts = mainRock.split(u'-', Qt::SkipEmptyParts);
        if (parts.size() > 1) {
            owner = nodes->AddNodeMode(node, QString(QChar(TBorlexTreeSEP3::TransitionChar)), 2);
            for (const QString& part : parts)
                nodes->AddChild(owner, part);
        } else {
            owner = nodes->AddNodeMode(node, mainRock, 2);
        }
        if (enumeration) {
            owner->MoveTo(node, 4);
        } else if (TBorlexTreeSEP3::NodeIsTransition(owner)) {
            node->MoveTo(NewStructure(owner, TBorlexTreeSEP3::AttributeChar), 3);
        } else {
            node->MoveTo(NewFirstBracket(owner), 3);
        }
    } else if (!IsStructure(node)) {
        struct TGeneral
        {
            const char16_t* Type;
            const char16_t* Code;
        };
        static constexpr TGeneral generals[] = {
            {u"PetN_S", u"Kla"}, {u"PetN_O", u"Bio"}, {u"Min_", u"Min"}, {u"Fossil_", u"Fo"}};
        QString general = u"UE"_s;
        for (const TGeneral& g : generals) {
            if (CodeHasTypeName(node, FDictionary, QString::fromUtf16(g.Type))) {
                general = QString::fromUtf16(g.Code);
                break;
            }
        }
        const QString own = node->Text();
        node->SetText(general);
        nodes->AddChild(NewFirstBracket(node), own);
    }
    FTree->ForgetResolutions();
}

void TSEP3TreeConverter::MakeSublayers(double aOK, double aUK)
{
    for (qsizetype i = 0; i < FSubLayers.Count(); ++i) {
        TSubSchicht& sublayer = *FSubLayers.At(i);
        FErrList.clear();
        FActList.clear();
        FKlarList.clear();
        sublayer.SetOriginal(sublayer.Schicht());
        FDictionary = sublayer.SrcFieldDictionary();

        if (sublayer.HasTree()) {
            Node* copied = nullptr;
            sublayer.GetTreeAndNode(*FTree, copied);
            FTree->DefDict = FDictionary;
            FTree->OK = aOK;
            FTree->UK = aUK;
            // The copied code is the sub-layer's root; its attributes are the entries.
            Node* outer = copied->ParentNode();
            copied->SetText(QString(QChar(TBorlexTreeSEP3::RootChar)));
            copied->MoveTo(nullptr, 1);
            if (outer)
                outer->Delete();
            if (Node* first = copied->GetFirstChild(); TBorlexTreeSEP3::NodeIsAttributChar(first)) {
                first->SetText(QString(QChar(TBorlexTreeSEP3::EnumerationChar)));
                if (Node* inner = first->GetFirstChild();
                    TBorlexTreeSEP3::NodeIsEnumeration(inner) && inner == first->GetLastChild()) {
                    inner->MoveTo(first, 2);
                    first->Delete();
                }
            }
            sublayer.SetOriginal(TreeToText());
            FTree->ChangeToSublayer();
        } else {
            FTree->ClearNodes();
            FTree->CreateTreeSEP3(FDictionary, ProtectQuotedText(sublayer.Schicht()), aOK, aUK, true);
        }
        FTree->ForgetResolutions();
        if (sublayer.Original() == QString(QChar(TBorlexTreeSEP3::AttributeChar)) ||
            sublayer.Original() == QString(QChar(TBorlexTreeSEP3::BlankChar)))
            sublayer.SetOriginal(QString());
        UnprotectQuotedText();
        ApplyPlainTextRules();

        // A depth range or depth in front is the sub-layer's range.
        Node* root = FTree->Items()->GetFirstNode();
        Node* node = root ? root->GetNext() : nullptr;
        while (node && IsStructure(node))
            node = node->GetNext();
        if (node) {
            Node* parent = node->ParentNode();
            Node* second = node->GetNextSibling();
            if (TBorlexTreeSEP3::NodeIsTransition(parent) && IsNumberText(WithoutMarks(node->Text())) && second &&
                IsNumberText(WithoutMarks(second->Text()))) {
                sublayer.Errata().append(u"DF:"_s + WithoutMarks(node->Text()));
                sublayer.Errata().append(u"DT:"_s + WithoutMarks(second->Text()));
                Node* next = parent->GetNextSibling();
                parent->Delete();
                if (TBorlexTreeSEP3::NodeIsEnumeration(next) && TBorlexTreeSEP3::NodeIsEnumeration(next->ParentNode())) {
                    Node* enclosing = next->ParentNode();
                    next->MoveTo(enclosing, 2);
                    enclosing->Delete();
                }
                node = next;
            } else if (TBorlexTreeSEP3::NodeIsTransition(parent)) {
                node = parent;
            } else if (IsNumberText(WithoutMarks(node->Text()))) {
                sublayer.Errata().append(u"DF:"_s + WithoutMarks(node->Text()));
                sublayer.Errata().append(u"DT:"_s + WithoutMarks(node->Text()));
                Node* next = TBorlexTreeSEP3::NextAfterSubtree(node);
                node->Delete();
                node = next;
            }
            FTree->ForgetResolutions();
        }
        if (FDictionary == u"S3PETRO"_s) {
            bool mainComponent = false;
            for (Node* n = FTree->Items()->GetFirstNode(); n && !mainComponent; n = n->GetNext())
                mainComponent = !IsStructure(n) && CodeHasType(n, u"29"_s);
            if (!mainComponent)
                BuildSublayerTree(sublayer, node);
        }

        FTree->ChangeInhalt(TreeToText());
        sublayer.SetFehler(CheckAndRepair(sublayer, true));
        if (!FErrList.isEmpty()) {
            sublayer.SetFehlerText(FErrList.join(u"\r\n"_s));
            if (FDictionary == u"S3PETRO"_s)
                sublayer.SetFehlerTyp(u"P-Fehler (SART)"_s);
            else if (FDictionary == u"S3GENES"_s)
                sublayer.SetFehlerTyp(u"G-Fehler (SART)"_s);
            else if (FDictionary == u"S3STRAT"_s)
                sublayer.SetFehlerTyp(u"S-Fehler (SART)"_s);
            else if (FDictionary == u"S3ZUSAT"_s)
                sublayer.SetFehlerTyp(u"Z-Fehler (SART)"_s);
            if (FStatistic) {
                FStatistic->SubSchichtError.append(FErrList);
                if (!FWithInterpretation)
                    ++FStatistic->ErrSubLayerCnt;
            }
        }
        if (sublayer.Fehler() == 0) {
            sublayer.SetSchicht(TreeToText());
            if (FStatistic && !FWithInterpretation)
                ++FStatistic->succSubLayerCnt;
        }
        if (!FActList.isEmpty())
            sublayer.SetActText(FActList.join(u"\r\n"_s));
        if (!FKlarList.isEmpty())
            sublayer.SetKlarText(FKlarList.join(u"\r\n"_s));
    }
}

TWClass_BorlexTreeNode* TSEP3TreeConverter::DepthRangeToSublayer(TWClass_BorlexTreeNode* transition)
{
    Node* first = transition->GetFirstChild();
    Node* second = first ? first->GetNextSibling() : nullptr;
    const auto depthWithin = [this](const Node* n) {
        bool ok = false;
        const double value = n && !n->Text().endsWith(u'%') ? n->Text().toDouble(&ok) : 0.0;
        return ok && FTree->IsDepthInLayerBounds(value);
    };
    if (!depthWithin(first) || !depthWithin(second))
        return nullptr;
    Node* p = transition->ParentNode();
    Node* q = p ? p->ParentNode() : nullptr;
    if (!p || !q)
        return nullptr;
    auto* nodes = transition->OwnerNodes();
    const QString layerCode = u"lg"_s;
    if (TBorlexTreeSEP3::NodeIsAttributChar(p)) {
        // The range of a code that takes depths is its own.
        if (IsStructure(q) || !ClassPrefixOf(q->Text()).isEmpty() || AcceptsAttributeType(q, u"grad"_s) ||
            AcceptsAttributeType(q, u"tiefe"_s) || AcceptsAttributeType(q, u"zahl"_s) || p->Level() < 2)
            return nullptr;
        Node* made = nodes->AddNodeMode(q, layerCode, 2);
        Node* enumeration = NewStructure(p, TBorlexTreeSEP3::EnumerationChar);
        enumeration->MoveTo(p, 4);
        transition->MoveTo(enumeration, 3);
        p->MoveTo(made, 4);
        q->MoveTo(enumeration, 3);
        return made;
    }
    if (!TBorlexTreeSEP3::NodeIsEnumeration(p))
        return nullptr;
    if (!IsRoot(q)) {
        Node* made = nullptr;
        if (TBorlexTreeSEP3::NodeIsEnumeration(q) && IsRoot(q->ParentNode())) {
            made = nodes->AddChild(q, layerCode);
            p->MoveTo(made, 3);
        } else {
            Node* code = p->ParentNode();
            while (code && IsStructure(code) && !IsRoot(code))
                code = code->ParentNode();
            if (!code || IsRoot(code))
                return nullptr;
            made = nodes->AddNodeMode(code, layerCode, 2);
            p->MoveTo(made, 3);
            code->MoveTo(p, 4);
        }
        transition->MoveTo(p, 4);
        return made;
    }
    // In the top-level enumeration the range opens the layer position with what follows it.
    Node* made = nodes->AddNodeMode(transition, layerCode, 2);
    if (Node* bracket = AttributeBracketOf(second)) {
        bracket->MoveTo(made, 4);
        Node* element = bracket->GetFirstChild();
        Node* enumeration = element;
        if (!TBorlexTreeSEP3::NodeIsEnumeration(element)) {
            enumeration = NewStructure(bracket, TBorlexTreeSEP3::EnumerationChar);
            if (element)
                element->MoveTo(enumeration, 3);
        }
        transition->MoveTo(enumeration, 4);
        return made;
    }
    bool limeBefore = false;
    for (Node* before = made->GetPrev(); before && !limeBefore; before = before->GetPrev())
        limeBefore = CodeHasTypeName(before, u"S3KALK"_s, u"Grad_Kalk"_s);
    std::vector<Node*> taken;
    for (Node* sibling = transition->GetNextSibling(); sibling && !IsSublayerBoundary(sibling, limeBefore);
         sibling = sibling->GetNextSibling())
        taken.push_back(sibling);
    Node* enumeration = NewStructure(made, TBorlexTreeSEP3::EnumerationChar);
    transition->MoveTo(enumeration, 3);
    for (Node* entry : taken)
        entry->MoveTo(enumeration, 3);
    return made;
}

TWClass_BorlexTreeNode* TSEP3TreeConverter::DepthToSublayer(TWClass_BorlexTreeNode* number, bool& counts,
                                                            std::vector<TWClass_BorlexTreeNode*>& ranges)
{
    const QString text = number->Text();
    bool ok = false;
    const double value = text.endsWith(u'%') || text.contains(u'°') ? 0.0 : text.toDouble(&ok);
    Node* parent = number->ParentNode();
    if (!ok || !FTree->IsDepthInLayerBounds(value) || TBorlexTreeSEP3::NodeIsTransition(parent))
        return nullptr;
    // The depth of a code that takes depths, or any number that describes its code, stays.
    if (TBorlexTreeSEP3::NodeIsAttributChar(parent) && parent->GetFirstChild() == number &&
        AcceptsAttributeType(parent->ParentNode(), u"tiefe"_s))
        return nullptr;
    Node* ancestor = parent;
    while (ancestor && IsStructure(ancestor))
        ancestor = ancestor->ParentNode();
    if (ancestor && IsAllowedAttribute(number, ancestor))
        return nullptr;
    auto* nodes = number->OwnerNodes();
    counts = true;
    if (Node* child = number->GetFirstChild(); child && !TBorlexTreeSEP3::NodeIsAttributChar(child)) {
        Node* made = nodes->AddNodeMode(number, u"lg"_s, 2);
        number->MoveTo(made, 4);
        return made;
    }
    if (Node* next = TBorlexTreeSEP3::NextAfterSubtree(number); TBorlexTreeSEP3::NodeIsEnumeration(next)) {
        Node* made = nodes->AddNodeMode(number, u"lg"_s, 2);
        next->MoveTo(NewFirstBracket(made), 3);
        number->MoveTo(next, 4);
        counts = false;
        return made;
    }
    // A depth on its own is the range from it to itself.
    Node* range = nodes->AddNodeMode(number, QString(QChar(TBorlexTreeSEP3::TransitionChar)), 2);
    number->MoveTo(range, 3);
    nodes->AddChild(range, text);
    ranges.push_back(range);
    return DepthRangeToSublayer(range);
}
