/*
 * Turns a coded layer text into a tree and derives translations, component shares, delimiter kinds
 * and code matches from it. CreateTree takes the SEP3 or the KA4 route, and both end in
 * CreateTreeSEP3, which marks the delimiters, lets SplitIteratively cut the text and has
 * Restructure hang attributes under their codes. GetNodeCodeInfo then looks a node's text up in
 * its dictionary, and Resolved caches the outcome by node pointer. That cache has to be forgotten
 * when nodes are freed, moved or renamed after use. Translation walks the nodes alongside
 * OriExpression, which supplies the characters between the codes.
 */
#include "dictionaries/sep3/TBorlexTreeSEP3.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodeTypes.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/model/TW_DictionaryTree.h"
#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTypeParam.h"
#include "dictionaries/model/TW_DictionaryTypeParams.h"
#include "dictionaries/sep3/TSEP3_NodeCodeInfo.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_FormatSettings.h"
#include "logdata/TWBO_GAnteile.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TBorlexTreeSEP3, TBorlex_FormelTree)

namespace TBorlexTreeSEP3Detail {

// Characters that keep a delimiter of the text out of the splitting; restored in the node texts.
constexpr char16_t ProtectedOpen = 0x00C5;
constexpr char16_t ProtectedClose = 0x00C6;
constexpr char16_t ProtectedMinus = 0x00C7;
constexpr char16_t ProtectedComma = 0x00C8;
// The KA4 preparation protects further characters of its own.
constexpr char16_t KA4ProtectedMinus = 0x00C9;
// Restructure leaves these characters alone. CreateTreeKA4 turns them back in the nodes through
// UndoKA4Protection once the tree stands, and TranslateText does the same for OriExpression. The
// comma has no KA4 character of its own, so Restructure already restores it.
constexpr char16_t KA4ProtectedOpen = 0x00CB;
constexpr char16_t KA4ProtectedClose = 0x00CC;

// These numbers index FOpName, and the splitter reports the operator it found as the same index.
constexpr int OpTransition = 2;
constexpr int OpAttribute = 3;
constexpr int OpEnumeration = 12;
constexpr int OpNot = 13;

bool TextIs(const TWClass_BorlexTreeNode* node, char16_t marker)
{
    const QString text = node->Text();
    return text.size() == 1 && text[0] == marker;
}

QString Marker(char16_t c)
{
    return QString(QChar(c));
}

// Digits with at most one "." and at least one digit.
bool IsPlainNumber(const QString& text)
{
    bool digit = false;
    bool point = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            // A second point falls through to the rejection: "1.5" passes, "1.2.5" does not, and
            // "." fails for want of a digit.
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

QString UndoKA4Protection(QString text)
{
    text.replace(QChar(ProtectedComma), u',')
        .replace(QChar(KA4ProtectedMinus), u'-')
        .replace(QChar(KA4ProtectedOpen), u'(')
        .replace(QChar(KA4ProtectedClose), u')');
    return text;
}

// Removes the brackets around a bracketed transition of two codes, such as (fs-ms), where the
// translation would otherwise show them: at the very start of the text, or after an opening
// bracket; every occurrence of the same group alike (codes differ by case: fS is not fs).
QString RemoveTransitionBrackets(QString text)
{
    // Both halves must begin with a letter or one of * + ^ and the quotation mark, and may go on
    // with digits. So (fs2-ms3) is a group, while (2-3) and the threefold (fs-ms-gs) are not.
    static const QRegularExpression group(
        uR"(\(([\p{L}*+^"][\p{L}\p{N}*+^"]*-[\p{L}*+^"][\p{L}\p{N}*+^"]*)\))"_s);
    QStringList seen;
    qsizetype from = 0;
    for (;;) {
        const QRegularExpressionMatch match = group.match(text, from);
        if (!match.hasMatch())
            break;
        const QString inner = match.captured(1);
        from = match.capturedEnd(0);
        // A group is handled once. In "fS((fs-ms))" the first pass leaves "fS(fs-ms)"; the new
        // start finds the same group again, and without this test the remaining brackets would be
        // looked at a second time.
        if (seen.contains(inner))
            continue;
        seen.append(inner);
        const QString bracketed = u'(' + inner + u')';
        const qsizetype first = text.indexOf(bracketed);
        // The first occurrence decides for the whole text. "fS(fs-ms)" keeps its brackets, as no
        // "(" comes before the group; "fS((fs-ms),gs)" becomes "fS(fs-ms,gs)".
        if (first != 0 && !text.left(first).contains(u'('))
            continue;
        qsizetype at = 0;
        while ((at = text.indexOf(bracketed, at)) >= 0) {
            // The closing bracket goes first, so that the index of the opening one still holds.
            // Afterwards the inner text begins at the old position, and the search goes on behind
            // it.
            text.remove(at + bracketed.size() - 1, 1);
            text.remove(at, 1);
            at += inner.size();
        }
        // The removals have shifted the text, so the old end of the match no longer fits and the
        // scan starts at the front again. It still ends, because a restart needs a group that was
        // not yet in seen.
        from = 0;
    }
    return text;
}

// The dictionary whose type parameter of the option gives a number or a colour its code types.
void TakeTypesOfOption(const TWClass_Dictionary& dictionary, uint32_t typeOption, TSEP3_NodeCodeInfo& info)
{
    // A number or a colour is no entry of the dictionary, so its types are written into the code
    // object that info holds. The id goes into types, transitions and attributes alike, and the
    // first type parameter with the option decides.
    TWClass_DictionaryCodeTypes* types = info.DictCode->CodeTypes();
    const TWClass_DictionaryTypeParams* params = dictionary.TypeParams();
    for (qsizetype i = 0; i < params->Count(); ++i) {
        const TWClass_DictionaryTypeParam* param = params->TypeParam(i);
        if (!param || param->TypeOption() != typeOption)
            continue;
        types->Types()->AddNotExistingID(param->TypeID());
        types->Transitions()->AddNotExistingID(param->TypeID());
        types->Attributes()->AddNotExistingID(param->TypeID());
        break;
    }
    // CodeFound is set even if no type parameter has the option; TypOK then tells that the types
    // have stayed empty.
    info.CodeFound = true;
    info.TypOK = types->Types()->Count() > 0;
}

} // namespace TBorlexTreeSEP3Detail

using namespace TBorlexTreeSEP3Detail;

// --- Set-up -----------------------------------------------------------------------------------

TBorlexTreeSEP3::~TBorlexTreeSEP3()
{
    // The nodes go through ClearNodes, so a deeply nested tree is taken down without recursion.
    ClearNodes();
}

void TBorlexTreeSEP3::InitRuntimeFields()
{
    TBorlex_FormelTree::InitRuntimeFields();
    // The notation knows operators only.
    FFunctions.clear();
    BorlexType = BorlexFormulaType::Empty;
    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
}

void TBorlexTreeSEP3::SetOpNames()
{
    // The slots from 1 to OperatorCount first get "~"; the three after the loop then get the marks
    // that CreateTreeSEP3 writes into the text. The marks in both places have to agree, or the
    // splitter finds no operator.
    for (int op = 1; op <= OperatorCount; ++op)
        FOpName[op] = u"~"_s;
    FOpName[0].clear();
    FOpName[OpTransition] = Marker(TransitionChar);
    FOpName[OpAttribute] = Marker(AttributeBracketChar);
    FOpName[OpEnumeration] = Marker(EnumerationChar);
}

bool TBorlexTreeSEP3::WithinInputLimits(const QString& text, bool& tooLong)
{
    // tooLong tells the two refusals apart: it is true for an overlong text and false for one that
    // is nested too deeply.
    tooLong = text.size() > MaxInputLength;
    if (tooLong)
        return false;
    int depth = 0;
    for (QChar c : text) {
        if (c == u'(') {
            // Exactly MaxBracketLevels open brackets still pass. A closing bracket with none open
            // is ignored instead of counted below zero, so ")))(((" reaches a depth of 3.
            if (++depth > MaxBracketLevels)
                return false;
        } else if (c == u')' && depth > 0) {
            --depth;
        }
    }
    return true;
}

void TBorlexTreeSEP3::ClearNodes()
{
    // Both maps are keyed by node pointers and are emptied before the nodes go. A later node could
    // get the address of a freed one and would then find its answer.
    ForgetResolutions();
    FDelimiterInfo.clear();
    // From the last node of the depth-first order backwards every node is a leaf and the last child
    // of its parent when it goes, so no freeing recurses; nothing is renumbered, since all go.
    const std::vector<TWClass_BorlexTreeNode*> nodes = AllNodes();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TWClass_BorlexTreeNodes* owner = (*it)->OwnerNodes();
        if (owner && owner->Count() > 0 && owner->At(owner->Count() - 1) == *it)
            owner->AtFree(owner->Count() - 1);
        else
            (*it)->Delete();
    }
}

