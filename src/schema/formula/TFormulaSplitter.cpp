/*
 * Finds where parts of a formula text split, without copying or rescanning the text for each part.
 * The constructor counts quotes and builds two sets of tables, one read from the right for
 * operator and function names, one from the left for brackets and separators. Each set exists for
 * both quote parities, because a part may start or end between two quotes of the whole text.
 * Strip, Split and Arguments then take ranges of the text, pick the table whose parity fits the
 * range and leave all tables unchanged.
 */
#include "schema/formula/TFormulaSplitter.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace TFormulaSplitterDetail {

// Counts the space and all control characters below it as blank; a no-break space is not.
bool IsBlank(QChar c)
{
    return c.unicode() < 33;
}

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// Folds A to Z only, so a letter such as an umlaut matches just in the same case.
char16_t AsciiLower(char16_t u)
{
    return (u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u;
}

// Whether name stands at start of text, letters compared without regard to case (A to Z only).
bool NameAt(const QString& text, qsizetype start, const QString& name)
{
    // Callers compute start back from the last character of a name, so it is negative when the
    // name is longer than the text before it.
    if (start < 0 || start + name.size() > text.size())
        return false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        if (AsciiLower(text[start + k].unicode()) != AsciiLower(name[k].unicode()))
            return false;
    }
    return true;
}

// The occurrence rules by the characters around the name (a null character at an end of the
// text).
bool Accepted(const QString& name, QChar before, QChar after, bool wordName)
{
    // Parts of the two-character comparisons are not operators of their own.
    if (name == u"<" && (after == u'=' || after == u'>'))
        return false;
    // In "<>" the ">" is refused here by the character before it, the "<" above by the one after
    // it.
    if (name == u">" && (after == u'=' || before == u'<'))
        return false;
    if (name == u"=" && (before == u'<' || before == u'>'))
        return false;
    // A word name "or" is refused inside "for" but accepted in "3or4", since only letters count as
    // neighbours.
    if (wordName && (IsAsciiLetter(before) || IsAsciiLetter(after)))
        return false;
    return true;
}

} // namespace TFormulaSplitterDetail

using namespace TFormulaSplitterDetail;

// Judges the neighbours in the whole text. Split calls Accepted itself at the ends of a range,
// where characters outside must not count.
bool TFormulaSplitter::OccurrenceAccepted(const QString& text, qsizetype start, const QString& name,
                                          bool wordName)
{
    const qsizetype end = start + name.size();
    const QChar before = start > 0 ? text[start - 1] : QChar();
    const QChar after = end < text.size() ? text[end] : QChar();
    return Accepted(name, before, after, wordName);
}

// The order of the candidates matters: of two names ending at the same place with equal priority,
// the earlier one wins.
TFormulaSplitter::TFormulaSplitter(const QString& text, std::vector<TCandidate> candidates)
    : FText(text), FCandidates(std::move(candidates)), FByLast(128)
{
    for (size_t k = 0; k < FCandidates.size(); ++k) {
        const QString& name = FCandidates[k].Name;
        // An empty name has no last character to be filed under and could never mark a split.
        if (name.isEmpty())
            continue;
        FLongestName = std::max(FLongestName, name.size());
        const char16_t last = AsciiLower(name.back().unicode());
        // Names are filed by their last character because the text is scanned by name ends. All
        // names ending beyond ASCII share one list, so its users compare the last character again.
        if (last < 128)
            FByLast[last].push_back(static_cast<int>(k));
        else
            FBeyondAscii.push_back(static_cast<int>(k));
    }
    const qsizetype n = FText.size();
    // FQuotes[i] is the number of quotes before position i, so the quotes in any range are one
    // subtraction; the extra entry holds the total.
    FQuotes.assign(static_cast<size_t>(n) + 1, 0);
    for (qsizetype i = 0; i < n; ++i)
        FQuotes[static_cast<size_t>(i) + 1] = FQuotes[static_cast<size_t>(i)] + (QuoteAt(i) ? 1 : 0);
    for (int parity = 0; parity < 2; ++parity) {
        BuildRight(parity);
        BuildLeft(parity);
    }
}

