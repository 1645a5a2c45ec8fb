#pragma once

#include "objects/TObjectDictionaryServices.h"

// The dictionary services of the location object over the loaded dictionaries: coded contents
// cut by the parse helper of the field's dictionary, and the measuring-point mark of codes.
class TDictionaryObjectServices : public IObjectDictionaryServices
{
public:
    bool CutContent(const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB, const QString& content,
                    std::vector<TObjectCodePiece>& pieces) const override;
    bool IsMeasurementPointCode(const QString& dictionaryDesc, const QString& code,
                                bool& known) const override;
    bool SitePlanSymbol(const QString& dictionaryDesc, const QString& code, int32_t& symbol,
                        QString& description, int32_t& order) const override;
};
