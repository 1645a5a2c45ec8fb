#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One layer a WMS server offers: its technical name (what GetMap asks for), its caption, and the
// styles and coordinate systems it is offered in, those of the enclosing layers included.
struct TGisWMSLayerInfo
{
    QString Name;
    QString Title;
    QStringList Styles;
    QStringList CRS;
};

// What a WMS server's capabilities document offers: the named layers in document order and the
// image formats of GetMap.
struct TGisWMSCapabilities
{
    std::vector<TGisWMSLayerInfo> Layers;
    QStringList Formats;
};

// Reads a capabilities document of WMS 1.1.1 or 1.3.0. The document is read within bounds: at most
// TW_GisLayerWeb::MaxCapabilitiesBytes, elements nested at most 64 deep, no document type and no
// entity references; a document outside them or no well-formed XML raises the reason (naming the
// address as shown) and nothing is read. Layers without a name are groups: their children are read.
TGisWMSCapabilities ReadWMSCapabilities(const QByteArray& document, const QString& shownAddress);
