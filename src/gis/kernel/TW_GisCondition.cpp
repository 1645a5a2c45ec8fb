/*
 * Turns the text of an attribute condition into a tree once and then tests that tree against one
 * shape after another. The parser first cuts the whole text into tokens, then reads them by
 * recursive descent, from OR as the loosest binding down to single operands, and raises an error
 * with the position of the first thing it cannot use. The condition owns the tree, and evaluation
 * leaves it unchanged. Field values come in through a callback, so the same tree can be tested
 * against a layer's shape or against values from another source.
 */
#include "gis/kernel/TW_GisCondition.h"

#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"

#include "foundation/errors/EBorlexError.h"

#include <QDate>
#include <QRegularExpression>

#include <vector>

using namespace Qt::StringLiterals;

namespace TWGisConditionDetail {

// "The condition %s cannot be read at position %d."
constexpr uint16_t TextConditionPosition = 10974;
// Deepest nesting of parentheses and NOTs a condition may have.
constexpr int MaxDepth = 200;

// Keywords have no kind of their own: AND, LIKE or NULL arrive as Name, and the parser tells them
// from fields by spelling and place.
enum class TTokenKind : uint8_t
{
    End,
    Name,
    Text,
    Number,
    Operator, // = <> < > <= >=
    Open,
    Close,
    Comma,
};

// For a quoted text, Text holds the content without its quotes, while Position still points at the
// opening quote, so errors refer to the text as it was typed.
struct TToken
{
    TTokenKind Kind = TTokenKind::End;
    QString Text;
    qsizetype Position = 0; // from 0
};

bool IsNameStart(QChar c)
{
    return c.isLetter() || c == u'_' || c == u'%';
}

// The dot is allowed only after the first character, so TABLE.FIELD is one name while .5 is read
// as a number.
bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'%' || c == u'.';
}

} // namespace TWGisConditionDetail

enum class TGisNodeKind : uint8_t
{
    Or,
    And,
    Not,
    Compare,
    Like,
    In,
    IsNull,
    Field,
    Literal,
};

// The number of children follows from the kind: two for Or, And and Compare, one for Not, Like and
// IsNull, the tested value and then the list for In, none for Field and Literal. Holds indexes
// them without a check, so code that builds a node must keep to this.
struct TW_GisCondition::TNode
{
    TGisNodeKind Kind = TGisNodeKind::Literal;
    QString Operator; // of a comparison
    bool Negated = false; // NOT LIKE, NOT IN, IS NOT NULL
    QString Name;         // of a field
    QVariant Value;       // of a literal
    // Compiled while parsing, so testing a LIKE over many shapes does not build the expression
    // again.
    QRegularExpression Pattern;
    std::vector<std::unique_ptr<TNode>> Children;
};

namespace TWGisConditionDetail {

using TNode = TW_GisCondition::TNode;

class TParser
{
public:
    // The token list is complete before parsing starts, so an unreadable character late in the
    // text is reported ahead of a grammar error near its beginning.
    explicit TParser(const QString& text) : FText(text) { Tokenize(); }

    std::unique_ptr<TNode> ParseAll()
    {
        // The list has at least the End token, so front() is valid. Blank text gives no tree,
        // which Evaluate takes as a condition that holds.
        if (FTokens.front().Kind == TTokenKind::End)
            return nullptr;
        std::unique_ptr<TNode> root = ParseOr(0);
        // ParseOr stops at the first token it cannot use. Without this test "A = 1 B" would be
        // accepted as "A = 1"; here it is refused at position 7, the B.
        if (Current().Kind != TTokenKind::End)
            Refuse(Current().Position);
        return root;
    }

private:
    [[noreturn]] void Refuse(qsizetype position) const
    {
        throw EBorlexError::CreateResFmt(TextConditionPosition,
                                         {TWVariant::FromString(FText),
                                          TWVariant::FromInt32(static_cast<int32_t>(position + 1))});
    }

