/*
 * Plays each listed hostile save and demands that nothing throws, which a missing file would do
 * too.
 */
#include "support/HostileSave.h"
#include "support/ProjectFiles.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

TEST(HostileSaves, ArePlayedWithoutHarm)
{
    for (const std::string name : {"extremes"})
        EXPECT_NO_THROW(PlayHostileSave(ReadProjectFile("tests/saves/hostile/" + name + ".json").value())) << name;
}

} // namespace
} // namespace zendrik
