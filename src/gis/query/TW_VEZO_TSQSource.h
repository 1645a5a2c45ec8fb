#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TWClass_VEZO_TSQLayerSource;
class TWClass_VEZO_TSQLinkSource;

// Where a source takes its objects from.
enum TTSQSourceType : uint8_t
{
    st_Layer,
    st_ResultLink,
};

// Source A (the first) or B of a topology operation: a layer source or a link to the results of
// another operation.
class TWClass_VEZO_TSQSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_TSQSource)

    enum : uint8_t
    {
        PropSourceType = 1,
        PropLayerSource = 2,
        PropLinkSource = 3,
    };

    void InitProperties() override;
    // "A: " for the first source, "B: " for any other, then the layer's name or "Result reference".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    // The child of the source type.
    void TreeViewUI_CreateChildNodes() override;

    TTSQSourceType SourceType() const { return static_cast<TTSQSourceType>(GetPVByte(PropSourceType)); }
    void SetSourceType(TTSQSourceType type) { SetPVByte(PropSourceType, type); }
    TWClass_VEZO_TSQLayerSource* VEZO_TSQLayerSource() const;
    TWClass_VEZO_TSQLinkSource* VEZO_TSQLinkSource() const;

    static void GetSourceTypeNames(QStringList& list);
    // The type of the name and its text number; the first type when none matches.
    static TTSQSourceType GetSourceTypeByName(const QString& name, uint16_t& textNumber);
    static QString GetSourceTypeNameByType(TTSQSourceType type);
};
