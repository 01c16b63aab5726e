// Counts the data syncs a benchmark causes. The benchmark executable defines fsync and fdatasync itself,
// so calls from the SQLite library (and from our own file writes) resolve here and are counted before
// they go to the kernel. Include it in one benchmark source only.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace bench_sync {

inline std::atomic<std::uint64_t>& count() {
    static std::atomic<std::uint64_t> n{0};
    return n;
}

}  // namespace bench_sync

extern "C" int fsync(int fd) {
    bench_sync::count().fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
    bench_sync::count().fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(syscall(SYS_fdatasync, fd));
}
