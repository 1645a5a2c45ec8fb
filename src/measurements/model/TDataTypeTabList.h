#pragma once

#include <QStringList>

#include <cstdint>

class TWClass_MeasurementDescription;

// The first entries of the lists a selector's data type is chosen from: "(" + the text + ")" with
// the image, then the complex data types of the description with their images (none without a
// description).
void TabList_AddDataTypes(QStringList& list, const TWClass_MeasurementDescription* description,
                          uint16_t firstText, int32_t firstImage);
