#pragma once

#include <QString>

// The file name of the program in the update list.
inline const QString UpdateMainProgramFile = QStringLiteral("borlex.exe");
// The major version the update list is read for.
inline constexpr int UpdateMajorVersion = 8;

// The build tag of this program (a letter and seven digits: build number, third key, second key),
// set when the build is configured (default "B0000000").
QString OwnBuildTag();
// The time this build was configured (or SOURCE_DATE_EPOCH), as a day number in UTC (days since
// 30.12.1899, the time as fraction).
double OwnBuildTime();
