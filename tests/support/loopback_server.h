#pragma once

#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on this machine, for as long as the object lives. Unknown paths answer 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string authorization;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;

    /// Each replaces what that path answered before.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, std::string location);
    /// Announces the whole body, sends half, and hangs up.
    void CutOff(const std::string& path, std::string body);
    /// Answers only when the server is closed.
    void Stall(const std::string& path);

    std::vector<Request> Requests() const;
    int CountOf(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
