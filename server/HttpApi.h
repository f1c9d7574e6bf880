#pragma once

#include "server/HttpServer.h"

namespace zendrik {

class Accounts;

/// Answers the calls that README.md describes.
HttpServer::Handler AccountsApi(Accounts& accounts);

} // namespace zendrik
