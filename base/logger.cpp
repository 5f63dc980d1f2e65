/*
 * The process-wide log: each line goes to the spdlog logger held by the Logger singleton and to
 * Qt's message output under a category. log_line checks is_logged, formats once through
 * format_text, writes the text cut to one line through write_level to Logger, then hands the whole
 * text to message_output, where the category's rules decide whether Qt shows it. Logger starts on
 * the console logger named "default" and keeps early lines; switch_to makes a file logger, gives
 * it those lines, then swaps logger_ under mutex_. log_qt_messages feeds other Qt messages into
 * the log before chaining to the earlier handler.
 */
#include "logger.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// The file pattern: local time to milliseconds, the logger's name, the level word, then the text.
const char* const kDefaultPattern = "[%Y-%m-%d %H:%M:%S.%e] [%n] [%l] %v";
// The console colours the level word by level; files keep plain text.
const char* const kConsolePattern = "[%Y-%m-%d %H:%M:%S.%e] [%n] [%^%l%$] %v";
// Given as the line ending to every formatter through apply_format.
const char* const kEol = "\r\n";

// Every logger writes the library's default line in local time, ended by CR LF.
void apply_format(spdlog::logger& logger, const std::string& pattern)
{
    logger.set_formatter(
        std::make_unique<spdlog::pattern_formatter>(pattern, spdlog::pattern_time_type::local, kEol));
}

// The longest text a log line takes, as ever.
constexpr size_t kLineBytes = 1024;

// Maps a LogLevel onto Logger's matching method, each of which flushes after writing.
void write_level(thermiqa::LogLevel level, const char* text)
{
    Logger& logger = Logger::instance();
    switch (level) {
    case thermiqa::LogLevel::debug:
        logger.debug(text);
        break;
    case thermiqa::LogLevel::info:
        logger.info(text);
        break;
    case thermiqa::LogLevel::warn:
        logger.warn(text);
        break;
    case thermiqa::LogLevel::error:
        logger.error(text);
        break;
    case thermiqa::LogLevel::critical:
        logger.critical(text);
        break;
    }
}

// Formats once into `line` (cut as the log file takes it) and returns the
// whole text, which only a text longer than the line needs a second buffer
// for.
const char* format_text(char (&line)[kLineBytes], std::vector<char>& whole, const char* format, va_list args)
{
    // vsnprintf consumes args, so a copy is kept for the second pass that only a long text takes.
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(line, sizeof(line), format, args);
    const char* text = line;
    // vsnprintf returns the length the whole text needs, not what fit: 1,500 characters give 1500
    // ≥ 1024, so whole is sized 1501 and formatted again; 1,023 characters still fit beside the
    // terminator.
    if (length >= static_cast<int>(sizeof(line))) {
        whole.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(whole.data(), whole.size(), format, again);
        text = whole.data();
    }
    va_end(again);
    return text;
}

void message_output(const thermiqa::LogSource& source, const QLoggingCategory& category,
    thermiqa::LogLevel level, const QString& text)
{
    // The category's filter decides here, after the log file already took the line.
    const QtMsgType type = thermiqa::qt_message_type(level);
    if (!category.isEnabled(type)) {
        return;
    }
    // The caller's file, line and function from TLOG go into the message context instead of this
    // function's own.
    const QMessageLogger out(source.file, source.line, source.function, category.categoryName());
    // Passed through "%s" so the text is never read as a format; error and critical both arrive as
    // QtCriticalMsg, and only debug falls to the default case.
    switch (type) {
    case QtInfoMsg:
        out.info("%s", qUtf8Printable(text));
        break;
    case QtWarningMsg:
        out.warning("%s", qUtf8Printable(text));
        break;
    case QtCriticalMsg:
        out.critical("%s", qUtf8Printable(text));
        break;
    default:
        out.debug("%s", qUtf8Printable(text));
        break;
    }
}

// Set once by log_qt_messages; null when no earlier handler was installed.
QtMessageHandler g_previous_handler = nullptr;

// Qt's messages in the log: those of the program's own areas are log lines
// already; the rest (QML's console, Qt's own) are written at their level,
// named by their category where it is one of Qt's.
void log_and_pass_on(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // context.category may be null; it is then treated like an unnamed category.
    const QByteArray category(context.category ? context.category : "");
    // Lines of thermiqa.* categories reach Qt through message_output after log_line wrote them, so
    // writing them here would log them twice.
    if (!category.startsWith("thermiqa.")) {
        QByteArray line = text.toUtf8();
        // Other categories prefix the line, e.g. "qt.core: text"; "default", "qml" and "js" add
        // nothing.
        if (!category.isEmpty() && category != "default" && category != "qml" && category != "js") {
            line = category + ": " + line;
        }
        write_level(thermiqa::log_level_of(type), line.constData());
    }
    if (g_previous_handler) {
        g_previous_handler(type, context, text);
    }
}

} // namespace

