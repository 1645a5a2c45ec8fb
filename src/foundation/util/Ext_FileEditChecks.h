#pragma once

#include <QString>

// Checks of the program's file and folder edit fields. Each gives the image the field shows for
// its text and a hint that tells what is wrong: image -1 and no hint for an empty text, the
// image FileEditImageValid when the condition holds, else FileEditImageInvalid with the hint.

constexpr int FileEditImageValid = 364;
constexpr int FileEditImageInvalid = 420;

// The text names an existing folder.
void ValidateFolderExists(const QString& text, int& imageIndex, QString& hint);
// The text names an existing file (a folder does not count).
void ValidateFileExists(const QString& text, int& imageIndex, QString& hint);
// The text names no existing file, as a new file to be written.
void ValidateFileNotExists(const QString& text, int& imageIndex, QString& hint);
