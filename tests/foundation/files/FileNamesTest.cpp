/*
 * Checks the text rules of the file name functions on fixed strings; no test here creates a file
 * or folder, so the paths need not exist. A table of deferred calls covers the plain conversions
 * with both "\" and "/" as delimiters, a pattern covers generated names, and two lists of refused
 * input cover the joining functions. The tests share no state and can run in any order.
 */
#include "BorlexTestSupport.h"

#include "foundation/util/Ext_FileNames.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

TEST(FileNames, TextRules)
{
    struct Case
    {
        const char* what;
        // Holds the call back until the loop runs it, so that a failure falls under the trace that
        // names the row.
        std::function<QString()> call;
        QString expected;
    };
    // Only a dot after the last delimiter starts an extension: "/a.b/plan" with 12 gives
    // "/a.b/plan_12" and is not split at "a.b". The length given to ShortenFileNameForDisplay
    // decides whether to shorten and is no upper bound for the result: with 10,
    // "C:\a\b\c\file.txt" becomes "C:\...\c\file.txt", still 17 characters, because root, last
    // folder and file name are kept.
    const Case cases[] = {
        {"valid name", [] { return MakeValidFileName(u"a.b:c"_s); }, u"a_b_c"_s},
        {"valid name, all", [] { return MakeValidFileName(u"?<>|\"'*.,/\\:;x"_s); }, u"_____________x"_s},
        {"numbered", [] { return Ext_NumberedFileName(u"C:\\x\\plan.abc"_s, 3); }, u"C:\\x\\plan_3.abc"_s},
        {"numbered, dot in folder", [] { return Ext_NumberedFileName(u"/a.b/plan"_s, 12); },
         u"/a.b/plan_12"_s},
        {"base name", [] { return ExtractFileBaseName(u"C:\\x\\plan.v2.abc"_s); }, u"plan.v2"_s},
        {"base name, dot in folder", [] { return ExtractFileBaseName(u"/a.b/plan"_s); }, u"plan"_s},
        {"remove ext", [] { return RemoveFileExt(u"/a.b/plan.abc"_s); }, u"/a.b/plan"_s},
        {"remove ext, none", [] { return RemoveFileExt(u"/a.b/plan"_s); }, u"/a.b/plan"_s},
        {"ext no dot", [] { return ExtractFileExtNoDot(u"x\\plan.ABC"_s); }, u"ABC"_s},
        {"ext no dot, none", [] { return ExtractFileExtNoDot(u"x.d/plan"_s); }, QString()},
        {"change ext", [] { return ChangeFileExtension(u"/a/plan.abc"_s, u".pdf"_s); }, u"/a/plan.pdf"_s},
        {"change ext, no dot", [] { return ChangeFileExtension(u"/a/plan"_s, u"pdf"_s); }, u"/a/plan.pdf"_s},
        {"change ext, remove", [] { return ChangeFileExtension(u"/a/plan.abc"_s, QString()); }, u"/a/plan"_s},
        {"last folder", [] { return ExtractLastFolderName(u"C:\\data\\"_s); }, u"data"_s},
        {"last folder, slashes", [] { return ExtractLastFolderName(u"/home/u/data"_s); }, u"data"_s},
        {"last folder, none", [] { return ExtractLastFolderName(u"data"_s); }, u"data"_s},
        {"shorten", [] { return ShortenFileNameForDisplay(u"C:\\a\\b\\c\\file.txt"_s, 10); },
         u"C:\\...\\c\\file.txt"_s},
        {"shorten, slashes", [] { return ShortenFileNameForDisplay(u"/home/u/x/file.txt"_s, 10); },
         u"/.../x/file.txt"_s},
        {"shorten, two levels", [] { return ShortenFileNameForDisplay(u"C:\\a\\file.txt"_s, 5); },
         u"C:\\a\\file.txt"_s},
        {"shorten, too short", [] { return ShortenFileNameForDisplay(u"C:\\a\\b\\c\\file.txt"_s, 100); },
         u"C:\\a\\b\\c\\file.txt"_s},
        {"shorten, no file", [] { return ShortenFileNameForDisplay(u"C:\\a\\b\\c\\"_s, 1); },
         u"C:\\...\\c"_s},
        {"folder path", [] { return BuildFolderPath(u"/a"_s, u"b"_s); }, u"/a/b/"_s},
        {"folder path, delimiters present", [] { return BuildFolderPath(u"C:\\a\\"_s, u"b\\"_s); },
         u"C:\\a\\b\\"_s},
        {"folder path, empty folder", [] { return BuildFolderPath(QString(), u"b"_s); }, u"b/"_s},
        {"relative", [] { return ExtractRelativeFileName(u"/p/a/b/x.def"_s, u"/p/a/c/d.txt"_s); },
         u"../c/d.txt"_s},
        {"relative, below", [] { return ExtractRelativeFileName(u"\\p\\a\\x.def"_s, u"\\p\\a\\s\\d.txt"_s); },
         u"s/d.txt"_s},
        {"expand", [] { return ExpandRelativeFileName(u"/p/a/b/x.def"_s, u"..\\c\\.\\d.txt"_s); },
         u"/p/a/c/d.txt"_s},
        {"expand, absolute", [] { return ExpandRelativeFileName(u"/p/a/x.def"_s, u"/q/r/../d.txt"_s); },
         u"/q/d.txt"_s},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        // An expected QString() matches a null and an empty result alike, since QString compares
        // the two as equal.
        EXPECT_EQ(tc.call(), tc.expected);
    }
}

