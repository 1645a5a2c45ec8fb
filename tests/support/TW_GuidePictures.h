#pragma once

#include <QString>

class QImage;
class QWidget;

// The pictures of the user's guide (docs/guide/img/) are written by the tests that drive the windows
// they show, so that a picture never shows an older window than the program. A picture goes to the
// test artefact folder and, when BORLEX_GUIDE_PICTURES names a folder (scripts/guide-pictures sets
// it to docs/guide/img/), there too. Name the file with a literal at the call: the docs check
// (tests/scripts/check-docs.py) finds the pictures the tests write by these calls. Returns the file
// written into the artefact folder.
QString SaveGuidePicture(const QString& fileName, const QImage& picture);
// The window as it shows on the screen.
QString SaveGuidePicture(const QString& fileName, QWidget& window);