namespace thermiqa {

namespace log_area {
Q_LOGGING_CATEGORY(app, "thermiqa.app")
Q_LOGGING_CATEGORY(hub, "thermiqa.hub")
Q_LOGGING_CATEGORY(camera, "thermiqa.camera")
Q_LOGGING_CATEGORY(commands, "thermiqa.commands")
Q_LOGGING_CATEGORY(image, "thermiqa.image")
Q_LOGGING_CATEGORY(temperature, "thermiqa.temperature")
Q_LOGGING_CATEGORY(radiometric, "thermiqa.radiometric")
Q_LOGGING_CATEGORY(recording, "thermiqa.recording")
Q_LOGGING_CATEGORY(capture, "thermiqa.capture")
Q_LOGGING_CATEGORY(report, "thermiqa.report")
Q_LOGGING_CATEGORY(upgrade, "thermiqa.upgrade")
Q_LOGGING_CATEGORY(hotmap, "thermiqa.hotmap")
Q_LOGGING_CATEGORY(ui, "thermiqa.ui")
Q_LOGGING_CATEGORY(frames, "thermiqa.frames", QtInfoMsg)
} // namespace log_area

bool is_logged(const QLoggingCategory& category, LogLevel level)
{
    // Only debug lines of frames are refused while its debug output is off; frames is compared by
    // address, its category function returning one static object.
    return &category != &log_area::frames() || level != LogLevel::debug || category.isDebugEnabled();
}

// Error and critical share QtCriticalMsg, so a Qt critical message comes back through log_level_of
// as error.
QtMsgType qt_message_type(LogLevel level)
{
    switch (level) {
    case LogLevel::debug:
        return QtDebugMsg;
    case LogLevel::info:
        return QtInfoMsg;
    case LogLevel::warn:
        return QtWarningMsg;
    case LogLevel::error:
    case LogLevel::critical:
        break;
    }
    return QtCriticalMsg;
}

// QtFatalMsg and any value not listed become critical.
LogLevel log_level_of(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return LogLevel::debug;
    case QtInfoMsg:
        return LogLevel::info;
    case QtWarningMsg:
        return LogLevel::warn;
    case QtCriticalMsg:
        return LogLevel::error;
    case QtFatalMsg:
        break;
    }
    return LogLevel::critical;
}

void log_qt_messages()
{
    // A local static is initialised once even under concurrent calls; a second install would make
    // g_previous_handler point at log_and_pass_on, which would then call itself.
    static const bool installed = [] {
        g_previous_handler = qInstallMessageHandler(&log_and_pass_on);
        return true;
    }();
    Q_UNUSED(installed)
}

void log_line(
    const LogSource& source, const QLoggingCategory& category, LogLevel level, const char* format, ...)
{
    // Checked before formatting, so frames' debug lines cost no vsnprintf while off.
    if (!is_logged(category, level)) {
        return;
    }
    char line[kLineBytes] = {};
    std::vector<char> whole;
    va_list args;
    va_start(args, format);
    // text points into line or whole, so both must outlive its uses below.
    const char* text = format_text(line, whole, format, args);
    va_end(args);
    write_level(level, line);
    message_output(source, category, level, QString::fromUtf8(text));
}

void log_line_shown(const LogSource& source, const QLoggingCategory& category, LogLevel level,
    const QString& shown, const char* format, ...)
{
    if (!is_logged(category, level)) {
        return;
    }
    char line[kLineBytes] = {};
    va_list args;
    va_start(args, format);
    // Only the cut log text is formatted; shown goes to Qt unchanged.
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    write_level(level, line);
    message_output(source, category, level, shown);
}

} // namespace thermiqa

Logger& Logger::instance()
{
    static Logger logger;
    return logger;
}

Logger::Logger()
{
    // The global level is trace so every line reaches the loggers; set_level can narrow it.
    spdlog::set_level(spdlog::level::trace);
    try {
        // Throws when a logger named "default" is registered already.
        auto console = spdlog::stdout_color_mt("default", spdlog::color_mode::automatic);
        apply_format(*console, kConsolePattern);
    } catch (const spdlog::spdlog_ex&) {
        // "default" exists already (the library's own default logger); use it.
    }
    // Either way the logger registered as "default" becomes current; the fallback covers a default
    // logger not found in the registry.
    use_registered("default");
    if (!logger_) {
        logger_ = spdlog::default_logger();
    }
}

Logger::~Logger() = default;

// Copied out under the lock, so a switch in another thread cannot free the logger a writer still
// holds.
std::shared_ptr<spdlog::logger> Logger::current() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return logger_;
}

void Logger::use_registered(const std::string& logger_name)
{
    auto found = spdlog::get(logger_name);
    if (found) {
        std::lock_guard<std::mutex> lock(mutex_);
        logger_ = std::move(found);
    }
}