    void Tokenize()
    {
        qsizetype i = 0;
        const qsizetype n = FText.size();
        while (i < n) {
            const QChar c = FText[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            TToken token;
            token.Position = i;
            if (c == u'\'') {
                QString value;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (FText[i] == u'\'') {
                        // Two quotes in a row stand for one and do not end the text: 'it''s'
                        // yields it's.
                        if (i + 1 < n && FText[i + 1] == u'\'') {
                            value += u'\'';
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    value += FText[i++];
                }
                if (!closed)
                    Refuse(token.Position);
                token.Kind = TTokenKind::Text;
                token.Text = value;
            } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && FText[i + 1].isDigit())) {
                // A sign continues a number only right after e or E. So 1e-5 is one token, while
                // 1-5 becomes 1 and -5, which the parser refuses because there is no arithmetic.
                qsizetype j = i + 1;
                while (j < n && (FText[j].isDigit() || FText[j] == u'.' || FText[j] == u'e' || FText[j] == u'E' ||
                                 ((FText[j] == u'-' || FText[j] == u'+') &&
                                  (FText[j - 1] == u'e' || FText[j - 1] == u'E'))))
                    ++j;
                token.Kind = TTokenKind::Number;
                token.Text = FText.mid(i, j - i);
                bool ok = false;
                // The loop above also gathers runs such as 1.2.3 or 5e, so the conversion decides
                // whether the run is a number.
                token.Text.toDouble(&ok);
                if (!ok)
                    Refuse(i);
                i = j;
            } else if (IsNameStart(c)) {
                qsizetype j = i + 1;
                while (j < n && IsNamePart(FText[j]))
                    ++j;
                token.Kind = TTokenKind::Name;
                token.Text = FText.mid(i, j - i);
                i = j;
            } else if (c == u'(' || c == u')' || c == u',') {
                token.Kind = c == u'(' ? TTokenKind::Open : c == u')' ? TTokenKind::Close : TTokenKind::Comma;
                ++i;
            } else if (c == u'=' || c == u'<' || c == u'>') {
                token.Kind = TTokenKind::Operator;
                if (i + 1 < n && (FText[i + 1] == u'=' || (c == u'<' && FText[i + 1] == u'>'))) {
                    token.Text = FText.mid(i, 2);
                    i += 2;
                } else {
                    token.Text = QString(c);
                    ++i;
                }
            } else if (c == u'!' && i + 1 < n && FText[i + 1] == u'=') {
                token.Kind = TTokenKind::Operator;
                // Stored in the spelling Holds compares with, so != and <> need only one branch
                // there.
                token.Text = u"<>"_s;
                i += 2;
            } else {
                Refuse(i);
            }
            FTokens.push_back(token);
        }
        // The End token stands just past the text, so a condition that breaks off, such as "A =",
        // is reported at position 4.
        FTokens.push_back(TToken{TTokenKind::End, QString(), n});
    }

    const TToken& Current() const { return FTokens[FIndex]; }
    const TToken& Peek(size_t ahead) const { return FTokens[std::min(FIndex + ahead, FTokens.size() - 1)]; }
    void Next()
    {
        // The index never moves past the End token, so Current stays valid however often the
        // parser advances.
        if (FIndex + 1 < FTokens.size())
            ++FIndex;
    }
    bool IsWord(const TToken& token, const char16_t* word) const
    {
        return token.Kind == TTokenKind::Name && token.Text.compare(QString::fromUtf16(word), Qt::CaseInsensitive) == 0;
    }
    bool AcceptWord(const char16_t* word)
    {
        if (!IsWord(Current(), word))
            return false;
        Next();
        return true;
    }

    std::unique_ptr<TNode> Binary(TGisNodeKind kind, std::unique_ptr<TNode> left, std::unique_ptr<TNode> right)
    {
        auto node = std::make_unique<TNode>();
        node->Kind = kind;
        node->Children.push_back(std::move(left));
        node->Children.push_back(std::move(right));
        return node;
    }

    // Each level calls the next tighter one for its operands, which gives AND precedence: A OR B
    // AND C becomes Or(A, And(B, C)). The loop groups equal operators from the left.
    std::unique_ptr<TNode> ParseOr(int depth)
    {
        std::unique_ptr<TNode> left = ParseAnd(depth);
        while (AcceptWord(u"OR"))
            left = Binary(TGisNodeKind::Or, std::move(left), ParseAnd(depth));
        return left;
    }

