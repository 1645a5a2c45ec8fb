#pragma once

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

// One piece of a coded field content as its dictionary cuts it.
struct TObjectCodePiece
{
    // 1 an open remainder (its apostrophe not closed), 2 a text in apostrophes, 3 and above a code.
    uint8_t CutCode = 0;
    // A code with its set prefix ("S:", "P:", ...), number and follow character; the text of a
    // quoted piece or of an open remainder without its apostrophes.
    QString Text;
    // The separator that followed the piece in the content; the null character for none.
    QChar Separator;
};

// What the location object asks of the dictionaries: a coded field content cut into its pieces by
// the field's dictionary (to replace codes inside it) and whether a code marks a measuring point
// (well pipes with filters). The dictionaries install the real services; the quiet default
// answers as for a dictionary that is not loaded: nothing is cut, no code is known, and the
// callers leave the data as they are.
class IObjectDictionaryServices
{
public:
    IObjectDictionaryServices() = default;
    virtual ~IObjectDictionaryServices() = default;
    IObjectDictionaryServices(const IObjectDictionaryServices&) = delete;
    IObjectDictionaryServices& operator=(const IObjectDictionaryServices&) = delete;

    // False when the dictionary cannot cut the content (not loaded, not registered).
    virtual bool CutContent(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                            const QString& content, std::vector<TObjectCodePiece>& pieces) const;

    // Whether the code is a measuring-point code of the loaded dictionary. Without dictionary the
    // answer is unknown: known is false and the result does not count.
    virtual bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                        bool& known) const;

    // The site-plan symbol of a code: the code's default long text as description, the symbol
    // number and draw order of its default code definition's graphic. False (symbol 0) when the
    // dictionary, the code or the definition is missing; the description is set once the code is
    // found.
    virtual bool SitePlanSymbol(const QString& dictionaryDesc, const QString& code, int32_t& symbol,
                                QString& description, int32_t& order) const;

    // The installed services, else the quiet default.
    static IObjectDictionaryServices& Current();

private:
    friend class TObjectDictionaryServicesScope;
    static IObjectDictionaryServices*& InstalledPointer();
};

// Makes other services current for their lifetime.
class TObjectDictionaryServicesScope
{
public:
    explicit TObjectDictionaryServicesScope(IObjectDictionaryServices& services);
    ~TObjectDictionaryServicesScope();
    TObjectDictionaryServicesScope(const TObjectDictionaryServicesScope&) = delete;
    TObjectDictionaryServicesScope& operator=(const TObjectDictionaryServicesScope&) = delete;

private:
    IObjectDictionaryServices* FPrevious;
};
