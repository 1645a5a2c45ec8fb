#pragma once

// The charts' answers to the layers below: the chart element of the chart tool, the ion balance of
// the text token "%IONB", the points of an analysis in the ion diagrams, the chart type of a
// chart's settings and the data sequences the charts of a frame calculate for an object.
class TChartsHooks
{
public:
    // Makes the charts' hooks current for the program's lifetime; Remove restores what they
    // replaced.
    static void Install();
    static void Remove();
};