void TFormulaSplitter::BuildRight(int parity)
{
    // A part is read from its right end: a character lies inside quotes when an odd number of
    // quotes follows it within the part. For the whole text that parity is the count up to its
    // end, and a part whose end is followed by an odd number of quotes reads the other way.
    TRightParity& right = FRight[parity];
    const qsizetype n = FText.size();
    const int total = QuotesBefore(n);
    right.Depth.assign(static_cast<size_t>(n), 0);
    int depth = 0;
    std::vector<TOccurrence> reversed;
    for (qsizetype i = n - 1; i >= 0; --i) {
        // Stored before the character itself is counted, so a ")" has the depth outside its
        // bracket. In "(1+2)*3" the "*" gets 0 and the "+" gets 1.
        right.Depth[static_cast<size_t>(i)] = depth;
        // In 'a'+'b' two quotes follow the "+", so with parity 0 it is outside; three follow the
        // a, so it is inside.
        if (QuoteAt(i) || ((total - QuotesBefore(i + 1) + parity) & 1))
            continue;
        const QChar c = FText[i];
        const char16_t last = AsciiLower(c.unicode());
        const std::vector<int>& bucket = last < 128 ? FByLast[last] : FBeyondAscii;
        // The candidates of one place in reverse, so that the whole list reversed is in order.
        for (auto it = bucket.rbegin(); it != bucket.rend(); ++it) {
            const TCandidate& candidate = FCandidates[static_cast<size_t>(*it)];
            if (AsciiLower(candidate.Name.back().unicode()) != last)
                continue;
            const qsizetype start = i - candidate.Name.size() + 1;
            if (NameAt(FText, start, candidate.Name) &&
                OccurrenceAccepted(FText, start, candidate.Name, candidate.WordName))
                reversed.push_back({i, depth, *it});
        }
        if (c == u')')
            ++depth;
        else if (c == u'(')
            --depth;
    }
    right.Occurrences.assign(reversed.rbegin(), reversed.rend());
    // A segment tree of the best occurrence of every span.
    const size_t count = right.Occurrences.size();
    // The leaves take places count to 2 * count - 1, and node k covers nodes 2k and 2k + 1.
    right.Tree.assign(2 * count, -1);
    for (size_t k = 0; k < count; ++k)
        right.Tree[count + k] = static_cast<int>(k);
    // Runs downwards so that both children are filled before their parent. Node 0 stays unused,
    // and without occurrences the loop does not run.
    for (size_t k = count; k-- > 1;)
        right.Tree[k] = BestOf(right, right.Tree[2 * k], right.Tree[2 * k + 1]);
}

void TFormulaSplitter::BuildLeft(int parity)
{
    // A part is read from its left end for its brackets and arguments: a character lies inside
    // quotes when an odd number of quotes precedes it within the part.
    TLeftParity& left = FLeft[parity];
    const qsizetype n = FText.size();
    left.Partner.assign(static_cast<size_t>(n), -1);
    left.Level.assign(static_cast<size_t>(n) + 1, 0);
    left.Separators.clear();
    std::vector<qsizetype> open;
    int level = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Stored before the character is counted, so a "(" has the level outside its bracket and
        // the position after it the level inside.
        left.Level[static_cast<size_t>(i)] = level;
        if (QuoteAt(i) || ((QuotesBefore(i) + parity) & 1))
            continue;
        const QChar c = FText[i];
        if (c == u'(') {
            open.push_back(i);
            ++level;
        } else if (c == u')') {
            // A ")" without an open bracket gets no partner but still lowers the level.
            if (!open.empty()) {
                left.Partner[static_cast<size_t>(open.back())] = i;
                open.pop_back();
            }
            --level;
        } else if (c == u'|') {
            left.Separators.emplace_back(level, i);
        }
    }
    left.Level[static_cast<size_t>(n)] = level;
    // Ordered by level and then position, so Arguments finds the separators of one level in a row
    // and skips those of nested calls.
    std::sort(left.Separators.begin(), left.Separators.end());
}

