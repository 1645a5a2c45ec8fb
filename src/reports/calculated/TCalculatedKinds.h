#pragma once

// Places the calculations built here (statistic, list comparison, plausibility, laboratory, annual
// statistic) in the element's table of calculated kinds; Remove takes them out again.
void InstallCalculatedReportKinds();
void RemoveCalculatedReportKinds();
