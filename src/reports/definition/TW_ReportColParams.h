#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_ReportColHeaderText;

// Width, alignment, heading, value type and the removal options of one report column.
class TWClass_ReportColParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportColParams)

    enum : uint8_t
    {
        PropColWide = 1,
        PropHorAlign = 2,
        PropVerAlign = 3,
        PropRemoveDuplicateEntrys = 4,
        PropColumnName = 5,
        PropColumnTitle = 6,
        PropCellTextFormat = 7,
        PropVisible = 8,
        PropRemoveDuplicateHorLines = 9,
        PropUseInFooter = 10,
        PropUseRTFColumnTitle = 11,
        PropColumnTitleRTF = 12,
        PropRemoveEmptyColumn = 13,
        PropRemoveEmptyColumnString = 14,
    };

    TWClass_ReportColParams();
    ~TWClass_ReportColParams() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Column properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override {}
    QString RTFText() const override { return ColumnTitleRTF(); }
    // The formatted heading changes, so its translation is made again.
    void SetRTFText(const QString& text) override;

    // Tenths of a millimetre.
    uint16_t ColWide() const { return GetPVWord16(PropColWide); }
    void SetColWide(uint16_t width) { SetPVWord16(PropColWide, width); }
    // 0 left (top), 1 centre, 2 right (bottom).
    uint8_t HorAlign() const { return GetPVByte(PropHorAlign); }
    void SetHorAlign(uint8_t align) { SetPVByte(PropHorAlign, align); }
    uint8_t VerAlign() const { return GetPVByte(PropVerAlign); }
    void SetVerAlign(uint8_t align) { SetPVByte(PropVerAlign, align); }
    bool RemoveDuplicateEntrys() const { return GetPVBoolean(PropRemoveDuplicateEntrys); }
    void SetRemoveDuplicateEntrys(bool value) { SetPVBoolean(PropRemoveDuplicateEntrys, value); }
    QString ColumnName() const { return GetPVString(PropColumnName); }
    void SetColumnName(const QString& name) { SetPVString(PropColumnName, name); }
    QString ColumnTitle() const { return GetPVString(PropColumnTitle); }
    void SetColumnTitle(const QString& title) { SetPVString(PropColumnTitle, title); }
    // 0 alphanumeric, 2 numeric, 4 date, 8 timestamp.
    uint8_t CellTextFormat() const { return GetPVByte(PropCellTextFormat); }
    void SetCellTextFormat(uint8_t format) { SetPVByte(PropCellTextFormat, format); }
    bool Visible() const { return GetPVBoolean(PropVisible); }
    void SetVisible(bool value) { SetPVBoolean(PropVisible, value); }
    bool RemoveDuplicateHorLines() const { return GetPVBoolean(PropRemoveDuplicateHorLines); }
    void SetRemoveDuplicateHorLines(bool value) { SetPVBoolean(PropRemoveDuplicateHorLines, value); }
    bool UseInFooter() const { return GetPVBoolean(PropUseInFooter); }
    void SetUseInFooter(bool value) { SetPVBoolean(PropUseInFooter, value); }
    bool UseRTFColumnTitle() const { return GetPVBoolean(PropUseRTFColumnTitle); }
    void SetUseRTFColumnTitle(bool value) { SetPVBoolean(PropUseRTFColumnTitle, value); }
    QString ColumnTitleRTF() const { return GetPVString(PropColumnTitleRTF); }
    void SetColumnTitleRTF(const QString& title) { SetPVString(PropColumnTitleRTF, title); }
    bool RemoveEmptyColumn() const { return GetPVBoolean(PropRemoveEmptyColumn); }
    void SetRemoveEmptyColumn(bool value) { SetPVBoolean(PropRemoveEmptyColumn, value); }
    QString RemoveEmptyColumnString() const { return GetPVString(PropRemoveEmptyColumnString); }
    void SetRemoveEmptyColumnString(const QString& text) { SetPVString(PropRemoveEmptyColumnString, text); }

    // The heading as drawn: the translation once one is made, else the formatted or the plain
    // heading.
    QString FinalTitle() const;
    void ResetTitleTranslation();

    // The tree node through which the heading is edited (not stored).
    TWClass_ReportColHeaderText* ReportColHeaderText() const { return FReportColHeaderText.get(); }

    // --- Run-time (not stored; copies take them) ---
    bool TitleTranslated = false;
    QString TranslatedTitle;
    // Set by the rendered report when it leaves the column out.
    bool IsEmptyColumn = false;
    // The drawing width (TWClass_Report::PrepareColWide).
    int32_t ColWideDynamic = 0;

private:
    std::unique_ptr<TWClass_ReportColHeaderText> FReportColHeaderText;
};
