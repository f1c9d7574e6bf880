/*
 * Implements `HttpClient` on one `HttpTransport` member, which takes the requests from `Get` and
 * answers `Busy`, the condition that `Finish` waits on.
 */
#pragma once

#include "platform/HttpClient.h"
#include "platform/qt/HttpTransport.h"

namespace zendrik {

class QtHttpClient final : public HttpClient {
public:
    void Get(const std::string& url, HttpLimits limits, OnBody onBody) override;
    bool Busy() const override { return transport.Busy(); }
    void Finish(double seconds) override;

private:
    HttpTransport transport;
};

} // namespace zendrik