// A strict order: lower depth first, then lower priority. Depths are only compared with each
// other, so a range deep inside brackets needs no correction. With "-" as a candidate, "8-3-2"
// splits at the second one, which leaves "8-3" on the left.
bool TFormulaSplitter::Better(int depthA, int candidateA, qsizetype endA, int depthB, int candidateB,
                              qsizetype endB) const
{
    if (depthA != depthB)
        return depthA < depthB;
    const int priorityA = FCandidates[static_cast<size_t>(candidateA)].Priority;
    const int priorityB = FCandidates[static_cast<size_t>(candidateB)].Priority;
    if (priorityA != priorityB)
        return priorityA < priorityB;
    // The rightmost of equals, and at one place the first candidate.
    if (endA != endB)
        return endA > endB;
    return candidateA < candidateB;
}

int TFormulaSplitter::BestOf(const TRightParity& parity, int a, int b) const
{
    // An index of -1 stands for no occurrence and loses to any other.
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    const TOccurrence& x = parity.Occurrences[static_cast<size_t>(a)];
    const TOccurrence& y = parity.Occurrences[static_cast<size_t>(b)];
    return Better(y.Depth, y.Candidate, y.End, x.Depth, x.Candidate, x.End) ? b : a;
}

TFormulaSplitter::TRange TFormulaSplitter::Strip(TRange range) const
{
    qsizetype first = range.Start;
    qsizetype last = range.End - 1;
    const auto trim = [&] {
        while (first <= last && IsBlank(FText[first]))
            ++first;
        while (last >= first && IsBlank(FText[last]))
            --last;
    };
    trim();
    // Fewer than two characters cannot hold a bracket pair. A range of blanks only comes back
    // empty.
    if (last - first < 1 || FText[first] != u'(')
        return {first, last + 1};
    const TLeftParity& left = FLeft[QuotesBefore(first) & 1];
    // The first bracket must close at the very end: "((a))" loses both pairs, while "(a)+(b)"
    // keeps its brackets because the first one closes before the "+". Only blanks and brackets are
    // passed here, so the quote parity chosen above stays right.
    while (last - first >= 1 && FText[first] == u'(' && left.Partner[static_cast<size_t>(first)] == last) {
        ++first;
        --last;
        trim();
    }
    return {first, last + 1};
}

