#pragma once

#include "foundation/util/TConsistencyRef.h"
#include "foundation/util/TDrawSign.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWBO_GAnteile;

// What the description of a loaded dictionary tells the layer operations.
struct TObjectDictionaryInfo
{
    bool IsSEP3 = false;
    // The main delimiter (codes after it are secondary); the null character when there is none.
    QChar CutMain;
    QString Delimiters;
};

// One code of a loaded dictionary as the layer operations read it, in one translation language.
struct TObjectCodeInfo
{
    QString Code;
    // Codes of a symbol-log group other than 0 are drawn in the symbol column.
    uint8_t SymbolLogGroup = 0;
    bool IsKonsistenz = false;
    bool GraphicOptionRemoveSign = false;
    bool UseCommaSeparator = false;
    uint8_t TranslateNumberType = 0;
    // Bit n: the code belongs to code group n.
    uint32_t CodeGroupOptions = 0;
    // With translations only: the default long text, and the norm and long text (without comment)
    // of the language (the default ones without it).
    QString DefaultLong;
    QString TranslationNorm;
    QString TranslationLong;
    // The definition of the language; what follows holds only with it.
    bool HasDefinition = false;
    QString Long;
    QString Norm;
    QString LongWithoutComment;
    uint8_t Intensity = 0;
    uint16_t Sign1 = 0;
    uint16_t Sign2 = 0;
    uint32_t SignColor = 0;
    uint32_t BackColor = 0xFFFFFF;
    uint8_t BarWide = 100;
    QString PercentFormula;
    TDrawSign DrawSign;
    // The definition's graphic (its line style is the length of a sample sign); HasGraphic false
    // without one.
    bool HasGraphic = false;
    uint16_t GraphicType = 0;
    uint16_t SymbolNumber = 0;
    uint8_t LineStyle = 0;
    uint8_t DrawOrder = 0;
    uint8_t TextAlign = 0;
    // Only the top depth of an element with this code gets a depth label.
    bool TopDepthOnly = false;

    bool HasCodeGroupOption(int32_t group) const
    {
        return group >= 0 && group < 32 && (CodeGroupOptions & (1u << group)) != 0;
    }
};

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
    // The code alone (without prefix, number and marker), the "?" or "!" marker (a blank for
    // none), the number written behind it (0 for none) and the dictionary the code belongs to
    // (the SEP dictionary of its kind, else the field's own).
    QString CutTeil;
    QChar FZ = QChar(u' ');
    int32_t Zahl = 0;
    QString PieceDictionary;
    // Filled by CutCodes for a code piece whose code exists: the code, and the percentage and norm
    // extension of its number (the number written behind it, else its sign's intensity; none for
    // the numbers 10 to 25, which stand for ten times their value).
    bool CodeFound = false;
    TObjectCodeInfo Code;
    int32_t NumberProzent = 0;
    QString NumberNormExtension;
};

// A groundwater code found in a coded field: its text as written (code and bracket), depth, kind,
// colour (-1: the default), the text in its brackets after the depth and the code's long text.
struct TObjectGroundWaterCode
{
    QString CodeText;
    double Depth = 0.0;
    int32_t Kind = 0;
    int32_t Colour = -1;
    QString AddText;
    QString LongText;
};

// What the location object asks of the dictionaries and their formula language: a coded field
// content cut into its pieces by the field's dictionary (to replace codes inside it, and for the
// signs and texts of layers), whether a code marks a measuring point (well pipes with filters),
// and the codes, numbers and signs of the layer operations. The dictionaries install the real
// services; the quiet default answers as for a dictionary that is not loaded: nothing is cut, no
// code is known, and the callers leave the data as they are.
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

    // CutContent, and for every code piece its code in the translation language.
    virtual bool CutCodes(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                          const QString& content, int32_t translateLanguage, bool withTranslations,
                          std::vector<TObjectCodePiece>& pieces) const;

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

    // The groundwater codes of a coded field content, each read by the dictionary of its piece in the
    // language; false when the dictionary cannot cut the content.
    virtual bool GroundWaterCodes(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                                  const QString& content, int32_t language,
                                  std::vector<TObjectGroundWaterCode>& codes) const;
    // The default long text of a code and the code of a default long text (exact); empty without
    // the dictionary or the code.
    virtual QString DefaultLongOfCode(const QString& dictionaryDesc, const QString& code) const;
    virtual QString CodeOfDefaultLong(const QString& dictionaryDesc, const QString& defaultLong) const;

    // --- The layer operations (language 0: the dictionary's class language) ---
    // False when the dictionary is not loaded.
    virtual bool DictionaryInfo(const QString& dictionaryDesc, TObjectDictionaryInfo& info) const;
    // The code (with its "?" or "!" marker, a blank for none); false when the dictionary is not
    // loaded or has no such code. The default long text and the translations are filled only when
    // asked for.
    virtual bool FindCode(const QString& dictionaryDesc, const QString& code, QChar marker,
                          int32_t translateLanguage, TObjectCodeInfo& info,
                          bool withTranslations = false) const;
    // The percentage, norm extension and text of a number written behind a code; 0 and empty
    // without dictionary.
    virtual int32_t NumberProzent(const QString& dictionaryDesc, int32_t number) const;
    virtual QString NumberNormExtension(const QString& dictionaryDesc, int32_t number,
                                        int32_t translateLanguage) const;
    virtual QString NumberTranslation(const QString& dictionaryDesc, int32_t number,
                                      int32_t translateLanguage, uint8_t numberType) const;
    // The plain-language words for "-" and "+" between two codes; empty without dictionary.
    virtual QString MinusTranslation(const QString& dictionaryDesc, int32_t translateLanguage) const;
    virtual QString PlusTranslation(const QString& dictionaryDesc, int32_t translateLanguage) const;
    // The components of a layer text of a SEP3 dictionary; nothing without dictionary.
    virtual void SEP3ComponentShares(const QString& dictionaryDesc, const QString& text,
                                     int32_t translateLanguage, TConsistencyRefs& konsistenz,
                                     TWBO_GAnteile& parts) const;
    // The sign library of a translation type; empty when unknown.
    virtual QString SignTable(int32_t translationType) const;
    // The value of one "%CALC[formula]" macro in the formula language of the code lists (datum: the
    // reference of elevation formats); empty when it cannot be calculated, and without the
    // dictionaries.
    virtual QString CalcMacroValue(const QString& macroText, double datum) const;

    // Restricts the code tree of the loaded dictionary to the keys it knows ("%ValidKeys"); no keys
    // remove the restriction. Nothing without dictionary.
    virtual void BuildValidKeysTree(const QString& dictionaryDesc, const QStringList& keys) const;

    // The installed services, else the quiet default.
    static IObjectDictionaryServices& Current();

private:
    friend class TObjectDictionaryServicesScope;
    // Makes the services current (none: the default); returns the one it replaces.
    static IObjectDictionaryServices* Install(IObjectDictionaryServices* hook);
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