std::vector<TWClass_BorlexTreeNode*> TBorlexTreeSEP3::AllNodes() const
{
    // A snapshot of the depth-first order, which lets callers move or free nodes while they walk
    // it. The pointers are not kept up to date, so a freed node must not be read again from the
    // list.
    std::vector<TWClass_BorlexTreeNode*> nodes;
    const TWClass_BorlexTreeNodes* items = Items();
    for (TWClass_BorlexTreeNode* node = items ? items->GetFirstNode() : nullptr; node; node = node->GetNext())
        nodes.push_back(node);
    return nodes;
}

void TBorlexTreeSEP3::ForgetResolutions()
{
    FResolved.clear();
}

// --- Building ---------------------------------------------------------------------------------

void TBorlexTreeSEP3::CreateTree(const QString& dictionaryDesc, const QString& inhalt, double aOK, double aUK,
                                 bool aIsSubLayer, int teilStringIndex)
{
    // The current registration answers if it is of this class; otherwise the loaded dictionary is
    // asked directly. A descriptor that is not found there goes the SEP3 way, where the missing
    // dictionary ends the building.
    const auto* registration =
        dynamic_cast<const TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current());
    bool ka4 = false;
    if (registration) {
        ka4 = registration->IsKA4Dictionary(dictionaryDesc);
    } else if (const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(dictionaryDesc)) {
        ka4 = dictionary->Description()->IsKA4();
    }
    if (ka4)
        CreateTreeKA4(dictionaryDesc, inhalt, aOK, aUK, aIsSubLayer, teilStringIndex);
    else
        CreateTreeSEP3(dictionaryDesc, inhalt, aOK, aUK, aIsSubLayer);
}

void TBorlexTreeSEP3::CreateTreeSEP3(const QString& defDict, const QString& inhalt, double aOK, double aUK,
                                     bool aIsSubLayer)
{
    // A tree of an earlier text never answers for this one.
    ClearNodes();
    // The type stays Empty on the early return below. CreateTreeKA4 and Translate read from it
    // that no tree was built.
    BorlexType = BorlexFormulaType::Empty;
    const QString trimmed = inhalt.trimmed();
    // This is set before the checks and keeps the delimiters as they came in. On the KA4 route it
    // holds the converted text, not the one the user wrote.
    OriExpression = trimmed;
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(defDict);
    bool tooLong = false;
    if (trimmed.isEmpty() || !dictionary || !WithinInputLimits(trimmed, tooLong))
        return;
    DefDict = defDict;
    BorlexType = BorlexFormulaType::SEP3Syntax;
    OK = aOK;
    UK = aUK;
    IsSubLayer = aIsSubLayer;

    // Only characters that the dictionary lists as delimiters may split. The others are swapped
    // for a protected character, which the splitter passes over and Restructure turns back.
    const QString& delimiters = dictionary->Description()->Dic_CutChar();
    // A listed "+" is read as a transition: "fS+mS" is split like "fS-mS". OriExpression keeps the
    // "+", so translation and delimiter info can still tell the two apart.
    const bool plusIsTransition = delimiters.contains(u'+');
    QString prepared;
    prepared.reserve(trimmed.size() + 16);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        QChar c = trimmed[i];
        if (c == u'+' && plusIsTransition)
            c = u'-';
        switch (c.unicode()) {
        case u' ':
            // A blank inside a code gets a mark and stays part of the node text. Whoever looks for
            // a node in the original text has to turn the mark back into a blank first.
            prepared += QChar(BlankChar);
            break;
        case u'(':
            if (delimiters.contains(u'(')) {
                // The bracket becomes an operator followed by the bracket itself, so "fS(gs)"
                // reads as "fS", the mark and "(gs)", and the splitter gets a left and a right
                // side.
                prepared += QChar(AttributeBracketChar);
                prepared += u'(';
                // For "()" a blank mark is put in as the content, which gives the attribute
                // operator something on its right side.
                if (i + 1 < trimmed.size() && trimmed[i + 1] == u')')
                    prepared += QChar(BlankChar);
            } else {
                prepared += QChar(ProtectedOpen);
            }
            break;
        case u')':
            prepared += delimiters.contains(u')') ? c : QChar(ProtectedClose);
            break;
        case u',':
            prepared += delimiters.contains(u',') ? QChar(EnumerationChar) : QChar(ProtectedComma);
            break;
        case u'-':
            prepared += delimiters.contains(u'-') ? c : QChar(ProtectedMinus);
            break;
        default:
            prepared += c;
            break;
        }
    }
    while (!prepared.isEmpty() && prepared.back().unicode() <= u' ')
        prepared.chop(1);
    SplitIteratively(prepared);
    Restructure();
}

void TBorlexTreeSEP3::SplitIteratively(const QString& prepared)
{
    using TRange = TFormulaSplitter::TRange;
    // The text is read once; every node then finds its split in its part of it. A node that does
    // not split keeps its part as its text.
    const TFormulaSplitter splitter(prepared, SplitCandidates());
    const TRange root = splitter.Strip(splitter.Whole());
    if (root.IsEmpty())
        return;
    TWClass_BorlexTreeNodes* items = Items();
    // A work list takes the place of recursion, so the depth of the text does not weigh on the
    // call stack. A node is made with an empty text and gets its own when its range is taken up.
    std::vector<std::pair<TWClass_BorlexTreeNode*, TRange>> work{{items->AddChild(nullptr, QString()), root}};
    while (!work.empty()) {
        // Node and range are copied out, because pop_back ends the life of the entry they come
        // from.
        const auto [node, range] = work.back();
        work.pop_back();
        const TFormulaSplitter::TSplit split = splitter.Split(range);
        if (split.Kind != TFormulaSplitter::TKind::Operator) {
            node->SetText(splitter.TextOf(range));
            continue;
        }
        const TRange left = splitter.Strip({range.Start, split.Start});
        // A NOT with something on its left is no operator in this notation, so the whole range
        // stays one text.
        if (split.Index == OpNot && !left.IsEmpty()) {
            node->SetText(splitter.TextOf(range));
            continue;
        }
        node->SetText(FOpName[split.Index]);
        // A transition may lack its left side, as in "-fS", and then has a single child. Other
        // binary operators keep an empty left child; Restructure looks for just that child under
        // attribute brackets.
        const bool unary = split.Index == OpNot || (split.Index == OpTransition && left.IsEmpty());
        if (!unary)
            work.emplace_back(items->AddChild(node, QString()), left);
        // The left child was added before, so the children stand in text order. That the right
        // range is worked on first, being last in the list, does not change this.
        work.emplace_back(items->AddChild(node, QString()),
                          splitter.Strip({split.Start + split.Length, range.End}));
    }
}

