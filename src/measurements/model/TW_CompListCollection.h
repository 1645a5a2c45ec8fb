#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_CompListDatTyp;

// The comparison-list file "COMPLIST.SYS" of older system libraries ("Borlex20-CompListObj" 2.2):
// the comparison lists of each data type. It is read, never written. A file of the older object
// format (version 1 and below) is read through the legacy hand-over and converted.
class TWClass_CompListCollection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CompListCollection)

    static constexpr char16_t FileName[] = u"COMPLIST.SYS";
    static constexpr int16_t OldStreamClassId = 2109;
    static const TSTMIdf& StreamIdentifier();

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Checks the header; the current format loads, the older one is converted (9552 without its
    // converter).
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Refuses a file of the older format before reading it, so that it is named as such.
    void LoadBorlexClassFromFile(const QString& fileName, bool checkHeader) override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_CompListDatTyp* DatTyp(qsizetype index) const;
};
