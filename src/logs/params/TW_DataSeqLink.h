#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DataSeqParam;
class TWClass_Font;
class TWClass_Line;

// The link of a data-sequence serie to a second parameter: a band between the two curves for
// curves and bars, connection lines with the differences for symbols.
class TWClass_DataSeqLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqLink)

    enum : uint8_t
    {
        PropUseLink = 1,
        PropDrawValues = 2,
        PropParamDef = 3,
        PropLine = 4,
        PropSchriftart = 5,
        PropAnzahlKomma = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Connect to data sequence" for symbols, else "Draw band".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;

    bool UseLink() const { return GetPVBoolean(PropUseLink); }
    void SetUseLink(bool value) { SetPVBoolean(PropUseLink, value); }
    bool DrawValues() const { return GetPVBoolean(PropDrawValues); }
    void SetDrawValues(bool value) { SetPVBoolean(PropDrawValues, value); }
    TWClass_DataSeqParam* ParamDef() const;
    TWClass_Line* Line() const;
    TWClass_Font* Schriftart() const;
    uint8_t AnzahlKomma() const { return GetPVByte(PropAnzahlKomma); }
    void SetAnzahlKomma(uint8_t value) { SetPVByte(PropAnzahlKomma, value); }

    // The differences are labelled.
    bool ShowDifferenzValues() const { return UseLink() && DrawValues(); }

private:
    bool ForSymbols() const;
};
