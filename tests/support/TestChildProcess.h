#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QProcess;

// Work of a test that must run in a process of its own (to be killed in the middle of it, for
// example): the test executable is started again with the environment variable BORLEX_TEST_CHILD
// naming an entry registered here and BORLEX_TEST_CHILD_ARGUMENT its argument; its main then runs
// that entry, after the same set-up as for the tests, instead of the tests.
using TTestChildEntry = int (*)(const QString& argument);

// Registers an entry under its name for the lifetime of the program (a static object of the test
// file that uses it).
class TTestChildRegistration
{
public:
    TTestChildRegistration(const char* name, TTestChildEntry entry);
};

// In main: when the process was started for an entry, runs it and returns true with its result.
bool RunTestChildIfAsked(int& exitCode);

// Starts this test executable for the entry (output channels kept apart); none when it does not
// start. environment changes the child's environment: each entry sets a variable, an entry with an
// empty value removes it.
std::unique_ptr<QProcess> StartTestChild(const char* name, const QString& argument,
                                         const std::vector<std::pair<QString, QString>>& environment = {});