    std::unique_ptr<TNode> ParseAnd(int depth)
    {
        std::unique_ptr<TNode> left = ParseNot(depth);
        while (AcceptWord(u"AND"))
            left = Binary(TGisNodeKind::And, std::move(left), ParseNot(depth));
        return left;
    }

    // NOT binds looser than a comparison, so NOT A = 1 negates the whole of A = 1. Nested
    // parentheses come through here as well, which is why one depth test covers both kinds of
    // nesting and bounds the recursion.
    std::unique_ptr<TNode> ParseNot(int depth)
    {
        if (depth > MaxDepth)
            Refuse(Current().Position);
        if (IsWord(Current(), u"NOT")) {
            Next();
            auto node = std::make_unique<TNode>();
            node->Kind = TGisNodeKind::Not;
            node->Children.push_back(ParseNot(depth + 1));
            return node;
        }
        return ParseComparison(depth);
    }

    // Reads one operand and whatever test follows it. When no test follows, the operand itself is
    // returned, so a lone field or a condition in parentheses is valid too.
    std::unique_ptr<TNode> ParseComparison(int depth)
    {
        std::unique_ptr<TNode> left = ParseOperand(depth);
        const TToken& token = Current();
        if (token.Kind == TTokenKind::Operator) {
            auto node = std::make_unique<TNode>();
            node->Kind = TGisNodeKind::Compare;
            node->Operator = token.Text;
            Next();
            node->Children.push_back(std::move(left));
            node->Children.push_back(ParseOperand(depth));
            return node;
        }
        bool negated = false;
        // Looks one token ahead before consuming NOT. In "A NOT B" the word stays where it is, and
        // the caller refuses it at its own position.
        if (IsWord(token, u"NOT") && (IsWord(Peek(1), u"LIKE") || IsWord(Peek(1), u"IN"))) {
            negated = true;
            Next();
        }
        if (AcceptWord(u"LIKE")) {
            const TToken& pattern = Current();
            if (pattern.Kind != TTokenKind::Text)
                Refuse(pattern.Position);
            auto node = std::make_unique<TNode>();
            node->Kind = TGisNodeKind::Like;
            node->Negated = negated;
            node->Pattern = LikePattern(pattern.Text);
            Next();
            node->Children.push_back(std::move(left));
            return node;
        }
        if (AcceptWord(u"IN")) {
            if (Current().Kind != TTokenKind::Open)
                Refuse(Current().Position);
            Next();
            auto node = std::make_unique<TNode>();
            node->Kind = TGisNodeKind::In;
            node->Negated = negated;
            node->Children.push_back(std::move(left));
            // ParseOperand runs before the closing parenthesis is looked for, so an empty list is
            // refused. A IN (1, 2) gives the children A, 1, 2.
            while (true) {
                node->Children.push_back(ParseOperand(depth));
                if (Current().Kind == TTokenKind::Comma) {
                    Next();
                    continue;
                }
                if (Current().Kind != TTokenKind::Close)
                    Refuse(Current().Position);
                Next();
                break;
            }
            return node;
        }
        if (IsWord(token, u"IS")) {
            Next();
            auto node = std::make_unique<TNode>();
            node->Kind = TGisNodeKind::IsNull;
            node->Negated = AcceptWord(u"NOT");
            if (!AcceptWord(u"NULL"))
                Refuse(Current().Position);
            node->Children.push_back(std::move(left));
            return node;
        }
        return left;
    }

