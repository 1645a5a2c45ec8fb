#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// Where the object an analysis takes as its input is chosen from.
enum class TSelectedFrom : uint8_t
{
    tsf_Analyse = 0,
    tsf_project = 1,
    tsf_database = 2,
};

// The input object of an analysis: the analysis type it comes from and where it is chosen.
class TWClass_Torvid_InputObject : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_InputObject)

public:
    enum : uint8_t
    {
        PropAnalyseGUID = 1,
        PropSelectedFrom = 2,
    };

    void InitProperties() override;
    // The name of the analysis of the nearest analysis list; "Invalid" without one.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 97; }

    QString AnalyseGUID() const { return GetPVString(PropAnalyseGUID); }
    void SetAnalyseGUID(const QString& value) { SetPVString(PropAnalyseGUID, value); }
    TSelectedFrom SelectedFrom() const;
    void SetSelectedFrom(TSelectedFrom value) { SetPVByte(PropSelectedFrom, static_cast<uint8_t>(value)); }
};

// The input objects of an analysis. Adding offers nothing: an input object is not made by hand.
class TWClass_Torvid_InputObjects : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Torvid_InputObjects)

public:
    void InitProperties() override;
    // "Input objects"
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 126; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& newClasses) override;
};
