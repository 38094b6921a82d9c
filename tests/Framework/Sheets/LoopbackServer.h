/*
 * Serves canned HTTP replies to tests from a background thread on a free port. The constructor
 * binds, listens and starts the thread; Answer then takes one connection per reply and logs its
 * request line, and Stop joins the thread before the log is returned.
 */
#pragma once

#include <arpa/inet.h>
#include <cstdlib>
#include <poll.h>
#include <stop_token>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "Engine/Core/Errors.h"

/// An HTTP server on this machine that answers each request with the next of its replies, and is silent after them.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> replies) {
        // Clients that honour no_proxy then connect directly, whatever proxy the environment sets.
        // The change affects the whole process.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (bind(_listener, generic, size) || listen(_listener, 4) || getsockname(_listener, generic, &size)) {
            throw IoError("The test's server cannot listen.");
        }
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this, replies](std::stop_token stop) {
            for (const std::string& reply : replies) Answer(stop, reply);
        });
    }

    ~LoopbackServer() { Stop(); }

    // Extra headers must each end in "\r\n", because Content-Length follows them directly.
    static std::string Reply(int status, const std::string& body, const std::string& headers = "") {
        return "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(_port); }

    /// Refuses connections from now on, and gives the first line of every request that was answered.
    std::vector<std::string> Stop() {
        // Assigning an empty jthread asks the old one to stop and joins it, so the thread no
        // longer uses _listener or _requests below. The exchange to -1 lets the destructor call
        // Stop again.
        _thread = {};
        if (_listener >= 0) close(std::exchange(_listener, -1));
        return _requests;
    }

private:
    void Answer(const std::stop_token& stop, const std::string& reply) {
        // Waits in steps of 10 ms so that a stop request is noticed while no client comes.
        for (pollfd waiting{_listener, POLLIN}; poll(&waiting, 1, 10) <= 0;) {
            if (stop.stop_requested()) return;
        }
        const int client = accept(_listener, nullptr, nullptr);
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
        _requests.push_back(request.substr(0, request.find('\r')));
        // MSG_NOSIGNAL turns a connection the client has already closed into an error code instead
        // of a SIGPIPE, which would by default end the process.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::vector<std::string> _requests;
    std::jthread _thread;
};
