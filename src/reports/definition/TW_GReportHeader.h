#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;
class TWClass_Line;
class TWClass_SignOutLine;

// The row of column headings of a table report: whether and how often it is drawn, its font,
// fill and lines. The heading texts are the columns' titles.
class TWClass_GReportHeader : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportHeader)

    enum : uint8_t
    {
        PropDrawHeader = 1,
        PropRepeatHeader = 2,
        PropFont = 3,
        PropDesign = 4,
        PropLines = 5,
        PropHeaderWithoutData = 6,
    };

    void InitProperties() override;
    // "Column headings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 188; }
    int32_t ClassChangeMsg() const override { return 202; }
    void TreeViewUI_CreateChildNodes() override;

    bool DrawHeader() const { return GetPVBoolean(PropDrawHeader); }
    void SetDrawHeader(bool value) { SetPVBoolean(PropDrawHeader, value); }
    bool RepeatHeader() const { return GetPVBoolean(PropRepeatHeader); }
    void SetRepeatHeader(bool value) { SetPVBoolean(PropRepeatHeader, value); }
    bool HeaderWithoutData() const { return GetPVBoolean(PropHeaderWithoutData); }
    void SetHeaderWithoutData(bool value) { SetPVBoolean(PropHeaderWithoutData, value); }
    TWClass_Font* Font() const;
    TWClass_SignOutLine* Design() const;
    TWClass_Line* Lines() const;

    void LoadSgnSymTabs(const QString& descriptor) const;
};
