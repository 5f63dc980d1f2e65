#pragma once

#include <QDebug>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

// The process-wide log. Lines go to a coloured console logger until the hub
// switches the process to its rotating log file; the first file switched to
// then also gets the lines written before it (with their own times), so the
// file holds a run from its first line.
class Logger : public QObject
{
    Q_OBJECT

public:
    static Logger& instance();

    void debug(const char* text);
    void info(const char* text);
    void warn(const char* text);
    void error(const char* text);
    void critical(const char* text);

    // Each creates a logger, registers it under logger_name and makes it the
    // one in use. On any failure (name taken, file not writable) the logger in
    // use stays as it was and the cause is logged through it; they return
    // whether the switch happened.
    bool use_rotating_file(size_t max_size, size_t max_files, QString file_name, QString logger_name);
    bool use_basic_file(QString file_name, QString logger_name);
    bool use_daily_file(int hour, int minute, QString file_name, QString logger_name);

    // 0 to 5 as spdlog numbers its levels; anything else switches logging off.
    void set_level(int level);
    void set_pattern(std::string pattern);

private:
    Logger();
    ~Logger() override;

    std::shared_ptr<spdlog::logger> current() const;
    void use_registered(const std::string& logger_name);
    template <typename Make> bool switch_to(const QString& logger_name, const char* what, Make make);

    void write(int level, const char* text);
    void hand_over_early_lines(spdlog::logger& to);

    mutable std::mutex mutex_;
    std::shared_ptr<spdlog::logger> logger_;

    // Lines written before any file was switched to (at most kEarlyLines).
    struct EarlyLine
    {
        std::chrono::system_clock::time_point time;
        int level = 0;
        std::string text;
    };
    static constexpr size_t kEarlyLines = 2000;
    std::mutex early_mutex_;
    bool keep_early_ = true;
    std::vector<EarlyLine> early_;
};

// Formats printf-style into at most 1,023 characters and logs the text at
// the level named by `level` ("debug", "info", "warn", "error", "critical",
// compared exactly); any other level word logs nothing. The log file alone:
// the program writes through TLOG below.
void LOG(QString level, const char* format, ...) __attribute__((format(printf, 2, 3)));

