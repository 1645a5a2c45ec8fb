#pragma once

#include "logs/ui/TLogTablePage.h"

// The values a series writes beside a curve, bars or a table: which values, their decimals and
// vertical place, their font and the intermediate lines.
class TWFRM_DataSeqTable : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqTable(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// The single values a series writes beside its symbols: offset, decimals, an optional text macro
// (for measurement data and query parameters) and their font.
class TWFRM_DataSeqSingleValues : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqSingleValues(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    void EditMacro();
};

// The title of a measured-curve column: drawn or not, its offset and its font.
class TWFRM_DataSeqCaption : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqCaption(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};

// The grid of a measured-curve column: to the end depth, in the foreground, also without data.
class TWFRM_DataSeqGrid : public TLogTablePage
{
public:
    explicit TWFRM_DataSeqGrid(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();
};
