#pragma once

#include "sections/section/TSectionTypes.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class TWClass_Section;
class TWClass_SectionObject;

// The rules of the line tool of a cross section, apart from its widgets: presses on the overview
// map draw vertices and project objects, the point grid edits the vertices, the line is removed,
// loaded and saved. Positions are those of the map control (its margin and scroll positions are
// taken off here). Every change goes into the section and is reported to it; a press or an edit
// that changes nothing reports nothing.
class TSectionLineToolController
{
public:
    // One row of the point grid: the name of the object the vertex sits on ("???" for one without
    // a name), X and Y with five decimals.
    struct TRow
    {
        QString Borehole;
        QString X;
        QString Y;
    };
    struct TControlStates
    {
        bool Project = false;
        bool SaveLine = false;
        bool RemoveLine = false;
        bool EditPoints = false;
    };

    void SetCurrentSection(TWClass_Section* section);
    TWClass_Section* CurrentSection() const { return FSection; }

    TSectionMapToolType Tool() const { return FTool; }
    void SetTool(TSectionMapToolType tool) { FTool = tool; }
    // The system's beep, for a coordinate that is no number.
    void SetBeeper(std::function<void()> beep) { FBeep = std::move(beep); }

    // The scroll bars of the map (0..32000).
    TSectionMapScroll Horizontal{0, 32000};
    TSectionMapScroll Vertical{0, 32000};

    // ---- The map
    // White, then the frame, objects and line at the scroll offsets; this also places the
    // objects and vertices on the map for the presses.
    void Paint(QPainter& painter, const QSize& map);
    void Press(const QPoint& control);
    // Pans while the button is held with the pan tool.
    void Move(const QPoint& control);
    void Release();
    // Zooms about the point; true when it was on the map (the wheel is the map's then).
    bool Wheel(bool zoomIn, const QPoint& control, const QSize& map);
    void ShowAll();
    // Projects every unused object the line reaches; true when one was.
    bool ProjectAll();

    // ---- The point grid
    // One row per vertex, one empty row without any.
    std::vector<TRow> Rows() const;
    // A committed cell of the vertex (0-based) and column (1 X, 2 Y). The decimal comma reads as a
    // point; a text that is no number beeps and keeps the coordinate.
    void EditCoordinate(int vertex, int column, const QString& text);
    void RemovePoint(int vertex);
    void RemoveLine();
    // Raises the file's error (1686) and keeps the line when the file does not read.
    void LoadLine(const QString& fileName);
    void SaveLine(const QString& fileName) const;
    TControlStates ControlStates() const;

    // How often the section was told its objects changed, and its dimension (for tests and
    // repaints).
    int ObjectReports() const { return FObjectReports; }
    int DimensionReports() const { return FDimensionReports; }

private:
    QPoint MapPosition(const QPoint& control) const;
    // The object tied to the vertex is set free, its elements go.
    bool ReleaseObjectOf(int vertex);
    void ReportObjects(TSectionObjectsChangeFlag flag);
    void ReportPendingOrDimension();

    TWClass_Section* FSection = nullptr;
    TSectionMapToolType FTool = TSectionMapToolType::DrawLine;
    std::function<void()> FBeep;
    bool FButtonDown = false;
    bool FMustCheckObjects = false;
    TSectionObjectsChangeFlag FCheckFlag = TSectionObjectsChangeFlag::socfl_SectionStart;
    QPoint FPressControl;
    QPoint FPanStart;
    int FObjectReports = 0;
    int FDimensionReports = 0;
};
