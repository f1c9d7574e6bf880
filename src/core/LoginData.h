#pragma once

#include "core/Fields.h"

#include <optional>
#include <string>

namespace zendrik {

/// The cloud login.
struct PlayfabData {
    std::string userUsername;
    std::string userEmail;
    std::string userPassword; ///< Never written: it lives in the credential store. Old files carry it, so it is read.
    std::optional<std::string> userID;

    ZENDRIK_FIELDS(userUsername, userEmail, userID)
};

} // namespace zendrik