void TBorlexTreeSEP3::FlattenChildren(const QString& marker)
{
    // A chain of nested nodes of the kind (a long enumeration splits into one per delimiter) is
    // flattened into its topmost node: each item moves once, straight to it, and the emptied inner
    // nodes are freed from the deepest up. Moving the items level by level would cost the depth of
    // the chain for every item on every level.
    std::vector<TWClass_BorlexTreeNode*> heads;
    // A head is a node of the kind whose parent is of another kind. The heads are gathered before
    // anything moves, and since inner nodes are never heads, freeing those leaves this list
    // intact.
    for (TWClass_BorlexTreeNode* node : AllNodes()) {
        const TWClass_BorlexTreeNode* parent = node->ParentNode();
        if (node->Text() == marker && !(parent && parent->Text() == marker))
            heads.push_back(node);
    }
    for (TWClass_BorlexTreeNode* head : heads) {
        std::vector<TWClass_BorlexTreeNode*> items;
        std::vector<TWClass_BorlexTreeNode*> inner;
        // The chain in text order: a stack of the next child to visit on every chain level.
        std::vector<TWClass_BorlexTreeNode*> next{head->GetFirstChild()};
        while (!next.empty()) {
            TWClass_BorlexTreeNode* child = next.back();
            if (!child) {
                next.pop_back();
                continue;
            }
            // The level moves on to the next sibling before a deeper level is pushed, so after the
            // descent the walk resumes behind this child.
            next.back() = child->GetNextSibling();
            if (child->Text() == marker) {
                inner.push_back(child);
                next.push_back(child->GetFirstChild());
            } else {
                items.push_back(child);
            }
        }
        if (inner.empty())
            continue;
        // The direct items move along with the nested ones, which keeps the order of the text.
        // Whichever way "a,b,c" was nested, the head ends with a, b and c.
        head->AppendChildren(items);
        // inner holds a parent before its children, so from the back a nested node goes before the
        // one that holds it.
        for (auto it = inner.rbegin(); it != inner.rend(); ++it)
            (*it)->Delete();
    }
}

void TBorlexTreeSEP3::Restructure()
{
    TWClass_BorlexTreeNodes* items = Items();
    // The first node is taken before the root is added; a null here still means that the splitting
    // made no node. Even then the tree gets its root.
    TWClass_BorlexTreeNode* top = items->GetFirstNode();
    TWClass_BorlexTreeNode* root = items->AddChild(nullptr, Marker(RootChar));
    if (top)
        top->MoveTo(root, 3);

    FlattenChildren(Marker(EnumerationChar));
    FlattenChildren(Marker(TransitionChar));

    const QString bracket = Marker(AttributeBracketChar);
    // An attribute bracket with nothing before it stands for its content, except directly inside
    // another bracket: there the empty node stays and shows the doubled bracket.
    std::vector<TWClass_BorlexTreeNode*> emptyFirsts;
    for (TWClass_BorlexTreeNode* node : AllNodes()) {
        // Brackets with a single child are no case for this pass; they are dissolved further down.
        if (node->Text() != bracket || node->Items()->Count() < 2)
            continue;
        TWClass_BorlexTreeNode* first = node->GetFirstChild();
        const TWClass_BorlexTreeNode* parent = node->ParentNode();
        const bool insideBracket = parent && parent->Text() == bracket && parent->GetFirstChild() != node;
        // For "(gs)" the empty node before the bracket goes and gs stands alone. In "fS((gs))" the
        // inner bracket is the right child of the outer one, so its empty node stays.
        if (first->Text().isEmpty() && !first->HasChildren() && !insideBracket)
            emptyFirsts.push_back(first);
    }
    // The nodes go after the walk, since the test for an enclosing bracket reads parents and first
    // children that have to be unchanged.
    for (TWClass_BorlexTreeNode* first : emptyFirsts)
        first->Delete();
    {
        const std::vector<TWClass_BorlexTreeNode*> nodes = AllNodes();
        // Going backwards dissolves an inner bracket before the outer one. Only the bracket at
        // hand is freed and its child moves up into its place, so the rest of the snapshot stays
        // valid.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            TWClass_BorlexTreeNode* node = *it;
            if (node->Text() == bracket && node->Items()->Count() == 1) {
                node->GetFirstChild()->MoveTo(node, 2);
                node->Delete();
            }
        }
    }
    // A bracket with the attributed code and its attributes: the code takes an attribute group.
    for (TWClass_BorlexTreeNode* node = items->GetFirstNode(); node;) {
        // A bracket over fS and gs becomes fS with a group below it that holds gs. The walk goes
        // on from the attributed code, as the bracket is freed, and repeats the test because that
        // code may be a bracket itself.
        while (node->Text() == bracket && node->Items()->Count() >= 2) {
            TWClass_BorlexTreeNode* first = node->GetFirstChild();
            first->MoveTo(node, 2);
            TWClass_BorlexTreeNode* group = items->AddChild(first, Marker(AttributeChar));
            // Moving a child away brings up the next first child, so the loop ends with an empty
            // bracket, which can then be freed without losing attributes.
            while (TWClass_BorlexTreeNode* rest = node->GetFirstChild())
                rest->MoveTo(group, 3);
            node->Delete();
            node = first;
        }
        node = node->GetNext();
    }
    // The literal characters return only now: before the splitting they would have been taken for
    // delimiters.
    for (TWClass_BorlexTreeNode* node : AllNodes()) {
        QString text = node->Text();
        bool changed = false;
        for (QChar& c : text) {
            switch (c.unicode()) {
            case ProtectedOpen:
                c = u'(';
                changed = true;
                break;
            case ProtectedClose:
                c = u')';
                changed = true;
                break;
            case ProtectedMinus:
                c = u'-';
                changed = true;
                break;
            case ProtectedComma:
                c = u',';
                changed = true;
                break;
            default:
                break;
            }
        }
        if (changed)
            node->SetText(text);
    }
}

void TBorlexTreeSEP3::CreateTreeKA4(const QString& defDict, const QString& inhalt, double aOK, double aUK,
                                    bool aIsSubLayer, int teilStringIndex)
{
    // The comparisons below are exact, so the descriptor is brought to capitals once.
    const QString d = defDict.toUpper();
    QString text = inhalt;
    const auto protect = [&text](QChar c, char16_t by) { text.replace(c, QChar(by)); };
    const bool labelled = d == u"KABBODSO" || d == u"KABHYDRR" || d == u"KABHYDRO" || d == u"KABKALK" ||
                          d == u"KABHUMUS" || d == u"KABFEUCH" || d == u"KABWURZL";
    if (labelled) {
        for (const QString& label : {u"dsm:"_s, u"lag:"_s, u"bae:"_s, u"sf:"_s}) {
            qsizetype at = 0;
            while ((at = text.indexOf(label, at)) >= 0) {
                // The text from the colon to the next bracket is dropped: "dsm: x(gs)" becomes
                // "dsm(gs)". Without a bracket the rest goes, so "lag:3" becomes "lag". With the
                // colon gone the same label is not found again.
                const qsizetype colon = at + label.size() - 1;
                const qsizetype open = text.indexOf(u'(', colon);
                text.remove(colon, (open < 0 ? text.size() : open) - colon);
                at = colon;
            }
        }
        if (d == u"KABHYDRR" || d == u"KABHYDRO")
            text.replace(u';', u',');
    } else if (d == u"KABVEGET") {
        // The written "-" has to be protected before "+" takes over its sign. In the other order
        // both would end as the same character, and "a-b+c" could no longer be split at the "+"
        // alone.
        protect(u'-', KA4ProtectedMinus);
        text.replace(u'+', u'-');
    } else if (d == u"KABBOTYP") {
        protect(u',', ProtectedComma);
        // The double slash enumerates and goes first, as the loop below would read it as two
        // single ones.
        text.replace(u"//"_s, u","_s);
        qsizetype covers = 0;
        // A single slash opens a bracket that is closed at the end of the text, so what follows is
        // nested: "a/b/c" becomes "a(b(c))" and "a//b/c" becomes "a,b(c)".
        for (QChar& c : text) {
            if (c == u'/' || c == u'\\') {
                c = u'(';
                ++covers;
            }
        }
        text += QString(covers, u')');
    } else if (d == u"KABBOSUB") {
        // The written delimiters are all literal here and the slashes enumerate: "a/b\c" becomes
        // "a,b,c". The double slash is replaced first, so that it yields one comma and not two.
        protect(u'-', KA4ProtectedMinus);
        protect(u',', ProtectedComma);
        protect(u'(', KA4ProtectedOpen);
        protect(u')', KA4ProtectedClose);
        text.replace(u"//"_s, u","_s).replace(u'/', u',').replace(u'\\', u',');
    } else if (d == u"KABHORIZ") {
        // Written commas are protected first, so that those made from "+" can be told from them.
        protect(u',', ProtectedComma);
        text.replace(u'+', u',');
    } else if (d == u"KABSFEUC") {
        // Here "/" is the transition, so "-" and "," are protected before it is replaced.
        protect(u',', ProtectedComma);
        protect(u'-', KA4ProtectedMinus);
        text.replace(u'/', u'-');
    }
    // The dictionary's own delimiters still apply: a comma or minus put in above splits only if
    // the dictionary lists it.
    CreateTreeSEP3(defDict, text, aOK, aUK, aIsSubLayer);
    if (BorlexType != BorlexFormulaType::SEP3Syntax)
        return;

    // The bracket test reads the converted text, in which labels have already lost what stood
    // behind their colon. Part 0 of the two KABHYDR dictionaries keeps its order if no bracket is
    // left.
    if (labelled && !((d == u"KABHYDRO" || d == u"KABHYDRR") && teilStringIndex == 0 && !text.contains(u'(')))
        InvertAttributes();
    // The protected characters of the preparation stand for themselves again.
    for (TWClass_BorlexTreeNode* node : AllNodes()) {
        const QString nodeText = node->Text();
        const QString restored = UndoKA4Protection(nodeText);
        if (restored != nodeText)
            node->SetText(restored);
    }
}

