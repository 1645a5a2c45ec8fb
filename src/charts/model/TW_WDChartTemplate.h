#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TSVO_DataSeqPics;
class TWClass_Line;
class TWClass_Table;
class TWClass_TextDrawOption;
class TWClass_UserPolyLine;
class TWClass_UserPolyLines;
class TWClass_UserSymbols;
class TWClass_UserTexts;
class TWClass_WDChartSerie;

// The lines and texts drawn around a chart: its contour, the main and help divisions, the outer
// lines at those divisions, the axis labels and the parameter names.
class TWClass_WDChartTemplate : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartTemplate)

    enum : uint8_t
    {
        PropLabels = 1,
        PropParameters = 2,
        PropContour = 3,
        PropMainDivisions = 4,
        PropHelpDivisions = 5,
        PropBackGroundOpaque = 6,
        PropMainOuterLine = 7,
        PropHelpOuterLine = 8,
    };

    void InitProperties() override;
    // A new template: silver divisions, the help divisions dash-dotted, bold 9-point parameter
    // names and outer lines as the contour.
    void CheckPropertyValues() override;
    // "Diagram layout".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 116; }
    int32_t ClassChangeMsg() const override { return 202; }
    // Below a chart: the labels (not for rose charts), the parameter names (not for circle
    // charts), the contour and divisions, the outer lines (not for rose and circle charts).
    void TreeViewUI_CreateChildNodes() override;

    TWClass_TextDrawOption* Labels() const;
    TWClass_TextDrawOption* Parameters() const;
    TWClass_Line* Contour() const;
    TWClass_Line* MainDivisions() const;
    TWClass_Line* HelpDivisions() const;
    bool BackGroundOpaque() const { return GetPVBoolean(PropBackGroundOpaque); }
    void SetBackGroundOpaque(bool value) { SetPVBoolean(PropBackGroundOpaque, value); }
    TWClass_Line* MainOuterLine() const;
    TWClass_Line* HelpOuterLine() const;

private:
    bool FNewParameters = false;
    bool FNewMainDivisions = false;
    bool FNewHelpDivisions = false;
    bool FNewMainOuterLine = false;
    bool FNewHelpOuterLine = false;
};

// The user's own polylines, texts and symbols on a chart. Polylines with a formula classify the
// points of a series that lie inside them.
class TWClass_WDChartDesign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartDesign)

    enum : uint8_t
    {
        PropDrawPolys = 1,
        PropUserPolyLines = 2,
        PropDrawTexts = 3,
        PropUserTexts = 4,
        PropDrawSymbols = 5,
        PropUserSymbols = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Diagram design".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 148; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool DrawPolys() const { return GetPVBoolean(PropDrawPolys); }
    bool DrawTexts() const { return GetPVBoolean(PropDrawTexts); }
    bool DrawSymbols() const { return GetPVBoolean(PropDrawSymbols); }
    TWClass_UserPolyLines* UserPolyLines() const;
    TWClass_UserTexts* UserTexts() const;
    TWClass_UserSymbols* UserSymbols() const;

    // One record per point of the series in the data-sequence table: the point's key in column 3
    // and, in column 4, the value of the formula of the polyline the point lies in. The table
    // ends sorted by column 3. Nothing without polylines.
    void CalculateDataSequence(const TWClass_WDChartSerie& serie, TWClass_Table& dataSequenceTable);
    // Each picture takes the sign colour of the polyline its point lies in (the point of the
    // series record whose key is the picture's bottom). Stops at once when the user cancels.
    void CalculateLegend(const TWClass_WDChartSerie& serie, TSVO_DataSeqPics& pictures);

    // The formula after the first "=" with the markers of the point replaced; empty when the
    // polyline has none.
    static QString ClassificationFormula(const TWClass_UserPolyLine& polyLine, const QString& xValue,
                                         const QString& yValue);
};
