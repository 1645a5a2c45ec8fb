#pragma once

#include <QString>

#include <memory>
#include <vector>

// Regular expressions written by users (file-name import standards, conversion rules), matched
// through PCRE2 on UTF-16 text. A match is bounded: the number of backtracking steps, the nesting
// depth and the memory of one match are limited, so that an expression such as "(a+)+$" on a long
// subject ends with an error instead of running for ever. An expression keeps its match buffers:
// one thread uses it at a time.

// The groups of the first match of an expression in a subject.
class TExtRegexMatch
{
public:
    // The text of the group with the name; empty when the expression has no such group or the
    // group took part in no match.
    QString Named(const QString& name) const;
    // The text of the group with the number (0: the whole match); empty as above.
    QString Group(int number) const;
    // Where the group with the number starts in the subject and how long it is; -1 and 0 when it
    // took part in no match.
    qsizetype Start(int number) const;
    qsizetype Length(int number) const;

private:
    friend class TExtRegex;
    struct TSpan
    {
        qsizetype Start = -1;
        qsizetype Length = 0;
    };
    QString FSubject;
    std::vector<TSpan> FSpans;
    const class TExtRegex* FRegex = nullptr;
};

class TExtRegex
{
public:
    enum TOption : unsigned
    {
        rxo_None = 0,
        rxo_CaseInsensitive = 1,
    };

    // Compiles the expression. A compile error raises 10986 with the owner (what the expression
    // belongs to, for example an import format's name), PCRE2's message and the character offset.
    TExtRegex(const QString& pattern, unsigned options, const QString& owner);
    ~TExtRegex();
    TExtRegex(const TExtRegex&) = delete;
    TExtRegex& operator=(const TExtRegex&) = delete;

    // The first match in the subject; false when there is none. A match that reaches one of the
    // limits raises 10987 with the owner and the subject's name (the file the subject came from).
    bool Match(const QString& subject, const QString& subjectName, TExtRegexMatch& match) const;
    bool Matches(const QString& subject, const QString& subjectName) const;
    // The first match that starts at or after the offset (a UTF-16 index into the subject); what
    // stands before the offset still counts for look-behinds and anchors.
    bool MatchFrom(const QString& subject, qsizetype offset, const QString& subjectName,
                   TExtRegexMatch& match) const;
    // The owner given at compilation.
    const QString& Owner() const;
    // The number of the named group; -1 when the expression has none.
    int GroupNumber(const QString& name) const;

    // The limits of one match.
    static constexpr uint32_t MatchLimit = 1'000'000;
    static constexpr uint32_t DepthLimit = 10'000;
    static constexpr uint32_t HeapLimitKiB = 20 * 1024;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
