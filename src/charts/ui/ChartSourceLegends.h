#pragma once

class QWidget;

// The legend pictures of a data source's kinds, each left of its radio in the kind group: object
// (97), filters (41), samples (77) and query (90). The chart and the time-line data-source pages
// both show them; the radios are found on the page by their names.
void ChartPage_AddSourceKindLegends(QWidget& page);