void TBorlexTreeSEP3::InvertAttributes()
{
    const QString group = Marker(AttributeChar);
    const QString visited = Marker(VisitedAttributeChar);
    // A round turns one group over and searches again from the front, because the moves change the
    // order of the nodes. The group is marked as visited and is not found again, so there is one
    // round per group.
    for (;;) {
        TWClass_BorlexTreeNode* found = nullptr;
        for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node && !found; node = node->GetNext()) {
            const TWClass_BorlexTreeNode* parent = node->ParentNode();
            if (parent && parent->Text() == group)
                found = node;
        }
        if (!found)
            break;
        // B described by A: the code in brackets takes the place of the attributed code.
        TWClass_BorlexTreeNode* attributeGroup = found->ParentNode();
        TWClass_BorlexTreeNode* attributed = attributeGroup->ParentNode();
        attributeGroup->SetText(visited);
        // A with a group holding B becomes B with a group holding A. Nested groups turn over
        // completely: "A(B(C))" is first B over C and A, then C over B over A, as written
        // "C(B(A))".
        found->MoveTo(attributed, 2);
        attributeGroup->MoveTo(found, 3);
        attributed->MoveTo(attributeGroup, 3);
    }
    for (TWClass_BorlexTreeNode* node : AllNodes()) {
        if (node->Text() == visited)
            node->SetText(group);
    }
    // Whether a node lies inside an attribute has changed, and the errors noted in a resolution
    // depend on that.
    ForgetResolutions();
}

// --- Resolution -------------------------------------------------------------------------------

QString TBorlexTreeSEP3::GetDicDesc(const QString& code, bool& hasSZ) const
{
    hasSZ = false;
    // A capital letter and a colon name another dictionary: "P:x" leads to S3PETRO. With other
    // letters the colon stays part of the code and DefDict answers. hasSZ tells the caller to cut
    // off the two characters.
    if (code.size() >= 2 && code[1] == u':') {
        const char16_t* descriptor = nullptr;
        switch (code[0].unicode()) {
        case u'S':
            descriptor = u"S3STRAT";
            break;
        case u'P':
            descriptor = u"S3PETRO";
            break;
        case u'G':
            descriptor = u"S3GENES";
            break;
        case u'F':
            descriptor = u"S3FARBE";
            break;
        case u'Z':
            descriptor = u"S3ZUSAT";
            break;
        case u'R':
            descriptor = u"S3BOGRP";
            break;
        default:
            break;
        }
        if (descriptor) {
            hasSZ = true;
            return QString::fromUtf16(descriptor);
        }
    }
    return DefDict;
}

bool TBorlexTreeSEP3::IsStructureText(const QString& text)
{
    // An empty node counts as structure, so it is not looked up as a code and gets no error.
    if (text.isEmpty())
        return true;
    if (text.size() != 1)
        return false;
    switch (text[0].unicode()) {
    case EnumerationChar:
    case TransitionChar:
    case AttributeChar:
    case RootChar:
    case VisitedTransitionChar:
    case VisitedAttributeChar:
        return true;
    default:
        return false;
    }
}

bool TBorlexTreeSEP3::GetNodeCodeInfo(TWClass_BorlexTreeNode* node, TSEP3_NodeCodeInfo& info)
{
    return GetNodeCodeInfo(node, 0, TWB_WhatText::SEP, info);
}