namespace thermiqa {

enum class LogLevel { debug, info, warn, error, critical };

// The areas of the program, each a Qt logging category ("thermiqa.<area>"),
// so that QT_LOGGING_RULES can show or hide one area's debug output.
namespace log_area {
Q_DECLARE_LOGGING_CATEGORY(app)
Q_DECLARE_LOGGING_CATEGORY(hub)
Q_DECLARE_LOGGING_CATEGORY(camera)
Q_DECLARE_LOGGING_CATEGORY(commands)
Q_DECLARE_LOGGING_CATEGORY(image)
Q_DECLARE_LOGGING_CATEGORY(temperature)
Q_DECLARE_LOGGING_CATEGORY(radiometric)
Q_DECLARE_LOGGING_CATEGORY(recording)
Q_DECLARE_LOGGING_CATEGORY(capture)
Q_DECLARE_LOGGING_CATEGORY(report)
Q_DECLARE_LOGGING_CATEGORY(upgrade)
Q_DECLARE_LOGGING_CATEGORY(hotmap)
Q_DECLARE_LOGGING_CATEGORY(ui)
// Lines written for every frame or picture: their debug output is off unless
// QT_LOGGING_RULES turns it on ("thermiqa.frames.debug=true"), and while it
// is off they are not logged at all.
Q_DECLARE_LOGGING_CATEGORY(frames)
} // namespace log_area

// Where a line comes from, for Qt's message context.
struct LogSource
{
    const char* file;
    int line;
    const char* function;
};

// Formats printf-style once; the log gets the text (cut at 1,023 characters)
// at `level`, and Qt's message output gets it whole under `category` at the
// same level (debug and info as such, warn as a warning, error and critical
// as critical messages), so that QT_LOGGING_RULES can keep errors alone.
void log_line(const LogSource& source, const QLoggingCategory& category, LogLevel level, const char* format,
    ...) __attribute__((format(printf, 4, 5)));

// The same, for the few lines whose debug output shows its values as QDebug
// renders them (strings quoted) while the log file has the plain text:
// `shown` goes to the debug output, the formatted text to the log.
void log_line_shown(const LogSource& source, const QLoggingCategory& category, LogLevel level,
    const QString& shown, const char* format, ...) __attribute__((format(printf, 5, 6)));

// The parts as `qDebug() << a << b << ...` prints them.
template <typename... Parts> QString debug_text(const Parts&... parts)
{
    QString text;
    {
        QDebug out(&text);
        (out << ... << parts);
    }
    if (text.endsWith(QLatin1Char(' '))) {
        text.chop(1); // QDebug ends a message without the separator
    }
    return text;
}

// Whether a line of this area and level is logged at all: every line is,
// but those of the frames area only while its debug output is on.
bool is_logged(const QLoggingCategory& category, LogLevel level);

// The Qt message type a log level is given to Qt as, and the level a Qt
// message is logged at.
QtMsgType qt_message_type(LogLevel level);
LogLevel log_level_of(QtMsgType type);

// Gives every Qt message that is not already a log line (QML's console, Qt's
// own warnings, any plain qDebug) to the log at its level as well, then to
// the message handler that was installed before. The program installs it
// once at start-up.
void log_qt_messages();

// The parts as `qDebug().noquote()` prints them (strings without quotes),
// or `qDebug().noquote().nospace()` for `spaced` false. The parts are taken
// by value, so that fields of packed records can be given.
template <typename... Parts> QString plain_text(bool spaced, Parts... parts)
{
    QString text;
    {
        QDebug out(&text);
        out.noquote();
        if (!spaced) {
            out.nospace();
        }
        (out << ... << parts);
    }
    if (spaced && text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    return text;
}

// The file name without its folders, as TLOG_WHERE names where a line was
// raised.
constexpr const char* source_file_name(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/') {
            name = p + 1;
        }
    }
    return name;
}

} // namespace thermiqa

// The one log call: TLOG(area, level, format, ...), e.g.
// TLOG(camera, error, "open failed:%d", status).
#define TLOG(area, level, ...)                                                                               \
    ::thermiqa::log_line(                                                                                    \
        ::thermiqa::LogSource { QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC },                \
        ::thermiqa::log_area::area(), ::thermiqa::LogLevel::level, __VA_ARGS__)
// A line that ends with where it was raised: the text, a line break and
// "[file:line/function]".
#define TLOG_WHERE(area, level, text, function)                                                              \
    TLOG(area, level, "%s\n[%s:%d/%s]", text, ::thermiqa::source_file_name(__FILE__), __LINE__, function)
// A line of values as `qDebug() << a << b` prints them, the same text in the
// log and the message output: TLOG_VALUES(hub, debug, "span", low, high).
#define TLOG_VALUES(area, level, ...)                                                                        \
    do {                                                                                                     \
        if (::thermiqa::is_logged(::thermiqa::log_area::area(), ::thermiqa::LogLevel::level)) {              \
            ::thermiqa::log_line(                                                                            \
                ::thermiqa::LogSource { QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC },        \
                ::thermiqa::log_area::area(), ::thermiqa::LogLevel::level, "%s",                             \
                qUtf8Printable(::thermiqa::debug_text(__VA_ARGS__)));                                        \
        }                                                                                                    \
    } while (false)
#define TLOG_SHOWN(area, level, shown, ...)                                                                  \
    ::thermiqa::log_line_shown(                                                                              \
        ::thermiqa::LogSource { QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC },                \
        ::thermiqa::log_area::area(), ::thermiqa::LogLevel::level, shown, __VA_ARGS__)
