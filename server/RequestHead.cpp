#include "server/RequestHead.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

namespace zendrik {
namespace {

using Kind = HeadVerdict::Kind;

/// Each header and each argument of the target takes a little of libmicrohttpd's memory for the connection, which with
/// the head itself must hold them all; past it libmicrohttpd refuses the request by itself, or drops it unanswered.
constexpr int MostHeaders = 64;
constexpr int MostArguments = 64;
/// What libmicrohttpd keeps for each header, cookie and argument, beside a copy of the cookies.
constexpr std::size_t RecordBytes = 64;

HeadVerdict Refuse(int status, std::string text)
{
    return {.kind = Kind::Refused, .status = status, .text = std::move(text)};
}

HeadVerdict Unreadable()
{
    return Refuse(400, "The request could not be read.");
}

enum class Split { Line, Incomplete, BareCarriageReturn };

/// The next line of `text` from `next`, as libmicrohttpd splits them: at CR LF or a bare LF. A CR that is not followed
/// by LF is no end of a line for libmicrohttpd, nor anything that it reads well.
Split NextLine(std::string_view text, std::size_t& next, std::string_view& line)
{
    const std::size_t end = text.find('\n', next);
    const std::string_view rest = text.substr(next, end == std::string_view::npos ? text.npos : end - next);
    if (const std::size_t carriageReturn = rest.find('\r');
        carriageReturn != std::string_view::npos && carriageReturn + 1 < rest.size())
        return Split::BareCarriageReturn;
    if (end == std::string_view::npos)
        return Split::Incomplete;
    line = rest.ends_with('\r') ? rest.substr(0, rest.size() - 1) : rest;
    next = end + 1;
    return Split::Line;
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

bool Names(std::string_view line, std::string_view lowerName)
{
    return std::ranges::equal(line.substr(0, line.find(':')), lowerName,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

bool NamesLength(std::string_view line)
{
    return Names(line, "content-length");
}

/// libmicrohttpd keeps each cookie apart too.
int Cookies(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return c == ';' || c == ','; }));
}

/// libmicrohttpd takes a value of a lone quote mark for one in quotes, and fails on it.
bool HasLoneQuote(std::string_view cookies)
{
    for (std::size_t start = 0; start <= cookies.size();) {
        const std::size_t end = std::min(cookies.find_first_of(";,", start), cookies.size());
        std::string_view value = cookies.substr(start, end - start);
        if (const std::size_t equals = value.find('='); equals != std::string_view::npos) {
            value.remove_prefix(equals + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            value.remove_suffix(value.size() - std::min(value.find_last_not_of(" \t") + 1, value.size()));
            if (value == "\"")
                return true;
        }
        start = end + 1;
    }
    return false;
}

/// "METHOD TARGET HTTP/1.1", the target taken between the first blank and the last.
HeadVerdict JudgeRequestLine(std::string_view line)
{
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    if (first == 0 || first == std::string_view::npos || last == first || line.find_first_not_of(' ', first) >= last)
        return Unreadable();
    const std::string_view target = line.substr(first + 1, last - first - 1);
    if (const std::size_t query = target.find('?');
        query != std::string_view::npos && std::ranges::count(target.substr(query), '&') >= MostArguments)
        return Refuse(414, "The address of the request is too long.");
    const std::string_view version = line.substr(last + 1);
    if (!version.starts_with("HTTP/") || version.size() != 8 || !std::isdigit(static_cast<unsigned char>(version[5]))
        || version[6] != '.' || !std::isdigit(static_cast<unsigned char>(version[7])))
        return Unreadable();
    if (version[5] != '1')
        return Refuse(505, "The server speaks HTTP/1.1 only.");
    return {};
}

/// `length` is the first length stated, which any other must match.
HeadVerdict JudgeHeader(std::string_view line, std::optional<std::string_view>& length)
{
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos
        || std::ranges::any_of(line.substr(0, colon), [](unsigned char c) { return std::iscntrl(c); }))
        return Unreadable();
    if (!NamesLength(line))
        return {};
    std::string_view value = line.substr(colon + 1);
    value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
    if (!IsDigits(value))
        return Unreadable();
    const std::string_view most = "18446744073709551615"; // The largest length that libmicrohttpd can hold.
    value.remove_prefix(std::min(value.find_first_not_of('0'), value.size() - 1));
    if (value.size() > most.size() || (value.size() == most.size() && value > most))
        return Refuse(413, "The request is too large.");
    if (length && *length != value) // Which of the two would the body have?
        return Unreadable();
    length = value;
    return {};
}

} // namespace

HeadVerdict JudgeHead(std::string_view received, std::size_t longest, std::size_t room)
{
    std::size_t next = 0;
    std::string_view line;
    Split split = Split::Line;
    const auto stopped = [&] {
        if (split == Split::BareCarriageReturn)
            return Unreadable();
        return received.size() > longest ? Refuse(431, "The request's headers are too large.") : HeadVerdict{};
    };
    // Empty lines before the request line are passed over, as libmicrohttpd does.
    do {
        if ((split = NextLine(received, next, line)) != Split::Line)
            return stopped();
    } while (line.empty());
    if (line.find('\0') != std::string_view::npos)
        return Unreadable();
    if (HeadVerdict verdict = JudgeRequestLine(line); verdict.kind == Kind::Refused)
        return verdict;
    const std::size_t query = line.find('?');
    int records =
        query == std::string_view::npos ? 0 : 1 + static_cast<int>(std::ranges::count(line.substr(query), '&'));
    int headers = 0;        ///< And cookies.
    std::size_t copied = 0; ///< The cookies, which libmicrohttpd copies beside the head.
    std::optional<std::string_view> length;
    while ((split = NextLine(received, next, line)) == Split::Line) {
        if (line.empty()) {
            if (next > longest || copied + RecordBytes * records > room)
                return Refuse(431, "The request's headers are too large.");
            return {.kind = Kind::Sound};
        }
        // A folded line, which HTTP/1.1 no longer allows: libmicrohttpd would join it to the header's name.
        if (line.find('\0') != std::string_view::npos || line.front() == ' ' || line.front() == '\t')
            return Unreadable();
        if (Names(line, "cookie")) {
            const std::string_view cookies = line.substr(line.find(':') + 1);
            if (HasLoneQuote(cookies))
                return Unreadable();
            headers += Cookies(cookies) + 1;
            records += Cookies(cookies) + 1;
            copied += cookies.size();
        }
        ++records;
        if (++headers > MostHeaders)
            return Refuse(431, "The request has too many headers.");
        if (HeadVerdict verdict = JudgeHeader(line, length); verdict.kind == Kind::Refused)
            return verdict;
    }
    return stopped();
}

} // namespace zendrik
