#pragma once

#include <QString>

#include <cstdint>

class TW_GisViewer;

// The address search without its window: the typed text asked of the geocoding service, and the
// viewer moved to the recommended viewport of the first result.
class TVEZOGoogleSearch
{
public:
    enum TSearchState : uint8_t
    {
        // Not searched since the last edit (the text shows black).
        gs_Edited,
        // The service found the text (green).
        gs_Found,
        // The service found nothing (red).
        gs_NoResults,
    };

    // The viewer is taken only when none is set yet.
    void SetViewer(TW_GisViewer* viewer);
    TW_GisViewer* Viewer() const { return FGIS; }

    // Every edit of the text marks it changed and black.
    void SetText(const QString& text);
    const QString& Text() const { return FText; }
    bool InputChanged() const { return FInputChanged; }
    TSearchState State() const { return FState; }

    // Asks the service when the text changed since the last successful search; false when nothing
    // was asked. Raises 10136 for an empty answer, the reader's error for one that is no JSON object
    // and the client's error (the key masked) for a network failure.
    bool Search();
    // The request for the text: the host, "/maps/api/geocode/json", the address percent-encoded
    // in UTF-8 and the key (percent-encoded too).
    static QString RequestURL(const QString& text, const QString& key);

    // The service's scheme and host: "GeocodingServiceURL" of the section "System" of the main INI
    // file, else "https://maps.googleapis.com"; the key: the secret store's "System\GoogleAPIKey",
    // else the system configuration's "GoogleAPIKey".
    static QString ServiceHost();
    static QString ServiceKey();

private:
    TW_GisViewer* FGIS = nullptr;
    QString FText;
    bool FInputChanged = true;
    TSearchState FState = gs_Edited;
};
