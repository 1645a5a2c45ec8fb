/*
 * Loads the input over a known parameter text and then follows one of two paths. A refusal must
 * carry the expected error and leave the known text in place; an accepted text is compared, read
 * through section by section, and finally changed by one value.
 */
#include "GisParamsFuzzCheck.h"

#include "FuzzCheckSupport.h"
#include "foundation/errors/EBorlexError.h"
#include "gis/kernel/TW_GisLayerParams.h"

#include <QColor>
#include <QString>

#include <exception>

void CheckGisParamsInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString before = QStringLiteral("[TatukGIS Layer]\nVisible=YES\n");
    TW_GisLayerParams params;
    try {
        // The known text goes in first, so that a refused second text has something to damage.
        params.SetText(before);
        params.SetText(text);
    } catch (const EBorlexError& e) {
        if (e.WDError() != 10975)
            FuzzCheckFailed("a parameter text was refused with another error", e.Message() + QStringLiteral(" for ") + text);
        if (params.Text() != before)
            FuzzCheckFailed("a refused parameter text changed the one before", params.Text());
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("reading a parameter text raised a foreign exception", QString::fromUtf8(e.what()) + QStringLiteral(" for ") + text);
    }
    try {
        // Compared before SetValue below, which changes the text.
        if (params.Text() != text)
            FuzzCheckFailed("a parameter text did not come back unchanged", params.Text() + QStringLiteral(" for ") + text);
        for (qsizetype section = 0; section < params.SectionCount(); ++section) {
            (void)params.SectionAppliesAt(section, 25000);
            // The part after the first "=" is tried as a colour, so "A=B=C" gives "B=C". An entry
            // need not be a colour, so the answer is dropped and only an exception counts.
            for (const QString& entry : params.Entries(section)) {
                QColor color;
                (void)TW_GisLayerParams::ParseColor(entry.section(u'=', 1), color);
            }
            (void)params.AltitudeZoneLines(section);
        }
        (void)params.Visible();
        // Written in one letter case and read back in another: parameter names must be found
        // regardless of case, also in a text that already holds sections of its own.
        params.SetValue(QStringLiteral("Area.Color"), QStringLiteral("$FF8000"));
        if (params.Value(QStringLiteral("area.color")) != QStringLiteral("$FF8000"))
            FuzzCheckFailed("a value set was not read back", params.Text());
    } catch (const std::exception& e) {
        FuzzCheckFailed("a read parameter text raised", QString::fromUtf8(e.what()) + QStringLiteral(" for ") + text);
    }
}
