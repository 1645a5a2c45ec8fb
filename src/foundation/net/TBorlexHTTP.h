#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QUrl;

// The program's HTTP client for downloads from the update server. Only HTTPS addresses are
// fetched, with the certificates verified; plain HTTP is accepted for the loopback interface only
// (a server on this machine). Redirects are checked by the same rule. A download is kept in memory
// up to the zip layer's size limit and never written anywhere unchecked.
class TBorlexHTTP
{
public:
    TBorlexHTTP() = default;
    TBorlexHTTP(const TBorlexHTTP&) = delete;
    TBorlexHTTP& operator=(const TBorlexHTTP&) = delete;

    // The body of a successful GET. An address that is not accepted, a network failure, an HTTP
    // status other than 2xx, a body beyond the limit and a cancel by the user raise 5661 with the
    // reason as its first line; the address is named without user information.
    QByteArray Get(const QString& url);
    // Downloads the archive and extracts it into path (created when missing) through the zip
    // layer's checks; the progress window shows the text number while it runs. With
    // replaceSpecialCharacters blanks and other characters outside URLs in the address are
    // encoded. True on success; every failure raises (5661 for the download, the zip layer's
    // errors for the archive), and path then holds nothing of the archive.
    bool DownloadAndUnzip(uint16_t progressTextNumber, const QString& url, const QString& path,
                          bool replaceSpecialCharacters);
    // Ends a running download; it raises as cancelled.
    void Abort() { FAbort = true; }

    // True for an address the client fetches from.
    static bool IsAcceptedAddress(const QUrl& url);

private:
    bool FAbort = false;
};

// The base address of the update server: "UpdateServerURL" of the section "System" of the main
// INI file, without default; empty when it is not set.
QString UpdateServerURL();