bool TBorlexTreeSEP3::GetNodeCodeInfo(TWClass_BorlexTreeNode* node, uint8_t translateTRC,
                                      TWB_WhatText translateTXWhat, TSEP3_NodeCodeInfo& info)
{
    // A return of false means that the node stands for no code. A code that cannot be resolved
    // still gives true, and info.Err then holds the reason.
    info.Reset();
    if (!node)
        return false;
    const QString text = node->Text();
    if (IsStructureText(text))
        return false;
    // The first error stays, so the order of the checks below is also their rank.
    const auto setErr = [&info](int32_t err) {
        if (info.Err == 0)
            info.Err = err;
    };
    info.Node = node;
    QString code = text;
    info.DicDesc = GetDicDesc(code, info.HasSZ);
    if (info.HasSZ) {
        // The code without its prefix is what the dictionary knows. If nothing is left, as with
        // "P:", error 4016 is noted and no dictionary is asked.
        code.remove(0, 2);
        if (code.isEmpty()) {
            info.TheCode = code;
            setErr(4016);
            return true;
        }
    }
    info.TheCode = code;
    const TWClass_Dictionary* dictionary =
        TWClass_Dictionary::FindLoaded(info.AlterDict.isEmpty() ? info.DicDesc : info.AlterDict);
    if (!dictionary) {
        setErr(1861);
        return true;
    }
    const TWClass_DictionaryDescription* description = dictionary->Description();
    const bool inAttribute = IsAttribut(node);
    // A language of 0 leaves the choice to the dictionary.
    const int32_t language = translateTRC != 0 ? translateTRC : dictionary->GetLanguageID();
    const bool longOutput = translateTXWhat != TWB_WhatText::DIN;

    bool munsellAttempt = false;
    if (Ext_SameTextAZ(dictionary->Descriptor(), u"S3FARBE"_s)) {
        bool wellFormed = false;
        // A well-formed Munsell notation is no code of S3FARBE and is taken as it stands, with its
        // types from option 6. A malformed one goes on to the code search; if that fails too, the
        // flag selects error 4037 instead of 1857.
        munsellAttempt = Ext_MunsellNotation(code, wellFormed);
        if (munsellAttempt && wellFormed) {
            if (!inAttribute)
                setErr(4040);
            TakeTypesOfOption(*dictionary, 6, info);
            info.Klar = code;
            info.CodeLong = code;
            info.TheType = TSEP3_CodeType::sct_Munsell;
            return true;
        }
    }

    // The mark is the last character and has to go before the digit can be seen. With a dictionary
    // that splits quantifiers, "fS4?" gives the mark "?", the quantifier 4 and the code "fS".
    if (code.endsWith(u'?') || code.endsWith(u'!') || code.endsWith(u'%')) {
        info.FZ = code.back();
        code.chop(1);
    }
    // A code that the dictionary itself lists with its digit keeps it; otherwise the digit would
    // be read as a quantifier and the code would be missed.
    if (description->UseExtIntCodes() && !dictionary->SEARCH_CodeInExtIntCodes(code))
        info.Zahl = Ext_SplitTrailingDigit(code, 1, 5);
    info.TheCode = code;

    const TWClass_DictionaryCode* found = nullptr;
    QString codeText;
    if (description->AllowConcatCode()) {
        // Here a trailing "=" asks for the adjectival form. The code is first searched as a whole
        // without it and is cut into parts only if that finds nothing.
        QString stripped = code;
        bool adjectival = false;
        while (stripped.endsWith(u'=')) {
            stripped.chop(1);
            adjectival = true;
        }
        QString fz(info.FZ);
        found = dictionary->SEARCH_CODEExt(stripped, fz, &info.Restriction);
        if (found) {
            codeText = found->TranslationLong(translateTRC, true);
            if (adjectival)
                codeText = TWClass_Dictionary::TranslateAdjectival(codeText, language);
        } else {
            const std::vector<TWClass_Dictionary::TConcatPart> parts =
                dictionary->SEARCH_SplitConcatCode(code, true);
            // One unknown part leaves the whole code unresolved. The test for an empty list is
            // needed because all_of is true for it and front() would then have no element.
            const bool allFound =
                !parts.empty() && std::all_of(parts.begin(), parts.end(),
                                              [](const auto& part) { return part.Code != nullptr; });
            if (allFound) {
                // The first part stands for the joined code, so type and attribute checks later on
                // refer to it alone; the text is put together from all parts.
                found = parts.front().Code;
                for (const TWClass_Dictionary::TConcatPart& part : parts) {
                    QString partText = part.Code->TranslationLong(translateTRC, true);
                    if (part.Adjectival)
                        partText = TWClass_Dictionary::TranslateAdjectival(partText, language);
                    if (language == 5 && !codeText.isEmpty())
                        codeText += u'-';
                    codeText += partText;
                }
            }
        }
    } else {
        QString fz(info.FZ);
        found = dictionary->SEARCH_CODEExt(code, fz, &info.Restriction);
        if (found) {
            // The mark is read back from fz after the search. A blank in info.FZ means that there
            // is no mark.
            info.FZ = fz.isEmpty() ? QChar(u' ') : fz[0];
            codeText = longOutput
                           ? found->TranslationLong(translateTRC, true)
                           : Ext_AppendMacronSuffix(found->TranslationNorm(translateTRC),
                                                    dictionary->PARAMS_GetNormExtension(info.Zahl, language));
        }
    }

    if (found) {
        info.TheType = TSEP3_CodeType::sct_Code;
        info.SetDictCode(*found);
        // A code found without a translation is shown as its own text.
        if (codeText.isEmpty())
            codeText = code;
        info.CodeLong = codeText;
        info.Klar = codeText;
        if (longOutput) {
            // The quantifier becomes a word in front of the text, as "schwach" does in "schwach
            // sandig". CodeLong stays without it.
            const QString word =
                dictionary->PARAMS_GetNumberTranslation(info.Zahl, language, found->TranslateNumberType());
            if (!word.isEmpty())
                info.Klar = word + u' ' + info.Klar;
        }
        if (info.FZ != u' ')
            info.Klar += info.FZ;
    } else {
        // A digit split off as a quantifier belongs to a number such as "<2".
        QString number = info.Zahl != 0 ? code + QString::number(info.Zahl) : code;
        // For "<2" the split has left "<" and the quantifier 2. Joined again above, they give the
        // sign "<" and the number "2".
        if (number.startsWith(u'<') || number.startsWith(u'>')) {
            info.GGZ = number[0];
            number.remove(0, 1);
        }
        if (IsPlainNumber(number)) {
            // The digit is part of the number now and must not count as a quantifier as well.
            info.Zahl = 0;
            // A number outside an attribute is an error, yet it is resolved further, so that its
            // text can still be shown.
            if (!inAttribute)
                setErr(4080);
            info.Klar = info.GGZ == u' ' ? QString() : QString(info.GGZ);
            info.CodeLong = number;
            info.TheCode = number;
            if (info.FZ == u'%') {
                // Percentages are whole numbers: "12%" is taken, while "12.5%" gets error 4014 and
                // no type.
                if (number.contains(u'.')) {
                    setErr(4014);
                } else {
                    TakeTypesOfOption(*dictionary, 5, info);
                    info.Klar += number + u'%';
                    info.TheType = TSEP3_CodeType::sct_ProzentZahl;
                }
            } else {
                // Five decimals are the limit: "0.12345" has 7 - 1 - 1 = 5 and passes, one digit
                // more gives error 4015. The number is still translated.
                const qsizetype point = number.indexOf(u'.');
                if (point >= 0 && number.size() - point - 1 > 5)
                    setErr(4015);
                info.Klar += number;
                // TranslateText sets the unit by the codes it passes, so the same number can read
                // "30°" behind one code and "30m" behind another.
                if (CurrentNumberUnit == TCurrentNumberUnit::NumberUnitGrad) {
                    info.Klar += u'°';
                    info.TheType = TSEP3_CodeType::sct_GradZahl;
                } else {
                    if (CurrentNumberUnit == TCurrentNumberUnit::NumberUnitMeter)
                        info.Klar += u'm';
                    info.TheType = TSEP3_CodeType::sct_Zahl;
                }
                dictionary->TYPES_DefineNumberType(*info.DictCode->CodeTypes());
                info.CodeFound = true;
                info.TypOK = true;
            }
            return true;
        }
        // What is neither code nor number is shown as it was written, with quantifier and mark put
        // back: "xx3?" stays "xx3?".
        info.Klar = code;
        info.CodeLong = code;
        if (info.Zahl != 0)
            info.Klar += QString::number(info.Zahl);
        if (info.FZ != u' ')
            info.Klar += info.FZ;
    }

    // Numbers and well-formed colours have returned above. A quantifier on a code that takes none
    // is an error, and the digit goes back into TheCode, so that the message can name the code as
    // written.
    if (info.CodeFound && info.Zahl != 0 && info.DictCode->TranslateNumberType() == dctnu_Empty) {
        setErr(4022);
        info.TheCode += QString::number(info.Zahl);
    } else if (!info.CodeFound) {
        setErr(munsellAttempt ? 4037 : 1857);
    } else if (!info.TypOK) {
        setErr(4017);
    } else if (info.DictCode->HasTypeID(89) && !inAttribute) {
        // Codes of type 89 are accepted only inside an attribute.
        setErr(4055);
    }
    return true;
}

// Looks a node up once and keeps the answer, null included, so structure nodes are not tried
// again. The pointer belongs to the cache and is valid until ForgetResolutions, which moving or
// renaming nodes also calls for.
TSEP3_NodeCodeInfo* TBorlexTreeSEP3::Resolved(TWClass_BorlexTreeNode* node)
{
    if (!node)
        return nullptr;
    auto it = FResolved.find(node);
    if (it == FResolved.end()) {
        // A structure node (enumeration, transition, attribute, the root) stands for no code.
        if (IsStructureText(node->Text()))
            return FResolved.insert(node, nullptr).value().get();
        auto info = std::make_shared<TSEP3_NodeCodeInfo>(TSEP3_NodeCodeInfo::TToBeResolved{});
        info->Restriction.Assign(FCheckRestriction);
        if (!GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info))
            info.reset();
        it = FResolved.insert(node, info);
    }
    return it.value().get();
}

// --- Navigation -------------------------------------------------------------------------------

bool TBorlexTreeSEP3::NodeIsAttributChar(const TWClass_BorlexTreeNode* node)
{
    if (!node)
        return false;
    const QString text = node->Text();
    if (text.size() == 1 && (text[0] == AttributeChar || text[0] == VisitedAttributeChar))
        return true;
    // After ReplaceNodeChars the node carries the word of text 4044 instead of its mark and still
    // has to be recognised.
    return text.size() > 1 && text == LocalizedString(4044);
}

bool TBorlexTreeSEP3::NodeIsEnumeration(const TWClass_BorlexTreeNode* node)
{
    return node && TextIs(node, EnumerationChar);
}

bool TBorlexTreeSEP3::NodeIsTransition(const TWClass_BorlexTreeNode* node)
{
    return node && (TextIs(node, TransitionChar) || TextIs(node, VisitedTransitionChar));
}

bool TBorlexTreeSEP3::IsAttribut(const TWClass_BorlexTreeNode* node)
{
    // The whole way up counts, not just the parent: in "fS(gs(h))" both gs and h are attributes.
    for (const TWClass_BorlexTreeNode* parent = node ? node->ParentNode() : nullptr; parent;
         parent = parent->ParentNode()) {
        if (NodeIsAttributChar(parent))
            return true;
    }
    return false;
}

