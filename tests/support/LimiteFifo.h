#pragma once
// A FIFO standing where a file should be, and a time bound over a step that
// might open it: a reader that opens a FIFO waits for a writer for ever, so
// the bound's watchdog, once the time is up, opens the FIFOs for writing (a
// waiting reader then reads an empty end and goes on) and the test fails
// instead of hanging.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace brovena::prueba {

inline bool CrearFifo(const std::string& ruta)
{
    return ::mkfifo(ruta.c_str(), 0644) == 0;
}

class LimiteFifo {
public:
    LimiteFifo(std::vector<std::string> fifos, std::chrono::seconds limite = std::chrono::seconds(10))
        : fifos_(std::move(fifos)), vigilante_([this, limite] { Vigilar(limite); })
    {
    }
    ~LimiteFifo()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            parar_ = true;
        }
        cv_.notify_all();
        vigilante_.join();
    }
    LimiteFifo(const LimiteFifo&) = delete;
    LimiteFifo& operator=(const LimiteFifo&) = delete;

    // Whether the step ran past the bound (a reader waited on a FIFO).
    bool Vencido() const { return vencido_.load(); }

private:
    void Vigilar(std::chrono::seconds limite)
    {
        std::unique_lock<std::mutex> l(m_);
        if (cv_.wait_for(l, limite, [this] { return parar_; }))
            return;
        vencido_ = true;
        // Release every reader waiting now or later, until the step is over.
        while (!cv_.wait_for(l, std::chrono::milliseconds(20), [this] { return parar_; }))
            for (const std::string& f : fifos_) {
                const int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            }
    }

    std::vector<std::string> fifos_;
    std::mutex m_;
    std::condition_variable cv_;
    bool parar_ = false;
    std::atomic<bool> vencido_{false};
    std::thread vigilante_;
};

} // namespace brovena::prueba
