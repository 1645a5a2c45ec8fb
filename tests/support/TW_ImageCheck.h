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

// The reference folder.
QString ImageReferenceFolder();
