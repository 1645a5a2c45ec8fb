#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Table;
class TWClass_Tables;

// Result tables whose layout no measurement data type defines: the geotechnical analysis writes
// one table per data-point container of its result into it, and a location object keeps it as the
// class data of its table of type 37. XY charts draw series from its tables through macros of the
// form ">DYM:" + table descriptor + "." + field name. Stored as an object stream
// "Borlex-DynamicMeasurementData" 1.0.
class TWClass_DynamicMeasurementData : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DynamicMeasurementData)

    enum : uint8_t
    {
        PropDataTables = 1,
    };

    // The table type of the object tables that keep such data.
    static constexpr uint16_t ObjectTableType = 37;
    static constexpr char16_t MacroMarker[] = u">DYM:";

    void InitProperties() override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses a stream of another type (1633) or of a newer version (1627); damaged content raises
    // the reader's error (1631).
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;
    // Text 8875 "Result tables".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 71; }
    bool TreeViewUI_NodeHasChildren() const override;
    // One node per table, in order.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_Tables* DataTables() const;

    // The table of the last macro token of the text (the part after ">DYM:" up to the first "."
    // names the table's descriptor); none when the text has no token or one token names no table.
    TWClass_Table* FindGraphicMacroTable(const QString& graphicMacro) const;
    // Every field of the table is named ">DYM:" + the table's descriptor + "." + its name, so that
    // macros address it.
    static void PrepareDynFieldNames(TWClass_Table& dataTable);
    // Every field name becomes the text after its first "." (empty without one).
    static void ResetDynFieldNames(TWClass_Table& dataTable);
};
