// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
#include "eventsound.h"

#include <atomic>
#include <canberra.h>
#include <condition_variable>
#include <deque>
#include <dlfcn.h>
#include <mutex>
#include <system_error>

namespace {
const char *const kEvent = "bell-window-system";
// A burst of hits while the server is stuck queues no more than this.
constexpr size_t kMaxWaiting = 8;

// libcanberra, loaded by the worker when the sound is first wanted: the
// game's start does not wait for it and its libraries (sound codecs, the
// sound server's client), and a desktop that sounds the bell itself never
// has it loaded.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_cache) cache = nullptr;
    decltype(&ca_context_play) play = nullptr;

    bool load()
    {
        void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        return find(library, create, "ca_context_create") && find(library, destroy, "ca_context_destroy")
            && find(library, open, "ca_context_open") && find(library, changeProps, "ca_context_change_props")
            && find(library, cache, "ca_context_cache") && find(library, play, "ca_context_play");
    }

    template <typename F>
    static bool find(void *library, F &function, const char *name)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
        return function != nullptr;
    }
};
}  // namespace

struct EventSound::Worker {
    enum Kind { Prepare, Play, Stop };
    struct Request {
        Kind kind;
        Clock::time_point at;
        SoundSettings settings;
    };

    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<Request> requests;
    bool done = false;
    std::atomic<bool> ready{false};

    // The worker thread's alone.
    enum { Unloaded, Loaded, Missing } library = Unloaded;
    Canberra ca;
    ca_context *context = nullptr;
    SoundSettings contextSettings;
    // The theme whose sound is in the server's cache. The cache knows a
    // sound by its event's name alone, so another theme's takes a new upload.
    QByteArray cachedTheme;

    void hand(const Request &request)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (request.kind == Prepare && !requests.empty() && requests.back().kind == Prepare)
            requests.back() = request;
        else
            requests.push_back(request);
        if (requests.size() > kMaxWaiting)
            requests.pop_front();
        wake.notify_one();
    }

    void run()
    {
        for (;;) {
            Request request;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return !requests.empty(); });
                request = requests.front();
                requests.pop_front();
            }
            if (request.kind == Stop)
                break;
            if (request.kind == Play && Clock::now() - request.at > kStale)
                continue;
            if (!open(request.settings))
                continue;
            int status = CA_SUCCESS;
            if (cachedTheme != request.settings.themeName) {
                status = ca.cache(context, CA_PROP_EVENT_ID, kEvent, nullptr);
                if (status == CA_SUCCESS)
                    cachedTheme = request.settings.themeName;
            }
            if (status == CA_SUCCESS && request.kind == Play)
                status = ca.play(context, 0, CA_PROP_EVENT_ID, kEvent, CA_PROP_EVENT_DESCRIPTION, "Hit",
                                 CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr);
            ready = status == CA_SUCCESS;
            // A lost server leaves the context broken; the next request opens anew.
            if (status != CA_SUCCESS)
                close();
        }
        close();
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_all();
    }

    // Opens the context, or brings an open one to the settings given.
    bool open(const SoundSettings &settings)
    {
        if (context) {
            if (settings != contextSettings)
                applySettings(settings);
            return true;
        }
        if (library == Unloaded)
            library = ca.load() ? Loaded : Missing;
        if (library == Missing)
            return false;
        if (ca.create(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        ca.changeProps(context, CA_PROP_APPLICATION_NAME, "Nocturo", CA_PROP_APPLICATION_ID,
                                "io.github.nocturo.Nocturo", CA_PROP_APPLICATION_ICON_NAME,
                                "io.github.nocturo.Nocturo", nullptr);
        applySettings(settings);
        if (ca.open(context) != CA_SUCCESS) {
            close();
            return false;
        }
        return true;
    }

    void applySettings(const SoundSettings &settings)
    {
        contextSettings = settings;
        ca.changeProps(context, CA_PROP_CANBERRA_XDG_THEME_NAME, settings.themeName.constData(),
                                CA_PROP_CANBERRA_ENABLE, settings.eventSounds ? "1" : "0", nullptr);
    }

    void close()
    {
        if (context)
            ca.destroy(context);
        context = nullptr;
        cachedTheme.clear();
        ready = false;
    }
};

EventSound::EventSound() : shared_(std::make_shared<Worker>()) {}

EventSound::~EventSound()
{
    if (!thread_.joinable())
        return;
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->requests.clear();
    shared_->requests.push_back({Worker::Stop, Clock::now(), {}});
    shared_->wake.notify_one();
    if (shared_->finished.wait_for(lock, kExitWait, [this] { return shared_->done; })) {
        lock.unlock();
        thread_.join();
    } else {
        // Inside the sound server's call still; it ends with the process.
        thread_.detach();
    }
}

bool EventSound::start()
{
    try {
        thread_ = std::thread([worker = shared_] { worker->run(); });
    } catch (const std::system_error &) {
        return false;
    }
    return true;
}

void EventSound::prepare(const SoundSettings &settings)
{
    if (thread_.joinable())
        shared_->hand({Worker::Prepare, Clock::now(), settings});
}

void EventSound::play(const SoundSettings &settings)
{
    if (thread_.joinable())
        shared_->hand({Worker::Play, Clock::now(), settings});
}

bool EventSound::ready() const
{
    return shared_->ready;
}
