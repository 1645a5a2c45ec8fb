/*
 * Holds the layout choices for a group of series as numbered properties. InitProperties registers
 * each number with a value type, and the inline getters and setters reach the value through the
 * same number. The setters do not influence one another, so combining the switches is left to the
 * code that reads them.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// How the series of a measured-curve element share its width: superimposed or side by side in
// columns of their own, stacked or each with its values.
class TWClass_DataSeqSeriesOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqSeriesOptions)

    enum : uint8_t
    {
        // A number must keep the type it is registered with: the byte properties go through
        // GetPVBoolean and SetPVBoolean, the two Int16 ones through GetPVInt16 and SetPVInt16.
        PropArangeHorizontal = 1,
        PropDrawEmptySeries = 2,
        PropDrawStapel = 3,
        PropStapel100 = 4,
        PropAutoHorizontalWide = 5,
        PropUserHorizontalWide = 6,
        PropAutoHorizontalDistance = 7,
        PropUserHorizontalDistance = 8,
        PropParameterAxisEachSerie = 9,
    };

    void InitProperties() override;

    bool ArangeHorizontal() const { return GetPVBoolean(PropArangeHorizontal); }
    void SetArangeHorizontal(bool value) { SetPVBoolean(PropArangeHorizontal, value); }
    bool DrawEmptySeries() const { return GetPVBoolean(PropDrawEmptySeries); }
    void SetDrawEmptySeries(bool value) { SetPVBoolean(PropDrawEmptySeries, value); }
    // Also read by TWClass_DataSeqSeries::ListViewUI_AddFirst, where it decides whether new series
    // go first.
    bool DrawStapel() const { return GetPVBoolean(PropDrawStapel); }
    void SetDrawStapel(bool value) { SetPVBoolean(PropDrawStapel, value); }
    bool Stapel100() const { return GetPVBoolean(PropStapel100); }
    void SetStapel100(bool value) { SetPVBoolean(PropStapel100, value); }
    // Switching this on leaves the stored user width as it is, so the width is still there when
    // the switch goes off again.
    bool AutoHorizontalWide() const { return GetPVBoolean(PropAutoHorizontalWide); }
    void SetAutoHorizontalWide(bool value) { SetPVBoolean(PropAutoHorizontalWide, value); }
    // Tenths of a millimetre.
    int16_t UserHorizontalWide() const { return GetPVInt16(PropUserHorizontalWide); }
    void SetUserHorizontalWide(int16_t value) { SetPVInt16(PropUserHorizontalWide, value); }
    bool AutoHorizontalDistance() const { return GetPVBoolean(PropAutoHorizontalDistance); }
    void SetAutoHorizontalDistance(bool value) { SetPVBoolean(PropAutoHorizontalDistance, value); }
    int16_t UserHorizontalDistance() const { return GetPVInt16(PropUserHorizontalDistance); }
    void SetUserHorizontalDistance(int16_t value) { SetPVInt16(PropUserHorizontalDistance, value); }
    bool ParameterAxisEachSerie() const { return GetPVBoolean(PropParameterAxisEachSerie); }
    void SetParameterAxisEachSerie(bool value) { SetPVBoolean(PropParameterAxisEachSerie, value); }
};
