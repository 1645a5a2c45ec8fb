#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// Compares a drawing with its reviewed reference picture tests/fixtures/graphics/reference/
// <name>.png: at most 0.5 % of the pixels may differ by more than 24 in a channel. On failure
// the drawing and a diff picture (differing pixels red on a pale copy of the reference) are
// written to the test artefact folder, and the message names them.
//
// A reference that is missing fails. With BORLEX_WRITE_REFERENCES=1 the drawing is written as
// the missing reference instead (and the check fails once more, so that a person looks at it
// before it is committed); an existing reference is never overwritten: a changed reference is
// replaced by hand, with its reason in the commit.
::testing::AssertionResult ImageMatchesReference(const QImage& image, const QString& name);

// The counting itself: pixels whose largest channel difference exceeds the tolerance. Pictures
// of different sizes differ in every pixel.
qsizetype ImageDifferingPixels(const QImage& image, const QImage& reference, int tolerance, QImage* diff);

// The same rule between a drawing and another picture of what it should show (the page of a PDF
// as pdftoppm draws it, say): on failure the drawing, the expected picture and the diff are
// written to the test artefact folder under the name.
::testing::AssertionResult ImagesMatch(const QImage& image, const QImage& expected, const QString& name);

// The picture with each pixel's colour replaced by the nearest SVG colour name (the least largest
// channel difference, the first name of the list on a tie): wmf2svg writes every colour so.
QImage WithSvgColourNames(const QImage& image);

// The picture seen at a fraction of its resolution: one pixel for each square of factor x factor
// pixels, of the mean colour of the square twice as wide around it (so that a line moved by a
// pixel changes no pixel wholly). Two drawings of the same page by different rasterisers differ
// at single pixels (where a line lies between two, how a text is laid out); seen so they compare
// by the image rule.
QImage BoxAveraged(const QImage& image, int factor);

// The reference folder.
QString ImageReferenceFolder();