int TBorlexTreeSEP3::CountParentAtt(const TWClass_BorlexTreeNode* node)
{
    int count = 0;
    for (const TWClass_BorlexTreeNode* parent = node ? node->ParentNode() : nullptr; parent;
         parent = parent->ParentNode()) {
        // In "fS(gs(h))" this gives 0 for fS, 1 for gs and 2 for h.
        if (NodeIsAttributChar(parent))
            ++count;
    }
    return count;
}

bool TBorlexTreeSEP3::HasDirectAttribut(const TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode*& attNode)
{
    attNode = nullptr;
    for (TWClass_BorlexTreeNode* child = node ? node->GetFirstChild() : nullptr; child;
         child = child->GetNextSibling()) {
        if (NodeIsAttributChar(child)) {
            attNode = child;
            return true;
        }
    }
    return false;
}

bool TBorlexTreeSEP3::HasAttribut(const TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode*& attNode)
{
    if (HasDirectAttribut(node, attNode))
        return true;
    const TWClass_BorlexTreeNode* parent = node ? node->ParentNode() : nullptr;
    // A group that hangs on an enumeration or a transition describes each code directly in it. The
    // search goes up a single level, and a group of the code's own comes first.
    if (parent && (NodeIsEnumeration(parent) || NodeIsTransition(parent)))
        return HasDirectAttribut(parent, attNode);
    return false;
}

TWClass_BorlexTreeNode* TBorlexTreeSEP3::NextAfterSubtree(const TWClass_BorlexTreeNode* node)
{
    // Climbs until a node has a following sibling; that is the next node in depth-first order
    // outside this subtree. Null means that the subtree ends the tree, so loops test for null as
    // well as for this end.
    for (const TWClass_BorlexTreeNode* at = node; at; at = at->ParentNode()) {
        if (TWClass_BorlexTreeNode* sibling = at->GetNextSibling())
            return sibling;
    }
    return nullptr;
}

TWClass_BorlexTreeNode* TBorlexTreeSEP3::FirstBelowSkipAtt(const TWClass_BorlexTreeNode* node)
{
    if (!node)
        return nullptr;
    const TWClass_BorlexTreeNode* end = NextAfterSubtree(node);
    TWClass_BorlexTreeNode* first = node->GetFirstChild();
    // Skipping a group that is the last child leads out of the subtree, hence the comparison with
    // end. Without it a node that does not lie below would be returned.
    while (first && first != end && NodeIsAttributChar(first))
        first = NextAfterSubtree(first);
    return first == end ? nullptr : first;
}

TWClass_BorlexTreeNode* TBorlexTreeSEP3::DoNextSkipAtt(const TWClass_BorlexTreeNode* node)
{
    if (!node)
        return nullptr;
    // From a group the walk leaves its whole subtree, from another node it goes on normally. It
    // may leave the subtree in which the caller started, so the caller has to check for its end.
    TWClass_BorlexTreeNode* next = NodeIsAttributChar(node) ? NextAfterSubtree(node) : node->GetNext();
    while (next && NodeIsAttributChar(next))
        next = NextAfterSubtree(next);
    return next;
}

void TBorlexTreeSEP3::GetSubCodeList(TWClass_BorlexTreeNode* parentNode,
                                     const TWClass_BorlexTreeNode* excludeThisNode,
                                     std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& codeList)
{
    if (!parentNode)
        return;
    const TWClass_BorlexTreeNode* end = NextAfterSubtree(parentNode);
    for (TWClass_BorlexTreeNode* node = FirstBelowSkipAtt(parentNode); node && node != end;
         node = DoNextSkipAtt(node)) {
        // Only the node itself is left out; codes below it are still collected.
        if (node == excludeThisNode)
            continue;
        // These are fresh objects that the caller owns, not entries of the cache, so they outlive
        // ForgetResolutions. Their Node pointers still refer to the tree.
        auto info = std::make_unique<TSEP3_NodeCodeInfo>(TSEP3_NodeCodeInfo::TToBeResolved{});
        info->Restriction.Assign(FCheckRestriction);
        if (GetNodeCodeInfo(node, 0, TWB_WhatText::Klartext, *info))
            codeList.push_back(std::move(info));
    }
}

bool TBorlexTreeSEP3::CheckTyp(TWClass_BorlexTreeNode* node, const QString& nodeTyp)
{
    if (!node)
        return false;
    // nodeTyp is either one of these marks, compared with the node's text, or a type id written in
    // digits. Anything else fails the conversion below and gives false.
    if (nodeTyp.size() == 1 && (nodeTyp[0] == EnumerationChar || nodeTyp[0] == TransitionChar ||
                                nodeTyp[0] == AttributeChar || nodeTyp[0] == RootChar))
        return node->Text() == nodeTyp;
    bool ok = false;
    const uint32_t type = nodeTyp.toUInt(&ok);
    const TSEP3_NodeCodeInfo* info = ok ? Resolved(node) : nullptr;
    return info && info->HasType(type);
}

bool TBorlexTreeSEP3::IsSubLayerNode(TWClass_BorlexTreeNode* node)
{
    const TWClass_Dictionary* layerKinds = TWClass_Dictionary::FindLoaded(u"S3SART"_s);
    const TSEP3_NodeCodeInfo* info = layerKinds ? Resolved(node) : nullptr;
    if (!info || info->TheCode.isEmpty())
        return false;
    // Of the prefixes only that of S3PETRO is accepted: "P:x" goes on, "G:x" does not.
    if (info->HasSZ && !Ext_SameTextAZ(info->DicDesc, u"S3PETRO"_s))
        return false;
    QString code = info->TheCode;
    // TheCode can still end in a digit, for instance after error 4022 has put it back, and S3SART
    // is asked without it.
    Ext_SplitTrailingDigit(code, 1, 5);
    if (!layerKinds->TYPES_CodeHasType(code, 86))
        return false;
    // For a code that its own dictionary does not know, type 86 in S3SART is enough. A known code
    // also needs Attri_A or Attri_B there, as it could otherwise be meant as an ordinary code.
    return !info->CodeFound || layerKinds->TYPES_CodeHasTypeNameInList(code, u"Attri_A"_s, 0) ||
           layerKinds->TYPES_CodeHasTypeNameInList(code, u"Attri_B"_s, 0);
}

// --- Translation, components ------------------------------------------------------------------

QString TBorlexTreeSEP3::Translate(const QString& dictionaryDesc, bool dictionaryKA4, const QString& inhalt,
                                   uint8_t translateTRC, TWB_WhatText translateTXWhat,
                                   bool translateNodeChars, bool appendBlanks)
{
    CreateTree(dictionaryDesc, inhalt, 0.0, 0.0, false, 0);
    if (BorlexType != BorlexFormulaType::SEP3Syntax) {
        // A text the tree cannot hold stays as it is.
        return inhalt.trimmed();
    }
    // The text has to be made before ReplaceNodeChars, which overwrites the marks by which
    // structure nodes and blanks are recognised.
    const QString result = TranslateText(translateTRC, translateTXWhat, appendBlanks);
    if (translateNodeChars)
        ReplaceNodeChars(dictionaryKA4);
    return result;
}

