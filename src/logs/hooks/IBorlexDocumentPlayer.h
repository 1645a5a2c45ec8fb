#pragma once

#include <QPoint>
#include <QString>

// The media player a variable picture plays its archive documents in (sound and video). The
// graphics window hands its player to the element; the player lives in the window layer.
class IBorlexDocumentPlayer
{
public:
    IBorlexDocumentPlayer() = default;
    virtual ~IBorlexDocumentPlayer() = default;
    IBorlexDocumentPlayer(const IBorlexDocumentPlayer&) = delete;
    IBorlexDocumentPlayer& operator=(const IBorlexDocumentPlayer&) = delete;

    // Opens the file; false when it cannot play it. With mustDelete the player deletes the file
    // when it closes (a file written from the database).
    virtual bool PlayDocument(const QString& fileName, bool mustDelete) = 0;
    // Shows the player centred on the point (screen coordinates) and starts playing.
    virtual void ShowAndPlay(const QPoint& centerPos) = 0;
};
