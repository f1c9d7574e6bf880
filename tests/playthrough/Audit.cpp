/*
 * Checks the game's records by walking their fields recursively at compile-time-chosen branches.
 * EveryAmount applies a predicate to each amount and timer it reaches; AmountsAreSound uses it to
 * test them, and AmountsOf uses the same walk to collect amounts for comparison. SurvivesSaving
 * writes the live records, loads them back and compares both as JSON text first and then amount by
 * amount.
 */
#include "playthrough/Audit.h"

#include "app/Application.h"
#include "core/Controller.h"
#include "core/Game.h"
#include "core/RecordJson.h"
#include "persistence/LocalSave.h"
#include "persistence/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zendrik {
namespace {

std::string FieldName(std::string_view names, int field)
{
    // Each step drops one name and its separator: for "a, b, c" and field 1, three characters go,
    // leaving "b, c", of which "b" is returned.
    for (; field > 0; --field)
        names.remove_prefix(names.find(", ") + 2);
    return std::string(names.substr(0, names.find(',')));
}

/// Whether `holds` is true of every amount and timer within `value`. If not, `path` leads to the first that fails.
template <typename T>
bool EveryAmount(const T& value, const auto& holds, std::string& path)
{
    if constexpr (std::is_same_v<T, LargeNumber> || std::is_same_v<T, Timer>) {
        return holds(value);
    } else if constexpr (requires { value.has_value(); }) {
        // An empty optional has nothing to check and passes.
        return !value || EveryAmount(*value, holds, path);
    } else if constexpr (requires { requires std::is_class_v<typename T::value_type>; }) {
        // Only containers of class types are walked; those of plain numbers fall through to true.
        // The index comes from the element's distance to data(), so storage must be contiguous.
        for (const auto& element : value) {
            if (!EveryAmount(element, holds, path)) {
                path.insert(0, '[' + std::to_string(&element - value.data()) + ']');
                return false;
            }
        }
    } else if constexpr (requires { T::FieldNames; }) {
        int passed = 0;
        bool all = true;
        // The fold stops at the first failing field, so `passed` is then that field's index in
        // FieldNames. Each level puts its part in front as the recursion unwinds: a failure in
        // element 2 of field b gives "[2]", then ".b[2]".
        value.VisitFields(
            [&](const auto&... fields) { all = ((EveryAmount(fields, holds, path) && ++passed) && ...); });
        if (!all)
            path.insert(0, '.' + FieldName(T::FieldNames, passed));
        return all;
    }
    return true;
}

struct IsSound {
    // NaN fails as well, since its comparisons are false.
    bool operator()(const LargeNumber& amount) const { return amount.mantissa >= 0 && amount.mantissa < 10; }
    // A countdown may end a step below zero.
    bool operator()(const Timer& timer) const { return std::isfinite(timer.Seconds()); }
};

/// Timers are left out: they are saved in single precision.
std::vector<LargeNumber> AmountsOf(const auto& record)
{
    std::vector<LargeNumber> amounts;
    const auto collect = [&]<typename T>(const T& value) {
        if constexpr (std::is_same_v<T, LargeNumber>)
            amounts.push_back(value);
        // Returning true keeps the walk going, so no amount is skipped.
        return true;
    };
    std::string path;
    EveryAmount(record, collect, path);
    return amounts;
}

testing::AssertionResult AreSame(const auto& live, const auto& loaded)
{
    constexpr std::ptrdiff_t Context = 100;
    const std::string before = ToJson(live);
    const std::string after = ToJson(loaded);
    if (before != after) {
        // Starts the excerpt 100 characters before the first difference, or at the beginning if
        // that is nearer: a mismatch at 250 gives 150, one at 40 gives 0. The result cannot pass
        // the end of either text.
        const auto from = std::max(std::ranges::mismatch(before, after).in1 - before.begin(), Context) - Context;
        return testing::AssertionFailure() << "saved\n"
                                           << before.substr(from, 2 * Context) << "\nbut loaded\n"
                                           << after.substr(from, 2 * Context);
    }
    // Equal texts would not show digits that the writer drops.
    if (AmountsOf(live) != AmountsOf(loaded))
        return testing::AssertionFailure() << "an amount lost digits";
    return testing::AssertionSuccess();
}

} // namespace

testing::AssertionResult AmountsAreSound(const Game& game)
{
    const Controller& records = game.controller;
    std::string path;
    if (EveryAmount(records.playerData, IsSound(), path) && EveryAmount(records.premiumData, IsSound(), path))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << path << " is NaN, infinite or negative";
}

testing::AssertionResult SurvivesSaving(Game& game)
{
    game.saveManager.Save();
    // Work still pending after Save must finish before the files are read back.
    game.app.FinishPendingWork();
    const LocalSave loaded =
        LoadLocalSave(*game.app.saveSystem, [](const std::string& text) { ADD_FAILURE() << text; });
    const testing::AssertionResult player = AreSame(game.controller.playerData, loaded.player);
    return player ? AreSame(game.controller.premiumData, loaded.premium) : player;
}

} // namespace zendrik
