/*
 * Declares the implementation of IObjectDictionaryServices that works on dictionaries already
 * loaded and named by descriptor. It has no data members, so the calls need no particular order
 * and each finds its dictionary anew. A dictionary that is not loaded is no exception but an
 * ordinary case, reported by false, 0, an empty string or by doing nothing.
 */
#pragma once

#include "dictionaries/model/TObjectDictionaryServices.h"

// The dictionary services of the location object over the loaded dictionaries: coded contents
// cut by the parse helper of the field's dictionary, the measuring-point mark of codes, and the
// codes, numbers and signs the layer operations read.
class TDictionaryObjectServices : public IObjectDictionaryServices
{
public:
    // Cuts without looking codes up; use CutCodes when the code data of the pieces is needed, as
    // that adds a search for each code piece.
    bool CutContent(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB, const QString& content,
                    std::vector<TObjectCodePiece>& pieces) const override;
    bool CutCodes(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB, const QString& content,
                  int32_t translateLanguage, bool withTranslations,
                  std::vector<TObjectCodePiece>& pieces) const override;
    // Read known before trusting a false result.
    bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                bool& known) const override;
    bool GroundWaterCodes(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                          const QString& content, int32_t language,
                          std::vector<TObjectGroundWaterCode>& codes) const override;
    QString DefaultLongOfCode(const QString& dictionaryDesc, const QString& code) const override;
    QString CodeOfDefaultLong(const QString& dictionaryDesc, const QString& defaultLong) const override;
    // description may be filled even when the result is false, namely for a code without a
    // graphic.
    bool SitePlanSymbol(const QString& dictionaryDesc, const QString& code, int32_t& symbol,
                        QString& description, int32_t& order) const override;
    bool DictionaryInfo(const QString& dictionaryDesc, TObjectDictionaryInfo& info) const override;
    // Changes the loaded dictionary although the method is const; an empty key list resets the
    // tree.
    void BuildValidKeysTree(const QString& dictionaryDesc, const QStringList& keys) const override;
    // The default for withTranslations applies to calls through this class; default arguments
    // follow the static type, not the override.
    bool FindCode(const QString& dictionaryDesc, const QString& code, QChar marker, int32_t translateLanguage,
                  TObjectCodeInfo& info, bool withTranslations = false) const override;
    int32_t NumberProzent(const QString& dictionaryDesc, int32_t number) const override;
    QString NumberNormExtension(const QString& dictionaryDesc, int32_t number,
                                int32_t translateLanguage) const override;
    QString NumberTranslation(const QString& dictionaryDesc, int32_t number, int32_t translateLanguage,
                              uint8_t numberType) const override;
    QString MinusTranslation(const QString& dictionaryDesc, int32_t translateLanguage) const override;
    QString PlusTranslation(const QString& dictionaryDesc, int32_t translateLanguage) const override;
    void SEP3ComponentShares(const QString& dictionaryDesc, const QString& text, int32_t translateLanguage,
                             TConsistencyRefs& konsistenz, TWBO_GAnteile& parts) const override;
    // This and CalcMacroValue take no descriptor and work without a loaded dictionary of the
    // caller's choice.
    QString SignTable(int32_t translationType) const override;
    QString CalcMacroValue(const QString& macroText, double datum) const override;
};
