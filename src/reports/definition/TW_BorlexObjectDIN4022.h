#pragma once

#include "objects/TW_BorlexObject.h"

#include <QString>

#include <cstdint>

class IBorlexPrintTarget;

// A location object that prints its layer table on the DIN 4022 sheet "Schichtenverzeichnis". It
// is made for one print job and loaded like any location object; it declares nothing beyond its
// base.
class TWClass_BorlexObjectDIN4022 : public TWClass_BorlexObject
{
    BORLEX_CLASS(TWClass_BorlexObjectDIN4022)

    // The sheet of the layer table in the running job with the user's sheet options: the copies,
    // pages firstPage..lastPage (0 for open ends). False when the table is no DIN form layer table
    // (nothing printed) or the job was cancelled.
    bool DIN4022_Print(const QString& tableDescriptor, IBorlexPrintTarget& printer, int32_t copies,
                       int32_t lastPage, int32_t firstPage);
};
