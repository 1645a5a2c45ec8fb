#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

struct TOutsideToolRun;

// The printed borehole logs against their goldens of tests/fixtures/logs/golden.
namespace BoreholeLogGolden {

QString GoldenFolder();

// The picture against its golden "<name>.png": at most 0.5 % of the pixels differ by more than 24
// in a channel; on failure the picture and a diff are written to the test artefact folder. A
// missing golden fails; with BORLEX_WRITE_REFERENCES=1 it is written (and the check fails once
// more, so that a person looks at it first).
::testing::AssertionResult MatchesGolden(const QImage& image, const QString& name);

// The fonts pdffonts lists, each with whether it is embedded.
std::vector<std::pair<QString, bool>> PdfFonts(const QString& pdf, TOutsideToolRun& run);

} // namespace BoreholeLogGolden
