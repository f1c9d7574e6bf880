#include "server/RequestHead.h"

#include <gtest/gtest.h>

namespace zendrik {
namespace {

using Kind = HeadVerdict::Kind;
using namespace std::string_literals;

std::string Repeated(std::string_view text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST(RequestHead, IsJudgedAsLibmicrohttpdWouldReadIt)
{
    constexpr std::size_t Longest = 800;
    constexpr std::size_t Room = 4600; // Beside the head: 64 bytes a header, cookie and argument, and the cookies.
    const std::string longLine = "X-Long: " + std::string(Longest, 'a') + "\r\n";
    const struct {
        std::string received;
        Kind kind;
        int status;
    } cases[] = {
        {"GET /v1/users/a/data HTTP/1.1\r\nHost: a\r\n\r\n", Kind::Sound, 0},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 22\r\n\r\n{\"data\"", Kind::Sound, 0},
        {"\r\nGET / HTTP/1.0\nHost: a\n\n", Kind::Sound, 0},
        {"GET / HTTP/1.2\r\nX-Folded: a\r\n b\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 18446744073709551615\r\n\r\n", Kind::Sound, 0},
        {"GET / HTTP/1.1\r\nHost: a\r\n", Kind::Incomplete, 0},
        {"GET / HTTP/1.1\r", Kind::Incomplete, 0},
        {"GET / HTTP/1.1\r\r\n", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\r\r\r", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\nHost: a\r\r\n", Kind::Refused, 400},
        {"POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 22\rX: y\r\n\r\n{}", Kind::Refused, 400},
        {"POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\n{\r}", Kind::Sound, 0},
        {"GE", Kind::Incomplete, 0},
        {"GARBAGE\r\n", Kind::Refused, 400},
        {"GET /\r\n\r\n", Kind::Refused, 400},
        {"GET / http/1.1\r\n\r\n", Kind::Refused, 400},
        {"GET / HTTP/9.9\r\n\r\n", Kind::Refused, 505},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\ncontent-length: abc\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: +22\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 0x16\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 22 \r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length:\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 2\r\n 2\r\n\r\n", Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 18446744073709551616\r\n\r\n", Kind::Refused, 413},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", Kind::Refused, 413},
        {"GET / HTTP/1.1\r\n" + longLine + "\r\n", Kind::Refused, 431},
        {"GET / HTTP/1.1\r\n" + longLine, Kind::Refused, 431},
        {std::string(Longest + 1, 'G'), Kind::Refused, 431},
        {"GET / HTTP/1.1\r\nX\0Y: a\r\n\r\n"s, Kind::Refused, 400},
        {"GET / HTTP/1.1\r\nX\x01Y: a\r\n\r\n", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\nX: a\0b\r\n\r\n"s, Kind::Refused, 400},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 02\r\n\r\n", Kind::Sound, 0},
        {"PATCH /a HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n", Kind::Refused, 400},
        {"GET /a?" + Repeated("b&", 63) + "c HTTP/1.1\r\n\r\n", Kind::Sound, 0},
        {"GET /a?" + Repeated("b&", 64) + "c HTTP/1.1\r\n\r\n", Kind::Refused, 414},
        {"GET / HTTP/1.1\r\n" + Repeated("a:b\r\n", 64) + "\r\n", Kind::Sound, 0},
        {"GET / HTTP/1.1\r\n" + Repeated("a:b\r\n", 65) + "\r\n", Kind::Refused, 431},
        {"GET / HTTP/1.1\r\nCookie: " + Repeated("a=1; ", 31) + "b=2\r\n" + Repeated("a:b\r\n", 31) + "\r\n",
         Kind::Sound, 0},
        {"GET / HTTP/1.1\r\nCookie: " + Repeated("a;", 64) + "\r\n\r\n", Kind::Refused, 431},
        {"GET / HTTP/1.1\r\nCoo: a;\r\n kie\r\n\r\n", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\n folded\r\nHost: a\r\n\r\n", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\nCookie: a=\"\r\n\r\n", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\nCookie: s=abc; t= \" \r\n\r\n", Kind::Refused, 400},
        {"GET / HTTP/1.1\r\nCookie: a=\"\"; b=\"c\"\r\n\r\n", Kind::Sound, 0},
        {"GET /a?" + Repeated("b&", 63) + "c HTTP/1.1\r\nCookie: a=" + std::string(500, 'x') + "\r\n\r\n",
         Kind::Refused, 431},
        {"GET /a?" + Repeated("b&", 63) + "c HTTP/1.1\r\nX-A: " + std::string(500, 'x') + "\r\n\r\n", Kind::Sound, 0},
        {"GET / HTTP/1.1\n\t\n\n", Kind::Refused, 400},
    };
    for (const auto& [received, kind, status] : cases) {
        const HeadVerdict verdict = JudgeHead(received, Longest, Room);
        EXPECT_EQ(verdict.kind, kind) << received;
        EXPECT_EQ(verdict.status, status) << received;
        EXPECT_EQ(verdict.text.empty(), kind != Kind::Refused) << received;
    }
}

} // namespace
} // namespace zendrik
