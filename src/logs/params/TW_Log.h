#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_LogDataSource;
class TWClass_LogGraphic;
class TWClass_LogText;

// The parameters of the layer column of a borehole log: where the layers come from, how the column
// is drawn and labelled, and how archive log pictures are placed when it shows those instead.
class TWClass_Log : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Log)

    enum : uint8_t
    {
        PropLogDataSource = 2,
        PropLogGraphic = 3,
        PropLogText = 4,
        PropLogBoreholeDocuments = 5,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }
    // In a graphic the scale parameters of the owning element first, then the data source; then the document
    // settings for a source of archive pictures, else the drawing and the texts.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_LogDataSource* LogDataSource() const;
    TWClass_LogGraphic* LogGraphic() const;
    TWClass_LogText* LogText() const;
    TW_Borlex* LogBoreholeDocuments() const { return GetChildObject(PropLogBoreholeDocuments); }

    // Has the registries load the sign and symbol libraries of the column's translation type;
    // nothing for type 0, and libraries that cannot be loaded are passed over.
    void LoadSgnSymTabs() const;
};