TFormulaSplitter::TSplit TFormulaSplitter::Split(TRange range) const
{
    TSplit split;
    if (range.IsEmpty())
        return split;
    const qsizetype a = range.Start;
    const qsizetype b = range.End;
    // An odd number of quotes behind the range turns inside and outside round, so the other table
    // applies.
    const TRightParity& right = FRight[(QuotesBefore(FText.size()) - QuotesBefore(b)) & 1];

    // Names well inside the range read as in the whole text: the list answers for them.
    int bestCandidate = -1;
    int bestDepth = 0;
    qsizetype bestEnd = -1;
    // A name ending here or later starts after a, even the longest one, so its left neighbour lies
    // in the range; ending at b - 2 at the latest keeps the right neighbour in it too. With a =
    // 10, b = 20 and a longest name of 3, the table answers for ends 13 to 18, and 10, 11, 12 and
    // 19 are tested singly.
    const qsizetype innerFirst = a + FLongestName;
    const qsizetype innerLast = b - 2;
    if (innerFirst <= innerLast) {
        const auto byEnd = [](const TOccurrence& o, qsizetype end) { return o.End < end; };
        // Occurrences are in ascending order of their ends, so lo and hi bound a half-open run of
        // them.
        size_t lo = static_cast<size_t>(
            std::lower_bound(right.Occurrences.begin(), right.Occurrences.end(), innerFirst, byEnd) -
            right.Occurrences.begin());
        size_t hi = static_cast<size_t>(
            std::lower_bound(right.Occurrences.begin(), right.Occurrences.end(), innerLast + 1, byEnd) -
            right.Occurrences.begin());
        const size_t count = right.Occurrences.size();
        int best = -1;
        // Climbs from the leaves and takes each node that lies wholly in the run. The pieces
        // arrive out of text order, which does no harm because Better does not depend on the order
        // of comparison.
        for (lo += count, hi += count; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1)
                best = BestOf(right, best, right.Tree[lo++]);
            if (hi & 1)
                best = BestOf(right, best, right.Tree[--hi]);
        }
        if (best >= 0) {
            const TOccurrence& o = right.Occurrences[static_cast<size_t>(best)];
            bestCandidate = o.Candidate;
            bestDepth = o.Depth;
            bestEnd = o.End;
        }
    }

    // Names at the ends of the range: the characters outside it are no neighbours there.
    const auto atEnd = [&](qsizetype i) {
        if (QuoteAt(i) || ((QuotesBefore(b) - QuotesBefore(i + 1)) & 1))
            return;
        const char16_t last = AsciiLower(FText[i].unicode());
        for (const int k : last < 128 ? FByLast[last] : FBeyondAscii) {
            const TCandidate& candidate = FCandidates[static_cast<size_t>(k)];
            if (AsciiLower(candidate.Name.back().unicode()) != last)
                continue;
            const qsizetype start = i - candidate.Name.size() + 1;
            // A name reaching back before the range does not belong to it.
            if (start < a || !NameAt(FText, start, candidate.Name))
                continue;
            const QChar before = start > a ? FText[start - 1] : QChar();
            const QChar after = i + 1 < b ? FText[i + 1] : QChar();
            if (!Accepted(candidate.Name, before, after, candidate.WordName))
                continue;
            const int depth = right.Depth[static_cast<size_t>(i)];
            // Rates with the same rule as the tree, so a name at an end can displace the best
            // inner one and the order of these tests is of no matter.
            if (bestCandidate < 0 || Better(depth, k, i, bestDepth, bestCandidate, bestEnd)) {
                bestCandidate = k;
                bestDepth = depth;
                bestEnd = i;
            }
        }
    };
    for (qsizetype i = a; i < b && i < innerFirst; ++i)
        atEnd(i);
    // The condition keeps the last character from being tested twice in a short range.
    if (b - 1 >= innerFirst)
        atEnd(b - 1);

    if (bestCandidate < 0)
        return split;
    const TCandidate& candidate = FCandidates[static_cast<size_t>(bestCandidate)];
    split.Kind = candidate.Kind;
    split.Index = candidate.Index;
    split.Length = candidate.Name.size();
    split.Start = bestEnd - split.Length + 1;
    return split;
}

std::vector<TFormulaSplitter::TRange> TFormulaSplitter::Arguments(TRange range, qsizetype maxParts) const
{
    std::vector<TRange> parts;
    const TLeftParity& left = FLeft[QuotesBefore(range.Start) & 1];
    // The level at the start of the range marks its own separators. In "f(1|g(2|3))" the range
    // behind the first bracket has level 1, so it splits into "1" and "g(2|3)".
    const int level = left.Level[static_cast<size_t>(range.Start)];
    auto it = std::lower_bound(left.Separators.begin(), left.Separators.end(),
                               std::pair<int, qsizetype>(level, range.Start));
    qsizetype partStart = range.Start;
    for (; it != left.Separators.end() && it->first == level && it->second < range.End; ++it) {
        // Stops early once there are too many parts. A result longer than maxParts therefore says
        // only that the limit is exceeded, not how many arguments there are.
        if (static_cast<qsizetype>(parts.size()) > maxParts)
            return parts;
        parts.push_back({partStart, it->second});
        partStart = it->second + 1;
    }
    // The rest is added even when empty: an empty range gives one empty part, and "1|" gives two.
    parts.push_back({partStart, std::max(partStart, range.End)});
    return parts;
}
