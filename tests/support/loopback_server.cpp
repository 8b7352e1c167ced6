/*
 * Answers HTTP on the loopback address from threads of its own, by a table of paths that the test
 * fills. Each GET or POST is recorded by State::Handle, which then runs the answer for its path;
 * Serve, Redirect, CutOff and Stall differ only in the answer they put there. One lock guards the
 * table and the record, since the test and the server's threads use both.
 */
#include "support/loopback_server.h"

#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    using Answer = std::function<void(httplib::Response&)>;

    void Route(const std::string& path, Answer answer) {
        const std::scoped_lock guard(lock);
        routes[path] = std::move(answer);
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        Answer answer = [](httplib::Response& missing) { missing.status = 404; };
        {
            const std::scoped_lock guard(lock);
            requests.push_back({request.method, request.path, request.get_header_value("Content-Type"),
                                request.get_header_value("Authorization"), request.body});
            if (routes.contains(request.path)) answer = routes[request.path];
        }
        // Run on a copy and after the lock is released: a stalled answer would otherwise hold the
        // lock, and Route and Requests would block with it.
        answer(response);
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;
    // Must stay below `closing`, which it is made from: members are initialized in the order of
    // their declaration.
    std::shared_future<void> closed = closing.get_future();
    std::mutex lock;
    std::map<std::string, Answer> routes;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.set_keep_alive_max_count(1);
    state.server.Get(".*",
                     [&state](const auto& request, auto& response) { state.Handle(request, response); });
    // Read by hand: the library would refuse a form as long as a player's records.
    state.server.Post(".*", [&state](httplib::Request request, httplib::Response& response,
                                     const httplib::ContentReader& read) {
        // The request is taken by value so that the body can be gathered into it piece by piece;
        // Handle then records it as it does a GET.
        read([&request](const char* bytes, size_t count) {
            request.body.append(bytes, count);
            return true;
        });
        state.Handle(request, response);
    });
    // The system picks a free port, so servers in parallel runs do not collide. Binding comes
    // before the thread, so the port is known when the constructor returns, and the loop at the
    // end holds it until requests are taken.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled answers are let go first; the server's threads could not finish while one still
    // waits, and the join would hang.
    _state->closing.set_value();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    _state->Route(path, [body = std::move(body), status](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    _state->Route(path, [location = std::move(location)](httplib::Response& response) {
        response.set_redirect(location);
    });
}

void LoopbackServer::CutOff(const std::string& path, std::string body) {
    _state->Route(path, [body = std::move(body)](httplib::Response& response) {
        // The full size is announced, but the provider sends half and returns false, which drops
        // the connection: of 10 bytes, 5 arrive. The provider keeps its own copy of the body
        // because it runs after this answer has returned.
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    });
}

void LoopbackServer::Stall(const std::string& path) {
    // Each stalled answer waits on its own copy of the shared future, so one promise releases them
    // all.
    _state->Route(path, [closed = _state->closed](httplib::Response&) { closed.wait(); });
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock guard(_state->lock);
    return _state->requests;
}

int LoopbackServer::CountOf(const std::string& path) const {
    return static_cast<int>(std::ranges::count(Requests(), path, &Request::path));
}
