#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_FieldDefs;
class TWClass_ReportCols;
class TWClass_ReportColsAutoDef;

enum class TReportHorizontalAlign : uint8_t
{
    rha_Left = 0,
    rha_Center = 1,
    rha_Right = 2,
};

enum class TReportVerticalAlign : uint8_t
{
    rva_Top = 0,
    rva_Center = 1,
    rva_Bottom = 2,
};

// Columns kept by hand, or made from the fields of the data-source table at every filling.
enum class TReportColumDefinitionType : uint8_t
{
    rcdft_Manually = 0,
    rcdft_DataSource = 1,
};

// How a report gets its columns, its fixed width and its place in the element.
class TWClass_ReportColsDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportColsDef)

    enum : uint8_t
    {
        PropReportWidthFixed = 1,
        PropUseReportWidthFixed = 2,
        PropReportHorizontalAlign = 3,
        PropReportVerticalAlign = 4,
        PropColumDefinitionType = 5,
        PropReportColsAutoDef = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Column properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }
    // The automatic options for columns from the data source, else the report's columns.
    void TreeViewUI_CreateChildNodes() override;

    // Tenths of a millimetre.
    int32_t ReportWidthFixed() const { return GetPVInt32(PropReportWidthFixed); }
    void SetReportWidthFixed(int32_t width) { SetPVInt32(PropReportWidthFixed, width); }
    bool UseReportWidthFixed() const { return GetPVBoolean(PropUseReportWidthFixed); }
    void SetUseReportWidthFixed(bool value) { SetPVBoolean(PropUseReportWidthFixed, value); }
    TReportHorizontalAlign ReportHorizontalAlign() const
    {
        return TReportHorizontalAlign(GetPVByte(PropReportHorizontalAlign));
    }
    void SetReportHorizontalAlign(TReportHorizontalAlign align) { SetPVByte(PropReportHorizontalAlign, uint8_t(align)); }
    TReportVerticalAlign ReportVerticalAlign() const { return TReportVerticalAlign(GetPVByte(PropReportVerticalAlign)); }
    void SetReportVerticalAlign(TReportVerticalAlign align) { SetPVByte(PropReportVerticalAlign, uint8_t(align)); }
    TReportColumDefinitionType ColumDefinitionType() const
    {
        return TReportColumDefinitionType(GetPVByte(PropColumDefinitionType));
    }
    void SetColumDefinitionType(TReportColumDefinitionType type) { SetPVByte(PropColumDefinitionType, uint8_t(type)); }
    TWClass_ReportColsAutoDef* ReportColsAutoDef() const;

    // Replaces the columns by one per field in field order, blobs left out: the macro is the
    // field name with the format suffix of its type, the column keeps a copy of the field (its
    // name with ":" as "." and, with RemoveTableNames, without its table part) and is titled with
    // that name or the field's long name.
    void CreateColumnsFromFields(TWClass_ReportCols& columns, const TWClass_FieldDefs& fields) const;
};
