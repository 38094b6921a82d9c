#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of the process grows past the size, as on a full disk: a write goes as far as it can and
/// then fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _ignored(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _ignored);
    }

private:
    rlimit _before{};
    void (*_ignored)(int);
};
