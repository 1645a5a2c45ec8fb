#pragma once

#include <QString>

#include <cstdint>

// One allowed document type of the archive settings.
class TADCObjectTypeDef
{
public:
    // The type (file extension without dot, or "URL", "NULL", "ADCL"), or "*" for every type not
    // listed.
    QString ADC_TYPE;
    // Compression: 0 the user decides, 1 always compressed, 2 never compressed.
    uint8_t ADC_ZIP = 0;
    // Comma-separated description codes allowed for the type, upper case; empty allows all.
    QString ADC_DESCR;
    bool ADC_STOREDB = true;
    bool ADC_STORELINK = true;
    bool ADC_EDITDOC = true;
    // Kilobytes.
    int32_t ADC_MAXDBSIZE = 2048;
};
