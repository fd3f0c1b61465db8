/*
 * Checks the path functions of TAppPaths with tables of input and expected text: stored names
 * become full paths under the installation folder, full paths become relative ones, and file names
 * lose their last part.
 */
#include "core/AppPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(AppPathsTest, FullAndRelativePaths)
{
    const TAppPaths Paths(QStringLiteral("/opt/lexora/"));
    EXPECT_EQ(Paths.GetAppPath(), "/opt/lexora");
    // A name starting with a slash stays untouched, even its backslash; other names get slashes
    // and go under the folder.
    const struct {
        QString Stored;
        QString Full;
    } FullCases[] = {
        {"data\\a.db3", "/opt/lexora/data/a.db3"},
        {"\\data\\a.db3", "/opt/lexora/data/a.db3"},
        {"data/a.db3", "/opt/lexora/data/a.db3"},
        {"a.db3", "/opt/lexora/a.db3"},
        {"/srv/packs/x.db3", "/srv/packs/x.db3"},
        {"/srv/odd\\name.db3", "/srv/odd\\name.db3"},
        {"", ""},
    };
    for (const auto& C : FullCases)
        EXPECT_EQ(Paths.GetFullPath(C.Stored), C.Full) << C.Stored.toStdString();

    // The folder must match whole and in letter case: "/opt/lexora2/a.db3" starts with
    // "/opt/lexora" but stays absolute.
    const struct {
        QString Path;
        QString Relative;
    } RelativeCases[] = {
        {"/opt/lexora/data/a.db3", "data/a.db3"},
        {"/opt/lexora/a.db3", "a.db3"},
        {"/opt/lexora", "/opt/lexora"},
        {"/opt/lexora2/a.db3", "/opt/lexora2/a.db3"},
        {"/opt/Lexora/a.db3", "/opt/Lexora/a.db3"},
        {"/srv/a.db3", "/srv/a.db3"},
        {"a.db3", "a.db3"},
    };
    for (const auto& C : RelativeCases)
        EXPECT_EQ(Paths.GetRelativePath(C.Path), C.Relative) << C.Path.toStdString();
}

TEST(AppPathsTest, FileDirDropsTheName)
{
    // Either separator ends the folder part, and the root keeps its slash.
    const struct {
        QString FileName;
        QString Dir;
    } Cases[] = {
        {"/a/b/c.txt", "/a/b"}, {"c.txt", ""}, {"/c.txt", "/"}, {"a\\b\\c.txt", "a\\b"}, {"a/b/", "a/b"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TAppPaths::GetFileDir(C.FileName), C.Dir) << C.FileName.toStdString();
}

}  // namespace
