#pragma once

class TSObject;
class TWClass_DrawWDChart;

// The chart of a chart element of the oldest format (the chart object of a TWLO_EWGL) in a current
// chart element, which always becomes a time-line chart. Only a time-series chart of that
// generation (TCTO_WDZeitreihe) gives content: its data and aggregation series (an aggregation
// takes as sources the series whose formula holds its own), its minimum, mean and maximum lines as
// calculated lines of the series they belong to, the time axis, both value axes, the label and
// parameter fonts and the background. Any other chart, or none, gives an empty time-line chart.
// Walls, gradient, legend, margins, bevels and the 3D settings have no counterpart and are dropped.
void ConvertLegacyChart(const TSObject* legacy, TWClass_DrawWDChart& chart);