    // Reads a parenthesised condition, a literal or a field name. Parentheses restart at the OR
    // level one step deeper, which is where the nesting depth grows.
    std::unique_ptr<TNode> ParseOperand(int depth)
    {
        const TToken token = Current();
        auto node = std::make_unique<TNode>();
        switch (token.Kind) {
        case TTokenKind::Open: {
            Next();
            std::unique_ptr<TNode> inner = ParseOr(depth + 1);
            if (Current().Kind != TTokenKind::Close)
                Refuse(Current().Position);
            Next();
            return inner;
        }
        case TTokenKind::Text:
            node->Kind = TGisNodeKind::Literal;
            node->Value = token.Text;
            Next();
            return node;
        case TTokenKind::Number:
            node->Kind = TGisNodeKind::Literal;
            node->Value = token.Text.toDouble();
            Next();
            return node;
        case TTokenKind::Name:
            if (IsWord(token, u"TRUE") || IsWord(token, u"FALSE")) {
                node->Kind = TGisNodeKind::Literal;
                node->Value = IsWord(token, u"TRUE");
            } else if (IsWord(token, u"NULL")) {
                // The value stays invalid and so counts as empty: A = NULL holds for no shape, and
                // IS NULL is the way to ask for missing values.
                node->Kind = TGisNodeKind::Literal;
            } else if (IsWord(token, u"AND") || IsWord(token, u"OR") || IsWord(token, u"NOT") ||
                       IsWord(token, u"LIKE") || IsWord(token, u"IN") || IsWord(token, u"IS")) {
                // Keywords cannot serve as field names; otherwise "A = AND" would look for a field
                // called AND.
                Refuse(token.Position);
            } else {
                node->Kind = TGisNodeKind::Field;
                node->Name = token.Text;
            }
            Next();
            return node;
        default:
            Refuse(token.Position);
        }
    }

    // The anchors make the pattern cover the whole value, and other characters are escaped to
    // stand for themselves: a_% becomes ^a..*$, which needs at least two characters.
    static QRegularExpression LikePattern(const QString& like)
    {
        QString pattern = u"^"_s;
        for (const QChar c : like) {
            if (c == u'%')
                pattern += u".*"_s;
            else if (c == u'_')
                pattern += u'.';
            else
                pattern += QRegularExpression::escape(QString(c));
        }
        pattern += u'$';
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    }

    QString FText;
    std::vector<TToken> FTokens;
    size_t FIndex = 0;
};

// A missing value and a text of length zero count alike. A text of blanks is not empty by this
// test.
bool IsEmptyValue(const QVariant& value)
{
    return value.isNull() || !value.isValid() ||
           (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

// The number a value reads as.
bool AsNumber(const QVariant& value, double& number)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        number = value.toBool() ? 1 : 0;
        return true;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        number = value.toDouble();
        return true;
    case QMetaType::QString: {
        // Texts are trimmed and may spell a truth value, so " 12 " reads as 12 and "True" as 1.
        // This lets a Boolean field be compared with a quoted 'true'.
        const QString text = value.toString().trimmed();
        bool ok = false;
        number = text.toDouble(&ok);
        if (!ok) {
            if (text.compare(u"true"_s, Qt::CaseInsensitive) == 0) {
                number = 1;
                return true;
            }
            if (text.compare(u"false"_s, Qt::CaseInsensitive) == 0) {
                number = 0;
                return true;
            }
        }
        return ok;
    }
    default:
        return false;
    }
}

QString AsText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? u"True"_s : u"False"_s;
    // Year first with fixed widths, so comparing the texts puts dates in calendar order:
    // 2020-01-05 comes before 2020-02-01.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(u"yyyy-MM-dd"_s);
    return value.toString();
}

// -1, 0, 1; false when the values cannot be compared (one is empty).
bool CompareValues(const QVariant& a, const QVariant& b, int& order)
{
    if (IsEmptyValue(a) || IsEmptyValue(b))
        return false;
    double x = 0;
    double y = 0;
    // Numeric order applies only when both sides read as numbers, even if both are quoted: '10' is
    // above '9'. If one side does not, as with 'abc' and 9, both are compared as texts ignoring
    // case.
    if (AsNumber(a, x) && AsNumber(b, y)) {
        order = x < y ? -1 : x > y ? 1 : 0;
        return true;
    }
    order = QString::compare(AsText(a), AsText(b), Qt::CaseInsensitive);
    order = order < 0 ? -1 : order > 0 ? 1 : 0;
    return true;
}

// The known flag is not used here: a name that is no field simply supplies an empty value. Nodes
// other than literals and fields have no value of their own and give an empty one.
QVariant Value(const TNode& node, const TW_GisCondition::TValueOf& valueOf)
{
    if (node.Kind == TGisNodeKind::Literal)
        return node.Value;
    if (node.Kind == TGisNodeKind::Field) {
        bool known = false;
        return valueOf(node.Name, known);
    }
    return QVariant();
}

