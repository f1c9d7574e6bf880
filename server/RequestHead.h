#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zendrik {

/// What the start of a request shows of it, before libmicrohttpd reads it. libmicrohttpd answers a malformed request
/// by itself, with a page of HTML, and a length that is not a number with its status line and headers written twice;
/// the server turns these away first, with its own answer.
struct HeadVerdict {
    enum class Kind {
        Incomplete, ///< Nothing is wrong with it yet, but its head has not all arrived.
        Sound,      ///< Its head has all arrived, and libmicrohttpd may read it.
        Refused,
    };

    Kind kind = Kind::Incomplete;
    int status = 0;
    std::string text;
};

/// Judges what has arrived of a request: its request line as soon as that is whole, and its headers once the empty
/// line that ends them has come. A head longer than `longest` is refused, and so is one whose headers, cookies and
/// arguments take more than `room` of libmicrohttpd's memory beside it.
HeadVerdict JudgeHead(std::string_view received, std::size_t longest, std::size_t room);

} // namespace zendrik