TEST(FileNames, UniqueFileName)
{
    // Anchored at both ends, so a doubled delimiter or dot fails as well as a wrong count of hex
    // digits.
    static const QRegularExpression form(u"^/tmp/x/BORLEX_[0-9A-F]{32}\\.dat$"_s);
    const QString a = MakeUniqueFileName(u"/tmp/x"_s, u"dat"_s);
    EXPECT_TRUE(form.match(a).hasMatch()) << a.toStdString();
    // The folder's delimiter and the extension's dot are given here and left out above; both forms
    // have to lead to the same shape.
    EXPECT_TRUE(form.match(MakeUniqueFileName(u"/tmp/x/"_s, u".dat"_s)).hasMatch());
    EXPECT_NE(a, MakeUniqueFileName(u"/tmp/x"_s, u"dat"_s));
    // The folder has no dot, so one found here could only come from the extension part.
    EXPECT_FALSE(MakeUniqueFileName(u"/tmp/x"_s, QString()).contains(u'.'));
}

TEST(FileNames, SafeJoinKeepsNamesInsideTheFolder)
{
    EXPECT_EQ(Ext_SafeJoinFileName(u"/lib"_s, u"SOIL.WSD"_s), u"/lib/SOIL.WSD"_s);
    // Two dots are refused as a whole name, not as a beginning. The result has "/" where the
    // folder was given with "\".
    EXPECT_EQ(Ext_SafeJoinFileName(u"C:\\lib\\"_s, u"..x"_s), u"C:/lib/..x"_s);
    // Empty and "." parts drop out: "a\.\b//c.txt" is joined as "a/b/c.txt".
    EXPECT_EQ(Ext_SafeJoinRelativePath(u"/lib/"_s, u"a\\.\\b//c.txt"_s), u"/lib/a/b/c.txt"_s);

    // "C:x" has no slash but still names a drive. The NUL inside the last name matters because a
    // system call taking a C string would read just "a".
    const QString refusedNames[] = {u""_s,     u"."_s,    u".."_s,
                                    u"../x"_s, u"/abs"_s, u"a/b"_s,
                                    u"a\\b"_s, u"C:x"_s,  u"a"_s + QChar(0) + u"b"_s};
    for (const QString& name : refusedNames) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Ext_IsPlainFileName(name));
        EXPECT_EQ(ErrorNumberOf([&] { Ext_SafeJoinFileName(u"/lib"_s, name); }), 0);
    }
    // "a\..\b" would end inside the folder, yet it is listed with the paths that climb out: a ".."
    // part is not resolved first. "a/b", refused above as a name, is absent because sub folders
    // are allowed here.
    const QString refusedPaths[] = {u""_s,     u"."_s,     u"./"_s,         u"../x"_s,  u"a/../../x"_s,
                                    u"/abs"_s, u"\\abs"_s, u"\\\\srv\\x"_s, u"C:\\x"_s, u"a\\..\\b"_s};
    for (const QString& path : refusedPaths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorNumberOf([&] { Ext_SafeJoinRelativePath(u"/lib"_s, path); }), 0);
    }
}
