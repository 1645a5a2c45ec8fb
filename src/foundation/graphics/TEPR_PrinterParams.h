#pragma once

#include <QString>

#include <cstdint>

class EBorlexError;
class QPageLayout;

// Page geometry of an output device, lengths in tenths of a millimetre unless stated.
struct TEPR_PrinterParams
{
    int32_t PrinterHS = 0; // printable width
    int32_t PrinterVS = 0; // printable height
    int32_t PrinterHF = 0; // paper width
    int32_t PrinterVF = 0; // paper height
    int32_t PrinterHR = 0; // printable width in device pixels
    int32_t PrinterVR = 0; // printable height in device pixels
    int32_t PrinterVX = 0; // offset of the printable area
    int32_t PrinterVY = 0;
    int32_t Spare1 = 0;
    int32_t Spare2 = 0;
};

// The geometry of a page layout on a device of that resolution (pixels per inch). A paper of a
// standard size gets that size exactly; any other keeps the size the device reports.
TEPR_PrinterParams Ext_PrinterParamsOf(const QPageLayout& layout, int resolution);
// Raises 2799 (with the device's printable size) when the paper of the parameters is smaller, in
// whole millimetres, than the size asked for.
void Ext_CheckPaperFits(int32_t paperSizeX, int32_t paperSizeY, const QString& deviceName,
                        const TEPR_PrinterParams& params);
EBorlexError Ext_PaperSizeNotSupportedError(int32_t paperSizeX, int32_t paperSizeY, const QString& deviceName,
                                            const TEPR_PrinterParams& params);
