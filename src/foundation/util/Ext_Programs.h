#pragma once

#include <QString>

#include <cstdint>

// Starting programs and opening files with the program the desktop registers for their type.
// Command lines are split into a program and its arguments (double quotes group, three double
// quotes stand for one literal quote) and never pass through a shell.

// Show-window mode of a started program: shown normally.
constexpr int32_t SW_SHOWNORMAL = 5;

// Starts the command line as a new process. With wait set, blocks until the process ends;
// otherwise the process runs on by itself. The show-window mode is kept for callers; programs
// here open their windows as they like. A failed start raises an EBorlexError whose text is the
// command line, LF and the system's reason.
void ExecuteProgram(const QString& commandLine, int32_t showWindow, bool wait);
// Starts the open command registered for the file's extension with the first "%1" replaced by
// the file name (in its own argument, whatever characters the name holds), shown normally and
// without waiting. A file type without a registered program raises like a failed start.
void OpenWithAssociatedProgram(const QString& fileName);
// The command line of the desktop's default program for the extension (with its dot), the file
// argument written as "%1" in double quotes; empty when the extension has no type or the type no
// program.
QString GetFileAssociationCommand(const QString& ext);
// The description of the extension's file type ("." is put in front when missing); when the type
// has none, the extension without its dot, "-" and the word for file; empty for an empty or
// unknown extension.
QString GetFileTypeDescription(const QString& ext);
