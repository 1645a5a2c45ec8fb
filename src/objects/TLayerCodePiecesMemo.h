#pragma once

#include "dictionaries/model/TObjectDictionaryServices.h"

#include <QString>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

// The code pieces of the stored values of a layer table's sign fields, cut once per value while
// the pictures of the table are calculated (the dictionaries stay the same in it); layers of the
// same soil share them.
class TLayerCodePiecesMemo
{
public:
    // The pieces of content as IObjectDictionaryServices::CutCodes gives them without
    // translations; the reference stays valid while the memo lives.
    const std::vector<TObjectCodePiece>& Pieces(const IObjectDictionaryServices& services,
                                                const QString& dictionaryDesc, bool useTheSEP, int32_t sepDefWB,
                                                const QString& content, int32_t translateLanguage)
    {
        auto [found, added] =
            FPieces.try_emplace(TKey{dictionaryDesc, useTheSEP, sepDefWB, content, translateLanguage});
        if (added)
            services.CutCodes(dictionaryDesc, useTheSEP, sepDefWB, content, translateLanguage, false, found->second);
        return found->second;
    }

private:
    using TKey = std::tuple<QString, bool, int32_t, QString, int32_t>;
    std::map<TKey, std::vector<TObjectCodePiece>> FPieces;
};
