#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The files of embedded layouts being loaded, host first. Loading a layout that is already
// open further up the chain would never end (A embeds B, B embeds C, C embeds B again), and a
// very deep nesting is refused as well.
class TEmbeddedLayoutChain
{
public:
    static constexpr qsizetype MaxNesting = 16;

    explicit TEmbeddedLayoutChain(const QString& hostFileName);

    // Pushes the file; raises an EBorlexError (text 2003 in the message form of the host) when it
    // is open already (ignoring case) or MaxNesting files are open below the host.
    void Enter(const QString& absoluteName);
    void Leave();
    qsizetype Depth() const { return FFiles.size() - 1; }

    // "Error message from: "host":" CR LF message.
    static QString MessageForm(const QString& hostFileName, const QString& message);

private:
    QStringList FFiles;
};
