/*
 * Compiles a user's expression through PCRE2 and copies each match into a result object that can
 * be read later. The constructor builds the code, a context holding the limits, and one match
 * buffer; every match then runs through MatchFrom, which uses all three. Group, Start and Length
 * read the copied spans and subject, so a later match with the same expression does not change an
 * earlier result. Named also asks the expression for the group's number, so the expression must
 * still exist at that point.
 */
#include "foundation/util/Ext_Regex.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/Pcre2Library.h"

struct TExtRegex::TImpl
{
    const TPcre2Library* Library = nullptr;
    pcre2_code_16* Code = nullptr;
    pcre2_match_context_16* Context = nullptr;
    // Kept for every match of the expression (one thread uses an expression at a time).
    pcre2_match_data_16* Data = nullptr;
    QString Owner;
};

namespace ExtRegexDetail {

QString ErrorMessage(const TPcre2Library& library, int code)
{
    PCRE2_UCHAR16 buffer[256];
    const int length = library.get_error_message(code, buffer, sizeof(buffer) / sizeof(buffer[0]));
    if (length < 0)
        return QString::number(code);
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

// The pointer refers to the string's own storage, so it may be used only while the text exists
// unchanged.
PCRE2_SPTR16 Units(const QString& text)
{
    return reinterpret_cast<PCRE2_SPTR16>(text.utf16());
}

} // namespace ExtRegexDetail

TExtRegex::TExtRegex(const QString& pattern, unsigned options, const QString& owner)
    : FImpl(std::make_unique<TImpl>())
{
    const TPcre2Library& library = Pcre2();
    FImpl->Library = &library;
    FImpl->Owner = owner;
    // With the second flag a subject holding broken UTF-16, such as a lone surrogate, is still
    // searched instead of ending the match with an error.
    uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (options & rxo_CaseInsensitive)
        flags |= PCRE2_CASELESS;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    FImpl->Code = library.compile(ExtRegexDetail::Units(pattern), static_cast<PCRE2_SIZE>(pattern.size()),
                                  flags, &errorCode, &errorOffset, nullptr);
    if (!FImpl->Code)
        throw EBorlexError::CreateResFmt(
            10986, {owner, ExtRegexDetail::ErrorMessage(library, errorCode), static_cast<int>(errorOffset)});
    FImpl->Context = library.match_context_create(nullptr);
    if (!FImpl->Context) {
        // The destructor does not run when a constructor throws, so whatever was created up to
        // this point must be freed by hand.
        library.code_free(FImpl->Code);
        throw std::bad_alloc();
    }
    // Sized from the compiled code so that it has room for every group of the expression.
    FImpl->Data = library.match_data_create_from_pattern(FImpl->Code, nullptr);
    if (!FImpl->Data) {
        library.match_context_free(FImpl->Context);
        library.code_free(FImpl->Code);
        throw std::bad_alloc();
    }
    // Set once here, the limits apply to every later match, because MatchFrom passes this context
    // each time.
    library.set_match_limit(FImpl->Context, MatchLimit);
    library.set_depth_limit(FImpl->Context, DepthLimit);
    library.set_heap_limit(FImpl->Context, HeapLimitKiB);
}

TExtRegex::~TExtRegex()
{
    FImpl->Library->match_data_free(FImpl->Data);
    FImpl->Library->match_context_free(FImpl->Context);
    FImpl->Library->code_free(FImpl->Code);
}

int TExtRegex::GroupNumber(const QString& name) const
{
    const int number = FImpl->Library->substring_number_from_name(FImpl->Code, ExtRegexDetail::Units(name));
    return number < 0 ? -1 : number;
}

bool TExtRegex::Match(const QString& subject, const QString& subjectName, TExtRegexMatch& match) const
{
    return MatchFrom(subject, 0, subjectName, match);
}

const QString& TExtRegex::Owner() const
{
    return FImpl->Owner;
}

bool TExtRegex::MatchFrom(const QString& subject, qsizetype offset, const QString& subjectName,
                          TExtRegexMatch& match) const
{
    const TPcre2Library& library = *FImpl->Library;
    // Cleared before the search, so that no groups of an earlier match remain when this one finds
    // nothing or raises.
    match.FSubject.clear();
    match.FSpans.clear();
    match.FRegex = this;
    // The offset is brought into the range from 0 to the subject's length, since PCRE2 rejects a
    // start beyond the end. The whole subject is passed, not a cut-off copy, so positions count
    // from its beginning.
    const int result =
        library.match(FImpl->Code, ExtRegexDetail::Units(subject), static_cast<PCRE2_SIZE>(subject.size()),
                      static_cast<PCRE2_SIZE>(qBound<qsizetype>(0, offset, subject.size())), 0, FImpl->Data, FImpl->Context);
    if (result == PCRE2_ERROR_NOMATCH)
        return false;
    if (result == PCRE2_ERROR_MATCHLIMIT || result == PCRE2_ERROR_DEPTHLIMIT ||
        result == PCRE2_ERROR_HEAPLIMIT || result == PCRE2_ERROR_NOMEMORY)
        throw EBorlexError::CreateResFmt(10987, {FImpl->Owner, subjectName});
    // Other match errors share the text used for compile errors; 0 fills its offset place.
    if (result < 0)
        throw EBorlexError::CreateResFmt(10986,
                                         {FImpl->Owner, ExtRegexDetail::ErrorMessage(library, result), 0});
    // One pair of offsets per group, plus pair 0 for the whole match.
    const uint32_t pairs = library.get_ovector_count(FImpl->Data);
    const PCRE2_SIZE* vector = library.get_ovector_pointer(FImpl->Data);
    match.FSubject = subject;
    match.FSpans.resize(pairs);
    for (uint32_t i = 0; i < pairs; ++i) {
        const PCRE2_SIZE start = vector[2 * i];
        const PCRE2_SIZE end = vector[2 * i + 1];
        // Such a span keeps its Start of -1. With "(a)|(b)" on "b", group 1 is unset and stays at
        // -1, while group 2 gets Start 0 and Length 1.
        if (start == PCRE2_UNSET || end < start)
            continue;
        match.FSpans[i].Start = static_cast<qsizetype>(start);
        match.FSpans[i].Length = static_cast<qsizetype>(end - start);
    }
    return true;
}

bool TExtRegex::Matches(const QString& subject, const QString& subjectName) const
{
    TExtRegexMatch match;
    return Match(subject, subjectName, match);
}

// A group that matched an empty text and one that took no part both give an empty string; Start
// tells them apart, with -1 for the latter.
QString TExtRegexMatch::Group(int number) const
{
    if (number < 0 || static_cast<size_t>(number) >= FSpans.size() || FSpans[number].Start < 0)
        return QString();
    return FSubject.mid(FSpans[number].Start, FSpans[number].Length);
}

qsizetype TExtRegexMatch::Start(int number) const
{
    if (number < 0 || static_cast<size_t>(number) >= FSpans.size())
        return -1;
    return FSpans[number].Start;
}

qsizetype TExtRegexMatch::Length(int number) const
{
    if (number < 0 || static_cast<size_t>(number) >= FSpans.size() || FSpans[number].Start < 0)
        return 0;
    return FSpans[number].Length;
}

QString TExtRegexMatch::Named(const QString& name) const
{
    if (!FRegex)
        return QString();
    // An unknown name arrives in Group as -1 and gives an empty string.
    return Group(FRegex->GroupNumber(name));
}
