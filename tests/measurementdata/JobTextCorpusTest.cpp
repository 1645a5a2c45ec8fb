#include "FuzzCheckSupport.h"
#include "MesImportJobFuzzCheck.h"

#include <gtest/gtest.h>

namespace MeasurementImportCorpusTest {

// The corpus of the job-text fuzz target: whole and partial jobs, command files that load and
// one that does not, factors that are no numbers, a line of 100,000 characters, UTF-16 and bytes
// that are no text. The check aborts on anything but a taken text or a refused command file.
TEST(JobTextCorpus, EveryTextIsTakenOrItsCommandFileRefused)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("mesimport_job_corpus"), CheckMesImportJobInput), 8);
}

} // namespace MeasurementImportCorpusTest
