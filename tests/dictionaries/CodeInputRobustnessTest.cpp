#include "CodeInputFuzzCheck.h"
#include "FuzzCheckSupport.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace CodeInputRobustnessTest {

// The fuzzer's corpus: every walk ends, every finding names its error and place.
TEST(CodeInputRobustness, FuzzCorpusWalksAndChecks)
{
    EXPECT_GE(RunFuzzCorpus(QStringLiteral("code_input_corpus"), CheckCodeInput), 20);
}

// 10,000 opening brackets in every use: a finding, no crash and no exhausted stack.
TEST(CodeInputRobustness, TenThousandOpeningBrackets)
{
    for (uint8_t use = 0; use < 6; ++use) {
        QByteArray input(1, static_cast<char>(use));
        input.append(QByteArray(10000, '('));
        CheckCodeInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
}

} // namespace CodeInputRobustnessTest
