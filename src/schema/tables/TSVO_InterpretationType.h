#pragma once

#include <QFlags>

#include <cstdint>

// How table values are interpreted for output. Records act on tsvo_DoInterpret,
// tsvo_Make8899ToNull, tsvo_KeepNWG, tsvo_ReplaceDecimalDelimiter, tsvo_ReformatDecimals and
// tsvo_NWGToNull; the others steer the output elsewhere. The values are the stored bit values.
enum TSVO_InterpretationType : uint32_t
{
    tsvo_DoInterpret = 1u << 0,
    tsvo_Make8899ToNull = 1u << 1,
    // Values below the detection limit keep their minus sign.
    tsvo_KeepNWG = 1u << 2,
    tsvo_AddEmptyMesDS = 1u << 3,
    tsvo_ReplaceDecimalDelimiter = 1u << 4,
    tsvo_ReformatDecimals = 1u << 5,
    tsvo_AppendExtMesData = 1u << 6,
    tsvo_MakeLayerSelection = 1u << 7,
    // Values below the detection limit lose their minus sign.
    tsvo_NWGToNull = 1u << 8,
    tsvo_SampleGroundDescriptionAtTop = 1u << 9,
    tsvo_TranslateSpecialStyleSheets = 1u << 10,
    tsvo_BuildSMPDATTIM = 1u << 11,
};
Q_DECLARE_FLAGS(TSVO_InterpretationTypes, TSVO_InterpretationType)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSVO_InterpretationTypes)