QString TBorlexTreeSEP3::TranslateText(uint8_t translateTRC, TWB_WhatText translateTXWhat, bool appendBlanks)
{
    const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(DefDict);
    const int32_t language =
        translateTRC != 0 ? translateTRC : (dictionary ? dictionary->GetLanguageID() : 0);
    // An earlier translation may have left another unit behind.
    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
    // The nodes have got their literal characters back, so the text they are searched in needs the
    // same treatment, or codes with protected characters would not be found.
    const QString copy = RemoveTransitionBrackets(UndoKA4Protection(OriExpression));
    const QChar decimal = UserFormatSettings().DecimalSeparator;
    QString result;
    qsizetype position = 0;
    bool previousNumber = false;
    qsizetype layerKindLength = -1;
    TSEP3_NodeCodeInfo info;
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (!GetNodeCodeInfo(node, translateTRC, translateTXWhat, info))
            continue;
        // The length of the first S3SART translation is kept, because this part moves behind the
        // rest at the end.
        if (layerKindLength < 0 && Ext_SameTextAZ(info.DicDesc, u"S3SART"_s))
            layerKindLength = info.Klar.size();
        QString nodeText = node->Text();
        nodeText.replace(QChar(BlankChar), u' ');
        // The search begins behind the previous code, so in "fS,fS" the second node finds the
        // second place. If a node is not found, its translation is added without delimiters and
        // the position stays.
        const qsizetype at = copy.indexOf(nodeText, position);
        if (at >= 0) {
            for (QChar c : QStringView(copy).mid(position, at - position)) {
                switch (c.unicode()) {
                case u'-':
                case u'+': {
                    // The dictionary's word for the transition or the addition, else the sign.
                    QString word;
                    if (dictionary)
                        word = c == u'-' ? dictionary->PARAMS_GetMinusTranslation(language, translateTXWhat)
                                         : dictionary->PARAMS_GetPlusTranslation(language, translateTXWhat);
                    result += word.isEmpty() ? QString(c) : word;
                    break;
                }
                case u'(':
                    if (!previousNumber) {
                        if (!result.isEmpty() && !result.endsWith(u'('))
                            result += u' ';
                        result += c;
                    }
                    break;
                case u')':
                    if (previousNumber)
                        previousNumber = false;
                    else
                        result += c;
                    break;
                case u',':
                    result += c;
                    if (appendBlanks)
                        result += u' ';
                    break;
                default:
                    result += c;
                    break;
                }
            }
            position = at + nodeText.size();
        }
        if (info.IsNumber()) {
            QString number = info.Klar;
            // A leading sign is stepped over, so ".5" becomes "0.5" and "<.5" becomes "<0.5". The
            // user's decimal separator comes afterwards, since this test looks for the point.
            const qsizetype start = info.GGZ == u' ' ? 0 : 1;
            if (number.size() > start && number[start] == u'.')
                number.insert(start, u'0');
            number.replace(u'.', decimal);
            result += number;
            previousNumber = true;
        } else {
            result += info.Klar;
            previousNumber = false;
            if (info.TheType == TSEP3_CodeType::sct_Code) {
                // The code sets the unit for the numbers behind it: none after "kgr", degrees with
                // attribute 24, metres otherwise. Numbers and unknown texts in between leave it as
                // it is.
                if (info.TheCode == u"kgr")
                    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitEmpty;
                else if (info.DictCode->HasAttributeID(24))
                    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitGrad;
                else
                    CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;
            }
        }
    }
    if (previousNumber && position < copy.size() && copy[position] == u')')
        ++position;
    // What follows the last code found is copied untranslated.
    result += copy.mid(position);
    if (layerKindLength >= 0) {
        // The first layerKindLength characters move to the end: with a length of 2, "XYabc"
        // becomes "abc XY". This relies on the S3SART code having opened the text.
        result = result.mid(layerKindLength) + u' ' + result.left(layerKindLength);
        result.remove(u'(').remove(u')');
    }
    return result;
}

void TBorlexTreeSEP3::ReplaceNodeChars(bool /*dictionaryKA4*/)
{
    const QString root = LocalizedString(4041);
    const QString enumeration = LocalizedString(4042);
    const QString transition = LocalizedString(4043);
    const QString attribute = LocalizedString(4044);
    const QString blank = LocalizedString(2651);
    for (TWClass_BorlexTreeNode* node : AllNodes()) {
        const QString text = node->Text();
        // A mark can grow into a word of several letters, so the text is built anew instead of
        // being changed in place.
        QString replaced;
        for (QChar c : text) {
            switch (c.unicode()) {
            case RootChar:
                replaced += root;
                break;
            case EnumerationChar:
                replaced += enumeration;
                break;
            case TransitionChar:
                replaced += transition;
                break;
            case AttributeChar:
                replaced += attribute;
                break;
            case BlankChar:
                replaced += blank;
                break;
            default:
                replaced += c;
                break;
            }
        }
        if (replaced != text)
            node->SetText(replaced);
    }
    ForgetResolutions();
}

void TBorlexTreeSEP3::GAnteile(const QString& dictionaryDesc, const QString& inhalt, uint8_t translateTRC,
                               TWBO_GAnteile& gAnteile, TConsistencyRefs& konsistenz)
{
    CreateTree(dictionaryDesc, inhalt, 0.0, 0.0, false, 0);
    // A code is left out of the shares if its attribute group holds one for which
    // NormTypeInCodeTypeList(8) is true. The test also sees a group that the code has through its
    // enumeration or transition.
    const auto groupHoldsOption8 = [this](const TWClass_BorlexTreeNode* node) {
        TWClass_BorlexTreeNode* group = nullptr;
        if (!HasAttribut(node, group))
            return false;
        std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>> inGroup;
        GetSubCodeList(group, nullptr, inGroup);
        return std::any_of(inGroup.begin(), inGroup.end(),
                           [](const auto& info) { return info->NormTypeInCodeTypeList(8); });
    };
    std::vector<TWClass_BorlexTreeNode*> collected;
    // The first pass takes the codes outside attributes, the second adds those from their groups,
    // so the main components come first in the list.
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = DoNextSkipAtt(node)) {
        if (!IsStructureText(node->Text()) && !groupHoldsOption8(node))
            collected.push_back(node);
    }
    // The count is fixed before the list grows, so added attributes are not asked for groups
    // themselves; the walk through a whole group reaches nested ones anyway. Indexes are used
    // because push_back may move the elements.
    const size_t mainCount = collected.size();
    for (size_t i = 0; i < mainCount; ++i) {
        TWClass_BorlexTreeNode* group = nullptr;
        if (!HasAttribut(collected[i], group))
            continue;
        const TWClass_BorlexTreeNode* end = NextAfterSubtree(group);
        for (TWClass_BorlexTreeNode* node = group->GetNext(); node && node != end; node = node->GetNext()) {
            // The codes of one enumeration can share a group, which then comes up once for each of
            // them. The search in collected keeps a node from being counted twice.
            if (!IsStructureText(node->Text()) &&
                std::find(collected.begin(), collected.end(), node) == collected.end() &&
                !groupHoldsOption8(node))
                collected.push_back(node);
        }
    }
    TSEP3_NodeCodeInfo info;
    for (TWClass_BorlexTreeNode* node : collected) {
        // Numbers, colours and unknown codes have no code definition to take a norm text and a
        // sign from, so they drop out here.
        if (!GetNodeCodeInfo(node, translateTRC, TWB_WhatText::SEP, info) || !info.CodeFound ||
            info.TheType != TSEP3_CodeType::sct_Code)
            continue;
        const TWClass_Dictionary* dictionary = TWClass_Dictionary::FindLoaded(info.DicDesc);
        const int32_t language =
            translateTRC != 0 ? translateTRC : (dictionary ? dictionary->GetLanguageID() : 0);
        const TWClass_DictionaryCodeDef* definition = info.DictCode->CodeDefs()->FindCodeDef(language);
        if (!dictionary || !definition)
            continue;
        const TWClass_DictionaryCodeSign* sign = definition->Sign();
        if (info.DictCode->IsKonsistenz()) {
            // There are two places, and one is free while type, symbol number and legend are all
            // unset. The first is filled first; once the second is taken, further consistencies
            // are dropped. A consistency does not become a component either way.
            if (konsistenz[1].DrType == 0 && konsistenz[1].SymbolNr == 0 &&
                konsistenz[1].LegendText.isEmpty()) {
                TConsistencyRef& slot = (konsistenz[0].DrType == 0 && konsistenz[0].SymbolNr == 0 &&
                                         konsistenz[0].LegendText.isEmpty())
                                            ? konsistenz[0]
                                            : konsistenz[1];
                slot.DrType = static_cast<uint8_t>(definition->Graphic()->GraphicType());
                slot.SymbolNr = definition->Graphic()->SymbolNumber();
                slot.FillSign = sign->DrawSign();
                slot.LegendText = info.CodeLong;
            }
            continue;
        }
        if (info.DictCode->SymbolLogGroup() != 0)
            continue;
        // A quantifier written in the text goes before the intensity of the code's sign.
        const int32_t quantifier = info.Zahl != 0 ? info.Zahl : sign->Intensity();
        int32_t percent = 0;
        QString normExtension;
        // Quantifiers from 10 to 25 count ten times their value, so 10 gives 100; the dictionary
        // is not asked and the norm extension stays empty.
        if (quantifier >= 10 && quantifier <= 25) {
            percent = quantifier * 10;
        } else {
            percent = dictionary->PARAMS_GetProzent(quantifier);
            normExtension = dictionary->PARAMS_GetNormExtension(quantifier, language);
            // SEP 3 writes its degrees ("schwach sandig") as words, not as shares: a component
            // of a degree keeps the share of its code's own quantifier, so that it is drawn.
            if (percent == 0 && info.Zahl != 0)
                percent = dictionary->PARAMS_GetProzent(sign->Intensity());
        }
        gAnteile.AddAnteil(info.TheCode, definition->Norm(), normExtension, info.CodeLong, sign->Intensity(),
                           info.DictCode->CodeBaseOption(dcbo_TranslateOptionUseCommaSeparator), quantifier,
                           percent, sign->BarWide(), 0, sign->Sign1(), sign->Sign2(), sign->SignColor(),
                           sign->BackColor());
    }
}

