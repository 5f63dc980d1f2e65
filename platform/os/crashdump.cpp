#include "crashdump.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

// Prepared at installation, read by the handlers: localtime is not
// async-signal-safe, so the local offset from UTC is taken in advance.
volatile long g_utc_offset_seconds = 0;
// The thread writing the one dump of this process (0: none yet). An atomic
// exchange, so that two threads faulting at once cannot both take it.
std::atomic<long> g_dumping_thread { 0 };
static_assert(std::atomic<long>::is_always_lock_free, "used inside signal handlers");
constexpr size_t kAltStackBytes = 64 * 1024;
char g_alt_stack[kAltStackBytes];

const int kFatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS };

// Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
void civil_from_days(long long z, int& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2));
}

char* put_digits(char* p, unsigned long long value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

char* put_text(char* p, const char* text)
{
    while (*text) {
        *p++ = *text++;
    }
    return p;
}

char* put_hex(char* p, unsigned long long value)
{
    p = put_text(p, "0x");
    char digits[16];
    int n = 0;
    do {
        const unsigned v = value & 0xF;
        digits[n++] = static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
        value >>= 4;
    } while (value && n < 16);
    while (n) {
        *p++ = digits[--n];
    }
    return p;
}

char* put_decimal(char* p, long long value)
{
    if (value < 0) {
        *p++ = '-';
        value = -value;
    }
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value && n < 20);
    while (n) {
        *p++ = digits[--n];
    }
    return p;
}

void write_all(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Writes the dump; only async-signal-safe calls from here on.
void write_dump(const char* cause, int signal_number, const void* address)
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    char name[64];
    const int name_len
        = format_crash_name(now.tv_sec, static_cast<int>(now.tv_nsec / 1000000), g_utc_offset_seconds, name);
    name[name_len] = '\0';

    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    char text[512];
    char* p = text;
    p = put_text(p, "Thermiqa crash dump\ncause: ");
    p = put_text(p, cause);
    p = put_text(p, "\nsignal: ");
    p = put_decimal(p, signal_number);
    p = put_text(p, "\naddress: ");
    p = put_hex(p, reinterpret_cast<unsigned long long>(address));
    p = put_text(p, "\nprocess: ");
    p = put_decimal(p, static_cast<long long>(getpid()));
    p = put_text(p, "\nthread: ");
    p = put_decimal(p, static_cast<long long>(syscall(SYS_gettid)));
    p = put_text(p, "\nbacktrace:\n");
    write_all(fd, text, static_cast<size_t>(p - text));

    void* frames[64];
    const int depth = backtrace(frames, 64);
    backtrace_symbols_fd(frames, depth, fd);
    ::close(fd);
}

const char* signal_name(int signal_number)
{
    switch (signal_number) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSYS:
        return "SIGSYS";
    default:
        return "signal";
    }
}

// Ends the process the way the signal would have without us.
[[noreturn]] void die_by(int signal_number)
{
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal_number, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal_number);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signal_number);
    _exit(128 + signal_number);
}

// One dump per process: the first thread to fault writes it and ends the
// process; any other thread that faults meanwhile waits for that end, so
// that the dump is written whole. A fault inside the dump itself ends the
// process at once.
void dump_once_and_die(const char* cause, int signal_number, const void* address)
{
    const long self = static_cast<long>(syscall(SYS_gettid));
    long none = 0;
    if (g_dumping_thread.compare_exchange_strong(none, self)) {
        write_dump(cause, signal_number, address);
        die_by(signal_number);
    }
    if (none != self) {
        // The writer ends the process; a writer stuck for seconds does not
        // keep this one alive for ever.
        const timespec pause { 0, 10 * 1000 * 1000 };
        for (int i = 0; i < 500; ++i) {
            nanosleep(&pause, nullptr);
        }
    }
    die_by(signal_number);
}

void on_fatal_signal(int signal_number, siginfo_t* info, void*)
{
    dump_once_and_die(signal_name(signal_number), signal_number, info ? info->si_addr : nullptr);
}

[[noreturn]] void on_terminate()
{
    dump_once_and_die("unhandled exception (std::terminate)", SIGABRT, nullptr);
    _exit(128 + SIGABRT);
}

} // namespace

int format_crash_name(long long epoch_seconds, int milliseconds, long utc_offset_seconds, char* out)
{
    const long long local = epoch_seconds + utc_offset_seconds;
    long long days = local / 86400;
    long long secs = local % 86400;
    if (secs < 0) {
        secs += 86400;
        days -= 1;
    }
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    civil_from_days(days, year, month, day);

    char* p = out;
    p = put_text(p, "crash_");
    p = put_digits(p, static_cast<unsigned long long>(year), 4);
    p = put_digits(p, month, 2);
    p = put_digits(p, day, 2);
    *p++ = '_';
    p = put_digits(p, static_cast<unsigned long long>(secs / 3600), 2);
    p = put_digits(p, static_cast<unsigned long long>((secs / 60) % 60), 2);
    p = put_digits(p, static_cast<unsigned long long>(secs % 60), 2);
    *p++ = '_';
    p = put_digits(p, static_cast<unsigned long long>(milliseconds), 3);
    p = put_text(p, ".dmp");
    return static_cast<int>(p - out);
}

void install_crash_dump()
{
    const time_t now = time(nullptr);
    struct tm local
    {
    };
    localtime_r(&now, &local);
    g_utc_offset_seconds = local.tm_gmtoff;

    // backtrace() loads its unwinder on first use, which allocates; do that
    // now rather than inside a handler.
    void* warm[4];
    backtrace(warm, 4);

    // A stack overflow leaves no stack to run the handler on.
    stack_t stack {};
    stack.ss_sp = g_alt_stack;
    stack.ss_size = sizeof(g_alt_stack);
    sigaltstack(&stack, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = on_fatal_signal;
    // The handler stays in place for every thread (no SA_RESETHAND): a second
    // thread faulting during the dump must wait, not be killed mid-dump.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal_number : kFatalSignals) {
        sigaction(signal_number, &action, nullptr);
    }
    std::set_terminate(on_terminate);
}

ThreadCrashStack::ThreadCrashStack()
{
    void* memory = mmap(nullptr, kAltStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        return;
    }
    stack_t stack {};
    stack.ss_sp = memory;
    stack.ss_size = kAltStackBytes;
    stack_t previous {};
    if (sigaltstack(&stack, &previous) != 0) {
        munmap(memory, kAltStackBytes);
        return;
    }
    memory_ = memory;
    previous_sp_ = previous.ss_sp;
    previous_size_ = previous.ss_size;
    previous_flags_ = previous.ss_flags;
}

ThreadCrashStack::~ThreadCrashStack()
{
    if (memory_ == nullptr) {
        return;
    }
    // Back to what the thread had (none, or a sanitizer's own) before the
    // memory goes.
    stack_t previous {};
    previous.ss_sp = previous_sp_;
    previous.ss_size = previous_size_;
    previous.ss_flags = previous_flags_ & SS_DISABLE;
    if (previous.ss_sp == nullptr) {
        previous.ss_flags = SS_DISABLE;
    }
    sigaltstack(&previous, nullptr);
    munmap(memory_, kAltStackBytes);
}

} // namespace platform
