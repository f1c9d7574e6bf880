#pragma once

namespace httplib {
class Server;
}

namespace zendrik {

class Accounts;

/// Makes `server` answer the calls that README.md describes.
void ServeAccounts(httplib::Server& server, Accounts& accounts);

} // namespace zendrik
