/*
 * Holds the filter conditions of a grid, tests rows against them, and turns them into bytes, hex
 * text and a readable expression. Conditions of the same field are alternatives, and the fields
 * must all be satisfied; Matches and FilterText both follow this rule. Matches gets cell values
 * and parsed filter values through callbacks, so it needs no access to the records. SaveToBytes
 * defines the stored form, on which ToHex, LoadFromBytes, FromHex and the equality operator rest,
 * so a change of its layout concerns them all.
 */
#include "editor/grid/TBorlexCxFilterCriteria.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace TBorlexCxFilterCriteriaDetail {

// The first byte of the stored form. Loading refuses any other value, so it has to change together
// with the layout.
constexpr quint8 StreamVersion = 1;

// Tests one cell against one condition. The text operators use DisplayValue, ignoring case, and
// the comparing operators use the parsed value.
bool ConditionHolds(const TBorlexCxFilterCondition& condition, const TBorlexCxSortKey& cell,
                    const TBorlexCxSortKey& value)
{
    // A numeric key may come without text; the number is then written out, so that "contains 2.5"
    // finds 12.5.
    const QString text = cell.IsNumber && cell.Text.isEmpty() ? QString::number(cell.Number) : cell.Text;
    switch (condition.Operator) {
    case gcx_foBlanks:
        return cell.IsEmpty();
    case gcx_foNonBlanks:
        return !cell.IsEmpty();
    case gcx_foContains:
        return text.contains(condition.DisplayValue, Qt::CaseInsensitive);
    case gcx_foNotContains:
        return !text.contains(condition.DisplayValue, Qt::CaseInsensitive);
    case gcx_foBeginsWith:
        return text.startsWith(condition.DisplayValue, Qt::CaseInsensitive);
    case gcx_foEndsWith:
        return text.endsWith(condition.DisplayValue, Qt::CaseInsensitive);
    default:
        break;
    }
    // An empty cell equals only an empty value and differs from any other. The ordering operators
    // never hold for it: without this step CompareKeys would rank it lowest and "< 5" would also
    // show blank cells.
    if (cell.IsEmpty())
        return condition.Operator == gcx_foNotEqual ? !value.IsEmpty()
                                                    : condition.Operator == gcx_foEqual && value.IsEmpty();
    const int order = TBorlexCxFilterCriteria::CompareKeys(cell, value);
    switch (condition.Operator) {
    case gcx_foEqual:
        return order == 0;
    case gcx_foNotEqual:
        return order != 0;
    case gcx_foLess:
        return order < 0;
    case gcx_foLessEqual:
        return order <= 0;
    case gcx_foGreater:
        return order > 0;
    case gcx_foGreaterEqual:
        return order >= 0;
    default:
        return false;
    }
}

QString OperatorText(TBorlexCxFilterOperator op)
{
    // Indexed by the operator's number, so the texts must stay in the order of the enumeration,
    // with gcx_foNonBlanks last.
    static const char16_t* const texts[] = {u"=",           u"<>",        u"<",        u"<=",
                                            u">",           u">=",        u"like",     u"not like",
                                            u"begins with", u"ends with", u"is blank", u"is not blank"};
    return op <= gcx_foNonBlanks ? QString::fromUtf16(texts[op]) : QString();
}

} // namespace TBorlexCxFilterCriteriaDetail

using namespace TBorlexCxFilterCriteriaDetail;

// Orders empty keys first, then numbers, then texts without regard to case. The result is
// negative, zero or positive; for texts it need not be -1 or 1.
int TBorlexCxFilterCriteria::CompareKeys(const TBorlexCxSortKey& left, const TBorlexCxSortKey& right)
{
    if (left.IsEmpty() || right.IsEmpty())
        return int(!left.IsEmpty()) - int(!right.IsEmpty());
    if (left.IsNumber && right.IsNumber)
        return left.Number < right.Number ? -1 : (left.Number > right.Number ? 1 : 0);
    if (left.IsNumber != right.IsNumber)
        return left.IsNumber ? -1 : 1;
    return left.Text.compare(right.Text, Qt::CaseInsensitive);
}

// Replaces what the field had; an empty list therefore just removes its filter. The field index in
// the given conditions is overwritten with fieldIndex.
void TBorlexCxFilterCriteria::SetFieldConditions(int fieldIndex,
                                                 const std::vector<TBorlexCxFilterCondition>& conditions)
{
    RemoveField(fieldIndex);
    for (TBorlexCxFilterCondition condition : conditions) {
        condition.FieldIndex = fieldIndex;
        Conditions.push_back(condition);
    }
}

void TBorlexCxFilterCriteria::RemoveField(int fieldIndex)
{
    Conditions.erase(std::remove_if(Conditions.begin(), Conditions.end(),
                                    [fieldIndex](const TBorlexCxFilterCondition& c) {
                                        return c.FieldIndex == fieldIndex;
                                    }),
                     Conditions.end());
}

bool TBorlexCxFilterCriteria::HasField(int fieldIndex) const
{
    return std::any_of(Conditions.begin(), Conditions.end(), [fieldIndex](const TBorlexCxFilterCondition& c) {
        return c.FieldIndex == fieldIndex;
    });
}

