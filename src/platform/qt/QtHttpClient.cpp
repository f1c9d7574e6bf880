/*
 * Sends requests through the shared transport and turns each reply into an optional body.
 */
#include "platform/qt/QtHttpClient.h"

#include "platform/qt/EventWait.h"

namespace zendrik {

void QtHttpClient::Get(const std::string& url, HttpLimits limits, OnBody onBody)
{
    transport.Send({.url = QString::fromStdString(url), .limits = limits},
                   [onBody = std::move(onBody)](const HttpReply& reply) {
                       // A successful reply with no content still arrives as an empty string;
                       // `nullopt` means failure.
                       onBody(reply.Succeeded() ? std::optional(reply.body.toStdString()) : std::nullopt);
                   });
}

void QtHttpClient::Finish(double seconds)
{
    WaitWhile([this] { return Busy(); }, seconds);
}

} // namespace zendrik
