#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Where the formula trees split their texts, for a whole expression at once. A tree splits a node
// text at its loosest-binding operator or function outside brackets and quotes (the least bracket
// depth, then the lowest priority, the rightmost of equals), and splits the parts again. Scanning
// every part afresh costs the length of the text for every level of the tree, which a long chain
// of operators makes quadratic. The splitter reads the expression once: it lists every operator
// and function name it holds, with its bracket depth, the bracket pairs and the argument
// separators, and answers for any part of the text (a range) as a scan of that part alone would,
// in logarithmic time.
//
// A part is read as its own text would be: quotes are paired from its right end for the split and
// from its left end for brackets and arguments, and the characters around it do not count as
// neighbours of a name at its ends. Both quote parities are kept for that reason.
class TFormulaSplitter
{
public:
    enum class TKind : uint8_t
    {
        None,
        Operator,
        Function,
    };

    // An operator or function name the text may split at.
    struct TCandidate
    {
        TKind Kind = TKind::None;
        // The operator number or the index in the function list.
        int Index = 0;
        QString Name;
        // A lower priority binds more loosely.
        int Priority = 0;
        // Letters only: it must not touch a letter on either side.
        bool WordName = false;
    };

    struct TRange
    {
        qsizetype Start = 0;
        qsizetype End = 0;
        bool IsEmpty() const { return End <= Start; }
    };

    struct TSplit
    {
        TKind Kind = TKind::None;
        int Index = 0;
        qsizetype Start = 0;
        qsizetype Length = 0;
    };

    // The candidates in their order of precedence among equals at one place.
    TFormulaSplitter(const QString& text, std::vector<TCandidate> candidates);

    const QString& Text() const { return FText; }
    QString TextOf(TRange range) const { return FText.mid(range.Start, range.End - range.Start); }
    TRange Whole() const { return {0, FText.size()}; }

    // The range without blanks at both ends and without enclosing brackets, as long as the first
    // "(" pairs with the last character.
    TRange Strip(TRange range) const;
    // Where the range splits; Kind None for no operator or function outside quotes.
    TSplit Split(TRange range) const;
    // The parts of the range between the "|" outside brackets and quotes; at most maxParts + 1 are
    // listed (more tell that there are too many).
    std::vector<TRange> Arguments(TRange range, qsizetype maxParts) const;

    // Whether name at start of text is an occurrence that counts: the parts of the two-character
    // comparisons are no operators of their own, and a word name touches no letter.
    static bool OccurrenceAccepted(const QString& text, qsizetype start, const QString& name, bool wordName);

private:
    // A name found in the text.
    struct TOccurrence
    {
        qsizetype End = 0; // its last character
        int Depth = 0;     // bracket depth from the right end of the text
        int Candidate = 0;
    };
    // What depends on the quote parity from the right end of a range (split) or from its left end
    // (brackets, arguments).
    struct TRightParity
    {
        std::vector<TOccurrence> Occurrences; // by End
        std::vector<int> Depth;               // per character: the depth of a name ending there
        std::vector<int> Tree;                // best occurrence per segment
    };
    struct TLeftParity
    {
        std::vector<qsizetype> Partner;                    // of every "(": its ")", or -1
        std::vector<int> Level;                            // per position: brackets open before it
        std::vector<std::pair<int, qsizetype>> Separators; // (level, position) of every "|", sorted
    };

    bool QuoteAt(qsizetype i) const { return FText[i] == u'\''; }
    int QuotesBefore(qsizetype i) const { return FQuotes[static_cast<size_t>(i)]; }
    bool Better(int depthA, int candidateA, qsizetype endA, int depthB, int candidateB, qsizetype endB) const;
    int BestOf(const TRightParity& parity, int a, int b) const;
    void BuildRight(int parity);
    void BuildLeft(int parity);

    QString FText;
    std::vector<TCandidate> FCandidates;
    std::vector<std::vector<int>> FByLast; // candidate numbers by the lower-cased last character
    std::vector<int> FBeyondAscii;
    qsizetype FLongestName = 1;
    std::vector<int> FQuotes; // quotes before each position
    TRightParity FRight[2];
    TLeftParity FLeft[2];
};
