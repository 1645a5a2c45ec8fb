#pragma once

#include <QFlags>

#include <cstdint>

// How parameter trees and field-name lists are built. Set bit = ordinal; the ordinals are fixed
// because the option sets are passed between the builders of several subsystems. Members that only
// other builders read are added in the free ordinals by their subsystems.
enum class TLTO_BuildFieldListOption : uint32_t
{
    lbtvo_addsingletable = 1u << 0,
    lbtvo_addallheadtables = 1u << 1,
    lbtvo_addsummaryheadtable = 1u << 2,
    lbtvo_locvars = 1u << 3,
    lbtvo_wlqlocvars = 1u << 4,
    lbtvo_AddInvTables = 1u << 5,
    lbtvo_AddHeadTablesForPRBAndFil = 1u << 6,
    // Investigation parameters: also the measured values of the investigation's data type.
    lbtvo_AddMesswerte = 1u << 7,
    // Measurement data types: the sample name, date and time in front of the parameters.
    lbtvo_AddMesswerteHeader = 1u << 8,
    lbtvo_AppendTabDesc = 1u << 11,
    // Data-sequence parameters: "(Automatic) " + the first sequence, and "none", in front.
    lbtvo_AddAuto = 1u << 12,
    lbtvo_AddKein = 1u << 13,
    // Measurement parameters: the data type's descriptor and ":" in front of the field name.
    lbtvo_AppendDatTypeDesc = 1u << 14,
    lbtvo_AddTableLocvars = 1u << 15,
    lbtvo_AddBegOffsetField = 1u << 16,
    // Data-sequence parameters: the depth field in front; sequences named ">DS:" + name.
    lbtvo_SndAddDepth = 1u << 17,
    lbtvo_SndForXY = 1u << 18,
    // Measurement parameters: the CAS number of the system's parameter as the item's fourth text.
    lbtvo_AddCASNumber = 1u << 19,
    lbtvo_NumberFieldsOnly = 1u << 20,
    lbtvo_TextFieldsOnly = 1u << 21,
    lbtvo_DictionaryFieldsOnly = 1u << 22,
    lbtvo_PrefixDelCharDD = 1u << 23,
    lbtvo_PrefixDelCharNone = 1u << 24,
    lbtvo_RemoveUGLStyleSheetFields = 1u << 25,
    lbtvo_FieldNames = 1u << 26,
    lbtvo_FieldNamesDollar = 1u << 27,
    lbtvo_FieldLongOnly = 1u << 28,
    // Dynamic measurement parameters: the field names prefixed ">DYM:" + table code, as XY charts
    // read them.
    lbtvo_DynForXY = 1u << 29,
    lbtvo_WithoutReadOnlyField = 1u << 30,
};
Q_DECLARE_FLAGS(TLTO_BuildFieldListOptions, TLTO_BuildFieldListOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLTO_BuildFieldListOptions)
