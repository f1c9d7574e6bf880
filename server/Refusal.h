#pragma once

#include <stdexcept>
#include <string>

namespace zendrik {

enum class HttpStatus {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    UnsupportedEncoding = 415,
    TooManyRequests = 429,
    InternalError = 500,
    Busy = 503,
};

/// Thrown to turn a request down. The player reads the text.
struct Refusal : std::runtime_error {
    Refusal(HttpStatus status, const std::string& text) : std::runtime_error(text), status(status) {}

    HttpStatus status;
};

} // namespace zendrik