// With Country = Norway, Country = Sweden and Year > 2000, a row for Sweden and 2010 matches: the
// second condition satisfies Country and the third Year. A row for Sweden and 1990 fails on Year.
bool TBorlexCxFilterCriteria::Matches(
    const std::function<TBorlexCxSortKey(int fieldIndex)>& keyOf,
    const std::function<TBorlexCxSortKey(int fieldIndex, const QString& text)>& parseKey) const
{
    // Field index -> (a condition of the field held).
    std::map<int, bool> fields;
    for (const TBorlexCxFilterCondition& condition : Conditions) {
        // The first access inserts false, so a field counts as failed until one of its conditions
        // holds. After that its remaining conditions are skipped, callbacks included.
        bool& held = fields[condition.FieldIndex];
        if (held)
            continue;
        held = ConditionHolds(condition, keyOf(condition.FieldIndex),
                              parseKey(condition.FieldIndex, condition.DisplayValue));
    }
    // Without conditions the map is empty and the result is true, so an empty filter shows every
    // row.
    return std::all_of(fields.begin(), fields.end(), [](const auto& entry) { return entry.second; });
}

QByteArray TBorlexCxFilterCriteria::SaveToBytes() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Fixes the encoding of the values whatever Qt release runs, and LoadFromBytes must set the
    // same one.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << StreamVersion << quint32(Conditions.size());
    for (const TBorlexCxFilterCondition& condition : Conditions)
        stream << qint32(condition.FieldIndex) << quint8(condition.Operator) << condition.DisplayValue;
    return bytes;
}

// Reads into a local list and assigns it at the end, so a failed load leaves the present
// conditions unchanged.
bool TBorlexCxFilterCriteria::LoadFromBytes(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_6_0);
    quint8 version = 0;
    quint32 count = 0;
    stream >> version >> count;
    // Each condition takes at least 9 bytes: never trust the count beyond what is there.
    if (stream.status() != QDataStream::Ok || version != StreamVersion || count > quint32(bytes.size() / 9))
        return false;
    std::vector<TBorlexCxFilterCondition> conditions;
    for (quint32 i = 0; i < count; ++i) {
        qint32 field = 0;
        quint8 op = 0;
        QString value;
        stream >> field >> op >> value;
        // The operator is tested as a number before the cast, so no value beyond the enumeration
        // reaches the switch or the text table.
        if (stream.status() != QDataStream::Ok || op > gcx_foNonBlanks || field < 0)
            return false;
        conditions.push_back({field, TBorlexCxFilterOperator(op), value});
    }
    // Left-over bytes mean that the data is not what SaveToBytes wrote.
    if (!stream.atEnd())
        return false;
    Conditions = std::move(conditions);
    return true;
}

QString TBorlexCxFilterCriteria::ToHex() const
{
    return u"Hex:"_s + QString::fromLatin1(SaveToBytes().toHex().toUpper());
}

bool TBorlexCxFilterCriteria::FromHex(const QString& text)
{
    // At least two digits, one byte, must follow the prefix: "Hex:0" has 5 characters and is
    // refused.
    if (text.size() <= 5 || !text.startsWith(u"Hex:"_s, Qt::CaseInsensitive))
        return false;
    const QString hex = text.mid(4);
    // Tested here because QByteArray::fromHex skips invalid characters silently instead of
    // reporting them.
    for (QChar c : hex)
        if (!c.isDigit() && !(c.toUpper() >= u'A' && c.toUpper() <= u'F'))
            return false;
    return LoadFromBytes(QByteArray::fromHex(hex.toLatin1()));
}

// Gives for example "([Country] = 'Norway' OR [Country] = 'Sweden') AND [Year] > '2000'". Without
// conditions the text is empty.
QString TBorlexCxFilterCriteria::FilterText(const std::function<QString(int fieldIndex)>& fieldCaption) const
{
    QStringList fieldsText;
    std::vector<int> order;
    // Collects each field once, in the order of its first condition, so conditions of a field that
    // lie apart in the list are still grouped.
    for (const TBorlexCxFilterCondition& condition : Conditions)
        if (std::find(order.begin(), order.end(), condition.FieldIndex) == order.end())
            order.push_back(condition.FieldIndex);
    for (int field : order) {
        QStringList parts;
        for (const TBorlexCxFilterCondition& condition : Conditions) {
            if (condition.FieldIndex != field)
                continue;
            QString part = u'[' + fieldCaption(field) + u"] "_s + OperatorText(condition.Operator);
            if (condition.Operator != gcx_foBlanks && condition.Operator != gcx_foNonBlanks)
                part += u" '"_s + condition.DisplayValue + u'\'';
            parts.append(part);
        }
        // Parentheses are needed only around several alternatives, since AND would otherwise bind
        // tighter than OR.
        fieldsText.append(parts.size() > 1 ? u'(' + parts.join(u" OR "_s) + u')' : parts.join(QString()));
    }
    return fieldsText.join(u" AND "_s);
}

// Compares the stored form, so the order of the conditions and the case of their values count,
// even where both filters would match the same rows.
bool TBorlexCxFilterCriteria::operator==(const TBorlexCxFilterCriteria& other) const
{
    return SaveToBytes() == other.SaveToBytes();
}
