#pragma once

class TBorlexFrameClasses;

// The property pages of the chart element: one function per group of pages, each in its own file.
void RegisterChartsFrameClasses(TBorlexFrameClasses& registry);

void RegisterChartPropertyFrames(TBorlexFrameClasses& registry);  // chart type, sources, labels
void RegisterChartAxisFrames(TBorlexFrameClasses& registry);      // axes, parameters, design elements
void RegisterChartTimeFrames(TBorlexFrameClasses& registry);      // time axis and time-line calculation
void RegisterChartSeriesFrames(TBorlexFrameClasses& registry);    // regressions, time-line series, wizard