// Comparisons, LIKE and IN fail on an empty value, negated or not. NOT around them inverts that
// result: with A empty, A <> 1 is false while NOT (A = 1) is true.
bool Holds(const TNode& node, const TW_GisCondition::TValueOf& valueOf)
{
    switch (node.Kind) {
    case TGisNodeKind::Or:
        return Holds(*node.Children[0], valueOf) || Holds(*node.Children[1], valueOf);
    case TGisNodeKind::And:
        return Holds(*node.Children[0], valueOf) && Holds(*node.Children[1], valueOf);
    case TGisNodeKind::Not:
        return !Holds(*node.Children[0], valueOf);
    case TGisNodeKind::Compare: {
        int order = 0;
        if (!CompareValues(Value(*node.Children[0], valueOf), Value(*node.Children[1], valueOf), order))
            return false;
        const QString& op = node.Operator;
        if (op == u"=")
            return order == 0;
        if (op == u"<>")
            return order != 0;
        if (op == u"<")
            return order < 0;
        if (op == u">")
            return order > 0;
        if (op == u"<=")
            return order <= 0;
        return order >= 0;
    }
    case TGisNodeKind::Like: {
        const QVariant value = Value(*node.Children[0], valueOf);
        if (IsEmptyValue(value))
            return false;
        return node.Pattern.match(AsText(value)).hasMatch() != node.Negated;
    }
    case TGisNodeKind::In: {
        const QVariant value = Value(*node.Children[0], valueOf);
        if (IsEmptyValue(value))
            return false;
        bool found = false;
        // Child 0 is the tested value, so the list starts at 1. Empty members match nothing,
        // because CompareValues returns false for them.
        for (size_t i = 1; i < node.Children.size() && !found; ++i) {
            int order = 0;
            found = CompareValues(value, Value(*node.Children[i], valueOf), order) && order == 0;
        }
        return found != node.Negated;
    }
    case TGisNodeKind::IsNull:
        return IsEmptyValue(Value(*node.Children[0], valueOf)) != node.Negated;
    case TGisNodeKind::Field:
    case TGisNodeKind::Literal: {
        // A value alone: true, a non-zero number or a non-empty text other than "False".
        const QVariant value = Value(node, valueOf);
        if (IsEmptyValue(value))
            return false;
        // Texts that read as numbers are judged by that number, so '0' does not hold while 'abc'
        // does.
        double number = 0;
        if (AsNumber(value, number))
            return number != 0;
        return true;
    }
    }
    return false;
}

} // namespace TWGisConditionDetail

TW_GisCondition::TW_GisCondition() = default;
// Defined here, where TNode is complete; the header only declares it, and the owning pointer
// cannot delete an incomplete type.
TW_GisCondition::~TW_GisCondition() = default;

std::unique_ptr<TW_GisCondition> TW_GisCondition::Parse(const QString& text)
{
    // The constructor is private, so std::make_unique cannot be used. If parsing throws, the
    // pointer frees the half-built condition.
    std::unique_ptr<TW_GisCondition> condition(new TW_GisCondition());
    condition->FText = text;
    condition->FRoot = TWGisConditionDetail::TParser(text).ParseAll();
    return condition;
}

bool TW_GisCondition::Evaluate(const TValueOf& valueOf) const
{
    return !FRoot || TWGisConditionDetail::Holds(*FRoot, valueOf);
}

bool TW_GisCondition::Matches(const TW_GisLayerVector& layer, const TW_GisShape& shape) const
{
    if (!FRoot)
        return true;
    return Evaluate([&layer, &shape](const QString& name, bool& known) -> QVariant {
        known = true;
        // The GIS_ names are tested before the layer's fields, so a field with one of these names
        // is not reached.
        if (name.compare(u"GIS_UID"_s, Qt::CaseInsensitive) == 0)
            return QVariant(static_cast<qlonglong>(shape.Uid()));
        if (name.compare(u"GIS_SELECTED"_s, Qt::CaseInsensitive) == 0)
            return QVariant(shape.Selected);
        if (name.compare(u"GIS_HIDDEN"_s, Qt::CaseInsensitive) == 0)
            return QVariant(shape.Hidden);
        const qsizetype field = layer.FindField(name);
        known = field >= 0;
        return known ? shape.Attribute(field) : QVariant();
    });
}
