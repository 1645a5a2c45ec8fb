#pragma once

#include "editor/measurementeditor/TW_MesEdit_Options.h"

#include <QString>

#include <cstdint>
#include <functional>

class TWClass_MesdataDataTypeInfo;

// The pixel metrics of an entry mode: the interval strip's margin left and right (M), the width of
// the two side panels (P), top and height of the handles and of the earlier and later buttons.
struct TMesdataRulerMetrics
{
    int Margin = 32;
    int SidePanel = 25;
    int HandleTop = 38;
    int HandleHeight = 20;

    static TMesdataRulerMetrics Of(TMesEditRulerRangeEditType type);
};

// What the ruler's info row and range caption show.
struct TMesdataRulerRangeInfo
{
    double RangeMin = 0;
    double RangeMax = 0;
    // "start - end", both dates with the time of day.
    QString Caption;
    // The user's last range held no data for the object: the caption is red with this hint.
    bool CaptionWarns = false;
    QString CaptionHint;
    QString Count;
    QString Memory;
    QString Time;
};

// The time-line ruler without its widgets: the dates and pixels of the range bar on a track of
// W pixels, dragging the bar and its handles, the earlier and later steps with the range they
// remember, typed start and end dates, the texts of the statistics line and the info row, and
// which controls are enabled. It works on one data-type information object (not owned) and writes
// its range and load dates; OnRangeChangeAllowed is asked before a drag or a step is applied,
// OnRangeChanged follows each applied change.
class TMesdataTimeLineRulerGeometry
{
public:
    TWClass_MesdataDataTypeInfo* Info() const { return FInfo; }
    // Connected, the bar is placed from the stored range.
    void Connect(TWClass_MesdataDataTypeInfo* info);
    void DisConnect();

    TMesEditRulerRangeEditType RangeEditType() const { return FRangeEditType; }
    void SetRangeEditType(TMesEditRulerRangeEditType type);
    const TMesdataRulerMetrics& Metrics() const { return FMetrics; }
    // The ruler's width gives the track's: W = width - 2M. The bar is placed again.
    void SetRulerWidth(int width);
    int TrackWidth() const { return FTrackWidth; }

    // The dates a bar start or end at the pixel stands for: whole minutes (the end one minute
    // later) within the ruler's dates; 0 while disconnected.
    double PositionToStartDate(int position) const;
    double PositionToEndDate(int position) const;
    // The bar from the stored range (halves rounded to even); a ruler of no time range spans the track.
    void PlaceRangeFromDates();
    int Start() const { return FStart; }
    int End() const { return FStart + Length(); }
    int Length() const { return FBarWidth - 14; }
    // Where the controls go, in the ruler panel's (bar, handles) and the ruler's (ticks) pixels.
    int BarLeft() const { return FStart + FMetrics.Margin - FMetrics.SidePanel - 8; }
    int BarWidth() const { return FBarWidth; }
    int LeftHandleLeft() const { return BarLeft(); }
    int RightHandleLeft() const { return End() + FMetrics.Margin - FMetrics.SidePanel - 2; }
    int LeftTickLeft() const { return FStart + FMetrics.Margin; }
    int RightTickLeft() const { return End() + FMetrics.Margin - 1; }

    // A drag: pressed at x of the pressed control, moved by d pixels from there, released.
    void BeginDrag(int x);
    int DragOrigin() const { return FMouseDownPos; }
    bool DragMoved() const { return FIntervalChanged; }
    void MoveBar(int delta);
    void MoveLeftHandle(int delta);
    void MoveRightHandle(int delta);
    // Applies a moved drag unless it is refused (the bar goes back); true when the range changed.
    bool EndDrag();

    // The earlier and later steps by the range's length; true when the range changed.
    bool Earlier();
    bool Later();
    bool HasRememberedRange() const { return FBeforeRangeMin != -1.0 || FBeforeRangeMax != -1.0; }
    // A start or end date entered by the user; false when the shown record may not be left (the
    // reload for a new range would drop it): the range stays.
    bool StartDateEntered(double date);
    bool EndDateEntered(double date);
    // The range set within the ruler's dates, the bar placed, OnRangeChanged raised.
    void SetRulerRange(double newMax, double newMin);

    // The statistics line: the record count with its word and the ruler's first and last date.
    QString StatCountText() const;
    QString StatMinText() const;
    QString StatMaxText() const;
    // The info row: from the bar's pixels (recordCount -1; the dates of the stored range when
    // useStoredRange) or for the loaded count on the stored range.
    TMesdataRulerRangeInfo RangeInfo(int32_t recordCount, bool useStoredRange) const;
    // Where a row of the width is centred over the bar, in the ruler panel's pixels.
    int CentredLeft(int width) const;

    bool EarlierEnabled() const;
    bool LaterEnabled() const;
    // Bar, handles, start and end buttons and date edits.
    bool RangeEnabled() const;

    int32_t LoadedRecordCount() const { return FLoadedRecordCount; }
    void SetLoadedRecordCount(int32_t count);

    std::function<bool()> OnRangeChangeAllowed;
    std::function<void()> OnRangeChanged;

private:
    bool RangeChangeAllowed() const { return !OnRangeChangeAllowed || OnRangeChangeAllowed(); }
    void PlaceStart(int position);
    void PlaceEnd(int position);
    void RangeChanged() const;
    // A date of the statistics line: with the time of day for a time stamp; "-" without records.
    QString StatDateText(double date) const;
    void ForgetRange();
    void RestoreRange();

    TWClass_MesdataDataTypeInfo* FInfo = nullptr;
    TMesEditRulerRangeEditType FRangeEditType = tlre_buttoncalendar;
    TMesdataRulerMetrics FMetrics;
    int FTrackWidth = 0;
    int FStart = 0;
    int FBarWidth = 14;
    int FMouseDownPos = 0;
    bool FIntervalChanged = false;
    // The drag moved the range's end (the bar or the right handle).
    bool FDragSetsMaxDate = false;
    bool FInRangeChange = false;
    double FBeforeRangeMin = -1.0;
    double FBeforeRangeMax = -1.0;
    int32_t FLoadedRecordCount = 0;
};
