#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LogLayerQuery;

// Where the fill signs of the layers come from: the layer data, or a layer query.
enum class TSignSourceType : uint8_t
{
    dlogsst_data,
    dlogsst_query,
};

// Where the layers of the column come from (a layer table of the object, or archive log pictures
// for a source beginning with ">DOC") and where their fill signs come from.
class TWClass_LogDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogDataSource)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropSignSourceType = 2,
        PropLayerQuery = 3,
        PropMFrameObjIndex = 4,
        PropDocumentSource = 5,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Data source".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The layer query while the signs come from it.
    void TreeViewUI_CreateChildNodes() override;
    // The nearest graphic element above, which builds the table lists of the property page.
    TW_Borlex* GetFrameInfoHandler() override;

    // The data-source description of the layer table.
    QString DataSource() const { return GetPVString(PropDataSource); }
    void SetDataSource(const QString& value) { SetPVString(PropDataSource, value); }
    TSignSourceType SignSourceType() const;
    void SetSignSourceType(TSignSourceType value)
    {
        SetPVByte(PropSignSourceType, static_cast<uint8_t>(value));
    }
    TWClass_LogLayerQuery* LayerQuery() const;
    // The object (from 1) of a multi-object frame whose data is drawn.
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    // Field macros that select the archive documents shown.
    QString DocumentSource() const { return GetPVString(PropDocumentSource); }
    void SetDocumentSource(const QString& value) { SetPVString(PropDocumentSource, value); }

    // The layers are archive log pictures: the source begins with ">DOC" (case matters).
    bool BuildFromDocuments() const;
};