template <typename Make> bool Logger::switch_to(const QString& logger_name, const char* what, Make make)
{
    const std::string name = logger_name.toUtf8().toStdString();
    try {
        // Checked first so that a taken name does not create or truncate a file.
        if (spdlog::get(name)) {
            throw spdlog::spdlog_ex("logger with name '" + name + "' already exists");
        }
        // make creates and registers the logger; spdlog throws when the file cannot be opened.
        auto made = make(name);
        apply_format(*made, kDefaultPattern);
        // Early lines enter the new logger before it becomes current, so they precede every later
        // line.
        hand_over_early_lines(*made);
        use_registered(name);
        return true;
    } catch (const std::exception& e) {
        // Keep logging where we were and tell why the switch failed.
        const std::string text = std::string("Logger::") + what + " failed: " + e.what();
        // Written through the logger still current, since use_registered was not reached.
        error(text.c_str());
        return false;
    }
}

bool Logger::use_rotating_file(size_t max_size, size_t max_files, QString file_name, QString logger_name)
{
    const std::string path = file_name.toUtf8().toStdString();
    return switch_to(logger_name, "use_rotating_file",
        [&](const std::string& name) { return spdlog::rotating_logger_mt(name, path, max_size, max_files); });
}

bool Logger::use_basic_file(QString file_name, QString logger_name)
{
    const std::string path = file_name.toUtf8().toStdString();
    return switch_to(logger_name, "use_basic_file",
        [&](const std::string& name) { return spdlog::basic_logger_mt(name, path); });
}

bool Logger::use_daily_file(int hour, int minute, QString file_name, QString logger_name)
{
    const std::string path = file_name.toUtf8().toStdString();
    return switch_to(logger_name, "use_daily_file",
        [&](const std::string& name) { return spdlog::daily_logger_mt(name, path, hour, minute); });
}

void Logger::set_level(int level)
{
    // E.g. 2 hides trace and debug; -1 or 6 and above give off.
    const auto lvl
        = (level >= 0 && level <= 5) ? static_cast<spdlog::level::level_enum>(level) : spdlog::level::off;
    spdlog::set_level(lvl);
}

void Logger::set_pattern(std::string pattern)
{
    // Changes the current logger alone; a logger switched to later gets kDefaultPattern from
    // switch_to.
    apply_format(*current(), pattern);
}

// The text is written as it stands (never as a format string) and flushed
// before the call returns; until a file takes over, it is also kept for it.
void Logger::write(int level, const char* text)
{
    // Callers give spdlog level numbers; a null text logs an empty line.
    const auto lvl = static_cast<spdlog::level::level_enum>(level);
    const spdlog::string_view_t line(text ? text : "");
    const std::shared_ptr<spdlog::logger> to = current();
    to->log(lvl, line);
    to->flush();
    std::lock_guard<std::mutex> lock(early_mutex_);
    // Kept only until a file takes over, only if the current logger would write it, and up to
    // kEarlyLines: later lines are dropped, not older ones.
    if (keep_early_ && early_.size() < kEarlyLines && to->should_log(lvl)) {
        early_.push_back({ std::chrono::system_clock::now(), level, std::string(line.data(), line.size()) });
    }
}

// The first file gets what the console had, in order and with its times;
// from then on nothing more is kept.
void Logger::hand_over_early_lines(spdlog::logger& to)
{
    std::lock_guard<std::mutex> lock(early_mutex_);
    if (!keep_early_) {
        return;
    }
    for (const EarlyLine& line : early_) {
        // Each line's own time is passed, so the file shows when it was written rather than when
        // handed over.
        to.log(line.time, spdlog::source_loc {}, static_cast<spdlog::level::level_enum>(line.level),
            spdlog::string_view_t(line.text));
    }
    to.flush();
    // From here keep_early_ stays false, so a later switch gets no early lines.
    keep_early_ = false;
    early_.clear();
    early_.shrink_to_fit();
}

void Logger::debug(const char* text)
{
    write(spdlog::level::debug, text);
}

void Logger::info(const char* text)
{
    write(spdlog::level::info, text);
}

void Logger::warn(const char* text)
{
    write(spdlog::level::warn, text);
}

void Logger::error(const char* text)
{
    write(spdlog::level::err, text);
}

void Logger::critical(const char* text)
{
    write(spdlog::level::critical, text);
}

void LOG(QString level, const char* format, ...)
{
    // Cut at 1,023 characters like log_line's file text, but never given to Qt.
    char buffer[1024] = {};
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);

    Logger& logger = Logger::instance();
    // Matched exactly, case included; any other word drops the line.
    if (level == QLatin1String("debug")) {
        logger.debug(buffer);
    } else if (level == QLatin1String("info")) {
        logger.info(buffer);
    } else if (level == QLatin1String("warn")) {
        logger.warn(buffer);
    } else if (level == QLatin1String("error")) {
        logger.error(buffer);
    } else if (level == QLatin1String("critical")) {
        logger.critical(buffer);
    }
}