void TBorlexTreeSEP3::GenerateDelimiterInfo()
{
    FDelimiterInfo.clear();
    qsizetype position = 0;
    for (TWClass_BorlexTreeNode* node = Items()->GetFirstNode(); node; node = node->GetNext()) {
        if (IsStructureText(node->Text()))
            continue;
        QString nodeText = node->Text();
        nodeText.replace(QChar(BlankChar), u' ');
        // The original text is searched, as it still has "+" where the tree knows only a
        // transition. A node that is not found gets no entry and leaves the position unchanged.
        const qsizetype at = OriExpression.indexOf(nodeText, position);
        if (at < 0)
            continue;
        const QStringView before = QStringView(OriExpression).mid(position, at - position);
        // The state tells what stands between this code and the one before it; 4 covers everything
        // else, such as a bracket or the start. "fS,gS-mS" gives 4 for fS, 1 for gS and 2 for mS.
        int state = 4;
        if (before == u",")
            state = 1;
        else if (before == u"-")
            state = 2;
        else if (before == u"+")
            state = 3;
        FDelimiterInfo.insert(node, state);
        position = at + nodeText.size();
    }
}

// --- Code matching ----------------------------------------------------------------------------

bool TBorlexTreeSEP3::CodeQuantOK(const TSEP3_NodeCodeInfo& info, const QString& listQuant)
{
    // An empty list sets no condition, and numbers or colours have no quantifier to compare, so
    // both pass.
    if (listQuant.isEmpty() || info.TheType != TSEP3_CodeType::sct_Code)
        return true;
    // A code without a quantifier counts as 3: with the list "34" both "fS" and "fS3" pass, while
    // "fS2" does not.
    const QString quantifier = info.Zahl != 0 ? QString::number(info.Zahl) : u"3"_s;
    return listQuant.contains(quantifier);
}

bool TBorlexTreeSEP3::CodeFZOK(const TSEP3_NodeCodeInfo& info, const QString& listFZ)
{
    // An unmarked code has a blank in FZ, so a list that is to admit it must contain a blank.
    return listFZ.isEmpty() || listFZ.contains(info.FZ);
}

bool TBorlexTreeSEP3::CodeMatching(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary& theDic,
                                   const QString& searchString, const QString& listQuant,
                                   const QString& listFZ) const
{
    // An entry beginning with INTREE, in capitals or not, names a tree node; any other is a mask
    // with the wildcard characters % and _.
    const bool matches = searchString.startsWith(u"INTREE"_s, Qt::CaseInsensitive)
                             ? CodeInTreeBelow(info, theDic, searchString)
                             : Ext_MatchesMask(info.TheCode, searchString, u'%', false, u'_');
    return matches && CodeQuantOK(info, listQuant) && CodeFZOK(info, listFZ);
}

bool TBorlexTreeSEP3::CodeInTreeBelow(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary& theDic,
                                      const QString& inTreeEntry)
{
    // The six letters of INTREE are cut off and the trimmed rest names the node: "INTREE abc" asks
    // for "abc". A dictionary without a tree or without this node matches nothing.
    const TWClass_DictionaryTreeNode* treeNode =
        theDic.TREE_HasTree() ? theDic.TREE_GetTreeNodeByCodeNode(inTreeEntry.mid(6).trimmed()) : nullptr;
    if (!treeNode)
        return false;
    std::vector<TWClass_DictionaryCode*> codes;
    theDic.TREE_GetTreeNodeCodes(treeNode, codes);
    // Codes are compared exactly, capitals included, since fS and fs are different codes.
    return std::any_of(codes.begin(), codes.end(),
                       [&info](const TWClass_DictionaryCode* code) { return code->Code() == info.TheCode; });
}

bool TBorlexTreeSEP3::ClauselCodeMatching(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary* theDic,
                                          const QString& entry, const QStringList& listQuant,
                                          const QStringList& listFZ)
{
    // Unlike in CodeMatching the dictionary may be null here; an INTREE entry then matches
    // nothing, while a mask still works.
    const bool matches = entry.startsWith(u"INTREE"_s, Qt::CaseInsensitive)
                             ? theDic && CodeInTreeBelow(info, *theDic, entry)
                             : Ext_MatchesMask(info.TheCode, entry, u'%', true, u'_');
    if (!matches)
        return false;
    if (!listQuant.isEmpty() && info.TheType == TSEP3_CodeType::sct_Code) {
        const QString quantifier = info.Zahl != 0 ? QString::number(info.Zahl) : u"3"_s;
        // The list is compared by whole entries, so 3 needs an entry "3". In CodeQuantOK the list
        // is one text and the digit may stand anywhere in it.
        if (!listQuant.contains(quantifier))
            return false;
    }
    return listFZ.isEmpty() || listFZ.contains(QString(info.FZ));
}

bool TBorlexTreeSEP3::CodeMatchingInList(const std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& codeList,
                                         const TWClass_Dictionary& theDic, const QString& searchString,
                                         const QString& listQuant, const QString& listFZ) const
{
    // An empty code list matches nothing.
    return std::any_of(codeList.begin(), codeList.end(), [&](const auto& info) {
        return CodeMatching(*info, theDic, searchString, listQuant, listFZ);
    });
}

bool TBorlexTreeSEP3::NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary& theDic,
                                             const QStringList& listDef, const QString& listQuant,
                                             const QString& listFZ) const
{
    // One matching pattern is enough. An empty listDef gives false, whereas empty quantifier and
    // mark lists set no condition.
    return std::any_of(listDef.begin(), listDef.end(), [&](const QString& pattern) {
        return CodeMatching(info, theDic, pattern, listQuant, listFZ);
    });
}

// --- Free functions ---------------------------------------------------------------------------

QString SEP3TranslateLayerText(const QString& dictionaryDesc, bool dictionaryKA4, const QString& inhalt,
                               bool appendBlanks, bool translateNodeChars, TWB_WhatText translateTXWhat,
                               uint8_t translateTRC)
{
    // A new tree for each call, so no nodes, number unit or cached answers carry over from another
    // text.
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    return tree->Translate(dictionaryDesc, dictionaryKA4, inhalt, translateTRC, translateTXWhat,
                           translateNodeChars, appendBlanks);
}

void SEP3ComponentShares(const QString& dictionaryDesc, const QString& inhalt, uint8_t translateTRC,
                         TConsistencyRefs& konsistenz, TWBO_GAnteile& gAnteile)
{
    auto tree = TW_Borlex::CreateRoot<TBorlexTreeSEP3>();
    // The two results change places here: the method takes the shares before the consistencies.
    tree->GAnteile(dictionaryDesc, inhalt, translateTRC, gAnteile, konsistenz);
}
