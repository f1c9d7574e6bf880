#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace zendrik {

class Accounts;

/// Makes `server` answer the calls that README.md describes. A request from `proxy`, if that is not empty, is taken to
/// come from the address that its X-Real-IP header names.
void ServeAccounts(httplib::Server& server, Accounts& accounts, const std::string& proxy = {});

} // namespace zendrik
