#pragma once

#include <QIcon>
#include <QStyle>

// The style's standard icon of the kind. Under the Fusion style without an icon theme it is made
// from the same pictures of Qt's common style at 16 and 32 pixels, read as PNG directly: the
// style's own way asks every image-format plug-in about each picture, which loads them all with
// the libraries they need, and decodes a 128-pixel picture for every button. Elsewhere, or where a
// picture is missing, it is the style's own icon.
QIcon BorlexStandardIcon(const QStyle* style, QStyle::StandardPixmap kind);
