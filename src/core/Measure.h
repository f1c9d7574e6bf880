#pragma once

#include "core/Data.h"

namespace zendrik {

/// What a goal in a table is measured by.
using Measure = LargeNumber (*)(const Data&);

/// A field of the record as a `Measure`. A flag counts as 1.
template <auto Field>
LargeNumber Read(const Data& data)
{
    return data.*Field;
}

} // namespace zendrik
