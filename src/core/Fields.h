#pragma once

/// Lists a record's saved fields in the order of the save text. The list drives both writing and reading:
/// `FieldNames` is the names, separated by ", ", and `VisitFields` hands the fields to one variadic call.
#define ZENDRIK_FIELDS(...)                                                                                            \
    static constexpr const char* FieldNames = #__VA_ARGS__;                                                            \
    void VisitFields(auto&& visit)                                                                                     \
    {                                                                                                                  \
        visit(__VA_ARGS__);                                                                                            \
    }                                                                                                                  \
    void VisitFields(auto&& visit) const                                                                               \
    {                                                                                                                  \
        visit(__VA_ARGS__);                                                                                            \
    }
