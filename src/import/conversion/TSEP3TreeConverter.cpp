#include "import/conversion/TSEP3TreeConverter.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "import/conversion/TConversionMessages.h"
#include "import/conversion/TLayerStatistic.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "schema/tables/TW_Record.h"

#include <array>
#include <initializer_list>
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
    for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (IsStructure(node))
            continue;
        const QString before = node->Text();
        if (before.contains(u">!"_s)) {
            node->SetText(QString(before).remove(u">!"_s));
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
    node->SetText(text.mid(prefix.size()));
    const bool result = FTree->CheckTyp(node, type);
    node->SetText(text);
    return result;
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
}

// --- Passes --------------------------------------------------------------------------------------

void TSEP3TreeConverter::CreateTreeSEP1SEP3Prepare(const QString& defDict, const QString& inhalt, double aOK,
                                                   double aUK)
{
    FDictionary = defDict;
    FInput = inhalt;
    FSplitter.SetUseBrackets(FDictionary != u"S3STRAT"_s);
    FSplitter.SetText(FInput);
    if (FDictionary == u"S3PETRO"_s) {
        if (FOptions && FOptions->MainRockCorrection() && FSplitter.CheckMainRock(FActList))
            FInput = FSplitter.GetText();
        if (FSplitter.CheckUebergang(FActList))
            FInput = FSplitter.GetText();
    }
    FInput = ReplacePhrases(FInput);
    FInput = ProtectQuotedText(FInput);
    FInput = ApplyExactRules(FInput);
    FInput = NormaliseLayerText(FInput);
    FSplitter.SetText(FInput);

    ResetLayer();
    BuildTree(FInput, aOK, aUK);
    if (FInput.contains(u"S:"_s))
        MergeStratSuffixes();
    RenameLegacyCodes();
    UnprotectQuotedText();
    if (FDictionary == u"S3PETRO"_s) {
        int32_t mainRocks = 0;
        for (TWClass_BorlexTreeNode* node = FTree->Items()->GetFirstNode(); node; node = node->GetNext()) {
            if (!IsStructure(node) && CodeHasType(node, u"29"_s))
                ++mainRocks;
        }
        if (FStatistic)
            FStatistic->PethHCount = mainRocks;
        ApplyTopsoilRule();
    }
    TransformCodes();
    ApplyPlainTextRules();
    ExtractForeignEntries(FHauptschicht);
    FHauptschicht.SetSchicht(TreeToText());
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

TWClass_Dictionary* LoadedDictionary(const QString& descriptor)
{
    return dynamic_cast<TWClass_Dictionary*>(IBorlexDictionaryRegistration::Current().GetDictionaryByDescriptor(descriptor));
}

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
    const bool errata = !FOptions || FOptions->ExtractErrata();
    auto prefixed = [&](std::initializer_list<const char16_t*> prefixes, bool topLevel, bool errataOption) {
        if (errataOption && !errata)
            return;
        for (const char16_t* prefix : prefixes)
            ExtractPrefixedEntries(QString::fromUtf16(prefix), layer, topLevel);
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
    auto isTyped = [&](Node* node) {
        TSEP3_NodeCodeInfo info;
        if (!node || IsStructure(node) || !FTree->GetNodeCodeInfo(node, info))
            return false;
        bool typed = false;
        for (const char16_t* type : target->Types)
            typed = typed || (type && dictionary->TYPES_CodeHasTypeNameInList(info.TheCode, QString::fromUtf16(type), 0));
        return typed && (anyPlace || !current || !current->SEARCH_CODEExists(info.TheCode));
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
            TSEP3_NodeCodeInfo ownerInfo;
            if (owner && parent->GetFirstChild() == node && !IsStructure(owner) &&
                FTree->GetNodeCodeInfo(owner, ownerInfo) && dictionary->SEARCH_CODEExists(ownerInfo.TheCode)) {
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
