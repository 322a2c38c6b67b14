#pragma once
#include <QString>

namespace vl::test {

// What the project's tools make, made once per build tree and copied into each test.
// Making an empty base takes the tool a second or more (a hundred database files); a copy
// of the same files takes a few milliseconds. The templates live under
// <build>/tests/templates, named after the tool and script they come from, so that a
// rebuilt tool makes a new one; two test processes making the same template at once
// both end with one whole copy.

// The empty base vl_create_base makes for `stations` stations (its optional files too
// with `optional`), copied into `hostFolder`. As with the tool, a file there with content
// is left as it is and an empty one replaced. Answers an empty text when every file was
// made, else what was left or what failed.
QString copyEmptyBase(const QString& hostFolder, int stations, bool optional = false);

// The three-station music library the base tools make for the music browser's tests
// (vl_create_base, then vl_make_library "fixture"), copied into `hostFolder` as above.
QString copyFixtureLibrary(const QString& hostFolder);

// Another library of vl_make_library (its second argument, such as "recherche") over an
// empty base of `stations` stations, copied into `hostFolder` as above.
QString copyToolLibrary(const QString& hostFolder, const QString& library, int stations);

// The default site scripts/make-default-site makes, copied under the run root `root`, with
// the script's rules: nothing when the site file is there, a settings file only when
// missing, the base only when its marker file is missing or empty. Answers an empty text
// on success, else what failed.
QString copyDefaultSite(const QString& root);

} // namespace vl::test
